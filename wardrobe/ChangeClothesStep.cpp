/*
 * Fills a row of slots from a list of catalogue indices and applies the player's choice. Two index
 * spaces meet here: slots speak in positions, while the catalogue and the saved look use catalogue
 * indices, and data maps the first to the second. Select writes the look, records the unlock,
 * starts the fly-in if there is one and then raises the re-dress hook. Init must come first, as it
 * sets mainPanel, which the other operations read.
 */
#include "wardrobe/ChangeClothesStep.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/base/save/DataManager.h"
#include "wardrobe/ChangeClothesPanel.h"
#include "wardrobe/ReDressHook.h"

void ChangeClothesStep::Init(ChangeClothesPanel* panel) {
    mainPanel = panel;
    if (nextStepButton) nextStepButton->onClick.Add(this, [this] { NextStepButton(); });
    for (std::size_t i = 0; i < cc_Items.size(); ++i) {
        if (cc_Items[i]) cc_Items[i]->Init(this, static_cast<int>(i));
    }
    gameObject().SetActive(false);
}

void ChangeClothesStep::Show() {
    gameObject().SetActive(true);
}

void ChangeClothesStep::DataInit(const std::vector<int>& list) {
    data = list;
    // data has already been replaced, so Offers now refuses every position and taps do nothing,
    // even though the slots keep their former look.
    if (list.empty()) return;
    const PlayerReloadingData& catalogue = *mainPanel->reloadingData;
    for (std::size_t i = 0; i < cc_Items.size(); ++i) {
        if (!cc_Items[i]) continue;
        // For a catalogue of 12 and the list {4, 99}, slot 0 shows entry 4; slot 1 is hidden for
        // its index, and slots from 2 on because the list has ended.
        const bool offered = i < list.size() && list[i] >= 0 &&
                             static_cast<std::size_t>(list[i]) < CatalogueSize(catalogue);
        if (!offered) {
            cc_Items[i]->Hide();
            continue;
        }
        const Offer offer = OfferOf(catalogue, list[i]);
        cc_Items[i]->Show(offer.buyType, offer.unlockKey, offer.price, offer.icon);
    }
}

void ChangeClothesStep::NextStepButton() {
    // Hidden before moving on: if the next step is of the same kind, ShowNextPanel activates this
    // very row again, and the reverse order would hide it.
    gameObject().SetActive(false);
    mainPanel->ShowNextPanel();
}

bool ChangeClothesStep::Offers(int index) const {
    if (!mainPanel->reloadingData) return false;
    if (index < 0 || static_cast<std::size_t>(index) >= data.size()) return false;
    const int idx = data[static_cast<std::size_t>(index)];
    return idx >= 0 && static_cast<std::size_t>(idx) < CatalogueSize(*mainPanel->reloadingData);
}

void ChangeClothesStep::Select(int index) {
    if (!Offers(index)) return;
    // With data {0, 5, 7}, slot position 2 yields catalogue index 7, and 7 is what goes into the
    // saved look.
    const int idx = data[static_cast<std::size_t>(index)];
    PlayerData& player = *DataManager::_playerData;
    selectIndex = idx;
    LookField(player) = idx;
    const bool added = player.SetReloadUnlock(OfferOf(*mainPanel->reloadingData, idx).unlockKey);
    // The unlock's result gates the fly-in, so choosing an item that adds nothing new does not
    // replay it. The icon starts from the slot's position, or from the zero vector when the slot
    // has no rect.
    if (const auto* flyIn = FlyIn(); added && flyIn != nullptr && *flyIn) {
        const std::size_t at = static_cast<std::size_t>(index);
        const auto* slot = at < cc_Items.size() ? cc_Items[at].Get() : nullptr;
        const auto* rect = slot != nullptr ? engine::RectTransform::Of(*slot) : nullptr;
        (*flyIn)(idx, rect != nullptr ? rect->position() : engine::Vector3{});
    }
    // Raised last, so listeners that re-dress from the saved look find the new index there.
    ReDressHook::ChangeClothesAction.Raise();
}
