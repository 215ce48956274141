#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The renovation offer (UIName::GoRenovationPanel), opened by the level-complete panel in place
// of its way on when renovation is switched on and the next purchase is affordable. Showing it
// ends the chapter; it leads into "Renovation Scene" or on to the next chapter.
class GoRenovationPanel : public UIBase {
public:
    static constexpr const char* kRenovationScene = "Renovation Scene";
    // The glow behind the offer turns this many degrees a second of scaled time.
    static constexpr float kTurnDegreesPerSecond = -65;

    engine::Handle<engine::Transform> radialImage;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Button> skipButton;

    void Init() override;
    void Show() override;
    void ContinueButton();
    void SkipButton();

protected:
    void Update() override;

private:
    void Leave(bool renovate);
};
