#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace testing_support {

// A test name made from a case's text (a source line, a malformed input): its letters and
// digits, at most 40, after the case's index so that names stay unique and in order. Used by
// parameterised tests whose cases have no name of their own.
inline std::string ParamName(std::size_t index, std::string_view text) {
    std::string name = "Case" + std::to_string(index);
    std::size_t kept = 0;
    bool gap = true;
    for (const char c : text) {
        if (kept >= 40) break;
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            gap = true;
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
        ++kept;
    }
    return name;
}

}  // namespace testing_support
