#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// A stand-in speaker on an object: it plays its clip (Play) and any number of overlapping
// one-shots, records each request in the AudioLog and keeps the voices running on unscaled
// time (audio ignores the game's time scale) until their clips end. Under the listener's
// global pause the voices freeze, and a one-shot asked for meanwhile is dropped rather than
// held back to blare out on resume. Disabling the source or its object stops everything.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // clamped to 0..1 when used
    bool mute = false;
    bool loop = false;  // read as the clip runs, so it can be changed while it plays
    // Plays the clip when the component starts (before its first frame).
    bool playOnAwake = false;

    // Starts the clip from its beginning (restarting it when it plays already).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Adds a voice of `oneShotClip` at volume × `volumeScale`; never loops, never cuts others.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1);

    // The clip or a one-shot is sounding (or frozen by the global pause).
    bool isPlaying() const { return main_.has_value() || !oneShots_.empty(); }
    // Position in the clip, in seconds; 0 when it does not play.
    double time() const { return main_ ? main_->position : 0; }
    std::size_t voiceCount() const { return oneShots_.size() + (main_ ? 1 : 0); }

    // A voice ends within `seconds` of unscaled time.
    bool HasWorkWithin(double seconds) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
    };

    void Advance(double delta);
    bool Refused(const AudioClip* requested, const char* caller) const;
    void Log(const AudioClip& played, float scale, bool oneShot) const;

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
