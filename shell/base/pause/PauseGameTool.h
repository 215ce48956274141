#pragma once

#include <map>

#include "shell/base/pause/PauseCaller.h"

// Stops game time (time scale 0) while any caller holds a pause.
class PauseGameTool {
public:
    PauseGameTool() = delete;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static inline std::map<PauseCaller, bool> pauseStatus;

    static void Pause(PauseCaller key);
    // Time runs again only when no caller still holds a pause.
    static void Resume(PauseCaller key);
};
