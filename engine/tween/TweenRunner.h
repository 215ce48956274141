#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Owns and steps every top-level tween, once a frame at FramePhase::Animation. Scaled tweens
// advance by the scaled frame time (nothing while the time scale is 0), unscaled ones by the
// real frame time. A tween made while the runner is stepping (in a tween callback) takes its
// first step in the next frame; one made anywhere else takes it at this frame's Animation phase.
class TweenRunner final : public FrameSystem {
public:
    FramePhases Phases() const override { return Bit(FramePhase::Animation); }
    void Tick(FramePhase phase) override;
    // True while a tween plays whose clock runs and whose delay ends within `seconds`.
    bool HasWorkWithin(double seconds) const override;

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the top-level tweens whose target is `target` (with `complete`, each first jumps to
    // its end and runs its completion callback). Returns how many.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    // A tween of `target` has not been killed yet.
    bool IsTweening(const Object* target) const;
    // Tweens not yet killed, including finished ones that are kept (auto-kill off).
    std::size_t Count() const;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> pending_;  // made during Tick
    bool ticking_ = false;
};

}  // namespace engine
