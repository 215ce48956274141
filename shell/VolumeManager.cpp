#include "shell/VolumeManager.h"

#include "engine/audio/HapticPreset.h"
#include "engine/audio/Haptics.h"
#include "shell/base/VolumeTool.h"

void VolumeManager::Awake() {
    // Without a sound component (this one destroyed) a click gives no feedback.
    VolumeTool::ClickButtonAction = [self = engine::Handle<VolumeManager>(this)] {
        if (self) self->ClickFeedback();
    };
}

void VolumeManager::ClickFeedback() {
    // One-shot, so that quick clicks overlap instead of cutting each other off.
    if (mainAudioSource && clickButtonAudio) mainAudioSource->PlayOneShot(clickButtonAudio);
    engine::Haptics::Play(engine::HapticPreset::Selection);
}
