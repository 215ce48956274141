#include "engine/dialogueui/DialogueResponseButton.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

void DialogueResponseButton::Awake() {
    if (Button* b = button.Get()) b->onClick.Add(this, [this] { OnClick(); });
}

void DialogueResponseButton::Update() {
    InputState& input = Engine::Current().Input();
    if (hotkey == KeyCode::None || !input.GetKeyDown(hotkey)) return;
    // The response's number is its own, even while it cannot be chosen.
    input.UseKey(hotkey);
    if (Button* b = button.Get(); b != nullptr && b->IsInteractable()) OnClick();
}

void DialogueResponseButton::Clear() {
    // Field by field, so the label's storage stays for the next response.
    response.destinationEntry = nullptr;
    response.text.clear();
    response.enabled = true;
    target = nullptr;
    buttonNumber = -1;
    hotkey = KeyCode::None;
    if (Button* b = button.Get()) b->highlighted = false;
}

void DialogueResponseButton::OnClick() {
    // A copy: the menu clears this button while the selection is handled.
    const Response chosen = response;
    if (DialogueUI* ui = target.Get()) ui->SelectResponse(chosen);
}

}  // namespace engine
