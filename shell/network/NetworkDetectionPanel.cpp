/*
 * Polls the device's reachability each frame once the watchdog is allowed to run, and compares it
 * with the state it last showed. A difference switches the notice and pauses or resumes the game
 * under its own caller tag.
 */
#include "shell/network/NetworkDetectionPanel.h"

#include "engine/core/FrameClock.h"
#include "engine/platform/Device.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"

void NetworkDetectionPanel::ResetStatics() {
    isPlay = false;
}

void NetworkDetectionPanel::Start() {
    ShowNotice(false);
    networkState = NetworkState::Connect;
}

void NetworkDetectionPanel::Update() {
    // Returns before the counter, so time spent on the first level does not use up the warm-up.
    if (!isPlay || DataManager::_gameData->level <= 1) return;
    if (cd <= kWarmUp) {
        cd += static_cast<float>(engine::Time::deltaTime());
        return;
    }
    const bool online =
        engine::Device::Current().internetReachability != engine::NetworkReachability::NotReachable;
    // Testing the stored state as well makes Pause and Resume alternate, instead of being called
    // again on each frame.
    if (online && networkState != NetworkState::Connect) {
        ShowNotice(false);
        networkState = NetworkState::Connect;
        PauseGameTool::Resume(PauseCaller::NetworkDetection);
    } else if (!online && networkState != NetworkState::Not) {
        ShowNotice(true);
        networkState = NetworkState::Not;
        PauseGameTool::Pause(PauseCaller::NetworkDetection);
    }
}

void NetworkDetectionPanel::ShowNotice(bool shown) {
    // Without a group there is no notice, but the caller still pauses and resumes.
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
}
