#include "engine/dialogueui/StandardUISubtitlePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void StandardUISubtitlePanel::ShowSubtitle(const Subtitle& subtitle, bool withContinueButton) {
    Button* button = continueButton.Get();
    // Hidden before the panel shows, the button is not enabled only to be disabled again;
    // shown after it, it still joins the frame after the panel's other parts.
    if (button != nullptr && !withContinueButton) button->gameObject().SetActive(false);
    gameObject().SetActive(true);
    if (Text* name = portraitName.Get()) name->text = subtitle.speakerName;
    if (Text* text = subtitleText.Get()) text->text = subtitle.text;
    if (button != nullptr && withContinueButton) button->gameObject().SetActive(true);
}

void StandardUISubtitlePanel::Update() {
    const InputState& input = Engine::Current().Input();
    if (!input.GetKeyDown(KeyCode::Return) && !input.GetKeyDown(KeyCode::Space)) return;
    Button* button = continueButton.Get();
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->IsInteractable())
        return;
    button->onClick.Raise();
}

void StandardUISubtitlePanel::HideSubtitle() {
    gameObject().SetActive(false);
}

}  // namespace engine
