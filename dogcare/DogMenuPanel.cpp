/*
 * Moves the player between the care menu and its two sub-panels. A menu button advances the
 * tutorial, slides the menu away and opens its sub-panel once the slide is over. When a timeline
 * ends, its end signal brings the head-up parts and the menu back and then has DogMainPanel refill
 * the matching bar. Init has to run before the rest, since it hands out the links between the
 * panels.
 */
#include "dogcare/DogMenuPanel.h"

#include "dogcare/DogFeedPanel.h"
#include "dogcare/DogInteractPanel.h"
#include "dogcare/DogMainPanel.h"
#include "shell/base/save/DataManager.h"

namespace {
const engine::Vector3 kGuideOffset{0, 200, 0};

engine::GameObject* ObjectOf(const engine::Handle<engine::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}
}  // namespace

void DogMenuPanel::Init(DogMainPanel* main) {
    dogMainPanel = main;
    if (dogFeedPanel) dogFeedPanel->Init(this, main);
    if (dogInteractPanel) dogInteractPanel->Init(this, main);
    // Puts the menu out of view; it stays there until Show.
    dogPanelTween.Init();
    if (exitButton) exitButton->onClick.Add(this, [this] { ExitButton(); });
    if (interactButton) interactButton->onClick.Add(this, [this] { InteractButton(); });
    if (feedButton) feedButton->onClick.Add(this, [this] { FeedButton(); });
    if (comeText) comeText->SetActive(false);
}

// The tutorial steps are offered in the callback, when the slide is over, so the mask is given a
// button that already stands in its final place.
void DogMenuPanel::Show() {
    dogPanelTween.ShowTweein(0, [self = engine::Handle<DogMenuPanel>(this)] {
        if (!self || !self->dogMainPanel) return;
        // At most one of the two is the current step.
        self->dogMainPanel->GuideOrderShow(DogPanelGuideOrder::Interact,
                                           ObjectOf(self->interactButton), kGuideOffset);
        self->dogMainPanel->GuideOrderShow(DogPanelGuideOrder::Feed, ObjectOf(self->feedButton),
                                           kGuideOffset);
    });
}

// The step moves on to Interact_item before the sub-panel opens, so that step is already current
// when the panel shows. The callback captures the panel's handle and does not depend on this menu.
void DogMenuPanel::InteractButton() {
    if (dogMainPanel) {
        dogMainPanel->GuideOrderHide(DogPanelGuideOrder::Interact,
                                     DogPanelGuideOrder::Interact_item, false);
    }
    dogPanelTween.HideTweein(0, [panel = dogInteractPanel] {
        if (panel) panel->Show();
    });
}

void DogMenuPanel::FeedButton() {
    if (dogMainPanel) {
        dogMainPanel->GuideOrderHide(DogPanelGuideOrder::Feed, DogPanelGuideOrder::Feed_Item,
                                     false);
    }
    dogPanelTween.HideTweein(0, [panel = dogFeedPanel] {
        if (panel) panel->Show();
    });
}

void DogMenuPanel::ExitButton() {
    if (dogMainPanel) {
        // Has to come before the flag is set below: GuideOrderHide returns at once when
        // isDogAdoptGuide is true, and the mask would stay up.
        dogMainPanel->GuideOrderHide(DogPanelGuideOrder::Exit, DogPanelGuideOrder::Interact, false);
    }
    if (comeText) comeText->SetActive(false);
    // Finished whatever step the tutorial was at.
    DataManager::_gameData->isDogAdoptGuide = true;
    if (dogMainPanel) dogMainPanel->HidePanel();
    dogPanelTween.HideTweein(0, nullptr);
}

// Clearing the flag also lets DogMainPanel send an interstitial request it held back during the
// timeline.
void DogMenuPanel::TimelineEnded() {
    isTimelinePlay = false;
    ShowPanel.Raise();
    Show();
}

// The status panel starts to fade in before the refill is queued, so the player sees the bar grow.
void DogMenuPanel::DogFeedEnd(float value) {
    TimelineEnded();
    if (dogMainPanel) dogMainPanel->FeedSetFill(value);
}

void DogMenuPanel::DogInteractEnd(float value) {
    TimelineEnded();
    if (dogMainPanel) dogMainPanel->InteractSetFill(value);
}
