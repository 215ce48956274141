// The bonus-episode list with its pages.
#include "content/ContentPack.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ReadAsset(data, size, ContentPack::ParseBonusEpisodes);
}
