#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One request to sound a clip, as the stand-in audio would have played it.
struct AudioLogEntry {
    double time = 0;  // unscaled seconds of the engine's clock
    std::int64_t frame = 0;
    std::string clip;
    std::string source;  // name of the audio source's object
    float volume = 0;    // source volume × one-shot scale × listener volume
    bool oneShot = false;
    // Heard at once: not muted, not under the listener's pause, above zero volume.
    bool audible = false;
};

// What every audio source was asked to play, for tests and the front-end trace.
// Process-wide; every new engine starts with an empty log.
class AudioLog {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static const std::vector<AudioLogEntry>& Entries();
    // The clip names of the audible entries, in order.
    static std::vector<std::string> AudibleClips();
    static void Record(AudioLogEntry entry);
    static void Clear();
};

}  // namespace engine
