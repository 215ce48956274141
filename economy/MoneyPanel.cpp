/*
 * Copies the balances from the game data into two texts and turns grant signals into bursts for
 * one shared fly-in pool. Init hooks the panel to three DataManager signals; after that a refresh
 * rewrites the texts, while the two animation signals only launch pictures and leave the numbers
 * alone.
 */
#include "economy/MoneyPanel.h"

#include <string>

#include "shell/base/save/DataManager.h"

namespace {
constexpr double kDelayStep = 0.025;
constexpr int kStepEvery = 5;
constexpr engine::Vector3 kCoinRotation{0, 0, 155};
}  // namespace

void MoneyPanel::Init() {
    flyIns.SetOwner(*this);
    DataManager::DataRefresh.Add(this, [this] { DataRefresh(); });
    // The handle is tested on each call, so a signal that arrives after the panel is gone does
    // nothing.
    DataManager::MoneyAnimation.Set([self = engine::Handle<MoneyPanel>(this)] {
        if (self) self->MoneyAnimation();
    });
    DataManager::CrownAnimation.Set([self = engine::Handle<MoneyPanel>(this)](int count) {
        if (self) self->CrownAnimation(count);
    });
}

void MoneyPanel::Show() {
    DataRefresh();
    UIBase::Show();
}

void MoneyPanel::DataRefresh() {
    const GameData& game = *DataManager::_gameData;
    if (moneyNumberText) moneyNumberText->text = std::to_string(game.money);
    if (crownNumberText) crownNumberText->text = std::to_string(game.crown);
}

// Coins take the icon's size at the moment of the call; without an icon there is no target, so
// nothing flies.
void MoneyPanel::MoneyAnimation() {
    if (!moneyImagePosition) return;
    FlyInPool::Burst coins;
    coins.count = kCoins;
    coins.sprite = moneySprite;
    coins.rotation = kCoinRotation;
    coins.size = moneyImagePosition->rect().size();
    coins.delayStep = kDelayStep;
    coins.stepEvery = kStepEvery;
    flyIns.Play(coins, *moneyImagePosition);
}

void MoneyPanel::CrownAnimation(int count) {
    if (!crownImagePosition || count <= 0) return;
    FlyInPool::Burst crowns;
    crowns.count = count;
    crowns.sprite = crownSprite;
    crowns.size = kCrownSize;
    // Crown i (from 0) starts after i steps.
    crowns.delayStep = kDelayStep;
    crowns.stepOffset = 1;
    flyIns.Play(crowns, *crownImagePosition);
}
