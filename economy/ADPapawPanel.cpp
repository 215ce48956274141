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
    StopCoroutine(hover_);
    hover_ = StartCoroutine(HoverUI());
}

void ADPapawPanel::BtnAdsCoinOnClick() {
    MAXSDK::AD().ShowRewardedAd(kPlacement, [] {
        DataManager::_gameData->money += kReward;
        DataManager::MoneyAnimation.Raise();
        DataManager::DataRefresh.Raise();
    });
}

void ADPapawPanel::Update() {
    if (moneyImage) {
        moneyImage->Rotate({0, 0, 1}, -kSpinSpeed * static_cast<float>(engine::Time::deltaTime()));
    }
}

engine::Vector2 ADPapawPanel::GetRandomTarget(int& curEdge) {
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

engine::Routine ADPapawPanel::HoverUI() {
    engine::RectTransform* panel = engine::RectTransform::Of(*this);
    engine::RectTransform* bubble = btn_adsCoin ? engine::RectTransform::Of(*btn_adsCoin) : nullptr;
    if (panel == nullptr || bubble == nullptr) co_return;
    screenX = 0.5f * panel->rect().width;
    screenY = 0.5f * panel->rect().height;
    int edge = engine::Random::Range(0, 4);
    // A leg that cannot be timed (no length, or no speed) is over at once, where the bubble is.
    const auto legSeconds = [this](engine::Vector2 from) {
        return engine::Vector2::Distance(from, curTarget) / moveSpeed;
    };
    engine::Vector2 start = bubble->anchoredPosition();
    curTarget = GetRandomTarget(edge);
    float duration = legSeconds(start);
    float progress = 0;
    while (isFloating) {
        while (progress < 1) {
            if (!(duration > 0) || !std::isfinite(duration)) {
                progress = 1;
                break;
            }
            progress += static_cast<float>(engine::Time::deltaTime()) / duration;
            const float t = std::clamp(progress, 0.0f, 1.0f);
            bubble->SetAnchoredPosition(start + (curTarget - start) * t);
            co_await engine::Wait::NextFrame();
        }
        curTarget = GetRandomTarget(edge);
        start = bubble->anchoredPosition();
        duration = legSeconds(start);
        progress = 0;
        co_await engine::Wait::NextFrame();
    }
}
