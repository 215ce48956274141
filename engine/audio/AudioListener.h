#pragma once

namespace engine {

// The ear of the game: a global pause that silences and freezes every audio source, and a
// master volume. Process-wide; every new engine starts unpaused at full volume.
class AudioListener {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
};

}  // namespace engine
