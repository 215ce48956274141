#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/base/ui/UIBase.h"

// The level-failed panel (UIName::GameFailPanel): its button plays the chapter again.
class GameFailPanel : public UIBase {
public:
    // Degrees per second of scaled time; negative turns clockwise.
    static constexpr float kShineSpeed = -60;

    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Text> levelText;
    // A glow that turns while the panel is open.
    engine::Handle<engine::Transform> shineImage;

    void Init() override;
    void Show() override;
    // Reports the failure and plays the failed scene again: the chapter at sceneIndex, or,
    // inside a side trip, the trip's own scene (so the trip's flags stay true to it).
    void ContinueButton();

protected:
    void Update() override;
};
