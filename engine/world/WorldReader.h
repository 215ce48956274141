#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// One thing in the world a finger can reach.
struct WorldItem {
    std::string name;
    // Object names from the scene root, as ScreenReader writes them.
    std::string path;
    // Where to touch it: the screen point of its collider's centre.
    Vector2 screen;
    // The collider's layer by name, else its number.
    std::string layer;
};

// Reads the world the way a finger meets it, for the front-end and tests: the colliders on the
// layers the game casts touches against (Physics::touchLayers) whose centre the main camera
// sees and whose own layer's ray through that point meets them first.
class WorldReader {
public:
    static std::vector<WorldItem> Read();
    // The item with that path, else the one with that name; none when there is no such item
    // or the name is shared.
    static std::optional<WorldItem> Find(std::string_view pathOrName);
};

}  // namespace engine
