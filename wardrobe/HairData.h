#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "wardrobe/ReloadBuyType.h"

// A hairstyle of the catalogue. Its name is its unlock key and the name of the matching hair
// object on every avatar.
struct HairData {
    std::shared_ptr<const engine::Sprite> hairSprite;
    std::string hairName;
    ReloadBuyType buyType = ReloadBuyType::Money;
    int moneyCount = 100;

    const std::string& UnlockKey() const { return hairName; }
};
