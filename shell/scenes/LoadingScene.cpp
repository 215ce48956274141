/*
 * Decides on entry to the hand-off scene whether to load the next scene at once or to wait behind
 * the starter-pack offer. When it waits, the load is parked in a static callback, and RunLoading
 * releases it later. Both routes end in Loading, which asks GameManager for the name and
 * GameSceneManager for the load.
 */
#include "shell/scenes/LoadingScene.h"

#include <utility>

#include "economy/IAPController.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "shell/GameManager.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "shell/scenes/GameSceneManager.h"

namespace {

constexpr int kFirstStarterPackLevel = 8;
constexpr int kStarterPackEvery = 3;
}  // namespace

void LoadingScene::ResetStatics() {
    loading = nullptr;
}

// Level 11 gives 3 % 3 = 0 and passes, level 10 gives 2 and does not. The lower bound is needed as
// well, since level 5 gives -3 % 3 = 0.
bool LoadingScene::IsStarterPackLevel(int level) {
    return level >= kFirstStarterPackLevel &&
           (level - kFirstStarterPackLevel) % kStarterPackEvery == 0;
}

void LoadingScene::RunLoading() {
    // Loading() clears the parked callback, so it must not run from inside the stored copy.
    std::function<void()> next = std::exchange(loading, nullptr);
    if (next) next();
}

void LoadingScene::Start() {
    const GameData& game = *DataManager::_gameData;
    if (game.isNoADS || !IsStarterPackLevel(game.level)) {
        Loading();
        return;
    }
    // With no panel to close, nothing would release a parked load, so the scene goes on directly.
    if (!UIManager::UI) {
        engine::Debug::LogWarning("The panels are not ready: the starter-pack offer is skipped");
        Loading();
        return;
    }
    UIManager::UI->OpenPanel(UIName::StarterPackPanel);
    if (IAPController* store = IAPController::IAP()) {
        store->IAP_GA_Event(ShopProductNames::KRV_Starter, IAP_GA_Type::noAds,
                            IAP_Event_Type::Show);
    }
    // Captures a handle and not a bare pointer, because the static callback can outlive this
    // component; it then does nothing.
    loading = [self = engine::Handle<LoadingScene>(this)] {
        if (self) self->Loading();
    };
}

void LoadingScene::Loading() {
    loading = nullptr;
    if (!GameSceneManager::I || !GameManager::I) {
        engine::Debug::LogError(
            "The hand-off scene needs the persistent shell to load the next scene");
        return;
    }
    GameSceneManager::I->AsyncLoading(GameManager::I->GetSceneName());
}
