#pragma once

// The kind of a dress-up step.
enum class ChangeClothesType {
    Outfit = 0,
    Haircut = 1,
    HaircutColor = 2,
    Makeup = 3,
    Necklace = 4
};
