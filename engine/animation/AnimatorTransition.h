#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// A move from a state (or from any state) to `destination` on the same layer. It is taken when
// every condition holds and, with an exit time, once the source state has reached that
// normalised time. `duration` is the cross-fade in seconds (0: at once).
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    double exitTime = 1;
    double duration = 0;

    // Builder steps for controllers made in code.
    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode,
                             double threshold = 0) {
        conditions.push_back(AnimatorCondition{std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& ExitAt(double normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Over(double seconds) {
        duration = seconds;
        return *this;
    }
};

}  // namespace engine
