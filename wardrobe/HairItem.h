/*
 * Ties the shared closet entry to hairstyles: Init passes this entry's button, image and icon to
 * Setup, and a tap reaches Wear.
 */
#pragma once

#include <string>

#include "wardrobe/ClosetItem.h"
#include "wardrobe/HairData.h"

// A hairstyle entry of the closet.
class HairItem : public ClosetItem<HairData> {
public:
    engine::Handle<engine::Button> hairButton;
    engine::Handle<engine::Image> hairItemSprite;

    void Init(ClothAndHandPanel* panel, bool isShow, const HairData* entry, int id) {
        Setup(panel, isShow, entry, id, hairButton.Get(), hairItemSprite.Get(), entry->hairSprite);
    }
    bool ItemShow(const std::string& hairName) { return Reveal(hairName); }
    void HairButton() { Wear(); }

private:
    // Returned by reference, so a write through it lands in the player's saved look.
    int& LookIndex(PlayerData& player) const override { return player.hairIndex; }
};
