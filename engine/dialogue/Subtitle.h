#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/dialogue/Actor.h"
#include "engine/dialogue/DialogueEntry.h"

namespace engine {

// One line as it is shown: who speaks, to whom, and the text, in the current language.
struct Subtitle {
    const DialogueEntry* entry = nullptr;
    const Actor* speaker = nullptr;
    const Actor* listener = nullptr;
    // The speaker's name as displayed: the scene's override when its object has one.
    std::string speakerName;
    std::string text;
    Handle<Transform> speakerTransform;
    Handle<Transform> listenerTransform;
};

}  // namespace engine
