#pragma once

#include <string>

#include "engine/dialogue/DialogueEntry.h"

namespace engine {

// One choice of a response menu: the player entry it leads to and its label.
struct Response {
    const DialogueEntry* destinationEntry = nullptr;
    // The label in the current language.
    std::string text;
    // False for a choice shown although its link condition fails (see DisplaySettings).
    bool enabled = true;

    // The menu's fixed button for this choice, or DialogueEntry::kNoButtonPosition.
    int ButtonPosition() const {
        return destinationEntry != nullptr ? destinationEntry->buttonPosition
                                           : DialogueEntry::kNoButtonPosition;
    }
};

}  // namespace engine
