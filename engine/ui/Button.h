#pragma once

#include "engine/core/Hook.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises `onClick` (listeners in the order added) when a touch that went down on the button
// goes up over it, while the button is interactable.
class Button : public Selectable {
public:
    Button() : Selectable(PointerEvents::Click) {}

    Hook<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
