#pragma once

// The out-of-gems router: opens the offer that fits the player's group and purchases.
class ABCe {
public:
    ABCe() = delete;
    static void ShowAB();
};
