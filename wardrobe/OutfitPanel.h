/*
 * Gives the shared chooser step its outfit list and saved field, and points it at the closet's
 * hook for new outfits.
 */
#pragma once

#include "wardrobe/ChangeClothesStep.h"
#include "wardrobe/ClothAndHandPanel.h"

// The outfit step of the chooser; a newly owned outfit flies into the closet.
class OutfitPanel final : public ChangeClothesStep {
public:
    ChangeClothesType Kind() const override { return ChangeClothesType::Outfit; }
    const char* Prefix() const override { return "CC_Outfit"; }
    void SelectOutfitID(int index) { Select(index); }

protected:
    std::size_t CatalogueSize(const PlayerReloadingData& catalogue) const override {
        return catalogue.outfitDatas.size();
    }
    // The index is used unchecked, so it must be below CatalogueSize and not negative.
    Offer OfferOf(const PlayerReloadingData& catalogue, int index) const override {
        const auto& entry = catalogue.outfitDatas[static_cast<std::size_t>(index)];
        return {entry.buyType, entry.UnlockKey(), entry.moneyCount, entry.outfitSprite};
    }
    int& LookField(PlayerData& player) const override { return player.outfitIndex; }
    // The address of the static hook, so the function is looked up at the time of use and may be
    // empty then.
    const std::function<void(int, engine::Vector3)>* FlyIn() const override {
        return &ClothAndHandPanel::_PlusNewCloth;
    }
};
