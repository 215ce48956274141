#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The sound component of the persistent shell: installs the click feedback behind
// VolumeTool::ClickButton (the click sound and a light haptic tap).
class VolumeManager : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> clickButtonAudio;
    engine::Handle<engine::AudioSource> mainAudioSource;

protected:
    void Awake() override;

private:
    void ClickFeedback();
};
