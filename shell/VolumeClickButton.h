#pragma once

#include "engine/core/Component.h"

// Put on a button; the scene binds the button's click to ClickButton.
class VolumeClickButton : public engine::Component {
public:
    void ClickButton();
};
