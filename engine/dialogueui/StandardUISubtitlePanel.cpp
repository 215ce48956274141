#include "engine/dialogueui/StandardUISubtitlePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void StandardUISubtitlePanel::ShowSubtitle(const Subtitle& subtitle, bool withContinueButton) {
    gameObject().SetActive(true);
    if (Text* name = portraitName.Get()) name->text = subtitle.speakerName;
    if (Text* text = subtitleText.Get()) text->text = subtitle.text;
    if (Button* button = continueButton.Get()) button->gameObject().SetActive(withContinueButton);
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
