/*
 * Advances a clock that both Play and Stop reset to zero.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Engine.h"

namespace engine {

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    time_ = 0;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += static_cast<float>(Engine::Current().Clock().DeltaTime());
    if (time_ < duration) return;
    // Subtracting keeps the overshoot: with duration 1, a time of 2.25 becomes 0.25. Without the
    // test for a positive duration, the loop would never end.
    if (loop && duration > 0) {
        while (time_ >= duration) time_ -= duration;
    } else {
        Stop();
    }
}

}  // namespace engine
