#include "engine/dialogueui/DialogueResponseButton.h"

#include "engine/core/Engine.h"

namespace engine {

void DialogueResponseButton::Awake() {
    if (Button* b = button.Get()) b->onClick.Add(this, [this] { OnClick(); });
}

void DialogueResponseButton::Update() {
    if (hotkey == KeyCode::None || !Engine::Current().Input().GetKeyDown(hotkey)) return;
    if (Button* b = button.Get(); b != nullptr && b->IsInteractable()) OnClick();
}

void DialogueResponseButton::Clear() {
    response = {};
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
