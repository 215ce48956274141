/*
 * Drives the boot bar in phases and turns a full bar into the first chapter load. Update fills the
 * bar while isPlay is set; Complete then swaps isPlay for isLoading, and Update waits for
 * GameSceneManager to finish before destroying the bar's object. Completing also shows the banner
 * and lets the network watchdog run.
 */
#include "shell/scenes/StartLoadingPanel.h"

#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "shell/GameManager.h"
#include "shell/network/NetworkDetectionPanel.h"
#include "shell/scenes/GameSceneManager.h"

void StartLoadingPanel::Start() {
    if (loadingSlider) loadingSlider->value = 0;
    isPlay = true;
}

void StartLoadingPanel::Update() {
    if (isPlay) Fill();
    if (isLoading && GameSceneManager::I && !GameSceneManager::I->GetLoadingStart()) {
        isLoading = false;
        engine::GameObject::Destroy(&gameObject());
    }
}

void StartLoadingPanel::Fill() {
    GameManager* manager = GameManager::I.Get();
    if (manager == nullptr || !loadingSlider) return;
    const float t = static_cast<float>(engine::Time::deltaTime());
    // The first 0.4 takes about 1.3 s at the fast rate. Past it the bar stands still until
    // isEmpower is set, then needs about 2 s for the rest if the services have reported, or about
    // 60 s if not.
    if (Value() <= kEarlyPart) {
        MoveTowardFull(kFastFill * t);
    } else if (manager->isEmpower) {
        MoveTowardFull((manager->isInitFulfil ? kFastFill : kSlowFill) * t);
    }
    if (Value() >= 1) Complete();
}

void StartLoadingPanel::Complete() {
    GameManager& manager = *GameManager::I;
    // The run goes on without the services that never reported.
    manager.isInitFulfil = true;
    // Stops Fill, so that a full bar completes once and not on each later frame.
    isPlay = false;
    const std::string chapter = manager.GetSceneName();
    if (chapter.empty()) {
        // A content error (already reported at start-up): the bar stays full on screen.
        engine::Debug::LogError("The boot bar is full but there is no chapter to load");
        return;
    }
    if (GameSceneManager::I) GameSceneManager::I->AsyncLoading(chapter);
    isLoading = true;
    MAXSDK::AD().ShowBanner();
    NetworkDetectionPanel::isPlay = true;
}

// Fill has checked loadingSlider before this and MoveTowardFull dereference it.
float StartLoadingPanel::Value() const {
    return loadingSlider->value;
}

void StartLoadingPanel::MoveTowardFull(float step) {
    engine::Slider& slider = *loadingSlider;
    // Lands on exactly 1, which the test for completion relies on: from 0.995 a step of 0.01 gives
    // 1, not 1.005.
    slider.value = 1 - slider.value <= step ? 1.0f : slider.value + step;
}
