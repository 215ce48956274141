// The injured-character game's scene configuration.
#include "content/scenes/games/InjuredCharacterScene.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Whatever the lambda returns need only convert to false on refusal; ReadAsset then demands a
    // logged error.
    return fuzz::ReadAsset(data, size, [](std::string_view json, std::string_view origin) {
        return InjuredCharacterConfigReads(json, origin);
    });
}
