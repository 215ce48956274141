/*
 * Gives the shared chooser step its makeup side: the list's size, the offer at an index and the
 * saved field.
 */
#pragma once

#include "wardrobe/ChangeClothesStep.h"

// The makeup step of the chooser.
class MakeupPanel final : public ChangeClothesStep {
public:
    ChangeClothesType Kind() const override { return ChangeClothesType::Makeup; }
    const char* Prefix() const override { return "CC_Makeup"; }
    void SelectMakeupID(int index) { Select(index); }

protected:
    std::size_t CatalogueSize(const PlayerReloadingData& catalogue) const override {
        return catalogue.makeupDatas.size();
    }
    // The index must already be in range; the offer carries the icon and its name as key, not the
    // face texture.
    Offer OfferOf(const PlayerReloadingData& catalogue, int index) const override {
        const auto& entry = catalogue.makeupDatas[static_cast<std::size_t>(index)];
        return {entry.buyType, entry.UnlockKey(), entry.moneyCount, entry.makeupSprite};
    }
    int& LookField(PlayerData& player) const override { return player.makeupIndex; }
};
