#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

void AnimatorSystem::Tick(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    const FrameClock& clock = Engine::Current().Clock();
    // Most animators wait on inactive objects: that is seen here, without a call.
    animators_.ForEach([&clock](Animator& animator) {
        if (animator.isActiveAndEnabled()) animator.Tick(clock);
    });
}

bool AnimatorSystem::HasWorkWithin(double seconds) const {
    const FrameClock& clock = Engine::Current().Clock();
    return animators_.Any(
        [&](const Animator& animator) { return animator.HasWorkWithin(seconds, clock); });
}

}  // namespace engine
