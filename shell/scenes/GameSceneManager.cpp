/*
 * Loads scenes for the rest of the shell and tells callers whether an asynchronous load is under
 * way. AsyncLoading settles on a scene that the content has, falling back to the main line's
 * chapter, and hands it to a coroutine that keeps isLoading up until the new scene has settled.
 */
#include "shell/scenes/GameSceneManager.h"

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "shell/GameManager.h"

namespace {

bool InContent(const std::string& sceneName) {
    return engine::Engine::Current().Scenes().Has(sceneName);
}
}  // namespace

void GameSceneManager::ResetStatics() {
    I = nullptr;
}

void GameSceneManager::Awake() {
    I = this;
}

void GameSceneManager::Loading() {
    engine::SceneManager::LoadScene(kLoadingScene);
}

void GameSceneManager::AsyncLoading(const std::string& sceneName) {
    std::string target = sceneName;
    if (!InContent(target)) {
        // A side trip whose scene this content does not have: back to the main line rather
        // than stranding the player on the hand-off scene.
        std::string chapter;
        if (GameManager::I) {
            // Drops the requested name first, so that GetSceneName answers with the main line's
            // chapter and not the side trip again.
            GameManager::I->SetSceneName({});
            chapter = GameManager::I->GetSceneName();
        }
        // A chapter equal to the target has just been found absent, so falling back to it would
        // gain nothing.
        if (chapter.empty() || chapter == target || !InContent(chapter)) {
            engine::Debug::LogError("Scene \"" + target +
                                    "\" is not in the content; nothing loads");
            return;
        }
        engine::Debug::LogError("Scene \"" + target + "\" is not in the content; loading \"" +
                                chapter + "\" instead");
        target = chapter;
    }
    StartCoroutine(LoadRoutine(target));
}

// Takes the name by value: the coroutine's frame then owns a copy, whereas a reference could
// dangle after the first suspension.
engine::Routine GameSceneManager::LoadRoutine(std::string sceneName) {
    isLoading = true;
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    load->priority = kLoadPriority;
    while (!load->isDone) co_await engine::Wait::NextFrame();
    // The flag stays up a little past the load, so that a watcher such as the boot bar does not
    // vanish before the new scene has had a frame.
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::Seconds(0.1);
    isLoading = false;
}
