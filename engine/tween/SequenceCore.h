#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks. Its steps follow the sequence's clock and update mode;
// a sequence can be built only until it first updates or is itself added to a sequence.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Steps can be added while neither this sequence has begun nor is nested.
    bool Locked() const { return begun || parent != nullptr; }
    // Whether `tween` may go into this sequence (a fresh tween, not this or an ancestor).
    bool CanAdd(const TweenCore& tween) const;

    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(double at, std::function<void()> callback);
    void Append(std::shared_ptr<TweenCore> tween) { Insert(loopDuration_, std::move(tween)); }
    void Join(std::shared_ptr<TweenCore> tween) { Insert(lastInsert_, std::move(tween)); }
    void Prepend(std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);

protected:
    void Render(std::int64_t loop, double from, double to) override;

private:
    struct Step {
        double at;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        // The tween's span, fixed once it is a step (its timing settings are refused then).
        double span = 0;
    };

    void Add(Step step);
    void Shift(double seconds);
    void Forward(double from, double to);
    void Backward(double from, double to);
    void RewindSteps();
    double Warp(double position) const;

    std::vector<Step> steps_;  // by start time, in insertion order among equal times
    double lastInsert_ = 0;    // where Join inserts: the start of the last step added
};

}  // namespace engine
