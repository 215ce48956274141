#include "engine/localization/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

std::string NumberText::General(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string NumberText::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (decimals < 0) decimals = 0;
    std::array<char, 512> buffer{};
    // to_chars with a precision rounds to nearest even on ties of the binary value; the text
    // of a tie (2.5 to 0 places) rounds away from zero as players expect.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace engine
