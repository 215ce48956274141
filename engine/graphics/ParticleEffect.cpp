/*
 * Runs a timer that Play restarts from zero and Update advances, applying stopAction once duration
 * is reached; calling Stop directly ends the run without that action.
 */
#include "engine/graphics/ParticleEffect.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"

namespace engine {

void ParticleEffect::Play() {
    elapsed_ = 0;
    playing_ = true;
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ < duration) return;
    // Stopped first, so an object disabled below does not come back still playing.
    Stop();
    switch (stopAction) {
        case StopAction::Destroy:
            GameObject::Destroy(&gameObject());
            break;
        case StopAction::Disable:
            gameObject().SetActive(false);
            break;
        case StopAction::None:
            break;
    }
}

}  // namespace engine
