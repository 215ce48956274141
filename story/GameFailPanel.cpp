/*
 * Shows the number of the failed level, turns the glow on each update, and on a press reports the
 * failure before asking GameFlow for the scene to play.
 */
#include "story/GameFailPanel.h"

#include <string>

#include "engine/core/FrameClock.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/GameFlow.h"
#include "shell/base/ProgressionTags.h"
#include "shell/base/save/DataManager.h"

void GameFailPanel::Init() {
    if (continueButton) continueButton->onClick.Add(this, [this] { ContinueButton(); });
}

void GameFailPanel::Show() {
    // The same English text in every language.
    if (levelText) {
        levelText->text = "Level " + std::to_string(DataManager::_gameData->level) + "\nFailed!";
    }
    UIBase::Show();
}

void GameFailPanel::Update() {
    if (!shineImage) return;
    engine::Vector3 angles = shineImage->localEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate: a 0.5 s frame turns
    // the glow by -30 degrees.
    angles.z += kShineSpeed * static_cast<float>(engine::Time::deltaTime());
    shineImage->SetLocalEulerAngles(angles);
}

void GameFailPanel::ContinueButton() {
    engine::Sdks::Analytics().ProgressionEvent(engine::ProgressionStatus::Fail,
                                               {ProgressionTags::ProgressionId()});
    GameFlow* manager = GameFlow::I.Get();
    if (manager == nullptr) return;
    // Both flags are only read here; they stay set, so the replayed scene still counts as part of
    // the trip.
    const bool sideTrip = DataManager::_gameData->isDogAdoptScene || manager->isEpisode;
    // The next scene is still the trip's own one.
    if (sideTrip)
        manager->LoadingNextScene();
    else
        manager->LoadingReloadScene();
}
