#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/IAPController.h"
#include "economy/StarterPackPanel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "shell/GameManager.h"
#include "shell/base/chapter/SceneLoadingScript.h"
#include "shell/base/ui/UIManager.h"
#include "shell/base/ui/UIName.h"
#include "shell/network/NetworkDetectionPanel.h"
#include "shell/scenes/GameSceneManager.h"
#include "shell/scenes/LoadingScene.h"
#include "shell/scenes/StartLoadingPanel.h"
#include "support/GameFixture.h"

// A small story over the real shell, for the scene-road tests: the first scene with the game
// manager, the scene manager, the store controller and an overlay holding the panel manager
// (first service), a panel for every UIName (the real starter-pack offer), the boot bar and
// the network watchdog; "Loading"; and one scene per chapter carrying only its
// SceneLoadingScript.
namespace shell_testing {

// A panel that only opens and closes.
class PlainPanel : public UIBase {
public:
    void Init() override {}
};

// A start-up service that reports at once, or never.
class TestService : public SDKBase {
public:
    explicit TestService(bool reports) : reports_(reports) {}
    void Init(std::function<void()> fulfil) override {
        if (reports_) fulfil();
    }

private:
    bool reports_;
};

struct WorldOptions {
    std::vector<std::string> chapters = {"Chapter1", "Chapter2", "Chapter3", "Chapter4"};
    // Scenes outside the chapter list (side trips).
    std::vector<std::string> extraScenes = {"DogAdopt", "EpisodeA"};
    // One service per entry after the panel manager: true reports at once, false never.
    std::vector<bool> services = {true};
    // Chapter scenes open their head-up panels.
    bool showUI = true;
};

inline engine::SceneCatalogue MakeWorld(const WorldOptions& options) {
    engine::SceneCatalogue catalogue;
    catalogue.Register("Boot", [options] {
        auto* shell = engine::GameObject::Create("GameManager");
        auto* manager = shell->AddComponent<GameManager>();
        shell->AddComponent<GameSceneManager>();
        shell->AddComponent<IAPController>();
        SceneNameConfig config;
        config.sceneNames = options.chapters;
        manager->sceneConfig = config;

        auto* overlay = engine::GameObject::Create("Overlay");
        engine::GameObject::DontDestroyOnLoad(overlay);
        auto* panels = overlay->AddComponent<UIManager>();
        manager->SDKs.emplace_back(panels);
        for (int i = 0; i <= static_cast<int>(UIName::VolumePanel); ++i) {
            const UIName name = static_cast<UIName>(i);
            auto* object = engine::GameObject::Create(std::string(UINameToString(name)),
                                                      &overlay->transform());
            object->SetActive(false);
            if (name == UIName::StarterPackPanel) {
                auto* offer = object->AddComponent<StarterPackPanel>();
                offer->closed = &LoadingScene::RunLoading;
                panels->UIGroup.emplace_back(offer);
            } else {
                panels->UIGroup.emplace_back(object->AddComponent<PlainPanel>());
            }
        }
        for (bool reports : options.services) {
            auto* service = engine::GameObject::Create("Service", &shell->transform());
            manager->SDKs.emplace_back(service->AddComponent<TestService>(reports));
        }

        auto* bar = engine::GameObject::Create<engine::RectTransform>("StartLoadingPanel",
                                                                      &overlay->transform());
        bar->AddComponent<StartLoadingPanel>()->loadingSlider = bar->AddComponent<engine::Slider>();
        auto* watchdog = engine::GameObject::Create<engine::RectTransform>("NetworkDetectionPanel",
                                                                           &overlay->transform());
        watchdog->AddComponent<NetworkDetectionPanel>()->group =
            watchdog->AddComponent<engine::CanvasGroup>();
    });
    catalogue.Register(GameSceneManager::kLoadingScene, [] {
        engine::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
    });
    std::vector<std::string> scenes = options.chapters;
    scenes.insert(scenes.end(), options.extraScenes.begin(), options.extraScenes.end());
    for (const std::string& name : scenes) {
        catalogue.Register(name, [showUI = options.showUI] {
            engine::GameObject::Create("Chapter")->AddComponent<SceneLoadingScript>()->isShowUI =
                showUI;
        });
    }
    return catalogue;
}

class ShellWorldTest : public testing_support::GameFixture {
protected:
    static constexpr int kMaxFrames = 60 * 120;

    explicit ShellWorldTest(const WorldOptions& options = {}) : GameFixture(MakeWorld(options)) {}

    std::string SceneName() { return engine->Scenes().ActiveScene()->name(); }
    StartLoadingPanel* Bar() { return engine->FindObjectOfType<StartLoadingPanel>(); }
    NetworkDetectionPanel* Watchdog() { return engine->FindObjectOfType<NetworkDetectionPanel>(); }
    bool Boot() {
        if (!engine->Boot("Boot")) return false;
        engine.Step();
        return true;
    }
    // Boots and waits for the first chapter, with the boot bar gone.
    bool BootToChapter() {
        return Boot() &&
               engine.RunUntil([&] { return SceneLoadingScriptHere() && Bar() == nullptr; },
                               kMaxFrames);
    }
    bool SceneLoadingScriptHere() {
        return engine->FindObjectOfType<SceneLoadingScript>() != nullptr;
    }
    // Waits until `scene` is in and its head-up panels had their frame.
    bool ArriveAt(const std::string& scene) {
        const bool in = engine.RunUntil([&] { return SceneName() == scene; }, kMaxFrames);
        engine.Step();
        return in;
    }
    // After a scene move: through "Loading" to `scene`.
    bool ThroughLoadingTo(const std::string& scene) {
        return engine.RunUntil([&] { return SceneName() == GameSceneManager::kLoadingScene; },
                               10) &&
               ArriveAt(scene);
    }
    bool Open(UIName name) {
        for (const auto& panel : UIManager::UI->UIGroup) {
            if (panel && panel->gameObject().name == UINameToString(name)) {
                return panel->gameObject().activeSelf();
            }
        }
        return false;
    }
    std::vector<UIName> OpenPanels() {
        std::vector<UIName> open;
        for (int i = 0; i <= static_cast<int>(UIName::VolumePanel); ++i) {
            if (Open(static_cast<UIName>(i))) open.push_back(static_cast<UIName>(i));
        }
        return open;
    }
};

}  // namespace shell_testing
