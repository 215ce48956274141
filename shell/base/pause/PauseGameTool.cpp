/*
 * Keeps one flag per caller in a shared map and derives the time scale from them: a pause by any
 * caller stops time, and lowering the last raised flag restarts it.
 */
#include "shell/base/pause/PauseGameTool.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "shell/base/VolumeTool.h"

void PauseGameTool::ResetStatics() {
    pauseStatus.clear();
}

void PauseGameTool::Pause(PauseCaller key) {
    if (key == PauseCaller::AD) VolumeTool::TempPause(false);
    pauseStatus[key] = true;
    if (engine::Time::timeScale() != 0) engine::Time::SetTimeScale(0);
}

void PauseGameTool::Resume(PauseCaller key) {
    // Sound returns after an advertisement even while another caller keeps time stopped.
    if (key == PauseCaller::AD) VolumeTool::TempPause(true);
    // Flags are not counted: two pauses by one caller end with its first Resume.
    pauseStatus[key] = false;
    if (std::any_of(pauseStatus.begin(), pauseStatus.end(),
                    [](const auto& entry) { return entry.second; })) {
        return;
    }
    engine::Time::SetTimeScale(1);
    pauseStatus.clear();
}
