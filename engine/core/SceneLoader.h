#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Hook.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalogue.h"

namespace engine {

class Engine;

// Loads scenes from the catalogue in single mode: a load replaces every loaded scene, except
// the one of objects marked to survive scene loads.
class SceneLoader {
public:
    static constexpr int kAsyncLoadFrames = 3;

    SceneLoader(Engine& engine, SceneCatalogue catalogue);
    ~SceneLoader();

    const SceneCatalogue& Catalogue() const { return catalogue_; }
    bool Has(std::string_view name) const { return static_cast<bool>(catalogue_.Find(name)); }

    // Takes effect at the end of the current frame; the caller keeps running.
    void LoadScene(std::string_view name);
    // Loads over a few frames; the operation reports progress and when it is done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Loads now, outside the frame (the engine's first scene).
    bool LoadNow(std::string_view name);

    Scene* ActiveScene() const { return active_; }
    Scene& Persistent() { return *persistent_; }
    // Loaded scenes in load order, the persistent one first.
    std::array<Scene*, 2> LoadedScenes() const;
    // The scene new root objects go to: the one being built, else the active one.
    Scene& Target();

    // End of the frame: advance async loads and apply due loads.
    void EndOfFrame();
    bool Busy() const { return !pending_.empty(); }

    // Raised with the name of the scene a load has just unloaded (its objects destroyed), before
    // the next scene is built; the persistent scene's objects stay.
    Hook<const std::string&> sceneUnloaded;

private:
    struct Request {
        std::shared_ptr<AsyncOperation> operation;
        int framesLeft;
    };

    bool Replace(std::string_view name);

    Engine& engine_;
    SceneCatalogue catalogue_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> current_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> pending_;
};

// Game code's view of scene loading on the running engine.
class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene& GetActiveScene();
};

}  // namespace engine
