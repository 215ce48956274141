#pragma once

#include <vector>

#include "wardrobe/ChangeClothesType.h"

// One dress-up moment: its steps in order, and per kind the catalogue indices its slots offer
// (slot i shows the entry whose index is entry i of the list).
struct ChangeClothesData {
    std::vector<ChangeClothesType> ccTypeArray;
    std::vector<int> OutfitIndexArray;
    std::vector<int> HaircutIndexArray;
    std::vector<int> HaircutColorIndexArray;
    std::vector<int> MakeupIndexArray;
    std::vector<int> NecklaceIndexArray;
};
