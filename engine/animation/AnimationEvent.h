#pragma once

#include <string>

namespace engine {

// An authored event of a state: at `normalizedTime` (0 = start, 1 = end of the clip) the
// animator calls what is bound to `functionName`, with the authored parameters.
struct AnimationEvent {
    std::string functionName;
    double normalizedTime = 1;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

}  // namespace engine
