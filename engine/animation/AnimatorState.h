#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// A named state of a layer: the clip it plays (only its length matters here), whether the clip
// loops, its playback speed, its authored events and its outgoing transitions.
struct AnimatorState {
    std::string name;
    double length = 1;
    bool loop = false;
    double speed = 1;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;

    AnimationEvent& AddEvent(std::string functionName, double normalizedTime = 1) {
        AnimationEvent event;
        event.functionName = std::move(functionName);
        event.normalizedTime = normalizedTime;
        events.push_back(std::move(event));
        return events.back();
    }
    AnimatorTransition& AddTransition(std::string destination) {
        AnimatorTransition transition;
        transition.destination = std::move(destination);
        transitions.push_back(std::move(transition));
        return transitions.back();
    }
};

}  // namespace engine
