/*
 * Gives the shared chooser step its necklace side: the list's size, the offer at an index and the
 * saved field.
 */
#pragma once

#include "wardrobe/ChangeClothesStep.h"

// The necklace step of the chooser.
class NecklacePanel final : public ChangeClothesStep {
public:
    ChangeClothesType Kind() const override { return ChangeClothesType::Necklace; }
    const char* Prefix() const override { return "CC_Necklace"; }
    void SelectNecklaceID(int index) { Select(index); }

protected:
    std::size_t CatalogueSize(const PlayerReloadingData& catalogue) const override {
        return catalogue.necklaceDatas.size();
    }
    // The index must already be in range. The key in the offer is the icon's asset name, not
    // necklaceName.
    Offer OfferOf(const PlayerReloadingData& catalogue, int index) const override {
        const auto& entry = catalogue.necklaceDatas[static_cast<std::size_t>(index)];
        return {entry.buyType, entry.UnlockKey(), entry.moneyCount, entry.necklaceSprite};
    }
    int& LookField(PlayerData& player) const override { return player.necklaceIndex; }
};
