#pragma once

#include "engine/core/Component.h"

// Placed in conversation scenes so a newly loaded conversation speaks the current language.
class DialogueManagerSetLanguage : public engine::Component {
protected:
    void Start() override;
};
