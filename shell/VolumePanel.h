#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The sound switch (UIName::VolumePanel): one button that flips GameData.isVolume and an
// icon for each state.
class VolumePanel : public UIBase {
public:
    // Shown while sound is on.
    engine::Handle<engine::GameObject> Volume_on;
    // Shown while sound is off.
    engine::Handle<engine::GameObject> Volume_off;
    engine::Handle<engine::Button> volumeButtobn;

    void Init() override;
    void Show() override;

private:
    void RefreshIcons();
    void SwitchVolume();
};
