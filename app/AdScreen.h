#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/ScreenReader.h"

// A full-screen advertisement as the front-end shows it: a screen of its own over the game,
// with two buttons, watch it to its end (the reward, for a rewarded one) or close it early.
class AdScreen {
public:
    static constexpr const char* kWatchPath = "Advertisement/Watch";
    static constexpr const char* kClosePath = "Advertisement/Close";
    static constexpr const char* kWatchLabel = "Watch to the end";
    static constexpr const char* kCloseLabel = "Close";

    static bool Showing();
    // What it shows; empty when no advertisement is on screen.
    static std::vector<engine::ScreenItem> Items();
    // Presses one of its buttons, by path or label. False when no advertisement is shown or
    // the name is none of its buttons.
    static bool Press(std::string_view pathOrLabel);
};
