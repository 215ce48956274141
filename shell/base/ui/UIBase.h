#pragma once

#include "engine/core/Component.h"

// Base of every overlay panel. A panel is open while its object is active; overrides of Show
// and Hide call the base first. Hide must be harmless on a hidden panel.
class UIBase : public engine::Component {
public:
    // One-time set-up: bind buttons, subscribe to notifications.
    virtual void Init() = 0;
    virtual void Show();
    virtual void Hide();
};
