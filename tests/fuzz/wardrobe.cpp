// The wardrobe catalogue.
#include "wardrobe/PlayerReloadingData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refusing the input is fine as long as an error is logged.
    return fuzz::ReadAsset(data, size, PlayerReloadingData::Parse);
}
