/*
 * Checks the conversation's phase, then takes one of two paths: with a StandardDialogueUI that has
 * the needed panel it clicks that panel's buttons, otherwise it calls DialogueManager directly.
 * ResponseCount and Choose use the same list on either path, so indexes below the count exist,
 * though a disabled choice is still refused.
 */
#include "engine/dialogueui/DialogueDriver.h"

#include "engine/dialogue/DialogueManager.h"
#include "engine/dialogueui/StandardDialogueUI.h"

namespace engine {

namespace {

using Phase = ConversationState::Phase;

StandardDialogueUI* StandardUI() {
    return dynamic_cast<StandardDialogueUI*>(DialogueManager::CurrentDialogueUI());
}

bool InPhase(Phase phase) {
    // Callers that found a phase here dereference CurrentState without a null test of their own.
    const ConversationState* state = DialogueManager::CurrentState();
    return state != nullptr && state->phase == phase;
}

// A click as the button takes it from a tap: nothing unless it is interactable. What its
// OnPointerClick does then, without asking again whether it is interactable.
bool Click(Button* button) {
    if (button == nullptr || !button->isActiveAndEnabled() || !button->IsInteractable())
        return false;
    button->onClick.Raise();
    return true;
}

}  // namespace

bool DialogueDriver::CanContinue() {
    return InPhase(Phase::ShowingLine);
}

std::size_t DialogueDriver::ResponseCount() {
    if (!InPhase(Phase::ShowingMenu)) return 0;
    if (StandardDialogueUI* ui = StandardUI(); ui != nullptr && ui->menuPanel) {
        // Disabled choices are counted too, as the list does not look at interactability.
        return ui->menuPanel->ShownButtons().size();
    }
    return DialogueManager::CurrentState()->responses.size();
}

bool DialogueDriver::Continue() {
    if (!CanContinue()) return false;
    if (StandardDialogueUI* ui = StandardUI(); ui != nullptr && ui->subtitlePanel) {
        // The click decides the result: without a clickable continue button this is false even
        // while CanContinue is true.
        return Click(ui->subtitlePanel->continueButton.Get());
    }
    DialogueManager::Continue();
    return true;
}

bool DialogueDriver::Choose(std::size_t index) {
    if (!InPhase(Phase::ShowingMenu)) return false;
    if (StandardDialogueUI* ui = StandardUI(); ui != nullptr && ui->menuPanel) {
        const auto& shown = ui->menuPanel->ShownButtons();
        return index < shown.size() && Click(shown[index]->button.Get());
    }
    const auto& responses = DialogueManager::CurrentState()->responses;
    // No button stands in the way on this path, so the enabled flag is tested here.
    if (index >= responses.size() || !responses[index].enabled) return false;
    DialogueManager::SelectResponse(responses[index]);
    return true;
}

}  // namespace engine
