/*
 * Drives the audio pause and the haptics together from the saved sound switch, and forwards clicks
 * to whatever feedback is installed.
 */
#include "shell/base/VolumeTool.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Haptics.h"
#include "shell/base/save/DataManager.h"

namespace {

// Before the records are read the switch has its fresh-record value (on).
bool SwitchOn() {
    return DataManager::_gameData == nullptr || DataManager::_gameData->isVolume;
}
}  // namespace

void VolumeTool::ResetStatics() {
    ClickButtonAction = nullptr;
}

void VolumeTool::Pause() {
    const bool on = SwitchOn();
    engine::AudioListener::SetPause(!on);
    engine::Haptics::SetEnabled(on);
}

void VolumeTool::TempPause(bool v) {
    // With the switch off everything is already muted, and going on would let TempPause(true) turn
    // sound on against the saved setting.
    if (!SwitchOn()) return;
    engine::AudioListener::SetPause(!v);
    engine::Haptics::SetEnabled(v);
}

void VolumeTool::ClickButton() {
    if (ClickButtonAction) ClickButtonAction();
}
