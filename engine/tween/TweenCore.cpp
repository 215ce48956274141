/*
 * Moves a tween along its own timeline and turns each move into Render calls, one per loop
 * crossed. Step feeds in a frame's time and CompleteNow a jump to the end; both go through
 * Advance, which renders with Goto first and then runs the callbacks. Rewind uses Goto alone, so
 * it runs neither onUpdate nor onComplete. A callback may kill the tween, so Advance reads the
 * stop flags again after each one.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenCore::SetTarget(const Object* target) {
    target_ = target;
    targetIdentity_ = target;
}

void TweenCore::CallNow(const std::function<void()>& callback) {
    // A copy: the callback may replace itself through its handle while it runs.
    const std::function<void()> copy = callback;
    copy();
}

// Rounding up and subtracting one puts a boundary in the loop that ends there. With no delay and
// three loops of 2 s, 4 gives loop 1 at 2, 4.5 gives loop 2 at 0.5, and 6 or later gives loop 2 at
// 2.
TweenCore::Place TweenCore::Locate(double position) const {
    const double duration = loopDuration_;
    const double local = std::max(position - delay, 0.0);
    if (duration <= 0) return {LoopCount() - 1, 0};
    if (loops >= 0 && local >= LoopCount() * duration - kTimeEpsilon) {
        return {LoopCount() - 1, duration};
    }
    if (local <= 0) return {0, 0};
    const auto loop = static_cast<std::int64_t>(std::ceil(local / duration)) - 1;
    return {loop, std::clamp(local - static_cast<double>(loop) * duration, 0.0, duration)};
}

void TweenCore::Goto(double from, double to) {
    if (TargetGone()) {
        Root().targetLost = true;
        return;
    }
    elapsed = std::max(to, 0.0);
    const double start = delay - kTimeEpsilon;
    const bool backwards = Backwards(from, to);
    // The whole move lies inside the delay: `elapsed` is updated, but no value is written.
    if (backwards ? from < start : to < start) return;
    if (!SingleLoop()) {
        GotoInLoops(from, to, backwards);
        return;
    }
    if (backwards) {
        Render(0, InSingleLoop(from), to < start ? 0 : InSingleLoop(to));
    } else {
        Render(0, from < start ? -1 : InSingleLoop(from), InSingleLoop(to));
    }
}

void TweenCore::GotoInLoops(double from, double to, bool backwards) {
    const double duration = LoopDuration();
    const double start = delay - kTimeEpsilon;
    if (!backwards) {
        const Place a = from < start ? Place{0, -1} : Locate(from);
        const Place b = Locate(to);
        // After the last loop there is nothing left here to stop.
        for (std::int64_t loop = a.loop; loop <= b.loop; ++loop) {
            Render(loop, loop == a.loop ? a.position : -1, loop == b.loop ? b.position : duration);
            if (loop == b.loop || Stopped()) return;
        }
    } else {
        const Place a = Locate(from);
        const Place b = to < start ? Place{0, 0} : Locate(to);
        for (std::int64_t loop = a.loop; loop >= b.loop; --loop) {
            Render(loop, loop == a.loop ? a.position : duration, loop == b.loop ? b.position : 0);
            if (loop == b.loop || Stopped()) return;
        }
    }
}

bool TweenCore::Advance(double from, double to) {
    Goto(from, to);
    if (Stopped()) return true;
    // Only a callback can stop the tween meanwhile.
    if (to >= delay - kTimeEpsilon && onUpdate) {
        Call(onUpdate);
        if (Stopped()) return true;
    }
    if (Endless()) return false;
    const double end = Span() - kTimeEpsilon;
    // Testing `from` as well lets completion run only in the move that crosses the end.
    if (to >= end && from < end) {
        complete = true;
        Call(onComplete);
        return Stopped();
    }
    return false;
}

void TweenCore::Step(double seconds) {
    const double from = begun ? elapsed : -1;
    begun = true;
    Advance(from, elapsed + seconds);
}

void TweenCore::CompleteNow() {
    if (complete || Stopped()) return;
    // An unbegun tween starts from -1, not 0: with no delay, 0 would count as already inside the
    // first loop, and Render would miss the loop's start marker.
    const double from = begun ? elapsed : -1;
    begun = true;
    if (!Endless()) {
        Advance(from, Span());
        return;
    }
    // The end of the loop now playing.
    const auto loop = static_cast<double>(from < 0 ? 0 : Locate(from).loop);
    // With delay 1 and loops of 2 s, a tween at 4 is in loop 1 and jumps to 5. Advance never
    // completes an endless tween, so that is done below.
    if (Advance(from, delay + (loop + 1) * LoopDuration())) return;
    complete = true;
    Call(onComplete);
}

void TweenCore::Rewind() {
    if (begun) Goto(elapsed, 0);
    elapsed = 0;
    begun = false;
    complete = false;
}

}  // namespace engine
