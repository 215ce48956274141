#pragma once

#include <utility>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value from where it is when the tween starts (after its delay) to a fixed
// end value, read and written through a getter and a setter.
template <TweenValue T, class Getter, class Setter>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(Getter getter, Setter setter, T end, double duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

protected:
    void Render(std::int64_t loop, double from, double to) override {
        if (!captured_) {
            if (Backwards(from, to)) return;  // never shown: nothing to take back
            start_ = getter_();
            captured_ = true;
        }
        double u = loopDuration_ > 0 ? to / loopDuration_ : 1;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
        const double base = loopType == LoopType::Incremental ? static_cast<double>(loop) : 0;
        if (base == 0 && u >= 1) {
            setter_(end_);
        } else if (base == 0 && u <= 0) {
            setter_(start_);
        } else {
            setter_(TweenLerp(start_, end_, static_cast<float>(base + Easing::Evaluate(ease, u))));
        }
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool captured_ = false;
};

}  // namespace engine
