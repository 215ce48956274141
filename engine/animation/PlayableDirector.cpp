/*
 * Moves a timeline's time forward tick by tick and hands the markers it passes to the handlers
 * bound under their signal names. Awake registers the director with the TimelineSystem; Tick then
 * adds the frame's delta to time_, sends due markers through Dispatch and ends playback.
 * nextMarker_ indexes the first marker not yet fired, so it has to be set again whenever time_
 * jumps. Handlers run in the middle of Tick and may stop, seek, swap the timeline or destroy the
 * director; serial_ is how Tick notices that its position has gone stale.
 */
#include "engine/animation/PlayableDirector.h"

#include <algorithm>

#include "engine/animation/TimelineSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Frame times are summed; this keeps a signal at the very end from slipping a frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

void PlayableDirector::Awake() {
    Engine::Current().System<TimelineSystem>().Add(*this);
}

void PlayableDirector::Start() {
    if (playOnAwake) Play();
}

std::string PlayableDirector::Where() const {
    const std::string timeline = asset_ != nullptr ? asset_->name() : std::string();
    return "Timeline '" + timeline + "' on '" + gameObject().name + "'";
}

// Stop runs before the swap, so `stopped` handlers still see the old timeline. On an already
// stopped director Stop returns early, and the Rewind below is what clears a time left by SetTime
// and an index into the old marker list.
void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    Stop();
    asset_ = std::move(asset);
    Rewind();
}

void PlayableDirector::Rewind() {
    time_ = 0;
    nextMarker_ = 0;
    ++serial_;
}

void PlayableDirector::Play() {
    if (asset_ == nullptr) {
        Debug::LogWarning("PlayableDirector on '" + gameObject().name +
                          "': Play without a timeline");
        return;
    }
    if (state_ == PlayState::Playing) return;
    // Leaving Paused does not count as a new start: time_, nextMarker_ and serial_ carry on
    // unchanged.
    if (state_ == PlayState::Stopped) ++serial_;
    state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    // State and time are reset before the raise, so a Play made by a handler is not overwritten
    // here.
    state_ = PlayState::Stopped;
    Rewind();
    stopped.Raise(*this);
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, duration());
    nextMarker_ = 0;
    if (asset_ != nullptr) {
        const auto& markers = asset_->markers();
        // Searching from just below the target keeps markers at the target itself ahead: with
        // markers at 1, 2, 2 and 3, SetTime(2) gives nextMarker_ = 1, and both markers at 2 are
        // still to fire.
        const auto first =
            std::lower_bound(markers.begin(), markers.end(), time_ - kEpsilon,
                             [](const SignalMarker& marker, double t) { return marker.time < t; });
        nextMarker_ = static_cast<std::size_t>(first - markers.begin());
    }
    // A handler that seeks makes the running Tick leave its dispatch loop; the new position is
    // picked up by the next Tick.
    ++serial_;
}

void PlayableDirector::Bind(const std::string& signal,
                            std::function<void(const SignalArgument&)> handler,
                            const Object* owner) {
    // The first binding of a name creates its hook, and later ones add to the same hook. Without
    // an owner a handler stays until UnbindSignal.
    Hook<const SignalArgument&>& hook = bindings_[signal];
    if (owner != nullptr)
        hook.Add(owner, std::move(handler));
    else
        hook.Add(std::move(handler));
}

std::function<void(const SignalArgument&)> PlayableDirector::NumberReader(
    const std::string& signal, std::function<void(const SignalArgument&)> handler) {
    // This only adds the warning. The argument is passed on unchanged, and the wrapped handler's
    // AsInt or AsFloat turns the text into 0.
    return [this, signal, handler = std::move(handler)](const SignalArgument& argument) {
        if (argument.kind() == SignalArgument::Kind::String) {
            Debug::LogWarning(Where() + ": signal '" + signal + "' carries the text '" +
                              argument.AsString() + "' to a receiver of a number; passing 0");
        }
        handler(argument);
    };
}

void PlayableDirector::BindSignal(const std::string& signal, std::function<void()> handler,
                                  const Object* owner) {
    Bind(
        signal, [handler = std::move(handler)](const SignalArgument&) { handler(); }, owner);
}

void PlayableDirector::BindIntSignal(const std::string& signal, std::function<void(int)> handler,
                                     const Object* owner) {
    Bind(signal,
         NumberReader(signal, [handler = std::move(handler)](
                                  const SignalArgument& argument) { handler(argument.AsInt()); }),
         owner);
}

void PlayableDirector::BindFloatSignal(const std::string& signal,
                                       std::function<void(float)> handler, const Object* owner) {
    Bind(signal,
         NumberReader(signal, [handler = std::move(handler)](
                                  const SignalArgument& argument) { handler(argument.AsFloat()); }),
         owner);
}

void PlayableDirector::BindStringSignal(const std::string& signal,
                                        std::function<void(const std::string&)> handler,
                                        const Object* owner) {
    Bind(
        signal,
        [handler = std::move(handler)](const SignalArgument& argument) {
            handler(argument.AsString());
        },
        owner);
}

void PlayableDirector::BindArgumentSignal(const std::string& signal,
                                          std::function<void(const SignalArgument&)> handler,
                                          const Object* owner) {
    Bind(signal, std::move(handler), owner);
}

// Walks the whole map because an unordered_map with the default string hash cannot be searched by
// string_view.
void PlayableDirector::UnbindSignal(std::string_view signal) {
    // Cleared rather than erased: a handler may unbind while its own hook is being raised.
    for (auto& [name, hook] : bindings_) {
        if (name == signal) hook.Clear();
    }
}

void PlayableDirector::Dispatch(const SignalMarker& marker) {
    const auto it = bindings_.find(marker.signal);
    if (it == bindings_.end() || it->second.Empty()) {
        // insert reports true only for a name not seen before, so a replayed timeline warns once
        // per signal, not once per pass.
        if (unreceivedWarned_.insert(marker.signal).second) {
            Debug::LogWarning(Where() + ": signal '" + marker.signal + "' has no receiver");
        }
        return;
    }
    // A copy, so a handler that rebinds cannot pull the hook from under the raise.
    Hook<const SignalArgument&> hook = it->second;
    hook.Raise(marker.argument);
}

void PlayableDirector::Tick(const FrameClock& clock) {
    if (state_ != PlayState::Playing || asset_ == nullptr || !isActiveAndEnabled()) return;
    const double delta = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime
                             ? clock.UnscaledDeltaTime()
                             : clock.DeltaTime();
    if (delta <= 0) return;
    const double end = asset_->duration();
    if (wrapMode == DirectorWrapMode::Hold && time_ + kEpsilon >= end) return;
    // Capped at the end, so markers placed exactly there come due in this tick, before the stop
    // further down.
    time_ = std::min(time_ + delta, end);

    const auto& markers = asset_->markers();
    const auto markerDue = [&] {
        return nextMarker_ < markers.size() && markers[nextMarker_].time <= time_ + kEpsilon;
    };
    if (markerDue()) {
        // Held for the whole dispatch: a handler may swap the timeline.
        const std::shared_ptr<const TimelineAsset> asset = asset_;
        const Handle<PlayableDirector> self(this);
        const std::uint64_t serial = serial_;
        do {
            // The index moves on before the call, so a SetTime or Stop inside the handler has the
            // last word on nextMarker_.
            Dispatch(markers[nextMarker_++]);
            // The handle is checked before any member is read, since the handler may have
            // destroyed the director. An unchanged serial_ also means `markers` still belongs to
            // the current timeline.
            const PlayableDirector* alive = self.Get();
            if (alive == nullptr || alive->serial_ != serial ||
                alive->state_ != PlayState::Playing || !alive->isActiveAndEnabled()) {
                return;
            }
        } while (markerDue());
    }
    if (time_ + kEpsilon < end || wrapMode == DirectorWrapMode::Hold) return;
    state_ = PlayState::Stopped;
    Rewind();
    stopped.Raise(*this);
}

// Converts the time left into clock seconds by dividing by the rate: at time 1, with the next
// marker at 3 and a time scale of 2, (3 - 1) / 2 = 1, so asking about 1 second or more gives true.
// Once no marker is left the end takes its place. A rate of 0 returns before the division.
bool PlayableDirector::HasWorkWithin(double seconds, const FrameClock& clock) const {
    if (state_ != PlayState::Playing || asset_ == nullptr || !isActiveAndEnabled()) return false;
    const double rate =
        timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? 1.0 : clock.TimeScale();
    if (rate <= 0) return false;
    const double end = asset_->duration();
    if (wrapMode == DirectorWrapMode::Hold && time_ + kEpsilon >= end) return false;
    const auto& markers = asset_->markers();
    const double next = nextMarker_ < markers.size() ? markers[nextMarker_].time : end;
    return (next - time_) / rate <= seconds;
}

}  // namespace engine
