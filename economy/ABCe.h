#pragma once

// The out-of-gems router: when a gem purchase fails for lack of gems, opens the offer that fits
// the player's group and purchases. The caller does not take its choice.
class ABCe {
public:
    ABCe() = delete;
    static void ShowAB();
};
