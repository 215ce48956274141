#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "wardrobe/ReloadBuyType.h"

// A hair colour of the catalogue; the asset name of its icon is its unlock key.
struct HairColorData {
    engine::Color hairColor = engine::Color::Clear();
    std::shared_ptr<const engine::Sprite> hairColorSprite;
    ReloadBuyType buyType = ReloadBuyType::Money;
    int moneyCount = 100;

    const std::string& UnlockKey() const { return hairColorSprite->name; }
};
