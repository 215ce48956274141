#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Vector.h"

namespace engine {

// A picture an image shows: a named art asset of the content pack, or a rectangle of a
// texture decoded at run time.
struct Sprite {
    std::string name;
    Vector2 size;
    std::shared_ptr<const Texture2D> texture;
    // The point the sprite is placed and rotated about, as a fraction of its size.
    Vector2 pivot{0.5f, 0.5f};

    // An authored art asset, known by name only (the headless engine draws nothing).
    static std::shared_ptr<const Sprite> Named(std::string name, Vector2 size = {100, 100}) {
        return std::make_shared<const Sprite>(Sprite{std::move(name), size, nullptr});
    }

    // The whole of a texture, one pixel a unit, pivot in the centre; null for no texture.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture2D> texture,
                                                     std::string name) {
        if (!texture) return nullptr;
        const Vector2 size(static_cast<float>(texture->width), static_cast<float>(texture->height));
        return std::make_shared<const Sprite>(Sprite{std::move(name), size, std::move(texture)});
    }
};

}  // namespace engine
