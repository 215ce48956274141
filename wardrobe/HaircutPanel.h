/*
 * Gives the shared chooser step its hairstyle list and saved field, and points it at the closet's
 * hook for new hairstyles.
 */
#pragma once

#include "wardrobe/ChangeClothesStep.h"
#include "wardrobe/ClothAndHandPanel.h"

// The hairstyle step of the chooser; a newly owned hairstyle flies into the closet.
class HaircutPanel final : public ChangeClothesStep {
public:
    ChangeClothesType Kind() const override { return ChangeClothesType::Haircut; }
    const char* Prefix() const override { return "CC_Hair"; }
    void SelectHairID(int index) { Select(index); }

protected:
    std::size_t CatalogueSize(const PlayerReloadingData& catalogue) const override {
        return catalogue.hairDatas.size();
    }
    Offer OfferOf(const PlayerReloadingData& catalogue, int index) const override {
        const auto& entry = catalogue.hairDatas[static_cast<std::size_t>(index)];
        return {entry.buyType, entry.UnlockKey(), entry.moneyCount, entry.hairSprite};
    }
    int& LookField(PlayerData& player) const override { return player.hairIndex; }
    // Points at the static hook instead of copying it, so a function assigned later is still seen.
    // The pointer is never null; whether a function is set must be tested on the hook.
    const std::function<void(int, engine::Vector3)>* FlyIn() const override {
        return &ClothAndHandPanel::_PlusNewHair;
    }
};
