/*
 * Gives the shared chooser step its hair-colour side: the list's size, the offer at an index and
 * the saved field.
 */
#pragma once

#include "wardrobe/ChangeClothesStep.h"

// The hair-colour step of the chooser.
class HaircutColorPanel final : public ChangeClothesStep {
public:
    ChangeClothesType Kind() const override { return ChangeClothesType::HaircutColor; }
    const char* Prefix() const override { return "CC_HairColor"; }
    void SelectHairColorID(int index) { Select(index); }

protected:
    std::size_t CatalogueSize(const PlayerReloadingData& catalogue) const override {
        return catalogue.hairColorDatas.size();
    }
    // The index is not checked here and must be from 0 to CatalogueSize - 1; the key is the icon's
    // asset name.
    Offer OfferOf(const PlayerReloadingData& catalogue, int index) const override {
        const auto& entry = catalogue.hairColorDatas[static_cast<std::size_t>(index)];
        return {entry.buyType, entry.UnlockKey(), entry.moneyCount, entry.hairColorSprite};
    }
    int& LookField(PlayerData& player) const override { return player.hairColorIndex; }
};
