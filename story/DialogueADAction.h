#pragma once

#include <functional>
#include <string>

// The conversation menu's way into the game: six hooks the shell fills at start-up. Every
// caller checks its hook first and does nothing for an empty one.
class DialogueADAction {
public:
    DialogueADAction() = delete;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static std::function<void(const std::string& placement, std::function<void()> onReward)> ShowAD;
    static std::function<void()> ADButtonCrown;
    static std::function<void()> GemButtonShow;
    static std::function<void(const std::string& tag, int price, std::function<void()> onPaid)>
        ShowGem;
    static std::function<bool()> GetFullPrice;
    static std::function<void()> ClickButton;
};
