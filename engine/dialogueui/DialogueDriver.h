#pragma once

#include <cstddef>

namespace engine {

// Plays the conversation without touches, for the front-end's scripts and for tests. With the
// standard interface it works its buttons (so subclassed response buttons act as on a tap);
// with another interface, or none, it moves the runner on directly. What is on the screen is
// read with the interface's ScreenReader.
class DialogueDriver {
public:
    // A line waits for the player to continue.
    static bool CanContinue();
    // How many choices the menu shown offers (0 when none is shown).
    static std::size_t ResponseCount();
    // Continues past the line shown; false when no line waits.
    static bool Continue();
    // Takes choice `index` (from 0, in the menu's numbering); false when there is no such
    // choice or it cannot be clicked.
    static bool Choose(std::size_t index);
};

}  // namespace engine
