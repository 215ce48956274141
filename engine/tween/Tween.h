#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenCore;

// A non-owning handle to a tween or sequence that the TweenRunner owns. It reads as gone
// (IsActive false, every call a no-op) once the tween has been killed, which by default happens
// when it finishes. An empty handle is gone from the start.
//
// Durations and times are in seconds. A tween inside a sequence is played by the sequence:
// control the sequence instead (Pause, Play, Restart, Complete and Kill on it are refused).
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    // Not killed: playing, paused, waiting out its delay, or finished and kept (auto-kill off).
    bool IsActive() const;
    // Active, not paused and not finished (a tween in a sequence: its sequence plays).
    bool IsPlaying() const;
    // Every loop, without the delay (infinite for endless loops).
    double Duration() const;
    // Time played so far, without the delay.
    double Elapsed() const;

    void Pause();
    void Play();
    // Back to the start values and the start of the delay, and playing.
    void Restart();
    // Jumps to the end value and runs the completion callback (an endless tween: the end of
    // its current loop).
    void Complete();
    // Ends the tween where it is, or with `complete` first as Complete does.
    void Kill(bool complete = false);

protected:
    friend class Sequence;

    std::shared_ptr<TweenCore> Live() const;
    // The live tween when it is a top-level one; logs and gives null for a nested one.
    std::shared_ptr<TweenCore> Controllable(const char* action) const;
    // The live tween when its timing may still change (before its first update, not nested).
    std::shared_ptr<TweenCore> Unstarted(const char* setting) const;

    void ApplyEase(Ease ease);
    void ApplyDelay(double seconds);
    void ApplyLoops(int loops, LoopType type);
    void ApplyUpdate(bool unscaled);
    void ApplyTarget(const Object* target);
    void ApplyOnComplete(std::function<void()> callback);
    void ApplyOnUpdate(std::function<void()> callback);
    void ApplyAutoKill(bool autoKill);

    std::weak_ptr<TweenCore> core_;
};

// The chainable settings, returning the handle they were called on.
template <class Self>
class BasicTween : public TweenHandle {
public:
    using TweenHandle::TweenHandle;
    BasicTween() = default;
    explicit BasicTween(const TweenHandle& other) : TweenHandle(other) {}

    Self& SetEase(Ease ease) {
        ApplyEase(ease);
        return Me();
    }
    // Waits this long (on the tween's own clock) before it starts; only before it starts.
    Self& SetDelay(double seconds) {
        ApplyDelay(seconds);
        return Me();
    }
    // `loops` -1 loops for ever; only before the tween starts.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return Me();
    }
    // Unscaled time keeps running while the time scale is 0 (a paused game).
    Self& SetUpdate(bool unscaled) {
        ApplyUpdate(unscaled);
        return Me();
    }
    // The object the tween belongs to: Tweens::Kill finds the tween by it, and the tween ends
    // quietly once the object is destroyed.
    Self& SetTarget(const Object* target) {
        ApplyTarget(target);
        return Me();
    }
    Self& OnComplete(std::function<void()> callback) {
        ApplyOnComplete(std::move(callback));
        return Me();
    }
    // After every update in which the tween moved.
    Self& OnUpdate(std::function<void()> callback) {
        ApplyOnUpdate(std::move(callback));
        return Me();
    }
    // On by default: the tween is killed when it finishes. Off keeps it for Restart.
    Self& SetAutoKill(bool autoKill) {
        ApplyAutoKill(autoKill);
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A running tween (or a sequence seen as one).
class Tween final : public BasicTween<Tween> {
public:
    using BasicTween::BasicTween;
    Tween() = default;
    // Any handle, a sequence's included.
    Tween(const TweenHandle& other) : BasicTween(other) {}
};

}  // namespace engine
