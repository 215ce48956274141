/*
 * Swings a vector about its start value by a sine that fades as eased progress nears 1. The start
 * is read once, on the first render that is not backwards, and written back unchanged at both
 * ends.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Easing.h"

namespace engine {

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 punch, double duration, int vibrato, float elasticity)
    : TweenCore(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::Render(std::int64_t, double from, double to) {
    if (!captured_) {
        if (Backwards(from, to)) return;
        start_ = getter_();
        captured_ = true;
    }
    const double u = loopDuration_ > 0 ? Easing::Evaluate(ease, to / loopDuration_) : 1;
    if (u <= 0 || u >= 1) {
        setter_(start_);
        return;
    }
    // With vibrato 2 and elasticity 0.5, u = 0.25 gives 1 * 0.75 = 0.75, and u = 0.75 gives -0.25,
    // softened to -0.125.
    double swing = std::sin(std::numbers::pi * vibrato_ * u) * (1 - u);
    if (swing < 0) swing *= elasticity_;
    setter_(start_ + punch_ * static_cast<float>(swing));
}

}  // namespace engine
