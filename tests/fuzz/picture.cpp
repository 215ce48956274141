// A downloaded catalogue picture: decoded into a texture of the size it claims, or refused
// with why.
#include <span>

#include "engine/graphics/ImageDecoder.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietConsole console;
    const auto texture = engine::ImageDecoder::Decode(std::span(data, size), "fuzz");
    fuzz::CheckRefusalLogged(texture, console);
    if (texture) {
        fuzz::Check(texture->pixels.size() ==
                        static_cast<std::size_t>(texture->width) * texture->height * 4,
                    "a texture's pixels do not match its size");
    }
    return 0;
}
