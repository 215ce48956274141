#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

// A named input of a controller's state machine. Bools and triggers hold 0 or 1; a trigger
// stays set until a transition consumes it or ResetTrigger clears it.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double defaultValue = 0;
};

inline const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
    }
    return "?";
}

}  // namespace engine
