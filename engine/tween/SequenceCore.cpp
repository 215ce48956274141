#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/tween/Easing.h"

namespace engine {

bool SequenceCore::CanAdd(const TweenCore& tween) const {
    if (tween.parent != nullptr || tween.begun || tween.killed) return false;
    for (const TweenCore* node = this; node != nullptr; node = node->parent) {
        if (node == &tween) return false;
    }
    return true;
}

void SequenceCore::Add(Step step) {
    const auto at = std::upper_bound(steps_.begin(), steps_.end(), step.at,
                                     [](double time, const Step& s) { return time < s.at; });
    lastInsert_ = step.at;
    steps_.insert(at, std::move(step));
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    at = std::max(at, 0.0);
    // A step must end; an endless one plays a single loop here.
    if (tween->loops < 0) tween->loops = 1;
    tween->parent = this;
    tween->paused = false;
    const double span = tween->Span();
    loopDuration_ = std::max(loopDuration_, at + span);
    Add({at, std::move(tween), {}, span});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(at, 0.0);
    loopDuration_ = std::max(loopDuration_, at);
    Add({at, nullptr, std::move(callback)});
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
    if (tween->loops < 0) tween->loops = 1;
    const double span = tween->Span();
    Shift(span);
    tween->parent = this;
    tween->paused = false;
    lastInsert_ = 0;
    steps_.insert(steps_.begin(), Step{0, std::move(tween), {}, span});
}

void SequenceCore::AppendInterval(double seconds) {
    lastInsert_ = loopDuration_;
    loopDuration_ += std::max(seconds, 0.0);
}

void SequenceCore::PrependInterval(double seconds) {
    Shift(std::max(seconds, 0.0));
}

void SequenceCore::Shift(double seconds) {
    for (Step& step : steps_) step.at += seconds;
    loopDuration_ += seconds;
    lastInsert_ += seconds;
}

double SequenceCore::Warp(double position) const {
    if (ease == Ease::Linear || loopDuration_ <= 0) return position;
    return loopDuration_ * Easing::Evaluate(ease, position / loopDuration_);
}

void SequenceCore::Render(std::int64_t loop, double from, double to) {
    const bool mirrored = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (from < 0 && loop > 0 && loopType != LoopType::Yoyo) RewindSteps();
    double a;
    double b;
    if (mirrored) {
        // A backwards loop starts where the forward one ended, with every step at its end.
        a = from < 0 ? loopDuration_ : Warp(loopDuration_ - from);
        b = Warp(loopDuration_ - to);
    } else {
        a = from < 0 ? -1 : Warp(from);
        b = Warp(to);
    }
    if (a < 0 || b >= a)
        Forward(a, b);
    else
        Backward(a, b);
}

void SequenceCore::Forward(double from, double to) {
    // Shifted by the clock's rounding slack, so a step due at `to` is not left a frame late.
    const double a = from < 0 ? -1 : from + kTimeEpsilon;
    const double b = to + kTimeEpsilon;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        Step& step = steps_[i];
        if (step.at > b) break;
        if (step.tween) {
            if (a >= step.at + step.span) continue;
            // No copy of the pointer: a locked sequence's steps stay as they are, and it lives
            // while it plays. A step stops with its sequence, their outermost tween being one.
            const double stepFrom = a < step.at ? -1 : from - step.at;
            if (step.tween->Advance(stepFrom, std::max(to - step.at, 0.0))) return;
        } else if (a < step.at) {
            Call(step.callback);
            if (Stopped()) return;
        }
    }
}

void SequenceCore::Backward(double from, double to) {
    for (std::size_t i = steps_.size(); i-- > 0;) {
        const Step& step = steps_[i];
        if (!step.tween || step.at >= from) continue;
        const double span = step.span;
        if (to >= step.at + span) continue;
        step.tween->Goto(std::min(from - step.at, span), std::max(to - step.at, 0.0));
        if (Stopped()) return;
    }
}

void SequenceCore::RewindSteps() {
    for (std::size_t i = steps_.size(); i-- > 0;) {
        const Step& step = steps_[i];
        if (!step.tween) continue;
        step.tween->Goto(step.span, 0);
        if (Stopped()) return;
    }
}

}  // namespace engine
