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

    // An authored art asset, known by name only (the headless engine draws nothing).
    static std::shared_ptr<const Sprite> Named(std::string name, Vector2 size = {100, 100}) {
        return std::make_shared<const Sprite>(Sprite{std::move(name), size, nullptr});
    }
};

}  // namespace engine
