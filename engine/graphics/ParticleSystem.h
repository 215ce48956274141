#pragma once

#include "engine/core/Component.h"

namespace engine {

// A burst of particles that plays for `duration` seconds of game time (or on and on when it
// loops) and then stops by itself. It advances only while its object is active and enabled, and
// stands still while the game is paused. The headless engine draws no particles: what shows is
// whether it plays and for how long it has.
class ParticleSystem final : public Component {
public:
    float duration = 1;
    bool loop = false;
    // Starts playing when the object is first activated.
    bool playOnAwake = false;

    // From the start, also when it plays already.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the current run.
    float time() const { return time_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
