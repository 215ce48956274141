// The chapters' dress-up moments, checked against the sample wardrobe catalogue.
#include <cstdlib>

#include "content/ContentPack.h"
#include "content/DressUpMoments.h"
#include "fuzz/FuzzInput.h"

namespace {
// Set by LLVMFuzzerInitialize, which libFuzzer calls before the first input, so the parse below
// dereferences it unchecked.
const PlayerReloadingData* catalogue = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Static, because the pointer set below must stay valid after this call, for every input of
    // the run.
    static const auto sample =
        PlayerReloadingData::Load(ContentPack::DefaultDataDir() / "wardrobe.json");
    if (!sample) fuzz::Fail("the sample wardrobe catalogue does not load");
    catalogue = &*sample;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ReadAsset(data, size, [](std::string_view json, std::string_view origin) {
        return DressUpMoments::Parse(json, origin, *catalogue);
    });
}
