#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The settings, clock and state of one tween or sequence. A top-level tween is owned by the
// TweenRunner, a nested one by its sequence; game code only holds Tween handles to it.
//
// Positions are seconds since the tween began, its delay included. A position on a loop
// boundary belongs to the loop that ends there, so the last frame of a loop shows its end value
// and the next loop starts (and runs its callbacks) from the loop's start marker.
class TweenCore {
public:
    // Rounding slack of the frame clock: a sum of frame times that is this close to a moment
    // counts as having reached it.
    static constexpr double kTimeEpsilon = 1e-9;

    virtual ~TweenCore() = default;
    explicit TweenCore(double loopDuration = 0)
        : loopDuration_(loopDuration > 0 ? loopDuration : 0) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings (changed through the handle).
    Ease ease = kDefaultEase;
    double delay = 0;
    int loops = 1;  // -1 loops for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // State.
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool targetLost = false;      // a target was destroyed: the tween ends without callbacks
    bool begun = false;           // a top-level tween has had its first update
    double elapsed = 0;           // the position reached so far
    TweenCore* parent = nullptr;  // the sequence it is a step of

    // The object the tween animates; it ends quietly once that object is destroyed.
    void SetTarget(const Object* target);
    const Object* Target() const { return targetIdentity_; }
    bool TargetGone() const { return targetIdentity_ != nullptr && !target_; }

    // Length of one loop.
    double LoopDuration() const { return loopDuration_; }
    // Loops for ever (an endless tween of no length plays once).
    bool Endless() const { return loops < 0 && LoopDuration() > 0; }
    int LoopCount() const { return loops < 1 ? 1 : loops; }
    // Every loop, without the delay; infinite for an endless tween.
    double TotalDuration() const {
        return Endless() ? std::numeric_limits<double>::infinity() : LoopCount() * loopDuration_;
    }
    // Delay plus every loop.
    double Span() const { return delay + TotalDuration(); }

    TweenCore& Root() {
        TweenCore* node = this;
        while (node->parent != nullptr) node = node->parent;
        return *node;
    }
    // The outermost tween was killed or lost its target: stop rendering and calling back.
    // Inline, like Root: a sequence asks it after every step of every frame.
    bool Stopped() {
        const TweenCore& root = Root();
        return root.killed || root.targetLost;
    }
    // A top-level tween plays on this frame (not killed, paused, finished or nested).
    bool Playing() const { return !killed && !targetLost && !paused && !complete && !parent; }

    // One frame of `seconds` for a top-level tween.
    void Step(double seconds);
    // Moves from position `from` to `to` (from < 0: not begun), rendering and then running the
    // update and completion callbacks. True when the tween was stopped meanwhile.
    bool Advance(double from, double to);
    // Renders the way from `from` to `to` without callbacks (any direction).
    void Goto(double from, double to);
    // Jumps to the end (of the current loop when endless) and completes.
    void CompleteNow();
    // Back to the start values and the start of the delay.
    void Rewind();

protected:
    // Renders loop `loop` from position `from` to `to` within [0, LoopDuration()]; from < 0
    // marks the loop's start. `to` < `from` (both >= 0) is a backwards pass.
    virtual void Render(std::int64_t loop, double from, double to) = 0;

    static bool Backwards(double from, double to) { return from >= 0 && to < from; }
    static void Call(const std::function<void()>& callback) {
        if (callback) CallNow(callback);
    }

    double loopDuration_;

private:
    struct Place {
        std::int64_t loop;
        double position;
    };
    // A single loop of some length, the common case: Goto renders it once, as its last act.
    bool SingleLoop() const { return loops == 1 && loopDuration_ > 0; }
    // Where a position falls in the single loop.
    double InSingleLoop(double position) const {
        const double local = std::max(position - delay, 0.0);
        return local >= loopDuration_ - kTimeEpsilon ? loopDuration_ : local;
    }
    // Where a position falls among several loops (or in a loop of no length).
    Place Locate(double position) const;
    // Goto over any number of loops, `backwards` or not, once the position is past the delay.
    void GotoInLoops(double from, double to, bool backwards);
    static void CallNow(const std::function<void()>& callback);

    Handle<const Object> target_;
    const Object* targetIdentity_ = nullptr;
};

}  // namespace engine
