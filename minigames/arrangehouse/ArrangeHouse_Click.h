/*
 * Declares the component that runs one area. ArrangeHouse_Main calls Init on it once at start and
 * PlayClick when its turn comes. It also walks goodsArray and clears isPlay when the player skips.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "minigames/arrangehouse/ArrangeHouse_GoodsBase.h"
#include "minigames/arrangehouse/ArrangeHouse_GoodsData.h"

// Declared only, because ArrangeHouse_Main.h includes this header.
class ArrangeHouse_Main;

// One area of the room: its camera, its items in play order and its panel icons.
class ArrangeHouse_Click : public engine::Component {
public:
    static constexpr double kPanelDelay = 1.2;
    static constexpr float kSameKindStep = 0.25f;

    engine::Handle<engine::GameObject> playCamera;
    std::vector<engine::Handle<ArrangeHouse_GoodsBase>> goodsArray;
    std::vector<ArrangeHouse_GoodsData> goodsDatas;
    int _ID = 0;
    engine::Handle<ArrangeHouse_Main> _Main;
    bool isPlay = false;

    // `id` is the area's index in the main component's clickArray, counted from 0.
    void Init(int id, ArrangeHouse_Main& main);
    void PlayClick();
    void OnMoveEnter(engine::Vector3 pos);
    void OnMoveExit();

protected:
    void Update() override;

private:
    bool AllClicked() const;
};
