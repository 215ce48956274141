/*
 * Fills the interaction list from its data and moves between list, menu and timeline. Init makes
 * one item per entry, and Show refreshes their locks before the panel tweens in. A chosen item
 * starts its own timeline and then calls SelectDogInteract, which only has to clear the panels
 * away.
 */
#include "dogcare/DogInteractPanel.h"

#include "dogcare/DogInteractItem.h"
#include "dogcare/DogMainPanel.h"
#include "dogcare/DogMenuPanel.h"
#include "engine/core/Debug.h"

namespace {
const engine::Vector3 kGuideOffset{0, -70, 0};
}  // namespace

void DogInteractPanel::Init(DogMenuPanel* menu, DogMainPanel* main) {
    dogMenuPanel = menu;
    dogMainPanel = main;
    dogPanelTween.Init();
    if (dogPanelTween.closeButton) {
        dogPanelTween.closeButton->onClick.Add(this, [this] { CloseButton(); });
    }
    for (const DogInteractItemData& entry : itemDataArray) {
        engine::GameObject* copy =
            itemObject.Instantiate(itemParent ? &itemParent->transform() : nullptr);
        DogInteractItem* item = copy != nullptr ? copy->GetComponent<DogInteractItem>() : nullptr;
        if (item == nullptr) {
            engine::Debug::LogError("The interaction template has no DogInteractItem at its root");
            // A copy without the component is removed and skipped, so a bad template leaves no
            // empty entry in the list.
            if (copy != nullptr) engine::GameObject::Destroy(copy);
            continue;
        }
        item->Init(this, entry);
        // The guide points at the first item that was really made; with no entries it stays empty.
        if (!InteractGuide) InteractGuide = item;
    }
    if (DogInteractItem* guide = InteractGuide.Get(); guide && guide->dogInteractButton) {
        // On every press of the first entry, whether or not its interaction then plays.
        guide->dogInteractButton->onClick.Add(this, [this] {
            if (dogMainPanel) {
                dogMainPanel->GuideOrderHide(DogPanelGuideOrder::Interact_item,
                                             DogPanelGuideOrder::Feed, false);
            }
        });
    }
}

void DogInteractPanel::Show() {
    // The list opens at its start.
    if (itemParent) itemParent->SetAnchoredPosition({0, 0});
    // Raised before the tween, so purchases made since the last opening already show as the list
    // appears.
    RefreshItem.Raise();
    dogPanelTween.ShowTweein(0, [self = engine::Handle<DogInteractPanel>(this)] {
        if (!self || !self->dogMainPanel) return;
        DogInteractItem* guide = self->InteractGuide.Get();
        self->dogMainPanel->GuideOrderShow(DogPanelGuideOrder::Interact_item,
                                           guide ? &guide->gameObject() : nullptr, kGuideOffset);
    });
}

void DogInteractPanel::CloseButton() {
    dogPanelTween.HideTweein(0, [menu = dogMenuPanel] {
        if (menu) menu->Show();
    });
}

void DogInteractPanel::SelectDogInteract() {
    if (dogMenuPanel) {
        dogMenuPanel->isTimelinePlay = true;
        dogMenuPanel->HidePanel.Raise();
    }
    // No follow-up is needed here: the item has already started its timeline, whereas the feeding
    // panel starts its own after hiding.
    dogPanelTween.HideTweein(0, nullptr);
}

// The signal's text is ignored, so every interaction ends in the same way.
void DogInteractPanel::TimelineStop(const std::string&) {
    if (dogMenuPanel) dogMenuPanel->DogInteractEnd(1);
}
