// The remote configuration's values, read from any text without a crash or a hang.
#include "engine/sdk/RemoteConfigValues.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietConsole console;
    const auto values = engine::RemoteConfigValues::FromText(fuzz::Text(data, size), "fuzz.json");
    (void)values.Find("joinABtest");
    return 0;
}
