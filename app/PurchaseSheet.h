#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/ScreenReader.h"

// The phone's purchase sheet as the front-end shows it: a screen of its own over the game
// while the store waits for the player, with the product, its price and two buttons.
class PurchaseSheet {
public:
    static constexpr const char* kBuyPath = "PurchaseSheet/Buy";
    static constexpr const char* kCancelPath = "PurchaseSheet/Cancel";
    static constexpr const char* kBuyLabel = "Buy";
    static constexpr const char* kCancelLabel = "Cancel";

    static bool Showing();
    // What it shows; empty when no purchase waits.
    static std::vector<engine::ScreenItem> Items();
    // Presses one of its buttons, by path or label. False when no sheet is shown or the name
    // is none of its buttons.
    static bool Press(std::string_view pathOrLabel);
};
