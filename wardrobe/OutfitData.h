#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "wardrobe/ReloadBuyType.h"

// An outfit of the catalogue. Its name is its unlock key and the name of the matching outfit
// object on every avatar.
struct OutfitData {
    std::shared_ptr<const engine::Sprite> outfitSprite;
    std::string outfitName;
    ReloadBuyType buyType = ReloadBuyType::Money;
    // Money for Money, gems for Gem; unused for AD.
    int moneyCount = 100;

    const std::string& UnlockKey() const { return outfitName; }
};
