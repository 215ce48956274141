#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/ui/UIBase.h"

// The starter-pack offer (UIName::StarterPackPanel). Closing it lets a "Loading" scene that
// parked its load for the offer go on.
class StarterPackPanel : public UIBase {
public:
    engine::Handle<engine::Button> closeButton;
    // A second close control.
    engine::Handle<engine::Button> noThanks;

    void Init() override;
    // Hides the offer, then runs the parked "Loading" continuation, if any.
    void CloseButton();
};
