#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/Device.h"
#include "engine/ui/Font.h"
#include "shell/SDKBase.h"
#include "shell/SceneNameConfig.h"

// The persistent shell object of the first scene: reads the save, runs the timed start-up
// over the service list, picks the language, and names the scene to load next.
class GameManager : public engine::Component {
public:
    // How long the services wait for the advertisement SDK before starting without it.
    static constexpr double kAdSdkReadyTimeout = 10.0;

    static inline engine::Handle<GameManager> I;

    bool isInitFulfil = false;
    std::optional<SceneNameConfig> sceneConfig;
    std::vector<engine::Handle<SDKBase>> SDKs;
    bool isEpisode = false;
    bool isEmpower = false;
    int SDKInitFulfilCount = 0;
    std::string _SetSceneName;
    std::shared_ptr<const engine::Font> thaiFont;
    std::shared_ptr<const engine::Font> allFont;
    engine::SystemLanguage _Language = engine::SystemLanguage::English;
    // The attribution service's app key, from the build's configuration.
    std::string attributionKey;

    // Requests the advertisement SDK's start; the services start when it is ready.
    void EmpowerInitialized();
    void CurrentLanguage(engine::SystemLanguage language);
    void DialogueLanguage();
    // The Thai font for Thai, else the font of every other language.
    std::shared_ptr<const engine::Font> Font() const;

    // Conversation bridge: one crown for a watched advertisement choice.
    void ADButtonCrown();
    void GemButtonShow();
    // Pays a gem choice, or opens the out-of-gems offer when the balance is short.
    void ShowGem(const std::string& gemTag, int gemCount,
                 const std::function<void()>& getGemFunction);
    // False only for players in the half-price group.
    static bool GetFullPrice();

    std::string GetSceneName();
    void SetSceneName(const std::string& name) { _SetSceneName = name; }

    // Scene moves (GameManagerScenes.cpp).
    // Marks the finished chapter played, advances level and sceneIndex (wrapping the index,
    // skipping "DogAdopt" once a dog is adopted) and names that chapter next. Saves nothing.
    void SetSceneDataName();
    // Closes every panel and leaves for GetSceneName through the "Loading" scene; saves.
    void LoadingNextScene();
    // The same, back to the chapter at sceneIndex (a side-trip name is dropped).
    void LoadingReloadScene();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SDKInitFulfil();
    void VersionStep();
    void StartServices();
    engine::Routine StartUp();
    engine::Routine ReadRemoteConfigLater();
    // The chapter list, with sceneIndex brought inside it; null (logged) when it is empty.
    const std::vector<std::string>* Chapters();
    bool servicesStarted_ = false;
};
