/*
 * Keeps one process-wide switch and list of played presets, which the methods reach through
 * State().
 */
#include "engine/audio/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct HapticsState {
    bool enabled = true;
    std::vector<HapticRecord> played;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::ResetStatics() {
    // Assigns into the same object, so a reference from Played() stays valid and now reads empty.
    State() = HapticsState{};
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Haptics::IsEnabled() {
    return State().enabled;
}

bool Haptics::Play(HapticPreset preset) {
    if (!State().enabled) return false;
    HapticRecord record;
    record.preset = preset;
    // Without an engine there is no clock to ask, and the record keeps time 0 and frame 0.
    if (Engine::Running()) {
        record.time = Engine::Current().Clock().UnscaledTime();
        record.frame = Engine::Current().Clock().FrameCount();
    }
    State().played.push_back(record);
    return true;
}

const std::vector<HapticRecord>& Haptics::Played() {
    return State().played;
}

void Haptics::ClearPlayed() {
    State().played.clear();
}

}  // namespace engine
