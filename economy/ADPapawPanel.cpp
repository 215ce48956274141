/*
 * Moves a coin bubble between random points on the panel's edges and pays money when its rewarded
 * advertisement calls back. Show starts the drift through HoverUI, which measures the panel and
 * begins a leg. Update then advances progress_ from 0 to 1 along that leg and asks NewLeg for the
 * next.
 */
#include "economy/ADPapawPanel.h"

#include <algorithm>
#include <cmath>

#include "economy/MAXSDK.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "shell/base/save/DataManager.h"

void ADPapawPanel::Init() {
    if (btn_adsCoin) btn_adsCoin->onClick.Add(this, [this] { BtnAdsCoinOnClick(); });
}

void ADPapawPanel::Show() {
    UIBase::Show();
    HoverUI();
}

void ADPapawPanel::BtnAdsCoinOnClick() {
    // The callback captures nothing from the panel, so it does not depend on the panel still
    // existing when the reward arrives.
    MAXSDK::AD().ShowRewardedAd(kPlacement, [] {
        DataManager::_gameData->money += kReward;
        DataManager::MoneyAnimation.Raise();
        DataManager::DataRefresh.Raise();
    });
}

void ADPapawPanel::Update() {
    const float delta = static_cast<float>(engine::Time::deltaTime());
    if (moneyImage) moneyImage->Rotate({0, 0, 1}, -kSpinSpeed * delta);
    if (!drifting_ || !isFloating || !bubble_) return;
    // A finished leg: the next one starts here, and the bubble moves from the next frame on.
    if (progress_ >= 1) {
        NewLeg();
        return;
    }
    // A leg that cannot be timed (no length, or no speed) is over at once, where the bubble is.
    if (!(legSeconds_ > 0) || !std::isfinite(legSeconds_)) {
        // Marking the leg finished makes the next frame draw a new one, so the drift recovers once
        // moveSpeed becomes positive. The negated test above also catches NaN, as from 0 / 0.
        progress_ = 1;
        return;
    }
    // A 100-unit leg at moveSpeed 2 lasts 50 seconds, so a 0.5 second frame adds 0.01. The last
    // step may pass 1, and the clamp then puts the bubble exactly on the target.
    progress_ += delta / legSeconds_;
    bubble_->SetAnchoredPosition(legStart_ +
                                 (curTarget - legStart_) * std::clamp(progress_, 0.0f, 1.0f));
}

void ADPapawPanel::HoverUI() {
    engine::RectTransform* panel = engine::RectTransform::Of(*this);
    bubble_ = btn_adsCoin ? engine::RectTransform::Of(*btn_adsCoin) : nullptr;
    drifting_ = panel != nullptr && bubble_;
    if (!drifting_) return;
    screenX = 0.5f * panel->rect().width;
    screenY = 0.5f * panel->rect().height;
    curEdge_ = engine::Random::Range(0, 4);
    NewLeg();
}

void ADPapawPanel::NewLeg() {
    curTarget = GetRandomTarget(curEdge_);
    legStart_ = bubble_->anchoredPosition();
    legSeconds_ = engine::Vector2::Distance(legStart_, curTarget) / moveSpeed;
    progress_ = 0;
}

engine::Vector2 ADPapawPanel::GetRandomTarget(int& curEdge) {
    // Redraws until the edge differs from the last one, so a leg never ends on the edge where the
    // previous leg ended.
    int edge = curEdge;
    while (edge == curEdge) edge = engine::Random::Range(0, 4);
    curEdge = edge;
    switch (edge) {
        case 0:
            return {engine::Random::Range(-screenX, screenX), screenY};
        case 1:
            return {engine::Random::Range(-screenX, screenX), -screenY};
        case 2:
            return {-screenX, engine::Random::Range(-screenY, screenY)};
        default:
            return {screenX, engine::Random::Range(-screenY, screenY)};
    }
}
