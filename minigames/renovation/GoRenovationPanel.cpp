#include "minigames/renovation/GoRenovationPanel.h"

#include "economy/MAXSDK.h"
#include "engine/core/FrameClock.h"
#include "shell/base/GameFlow.h"
#include "shell/base/ui/UIManager.h"
#include "story/GameWinsPanle.h"

void GoRenovationPanel::Init() {
    if (continueButton) continueButton->onClick.Add(this, [this] { ContinueButton(); });
    if (skipButton) skipButton->onClick.Add(this, [this] { SkipButton(); });
}

void GoRenovationPanel::Show() {
    UIBase::Show();
    // The chapter is over once the offer shows, whichever way the player goes on; on the main
    // line only, like the level-complete panel's own way on, so a side trip skips nothing.
    GameWinsPanle::EndChapter();
    MAXSDK::AD().HideMRec();
}

void GoRenovationPanel::Update() {
    if (!radialImage) return;
    engine::Vector3 angles = radialImage->localEulerAngles();
    angles.z += kTurnDegreesPerSecond * static_cast<float>(engine::Time::deltaTime());
    radialImage->SetLocalEulerAngles(angles);
}

void GoRenovationPanel::ContinueButton() {
    Leave(true);
}

void GoRenovationPanel::SkipButton() {
    Leave(false);
}

void GoRenovationPanel::Leave(bool renovate) {
    if (UIManager::UI) UIManager::UI->CloseAllPanel();
    // The scene loads without waiting for the advertisement's outcome.
    MAXSDK::AD().ShowInterstitial("Next Scene", nullptr, true);
    GameFlow* flow = GameFlow::I.Get();
    if (flow == nullptr) return;
    if (renovate) flow->SetSceneName(kRenovationScene);
    flow->LoadingNextScene();
}
