#pragma once

#include <vector>

#include "engine/dialogue/Response.h"
#include "engine/dialogue/Subtitle.h"

namespace engine {

// Where a running conversation stands: the entry reached, its line, and the choices on offer.
struct ConversationState {
    enum class Phase {
        Idle,         // not started, or moving between entries
        ShowingLine,  // waiting for the player to continue
        ShowingMenu,  // waiting for the player to choose
        Ended,
    };

    Phase phase = Phase::Idle;
    const DialogueEntry* entry = nullptr;
    Subtitle subtitle;
    // The choices of the menu being shown (empty otherwise).
    std::vector<Response> responses;
};

}  // namespace engine
