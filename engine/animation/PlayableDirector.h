#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/animation/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace engine {

class FrameClock;

enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
// What a timeline does at its end: None stops it (time back to 0, `stopped` raised), Hold keeps
// it playing on its last frame.
enum class DirectorWrapMode { None, Hold };
enum class PlayState { Stopped, Playing, Paused };

// Plays a TimelineAsset on its object. The TimelineSystem advances it after Update; each
// signal marker fires once as the time passes it (several in one frame in time order) and
// calls what the scene bound to its name. Nothing advances while the object is inactive, the
// director is disabled, or its clock stands still (game time at time scale 0).
class PlayableDirector : public Component {
public:
    // Plays when the component starts (before its first frame).
    bool playOnAwake = false;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    DirectorWrapMode wrapMode = DirectorWrapMode::None;
    // Raised when playback ends: at the end of a None timeline, or by Stop.
    Hook<PlayableDirector&> stopped;

    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    // Stops what was playing first.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

    // From the current time when stopped (0 unless SetTime moved it), resumes when paused,
    // and does nothing while already playing: a playing timeline is never restarted.
    void Play();
    // Back to time 0; raises `stopped` when it was playing or paused.
    void Stop();
    void Pause();
    void Resume();

    double time() const { return time_; }
    // Jumps to `seconds` (clamped to the timeline); signals before it will not fire, signals
    // from it on will.
    void SetTime(double seconds);
    double duration() const { return asset_ != nullptr ? asset_->duration() : 0; }
    PlayState state() const { return state_; }
    bool IsPlaying() const { return state_ == PlayState::Playing; }

    // Binds what a signal calls. A handler with an owner is dropped once the owner is destroyed.
    // Numbers convert between int and float; a string argument given to a number receiver is
    // logged and read as 0; a string receiver gets numbers as text.
    void BindSignal(const std::string& signal, std::function<void()> handler,
                    const Object* owner = nullptr);
    void BindIntSignal(const std::string& signal, std::function<void(int)> handler,
                       const Object* owner = nullptr);
    void BindFloatSignal(const std::string& signal, std::function<void(float)> handler,
                         const Object* owner = nullptr);
    void BindStringSignal(const std::string& signal,
                          std::function<void(const std::string&)> handler,
                          const Object* owner = nullptr);
    // The receiver gets the argument as authored (nothing, an int, a float or a string).
    void BindArgumentSignal(const std::string& signal,
                            std::function<void(const SignalArgument&)> handler,
                            const Object* owner = nullptr);
    void UnbindSignal(std::string_view signal);

    // A signal or the end comes within `seconds`.
    bool HasWorkWithin(double seconds, const FrameClock& clock) const;

protected:
    void Awake() override;
    void Start() override;

private:
    friend class TimelineSystem;

    void Tick(const FrameClock& clock);
    void Bind(const std::string& signal, std::function<void(const SignalArgument&)> handler,
              const Object* owner);
    void Dispatch(const SignalMarker& marker);
    std::function<void(const SignalArgument&)> NumberReader(
        const std::string& signal, std::function<void(const SignalArgument&)> handler);
    void Rewind();
    std::string Where() const;

    std::shared_ptr<const TimelineAsset> asset_;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    std::size_t nextMarker_ = 0;
    std::uint64_t serial_ = 0;  // bumped by every jump, start and stop
    std::unordered_map<std::string, Hook<const SignalArgument&>> bindings_;
    std::set<std::string, std::less<>> unreceivedWarned_;
};

}  // namespace engine
