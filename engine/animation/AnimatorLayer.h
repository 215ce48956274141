#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorState.h"

namespace engine {

// One state machine of a controller. Layers run side by side; each has its own current state.
struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    // Checked before the current state's own transitions, from whatever state is current.
    std::vector<AnimatorTransition> anyStateTransitions;

    AnimatorTransition& AddAnyStateTransition(std::string destination) {
        AnimatorTransition transition;
        transition.destination = std::move(destination);
        anyStateTransitions.push_back(std::move(transition));
        return anyStateTransitions.back();
    }
};

}  // namespace engine
