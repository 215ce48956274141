#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Implemented by components that take the authored events of an animator on the same object,
// each by its function name, e.g. a popup reacting to "OpenAnimator" and "CloseAnimator".
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace engine
