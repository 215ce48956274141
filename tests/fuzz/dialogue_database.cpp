// A conversation database file of the content pack.
#include "engine/dialogue/DialogueDatabaseLoader.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only silences the log: a refusal's reason is looked for in the result's own error list, not
    // in the error count.
    const fuzz::QuietConsole console;
    const auto result = engine::DialogueDatabaseLoader::LoadText(fuzz::Text(data, size), "fuzz");
    fuzz::Check(result || !result.errors.empty(), "a database was refused without a reason");
    return 0;
}
