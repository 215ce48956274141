#pragma once

#include <functional>

// The sound switch and the click feedback. The switch is GameData.isVolume: off pauses all
// audio and switches haptics off.
class VolumeTool {
public:
    VolumeTool() = delete;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // The click feedback; empty until the sound component installs it.
    static inline std::function<void()> ClickButtonAction;

    // Applies the saved switch.
    static void Pause();
    // Mutes (false) or restores (true) around an advertisement, only while the switch is on.
    static void TempPause(bool v);
    static void ClickButton();
};
