#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

// A sprite in the world, tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
};

}  // namespace engine
