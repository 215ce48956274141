#pragma once

namespace engine {

// How the runner presents a conversation.
struct DisplaySettings {
    // A single choice is still shown as a menu; when false it is taken at once and shown as the
    // player's line.
    bool alwaysForceResponseMenu = true;
    // After a choice from a menu, its text is shown again as the player's line.
    bool showPlayerLineAfterChoice = false;
    // Choices whose link condition fails appear in the menu, disabled.
    bool includeInvalidResponses = false;
};

}  // namespace engine
