/*
 * Defines the six static hooks, which start out empty, and the reset that empties them again.
 */
#include "story/DialogueADAction.h"

std::function<void(const std::string&, std::function<void()>)> DialogueADAction::ShowAD;
std::function<void()> DialogueADAction::ADButtonCrown;
std::function<void()> DialogueADAction::GemButtonShow;
std::function<void(const std::string&, int, std::function<void()>)> DialogueADAction::ShowGem;
std::function<bool()> DialogueADAction::GetFullPrice;
std::function<void()> DialogueADAction::ClickButton;

void DialogueADAction::ResetStatics() {
    // An empty std::function tests false and throws std::bad_function_call when called, hence the
    // callers' check.
    ShowAD = nullptr;
    ADButtonCrown = nullptr;
    GemButtonShow = nullptr;
    ShowGem = nullptr;
    GetFullPrice = nullptr;
    ClickButton = nullptr;
}
