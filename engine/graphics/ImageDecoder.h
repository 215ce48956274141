#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/graphics/Texture2D.h"

namespace engine {

// Turns the bytes of a PNG or JPEG file into an RGBA8 texture. Anything else (another format,
// a file that ends early, damaged data, a picture larger than kMaxDimension on a side) gives
// nullopt and one error line in the log naming `what`.
class ImageDecoder {
public:
    static constexpr int kMaxDimension = 8192;

    static std::optional<Texture2D> Decode(std::span<const std::uint8_t> bytes,
                                           std::string_view what = "picture");
};

}  // namespace engine
