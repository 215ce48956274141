#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture: RGBA8 pixels, rows top to bottom, when decoded at run time; an authored art asset
// of the content pack is known by its name only (the headless engine draws nothing).
struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::string name;

    static std::shared_ptr<const Texture2D> Named(std::string name) {
        return std::make_shared<const Texture2D>(Texture2D{0, 0, {}, std::move(name)});
    }
};

}  // namespace engine
