/*
 * Keeps a map from face spots to their tip objects and places the tips on the canvas. Show
 * activates the overlay and rebuilds the map, Update repositions the tips while isFollow is set,
 * and ClickTips removes the entry of a tapped spot. DoMakeupMain owns the spots and clears
 * isFollow when the last one is done.
 */
#include "minigames/domakeup/DoMakeupArtworksPanel.h"

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "minigames/domakeup/DoMakeupMain.h"

void DoMakeupArtworksPanel::TipsInit() {
    if (handClickItem) handClickItem->gameObject().SetActive(false);
}

void DoMakeupArtworksPanel::Show() {
    gameObject().SetActive(true);
    ShowTips();
}

void DoMakeupArtworksPanel::Hide() {
    gameObject().SetActive(false);
}

void DoMakeupArtworksPanel::ShowTips() {
    // The old tips are destroyed before the map is cleared; otherwise a second Show would leave
    // them on the canvas with nothing to remove them.
    for (const auto& [spot, tip] : tipsItems) {
        if (tip) engine::GameObject::Destroy(tip.Get());
    }
    tipsItems.clear();
    if (const DoMakeupMain* main = _Main.Get()) {
        for (const auto& spot : main->clickObject) {
            if (!spot) continue;
            tipsItems[spot.Get()] = tipsItemObject.Instantiate(tipsItemParent.Get());
        }
    }
    // Must precede TipsUpdate, which returns early without it. The direct call places the new tips
    // now instead of at the next Update.
    isFollow = true;
    TipsUpdate();
    if (handClickItem) handClickItem->gameObject().SetActive(true);
}

void DoMakeupArtworksPanel::Update() {
    TipsUpdate();
}

void DoMakeupArtworksPanel::TipsUpdate() {
    const DoMakeupMain* main = _Main.Get();
    if (!isFollow || main == nullptr) return;
    // Over spot 0 even once it is tapped: the hand shows until the first tap anyway.
    if (handClickItem && !main->clickObject.empty() && main->clickObject.front()) {
        UpdateNamePosition(main->clickObject.front()->transform(), *handClickItem);
    }
    for (const auto& [spot, tip] : tipsItems) {
        engine::RectTransform* item = tip ? engine::RectTransform::Of(*tip) : nullptr;
        // The keys are plain pointers, so a spot must outlive its entry. Tapped spots are
        // deactivated, not destroyed.
        if (item != nullptr) UpdateNamePosition(spot->transform(), *item);
    }
}

void DoMakeupArtworksPanel::ClickTips(const engine::GameObject& spot) {
    const auto found = tipsItems.find(&spot);
    // A spot without a tip is accepted; the hand is hidden all the same.
    if (found != tipsItems.end()) {
        if (found->second) engine::GameObject::Destroy(found->second.Get());
        tipsItems.erase(found);
    }
    if (handClickItem) handClickItem->gameObject().SetActive(false);
}

void DoMakeupArtworksPanel::UpdateNamePosition(const engine::Transform& t,
                                               engine::RectTransform& item) const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !_Canvas) return;
    // Goes from world to screen and from there into the canvas area's own coordinates.
    const auto local =
        _Canvas->ScreenPointToLocalPoint(camera->WorldToScreenPoint(t.position()).XY());
    if (local) item.SetAnchoredPosition(*local);
}
