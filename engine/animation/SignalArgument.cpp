/*
 * Converts a signal's stored variant to the type a receiver asks for, testing the exact type first
 * and falling back to a conversion or an empty value.
 */
#include "engine/animation/SignalArgument.h"

#include <sstream>

namespace engine {

int SignalArgument::AsInt() const {
    if (const int* value = std::get_if<int>(&value_)) return *value;
    // The cast drops the fraction towards zero: 2.7 reads as 2 and -2.7 as -2.
    if (const float* value = std::get_if<float>(&value_)) return static_cast<int>(*value);
    return 0;
}

float SignalArgument::AsFloat() const {
    if (const float* value = std::get_if<float>(&value_)) return *value;
    if (const int* value = std::get_if<int>(&value_)) return static_cast<float>(*value);
    return 0;
}

std::string SignalArgument::AsString() const {
    if (const std::string* value = std::get_if<std::string>(&value_)) return *value;
    // Default stream formatting keeps six significant digits, so the float 0.1 gives "0.1". With
    // no value nothing is written and the text stays empty.
    std::ostringstream text;
    if (const int* value = std::get_if<int>(&value_))
        text << *value;
    else if (const float* value = std::get_if<float>(&value_))
        text << *value;
    return text.str();
}

}  // namespace engine
