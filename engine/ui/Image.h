#pragma once

#include <memory>
#include <utility>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows a sprite (or, without one, a rectangle of its colour).
class Image : public Graphic {
public:
    enum class Type {
        Simple,
        Sliced,
        Tiled,
        Filled,  // only `fillAmount` of it is drawn (progress bars, need bars)
    };

    Image() = default;
    explicit Image(std::shared_ptr<const Sprite> shown) : sprite(std::move(shown)) {}

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    // The drawn share of a filled image, 0 to 1 (values outside draw as the nearest end).
    float fillAmount = 1;

    // Sizes the rectangle to the sprite's own size; nothing without a sprite.
    void SetNativeSize();
};

}  // namespace engine
