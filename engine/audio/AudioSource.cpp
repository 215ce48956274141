/*
 * Keeps the playback positions of one replaceable main voice and any number of overlapping
 * one-shots, without producing sound. Play and PlayOneShot first pass Refused, then write to the
 * AudioLog, then create a voice; Advance moves the voices on and drops those that have ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Frame times are summed; this keeps a voice from outliving its clip by a frame of rounding.
constexpr double kEpsilon = 1e-6;

bool Ended(double position, double length) {
    return position + kEpsilon >= length;
}
}  // namespace

void AudioSource::Awake() {
    Engine::Current().System<AudioSystem>().Add(*this);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Drops the voices for good: enabling the source again does not continue them.
    Stop();
}

bool AudioSource::Refused(const AudioClip* requested, const char* caller) const {
    const std::string where = "AudioSource on '" + gameObject().name + "': ";
    // The null test has to come first, as the next message reads the clip's name.
    if (requested == nullptr) {
        Debug::LogWarning(where + caller + " without a clip");
        return true;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(where + caller + " of '" + requested->name() +
                          "' while the source is disabled or its object inactive");
        return true;
    }
    return false;
}

void AudioSource::Log(const AudioClip& played, float scale, bool oneShot) const {
    // The scale has a floor of 0 but no upper limit: volume 0.8, scale 2 and listener volume 0.5
    // give 0.8. Mute leaves the level alone and only clears the audible flag.
    const float level =
        std::clamp(volume, 0.0f, 1.0f) * std::max(0.0f, scale) * AudioListener::volume();
    const FrameClock& clock = Engine::Current().Clock();
    AudioLog::Record(AudioLogEntry{clock.UnscaledTime(), clock.FrameCount(), played.name(),
                                   gameObject().name, level, oneShot,
                                   !mute && !AudioListener::pause() && level > 0});
}

void AudioSource::Play() {
    if (Refused(clip.get(), "Play")) return;
    Log(*clip, 1, false);
    // Replaces a main voice that is still running, so a repeated Play starts again from 0.
    // One-shots are untouched.
    main_ = Voice{clip, 0};
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
    if (Refused(oneShotClip.get(), "PlayOneShot")) return;
    Log(*oneShotClip, volumeScale, true);
    // Under the listener's pause a one-shot is logged but dropped, whereas Play still sets its
    // voice.
    if (AudioListener::pause()) return;
    oneShots_.push_back(Voice{std::move(oneShotClip), 0});
}

void AudioSource::Advance(double delta) {
    for (Voice& voice : oneShots_) voice.position += delta;
    std::erase_if(oneShots_,
                  [](const Voice& voice) { return Ended(voice.position, voice.clip->length()); });
    if (!main_) return;
    main_->position += delta;
    const double length = main_->clip->length();
    if (!Ended(main_->position, length)) return;
    // A clip of length 0 cannot loop, as the wrap divides by the length; it ends instead.
    if (loop && length > 0) {
        // Removes all whole passes at once: length 2 and position 5 give 5 - 2 * 2 = 1. A position
        // just short of the end counts as a full pass and comes out slightly negative, hence the
        // floor at 0.
        const double wrapped =
            main_->position - length * std::floor((main_->position + kEpsilon) / length);
        main_->position = std::max(0.0, wrapped);
    } else {
        main_.reset();
    }
}

bool AudioSource::HasWorkWithin(double seconds) const {
    if (!isActiveAndEnabled()) return false;
    for (const Voice& voice : oneShots_) {
        if (voice.clip->length() - voice.position <= seconds) return true;
    }
    // A looping main voice has no end to wait for, so it never counts as work.
    return main_ && !loop && main_->clip->length() - main_->position <= seconds;
}

}  // namespace engine
