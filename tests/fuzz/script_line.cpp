// Script-mode lines as the script runner reads them: any line is a command with an argument of
// its kind or an error saying what is wrong, and either prints as one line of JSON.
#include "app/ScriptLine.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = fuzz::Text(data, size);
    if (ScriptLine::IsBlank(line)) return 0;
    const ScriptLine read = ScriptLine::Read(line);
    const nlohmann::ordered_json answer =
        read.Ok() ? nlohmann::ordered_json{{read.name, read.argument}}
                  : nlohmann::ordered_json{{"error", read.error}, {"line", 1}};
    if (read.Ok()) {
        using Command = ScriptLine::Command;
        const bool fits = read.command == Command::Wait ? read.argument.is_number()
                          : read.command == Command::Tap || read.command == Command::Key ||
                                  read.command == Command::Language ||
                                  read.command == Command::Gesture
                              ? read.argument.is_string()
                              : read.argument.is_boolean();
        fuzz::Check(fits, "a command read with an argument not of its kind");
    }
    fuzz::Check(answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                        .find('\n') == std::string::npos,
                "an answer that spans lines");
    return 0;
}
