#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded picture: RGBA8 pixels, rows top to bottom.
struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
