/*
 * Turns calls on a handle into reads and changes of the tween core it points at. The methods fetch
 * the core through one of three gates: Live passes any live tween, Controllable refuses one nested
 * in a sequence, and Unstarted also refuses one that has begun. When the gate gives null, the call
 * does nothing or answers with zero or false. The handle holds a weak pointer, so it never keeps a
 * tween alive.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/TweenCore.h"

namespace engine {

std::shared_ptr<TweenCore> TweenHandle::Live() const {
    std::shared_ptr<TweenCore> core = core_.lock();
    // Stopped asks the outermost tween, so killing a sequence also ends the handles of its steps;
    // TargetGone asks about this tween's own target.
    if (core == nullptr || core->Stopped() || core->TargetGone()) return nullptr;
    return core;
}

std::shared_ptr<TweenCore> TweenHandle::Controllable(const char* action) const {
    std::shared_ptr<TweenCore> core = Live();
    if (core != nullptr && core->parent != nullptr) {
        Debug::LogWarning(std::string("Tween: ") + action +
                          " ignored on a tween inside a sequence; control the sequence");
        return nullptr;
    }
    return core;
}

std::shared_ptr<TweenCore> TweenHandle::Unstarted(const char* setting) const {
    std::shared_ptr<TweenCore> core = Live();
    // Positions are measured with the delay and loop count, so changing either midway would give
    // the time already played another meaning.
    if (core != nullptr && (core->begun || core->parent != nullptr)) {
        Debug::LogWarning(std::string("Tween: ") + setting +
                          " ignored on a tween that has started or is inside a sequence");
        return nullptr;
    }
    return core;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const std::shared_ptr<TweenCore> core = Live();
    return core != nullptr && core->Root().Playing();
}

double TweenHandle::Duration() const {
    const std::shared_ptr<TweenCore> core = Live();
    return core != nullptr ? core->TotalDuration() : 0;
}

double TweenHandle::Elapsed() const {
    const std::shared_ptr<TweenCore> core = Live();
    if (core == nullptr) return 0;
    // A step can overshoot the end, and `elapsed` counts the delay: with delay 1 and total 2, 0.5
    // reads as 0 and 3.01 as 2.
    return std::clamp(core->elapsed - core->delay, 0.0, core->TotalDuration());
}

void TweenHandle::Pause() {
    if (auto core = Controllable("Pause")) core->paused = true;
}

void TweenHandle::Play() {
    if (auto core = Controllable("Play")) core->paused = false;
}

void TweenHandle::Restart() {
    if (auto core = Controllable("Restart")) {
        core->Rewind();
        core->paused = false;
    }
}

void TweenHandle::Complete() {
    if (auto core = Controllable("Complete")) {
        core->CompleteNow();
        // The completion callback may have restarted the tween, which clears `complete`; it then
        // plays on instead of being killed.
        if (core->complete && core->autoKill) core->killed = true;
    }
}

void TweenHandle::Kill(bool complete) {
    if (auto core = Controllable("Kill")) {
        if (complete) core->CompleteNow();
        core->killed = true;
    }
}

void TweenHandle::ApplyEase(Ease ease) {
    if (auto core = Live()) core->ease = ease;
}

void TweenHandle::ApplyDelay(double seconds) {
    if (auto core = Unstarted("SetDelay")) core->delay = std::max(seconds, 0.0);
}

void TweenHandle::ApplyLoops(int loops, LoopType type) {
    if (auto core = Unstarted("SetLoops")) {
        // 0 becomes 1, and any negative count becomes -1, the mark for endless.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
}

void TweenHandle::ApplyUpdate(bool unscaled) {
    if (auto core = Controllable("SetUpdate")) core->unscaled = unscaled;
}

void TweenHandle::ApplyTarget(const Object* target) {
    if (auto core = Live()) core->SetTarget(target);
}

void TweenHandle::ApplyOnComplete(std::function<void()> callback) {
    if (auto core = Live()) core->onComplete = std::move(callback);
}

void TweenHandle::ApplyOnUpdate(std::function<void()> callback) {
    if (auto core = Live()) core->onUpdate = std::move(callback);
}

void TweenHandle::ApplyAutoKill(bool autoKill) {
    if (auto core = Live()) core->autoKill = autoKill;
}

}  // namespace engine
