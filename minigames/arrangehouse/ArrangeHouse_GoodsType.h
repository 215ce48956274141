/*
 * Gives items and panel icons a common kind to match by.
 */
#pragma once

enum class ArrangeHouse_GoodsType {
    Carton = 0,
    Book = 1,
    Bottle = 2,
    PaperCup = 3,
    GameHandle = 4,
    Paper = 5,
    TrashCan = 6,
    Doughnut = 7,
    Printer = 8,
    MagicCube = 9,
};
