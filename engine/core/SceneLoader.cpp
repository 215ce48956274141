/*
 * Queues scene loads and applies them at the end of a frame, so code that asks for a load keeps
 * running in the old scene. LoadScene and LoadSceneAsync only append to pending_; EndOfFrame works
 * the queue from the front and hands each due request to Replace, which swaps the scene. LoadNow
 * skips the queue and calls Replace directly. The persistent scene is made once here and Replace
 * leaves it alone.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

SceneLoader::SceneLoader(Engine& engine, SceneCatalogue catalogue)
    : engine_(engine),
      catalogue_(std::move(catalogue)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      current_(std::make_unique<Scene>("")) {
    active_ = current_.get();
}

SceneLoader::~SceneLoader() = default;

std::array<Scene*, 2> SceneLoader::LoadedScenes() const {
    return {persistent_.get(), current_.get()};
}

Scene& SceneLoader::Target() {
    if (building_ != nullptr) return *building_;
    return *active_;
}

void SceneLoader::LoadScene(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = std::string(name);
    pending_.push_back({operation, 0});
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = std::string(name);
    pending_.push_back({operation, kAsyncLoadFrames});
    return operation;
}

bool SceneLoader::LoadNow(std::string_view name) {
    return Replace(name);
}

void SceneLoader::EndOfFrame() {
    if (pending_.empty()) return;
    // Loads complete in request order; a later request waits for the earlier ones.
    while (!pending_.empty()) {
        Request& request = pending_.front();
        // With kAsyncLoadFrames at 3, progress reads 0.5, 0.75 and then 0.9 (capped from 1) over
        // three calls; the fourth call finds framesLeft at 0 and loads.
        if (request.framesLeft > 0) {
            --request.framesLeft;
            const float loaded =
                1.0f - static_cast<float>(request.framesLeft) / (kAsyncLoadFrames + 1);
            request.operation->progress = std::min(0.9f, loaded);
            return;
        }
        // The shared pointer is copied and the request erased before Replace, because callbacks
        // and the builder may queue further loads and so invalidate `request`. The copy also keeps
        // sceneName alive while Replace views it.
        auto operation = request.operation;
        pending_.erase(pending_.begin());
        // The result is stored before isDone is set; a failed load also ends with progress 1 and
        // isDone true.
        operation->failed = !Replace(operation->sceneName);
        operation->progress = 1;
        operation->isDone = true;
    }
}

bool SceneLoader::Replace(std::string_view name) {
    const SceneCatalogue::Builder builder = catalogue_.Find(name);
    // The lookup comes before any unloading, so an unknown name leaves the current scene as it
    // was.
    if (!builder) {
        Debug::LogError("Scene '" + std::string(name) + "' is not in the scene catalogue");
        return false;
    }
    // Unload: every root of the current scene, with its callbacks.
    while (!current_->roots_.empty()) engine_.DestroyNow(*current_->roots_.back());
    // Copied because the next line destroys the scene that owns the name, while the hook still
    // needs it.
    const std::string unloaded = current_->name();
    current_ = std::make_unique<Scene>(std::string(name));
    active_ = current_.get();
    sceneUnloaded.Raise(unloaded);
    {
        Engine::BuildScope scope(engine_);
        building_ = current_.get();
        builder();
        building_ = nullptr;
    }
    return true;
}

void SceneManager::LoadScene(std::string_view name) {
    Engine::Current().Scenes().LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().Scenes().LoadSceneAsync(name);
}

Scene& SceneManager::GetActiveScene() {
    return *Engine::Current().Scenes().ActiveScene();
}

}  // namespace engine
