/*
 * Ties the shared closet entry to outfits: Init passes this entry's button, image and icon to
 * Setup, and a tap reaches Wear.
 */
#pragma once

#include <string>

#include "wardrobe/ClosetItem.h"
#include "wardrobe/OutfitData.h"

// An outfit entry of the closet.
class ClothItem : public ClosetItem<OutfitData> {
public:
    engine::Handle<engine::Button> clothButton;
    engine::Handle<engine::Image> clothItemSprite;

    void Init(ClothAndHandPanel* panel, bool isShow, const OutfitData* entry, int id) {
        Setup(panel, isShow, entry, id, clothButton.Get(), clothItemSprite.Get(),
              entry->outfitSprite);
    }
    bool ItemShow(const std::string& outfitName) { return Reveal(outfitName); }
    void ClothButton() { Wear(); }

private:
    // A reference to the saved field itself, so writing through it changes the outfit index.
    int& LookIndex(PlayerData& player) const override { return player.outfitIndex; }
};
