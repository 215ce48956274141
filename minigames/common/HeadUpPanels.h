#pragma once

#include "shell/base/ui/UIManager.h"
#include "shell/base/ui/UIName.h"

// What a mini-game that cleared the head-up panels opens again when it ends: the level, money,
// sound and gem panels, in this order (the closet stays closed).
inline void OpenHeadUpPanels() {
    UIManager* panels = UIManager::UI.Get();
    if (panels == nullptr) return;
    for (UIName panel :
         {UIName::LevelPanel, UIName::MoneyPanel, UIName::VolumePanel, UIName::GemCountPanel}) {
        panels->OpenPanel(panel);
    }
}
