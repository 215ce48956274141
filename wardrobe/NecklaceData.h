#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "wardrobe/ReloadBuyType.h"

// A necklace of the catalogue. The asset name of its icon is its unlock key; its name is the
// name of the matching necklace object on every avatar (and not its key).
struct NecklaceData {
    std::shared_ptr<const engine::Sprite> necklaceSprite;
    std::string necklaceName;
    ReloadBuyType buyType = ReloadBuyType::Money;
    int moneyCount = 100;

    const std::string& UnlockKey() const { return necklaceSprite->name; }
};
