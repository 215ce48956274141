#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

// A control the player works (button, slider, drop-down). It takes input while it is
// interactable and so is every enabled canvas group above it; otherwise it still catches the
// touches that land on it and does nothing with them.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    // Drawn highlighted: the control the keyboard works on.
    bool highlighted = false;

    bool IsInteractable() const;

protected:
    // Every control takes the press, so a press on it never goes to something behind.
    explicit Selectable(PointerEvents extra)
        : PointerHandler(PointerEvents::Down | PointerEvents::Up | extra) {}
};

}  // namespace engine
