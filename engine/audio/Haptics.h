#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/HapticPreset.h"

namespace engine {

struct HapticRecord {
    double time = 0;  // unscaled seconds of the engine's clock
    std::int64_t frame = 0;
    HapticPreset preset = HapticPreset::Selection;
};

// The stand-in haptics service: a global switch and preset patterns. What it would have played
// is recorded for tests and the front-end trace. Process-wide; every new engine starts
// switched on with an empty record.
class Haptics {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Plays the pattern; while switched off it is ignored, not recorded, and false is returned.
    static bool Play(HapticPreset preset);

    static const std::vector<HapticRecord>& Played();
    static void ClearPlayed();
};

}  // namespace engine
