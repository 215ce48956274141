#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "shell/base/ui/UIBase.h"

// The starter-pack offer (UIName::StarterPackPanel). Closing it lets a "Loading" scene that
// parked its load for the offer go on: the content pack sets `closed` to do that.
class StarterPackPanel : public UIBase {
public:
    engine::Handle<engine::Button> closeButton;
    // A second close control.
    engine::Handle<engine::Button> noThanks;

    // Run after the offer hides.
    std::function<void()> closed;

    void Init() override;
    // Hides the offer, then runs `closed`, if set.
    void CloseButton();
};
