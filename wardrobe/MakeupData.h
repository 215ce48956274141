#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "wardrobe/ReloadBuyType.h"

// A makeup of the catalogue: the texture laid on the avatar's face. The asset name of its icon
// is its unlock key.
struct MakeupData {
    std::shared_ptr<const engine::Sprite> makeupSprite;
    std::shared_ptr<const engine::Texture2D> makeupTexture;
    ReloadBuyType buyType = ReloadBuyType::Money;
    int moneyCount = 100;

    const std::string& UnlockKey() const { return makeupSprite->name; }
};
