#pragma once

#include "engine/core/Component.h"

// On a text label: the Thai font when the game speaks Thai, the general font otherwise. Acts
// once, when it starts; without a label or a game manager the label keeps its font.
class ShowThaiFont : public engine::Component {
protected:
    void Start() override;
};
