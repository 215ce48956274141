#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/base/ui/UIBase.h"

// The floating advertisement coin bubble (UIName::ADPapawPanel): a coin button that drifts from
// edge to edge of the panel while its coin spins; a rewarded advertisement pays 1000 money.
// Nothing closes it but the closing of every panel at the next scene move; hiding it stops the
// drift.
class ADPapawPanel : public UIBase {
public:
    static constexpr const char* kPlacement = "Bubble Button";
    static constexpr int kReward = 1000;
    // Degrees a second, clockwise.
    static constexpr float kSpinSpeed = 65;

    // The bubble; its rectangle is what drifts, anchored at the centre of the panel.
    engine::Handle<engine::Button> btn_adsCoin;
    // Anchored-position units a second of game time.
    float moveSpeed = 2;
    bool isFloating = true;
    float screenX = 0;
    float screenY = 0;
    engine::Vector2 curTarget;
    engine::Handle<engine::RectTransform> moneyImage;

    void Init() override;
    // Starts the drift again from where the bubble is; a drift already running is replaced.
    void Show() override;
    void BtnAdsCoinOnClick();
    // A point on an edge (0 top, 1 bottom, 2 left, 3 right) other than `curEdge`, which becomes
    // that edge.
    engine::Vector2 GetRandomTarget(int& curEdge);

protected:
    // The spin and the drift. The drift steps from the frame update rather than a routine: it
    // never ends, and a routine due every frame would keep the game from ever waiting for the
    // player.
    void Update() override;

private:
    // The drift's start (HoverUI): half-sizes of the panel, a random edge, the first leg.
    void HoverUI();
    void NewLeg();

    engine::Handle<engine::RectTransform> bubble_;
    bool drifting_ = false;
    engine::Vector2 legStart_;
    int curEdge_ = 0;
    float legSeconds_ = 0;
    float progress_ = 0;
};
