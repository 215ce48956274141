/*
 * Joins a menu button to its dialogue interface: a click and the hotkey both end in OnClick, which
 * hands the stored response to the target if it still exists.
 */
#include "engine/dialogue/ui/StandardUIResponseButton.h"

#include "engine/core/Engine.h"

namespace engine {

void StandardUIResponseButton::Awake() {
    if (Button* b = button.Get()) b->onClick.Add(this, [this] { OnClick(); });
}

void StandardUIResponseButton::Update() {
    if (hotkey == KeyCode::None || !Engine::Current().Input().GetKeyDown(hotkey)) return;
    // OnClick does not test interactability, so the hotkey path must.
    if (Button* b = button.Get(); b != nullptr && b->IsInteractable()) OnClick();
}

void StandardUIResponseButton::Clear() {
    response = {};
    target = nullptr;
    buttonNumber = -1;
    hotkey = KeyCode::None;
}

void StandardUIResponseButton::OnClick() {
    // A copy: the menu clears this button while the selection is handled.
    const Response chosen = response;
    if (DialogueUI* ui = target.Get()) ui->SelectResponse(chosen);
}

}  // namespace engine
