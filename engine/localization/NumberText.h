#pragma once

#include <string>

namespace engine {

// Numbers as the game prints them, whatever the phone's regional format: a point before the
// decimals, no digit grouping, a minus sign for negatives.
class NumberText {
public:
    // The shortest text that reads back as the same float: 500 gives "500", 0.25f "0.25".
    static std::string General(float value);
    // `decimals` digits after the point, rounded half away from zero: 1000 with 2 gives
    // "1000.00".
    static std::string Fixed(double value, int decimals);
};

}  // namespace engine
