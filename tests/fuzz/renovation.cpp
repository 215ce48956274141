// The renovation asset.
#include "content/RenovationContent.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // ReadAsset stops the run if Parse refuses without logging an error.
    return fuzz::ReadAsset(data, size, RenovationContent::Parse);
}
