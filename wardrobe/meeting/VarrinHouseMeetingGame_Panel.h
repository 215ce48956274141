#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "wardrobe/PlayerReloadingData.h"
#include "wardrobe/PlayerReloadingScript.h"
#include "wardrobe/meeting/VarrinHouseMeetingGame_Step.h"

// The meeting dress-up: five steps (outfit, hairstyle, hair colour, makeup, necklace) that
// dress the scene's avatar; three seconds after the necklace step's Next the chapter ends.
// When the player holds no cloth tickets, one purchase offer opens during the visit.
class VarrinHouseMeetingGame_Panel : public engine::Component {
public:
    static constexpr double kEndSeconds = 3;

    std::shared_ptr<const PlayerReloadingData> _data;
    engine::Handle<PlayerReloadingScript> _player;
    engine::Handle<VarrinHouseMeetingGame_Step> outfitPanel;
    engine::Handle<VarrinHouseMeetingGame_Step> haircutPanel;
    engine::Handle<VarrinHouseMeetingGame_Step> haircutColorPanel;
    engine::Handle<VarrinHouseMeetingGame_Step> makeupPanel;
    engine::Handle<VarrinHouseMeetingGame_Step> necklacePanel;
    // The purchase offer has been opened in this visit.
    bool isOpenCT = false;
    // Raised before the root's first frame: the scene initialises the steps and shows the first.
    engine::Hook<> ShowPanel;
    // Raised when the chapter is to end; the scene wires it to its SceneLoadingScript's GameWins.
    engine::Hook<> GameWins;

    // The step after `step` in the order; null after the necklace.
    VarrinHouseMeetingGame_Step* Next(const VarrinHouseMeetingGame_Step& step) const;

protected:
    void Start() override { ShowPanel.Raise(); }
};
