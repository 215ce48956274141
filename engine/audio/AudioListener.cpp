/*
 * Holds the process-wide pause flag and master volume in one function-local static, which is
 * created at first use and so does not depend on static initialisation order.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}

}  // namespace

void AudioListener::ResetStatics() {
    // Assigning a fresh struct keeps the defaults in ListenerState alone.
    State() = ListenerState{};
}

bool AudioListener::pause() {
    return State().paused;
}
void AudioListener::SetPause(bool paused) {
    State().paused = paused;
}
float AudioListener::volume() {
    return State().volume;
}
void AudioListener::SetVolume(float volume) {
    State().volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
