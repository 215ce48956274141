/*
 * Passes dialogue calls on to the subtitle panel and the response menu, and switches the panel
 * root that holds them. The parts are looked up through their handles on each call, and an unset
 * one is skipped. Awake ties the continue button to Continue.
 */
#include "engine/dialogueui/StandardDialogueUI.h"

#include "engine/core/GameObject.h"

namespace engine {

void StandardDialogueUI::Awake() {
    if (StandardUISubtitlePanel* panel = subtitlePanel.Get()) {
        if (Button* button = panel->continueButton.Get())
            button->onClick.Add(this, [this] { Continue(); });
    }
}

void StandardDialogueUI::Open() {
    if (GameObject* root = panelRoot.Get()) root->SetActive(true);
}

void StandardDialogueUI::Close() {
    // Both parts are put away before the root, so the next Open does not bring back the last line
    // or menu.
    if (DialogueMenuPanel* menu = menuPanel.Get()) menu->HideResponses();
    if (StandardUISubtitlePanel* panel = subtitlePanel.Get()) panel->HideSubtitle();
    if (GameObject* root = panelRoot.Get()) root->SetActive(false);
}

void StandardDialogueUI::ShowSubtitle(const Subtitle& subtitle) {
    if (StandardUISubtitlePanel* panel = subtitlePanel.Get()) panel->ShowSubtitle(subtitle, true);
}

void StandardDialogueUI::HideSubtitle(const Subtitle&) {
    if (StandardUISubtitlePanel* panel = subtitlePanel.Get()) panel->HideSubtitle();
}

void StandardDialogueUI::ShowResponses(const Subtitle& subtitle,
                                       const std::vector<Response>& responses) {
    if (StandardUISubtitlePanel* panel = subtitlePanel.Get()) {
        // Without a line the panel is hidden, else an empty box or the previous line would stand
        // above the choices.
        if (subtitle.text.empty()) {
            panel->HideSubtitle();
        } else {
            panel->ShowSubtitle(subtitle, false);
        }
    }
    if (DialogueMenuPanel* menu = menuPanel.Get()) menu->ShowResponses(subtitle, responses, this);
}

void StandardDialogueUI::HideResponses() {
    if (DialogueMenuPanel* menu = menuPanel.Get()) menu->HideResponses();
    // ShowResponses may have put the answered line up, so it goes with the menu.
    if (StandardUISubtitlePanel* panel = subtitlePanel.Get()) panel->HideSubtitle();
}

}  // namespace engine
