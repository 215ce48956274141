/*
 * Applies the saved sound flag to audio and haptics together, and relays clicks to an installed
 * callback.
 */
#include "shell/VolumeTool.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Statics.h"
#include "shell/save/DataManager.h"

namespace {
const bool kReset = engine::Statics::OnReset([] { VolumeTool::ClickButtonAction = nullptr; });
}  // namespace

void VolumeTool::Pause() {
    const bool on = DataManager::_gameData->isVolume;
    engine::AudioListener::SetPause(!on);
    engine::Haptics::SetEnabled(on);
}

// Here true means sound on. With the saved switch off it does nothing, so it cannot unmute a muted
// player.
void VolumeTool::TempPause(bool v) {
    if (!DataManager::_gameData->isVolume) return;
    engine::AudioListener::SetPause(!v);
    engine::Haptics::SetEnabled(v);
}

void VolumeTool::ClickButton() {
    if (ClickButtonAction) ClickButtonAction();
}
