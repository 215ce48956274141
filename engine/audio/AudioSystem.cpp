/*
 * Moves the voices of each active source on by the frame's unscaled time and reports when one is
 * about to end; both stand still under the listener's global pause.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSystem::Tick(FramePhase phase) {
    if (phase != FramePhase::Late || AudioListener::pause()) return;
    const double delta = Engine::Current().Clock().UnscaledDeltaTime();
    sources_.ForEach([delta](AudioSource& source) {
        if (source.isActiveAndEnabled()) source.Advance(delta);
    });
}

bool AudioSystem::HasWorkWithin(double seconds) const {
    // Frozen voices can't reach their end, however short their clips are.
    if (AudioListener::pause()) return false;
    return sources_.Any(
        [seconds](const AudioSource& source) { return source.HasWorkWithin(seconds); });
}

}  // namespace engine
