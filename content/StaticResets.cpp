/*
 * Hands engine::Statics one ordered list of reset functions, gathered from the engine, the shell,
 * the services, the economy, the story and the wardrobe. Building the list resets nothing by
 * itself: the entries are addresses of static functions, passed on for engine::Statics to use.
 * This list is what ties a class to the common reset, so a class that gains static state needs
 * both its include and its entry here.
 */
#include "content/StaticResets.h"

#include "economy/ADTool.h"
#include "economy/ClothTicketPanel.h"
#include "economy/GARemoteConfigsManager.h"
#include "economy/GemCountPanel.h"
#include "economy/IAPController.h"
#include "economy/MAXSDK.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/Haptics.h"
#include "engine/physics/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/sdk/Sdks.h"
#include "services/download/DownloadGitAssets.h"
#include "shell/GameManager.h"
#include "shell/base/GameFlow.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/guide/GuideMaskPanel.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/tools/ManagementTool.h"
#include "shell/base/ui/UIManager.h"
#include "shell/debug/DebugPanel.h"
#include "shell/network/NetworkDetectionPanel.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/scenes/LoadingScene.h"
#include "story/DialogueADAction.h"
#include "story/review/AppStoreReviewManager.h"
#include "wardrobe/ChangeClothesPanel.h"
#include "wardrobe/ClothAndHandPanel.h"
#include "wardrobe/ReDressHook.h"

void InstallStaticResets() {
    // Each entry is a static member function without arguments, so no instance of the class has to
    // exist for its reset to run. The position of an entry matters: a game class belongs below the
    // engine's group, because its reset may rely on engine classes that come earlier. Moving an
    // engine entry down among the game's would break that for the resets above it.
    engine::Statics::Install({
        // The engine first: the game's resets may use it.
        &engine::Random::ResetStatics,
        &engine::LayerMask::ResetStatics,
        &engine::AudioListener::ResetStatics,
        &engine::AudioLog::ResetStatics,
        &engine::Haptics::ResetStatics,
        &engine::LocalizationTable::ResetStatics,
        &engine::DialogueManager::ResetStatics,
        &engine::Sdks::ResetStatics,
        // shell/base
        &DataManager::ResetStatics,
        &UIManager::ResetStatics,
        &PauseGameTool::ResetStatics,
        &VolumeTool::ResetStatics,
        &GuideMaskPanel::ResetStatics,
        &GameFlow::ResetStatics,
        &ManagementTool::ResetStatics,
        // services, economy, story
        &GitDownloadAssets::DownloadGitAssets::ResetStatics,
        &ADTool::ResetStatics,
        &GARemoteConfigsManager::ResetStatics,
        &IAPController::ResetStatics,
        &GemCountPanel::ResetStatics,
        &ClothTicketPanel::ResetStatics,
        &MAXSDK::ResetStatics,
        &DialogueADAction::ResetStatics,
        &AppStoreReview::AppStoreReviewManager::ResetStatics,
        // wardrobe
        &ReDressHook::ResetStatics,
        &ClothAndHandPanel::ResetStatics,
        &ChangeClothesPanel::ResetStatics,
        // shell
        &GameManager::ResetStatics,
        &GameSceneManager::ResetStatics,
        &LoadingScene::ResetStatics,
        &DebugPanel::ResetStatics,
        &NetworkDetectionPanel::ResetStatics,
    });
}
