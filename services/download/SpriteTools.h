#pragma once

#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

// Sprites for pictures decoded at run time.
class SpriteTools {
public:
    // The whole picture with its pivot at the centre; null for no picture.
    static std::shared_ptr<const engine::Sprite> Texture2DToSprite(
        std::shared_ptr<const engine::Texture2D> texture);
};
