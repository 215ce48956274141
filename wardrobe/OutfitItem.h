#pragma once

#include "wardrobe/ChangeClothesItem.h"

// A slot of the outfit step.
class OutfitItem final : public ChangeClothesItem {};
