#pragma once

#include <string>

namespace engine {

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int above the threshold
    Less,      // float or int below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int different from the threshold
};

// One test of a transition on one parameter.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;

    bool Holds(double value) const {
        switch (mode) {
            case AnimatorConditionMode::If:
                return value != 0;
            case AnimatorConditionMode::IfNot:
                return value == 0;
            case AnimatorConditionMode::Greater:
                return value > threshold;
            case AnimatorConditionMode::Less:
                return value < threshold;
            case AnimatorConditionMode::Equals:
                return value == threshold;
            case AnimatorConditionMode::NotEqual:
                return value != threshold;
        }
        return false;
    }
};

}  // namespace engine
