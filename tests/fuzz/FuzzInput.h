#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

// What every fuzz target shares: the input as text, a console that only counts what a read
// logs (printing it would slow the run down a hundredfold), and a failed check that stops
// the run with its reason, so the fuzzer keeps the input that broke it.
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Counts the errors logged while alive; the console stays quiet meanwhile.
class QuietConsole {
public:
    QuietConsole() {
        engine::Debug::SetSink([this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Error) ++errors_;
        });
    }
    ~QuietConsole() { engine::Debug::SetSink({}); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

    int Errors() const { return errors_; }

private:
    int errors_ = 0;
};

[[noreturn]] inline void Fail(std::string_view why) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(why.size()), why.data());
    std::abort();
}

inline void Check(bool holds, std::string_view why) {
    if (!holds) Fail(why);
}

// A reader that refuses its input must say why: a refusal without an error line is a failure
// reported as nothing.
template <class Result>
void CheckRefusalLogged(const Result& result, const QuietConsole& console) {
    if (!result) Check(console.Errors() > 0, "the input was refused without an error logged");
}

}  // namespace fuzz

namespace fuzz {

// One content asset read from the input by `parse(text, origin)`, which gives an optional
// result or one that converts to false on refusal.
template <class Parse>
int ReadAsset(const std::uint8_t* data, std::size_t size, Parse&& parse) {
    const QuietConsole console;
    const auto result = parse(Text(data, size), "fuzz.json");
    CheckRefusalLogged(result, console);
    return 0;
}

}  // namespace fuzz
