#include "engine/dialogueui/StandardUISubtitlePanel.h"

#include "engine/core/GameObject.h"

namespace engine {

void StandardUISubtitlePanel::ShowSubtitle(const Subtitle& subtitle, bool withContinueButton) {
    gameObject().SetActive(true);
    if (Text* name = portraitName.Get()) name->text = subtitle.speakerName;
    if (Text* text = subtitleText.Get()) text->text = subtitle.text;
    if (Button* button = continueButton.Get()) button->gameObject().SetActive(withContinueButton);
}

void StandardUISubtitlePanel::HideSubtitle() {
    gameObject().SetActive(false);
}

}  // namespace engine
