#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/base/ui/UIBase.h"

// The head-up level label (UIName::LevelPanel); a tap asks for the store-review prompt.
class LevelPanel : public UIBase {
public:
    engine::Handle<engine::Text> levelText;
    // Added by Init to the label's own object.
    engine::Handle<engine::Button> levelButton;

    void Init() override;
    void Show() override;
    void LevelButton();
};
