/*
 * Flips the saved sound flag and brings icons, audio and haptics in line with it.
 */
#include "shell/VolumePanel.h"

#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/save/DataManager.h"

void VolumePanel::Init() {
    if (!volumeButtobn) {
        engine::Debug::LogError("VolumePanel has no volumeButtobn: the sound switch cannot work");
        return;
    }
    volumeButtobn->onClick.Add(this, [this] { SwitchVolume(); });
}

// Refreshes on every show, since the flag may have changed while the panel was hidden.
void VolumePanel::Show() {
    UIBase::Show();
    RefreshIcons();
}

void VolumePanel::RefreshIcons() {
    const bool on = DataManager::_gameData->isVolume;
    if (Volume_on) Volume_on->SetActive(on);
    if (Volume_off) Volume_off->SetActive(!on);
}

// The flag must flip first: RefreshIcons and VolumeTool::Pause both read it.
void VolumePanel::SwitchVolume() {
    // Saved at the next save point, like every other change of the records.
    DataManager::_gameData->isVolume = !DataManager::_gameData->isVolume;
    RefreshIcons();
    MAXSDK::AD().LoadAD();
    VolumeTool::Pause();
}
