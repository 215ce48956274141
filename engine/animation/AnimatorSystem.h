#pragma once

#include "engine/animation/TickList.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class Animator;

// Advances every animator once a frame in the Animation phase, in the order they woke.
class AnimatorSystem : public FrameSystem {
public:
    void Add(Animator& animator) { animators_.Add(animator); }

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return Bit(FramePhase::Animation); }
    bool HasWorkWithin(double seconds) const override;

private:
    TickList<Animator> animators_;
};

}  // namespace engine
