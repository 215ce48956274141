#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/Statics.h"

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

const bool kReset = Statics::OnReset([] { State() = ListenerState{}; });

}  // namespace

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
