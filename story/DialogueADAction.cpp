#include "story/DialogueADAction.h"

#include "engine/core/Statics.h"

std::function<void(const std::string&, std::function<void()>)> DialogueADAction::ShowAD;
std::function<void()> DialogueADAction::ADButtonCrown;
std::function<void()> DialogueADAction::GemButtonShow;
std::function<void(const std::string&, int, std::function<void()>)> DialogueADAction::ShowGem;
std::function<bool()> DialogueADAction::GetFullPrice;
std::function<void()> DialogueADAction::ClickButton;

namespace {
const bool kReset = engine::Statics::OnReset([] {
    DialogueADAction::ShowAD = nullptr;
    DialogueADAction::ADButtonCrown = nullptr;
    DialogueADAction::GemButtonShow = nullptr;
    DialogueADAction::ShowGem = nullptr;
    DialogueADAction::GetFullPrice = nullptr;
    DialogueADAction::ClickButton = nullptr;
});
}  // namespace
