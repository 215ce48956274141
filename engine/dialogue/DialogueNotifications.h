#pragma once

#include <vector>

#include "engine/core/Hook.h"
#include "engine/dialogue/Conversation.h"
#include "engine/dialogue/Response.h"
#include "engine/dialogue/Subtitle.h"

namespace engine {

// What a running conversation tells the rest of the game.
struct DialogueNotifications {
    Hook<const Conversation&> conversationStarted;
    Hook<const Conversation&> conversationEnded;
    Hook<const Subtitle&> lineShown;
    // The last line and the choices, as the menu opens.
    Hook<const Subtitle&, const std::vector<Response>&> responseMenuShown;

    void Clear() {
        conversationStarted.Clear();
        conversationEnded.Clear();
        lineShown.Clear();
        responseMenuShown.Clear();
    }
};

}  // namespace engine
