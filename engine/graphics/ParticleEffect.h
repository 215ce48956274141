#pragma once

#include "engine/core/Component.h"

namespace engine {

// A visual effect that plays for `duration` seconds of scaled game time from the moment its
// object is enabled, then stops and, by `stopAction`, deactivates or destroys its object, so
// copies of an effect clean up after themselves.
class ParticleEffect : public Component {
public:
    enum class StopAction { None, Disable, Destroy };

    float duration = 1;
    StopAction stopAction = StopAction::Destroy;
    bool playOnEnable = true;

    bool isPlaying() const { return playing_; }
    void Play();
    void Stop();

protected:
    void OnEnable() override;
    void Update() override;

private:
    double elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace engine
