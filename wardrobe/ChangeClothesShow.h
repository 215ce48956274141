#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/graphics/ParticleSystem.h"
#include "wardrobe/ChangeClothesData.h"
#include "wardrobe/PlayerReloadingScript.h"

// Ties one dress-up moment of a scene to the chooser: hands it the moment's description when
// made, raises the scene's events as each step opens and when the moment ends, turns the avatar
// while the player drags, and offers the scene an outfit switch with a particle effect.
class ChangeClothesShow : public engine::Component {
public:
    // Degrees a second per unit of the horizontal pointer axis.
    static constexpr float kTurnRate = 180;

    engine::Handle<PlayerReloadingScript> _player;
    engine::Handle<engine::ParticleSystem> outfitFX;
    ChangeClothesData cc_Data;
    engine::Hook<> ClosePanelEvent;
    engine::Hook<> SelectOutfitEvent;
    engine::Hook<> SelectHairEvent;
    engine::Hook<> SelectHairColorEvent;
    engine::Hook<> SelectMakeupEvent;
    engine::Hook<> SelectNecklaceEvent;

    // Opens the chooser.
    void ShowPanel();
    // Closes it and hands control back to the scene.
    void HidePanel();
    // Switches the avatar's outfit; the effect plays when the avatar has that outfit.
    void SetOutfit(const std::string& outfitName);
    void SelectOutfit() { SelectOutfitEvent.Raise(); }
    void SelectHair() { SelectHairEvent.Raise(); }
    void SelectHairColor() { SelectHairColorEvent.Raise(); }
    void SelectMakeup() { SelectMakeupEvent.Raise(); }
    void SelectNecklace() { SelectNecklaceEvent.Raise(); }
    // Turns the avatar about its own up axis while the pointer is held and moves sideways.
    void RoleRoate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override { RoleRoate(); }
};
