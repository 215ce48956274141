/*
 * Each kind is tested in turn, so std::get<double> runs only for numbers.
 */
#include "engine/dialogue/DialogueValue.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string DialogueValue::AsString() const {
    if (IsNil()) return "nil";
    if (IsBool()) return std::get<bool>(value_) ? "true" : "false";
    if (IsString()) return std::get<std::string>(value_);
    const double number = std::get<double>(value_);
    char text[32];
    // 3.0 gives "3" and 2.5 gives "2.5"; 1e15 is past the limit and gives "1e+15".
    if (std::trunc(number) == number && std::fabs(number) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", number);
    } else {
        std::snprintf(text, sizeof text, "%.15g", number);
    }
    return text;
}

}  // namespace engine
