#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/Device.h"
#include "engine/ui/Font.h"
#include "shell/base/GameFlow.h"
#include "shell/base/SDKBase.h"

// The persistent shell object of the first scene: reads the save, runs the timed start-up
// over the service list, picks the language, and names the scene to load next.
class GameManager : public GameFlow {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // How long the services wait for the advertisement SDK before starting without it.
    static constexpr double kAdSdkReadyTimeout = 10.0;

    static inline engine::Handle<GameManager> I;

    bool isInitFulfil = false;
    std::vector<engine::Handle<SDKBase>> SDKs;
    bool isEmpower = false;
    int SDKInitFulfilCount = 0;
    std::shared_ptr<const engine::Font> thaiFont;
    std::shared_ptr<const engine::Font> allFont;
    engine::SystemLanguage _Language = engine::SystemLanguage::English;
    // The attribution service's app key, from the build's configuration.
    std::string attributionKey;

    // Requests the advertisement SDK's start; the services start when it is ready.
    void EmpowerInitialized();
    void CurrentLanguage(engine::SystemLanguage language) override;
    void DialogueLanguage();
    std::shared_ptr<const engine::Font> Font() const override;

    // Conversation bridge: one crown for a watched advertisement choice.
    void ADButtonCrown();
    void GemButtonShow();
    // Pays a gem choice, or opens the out-of-gems offer when the balance is short.
    void ShowGem(const std::string& gemTag, int gemCount,
                 const std::function<void()>& getGemFunction);
    // False only for players in the half-price group.
    static bool GetFullPrice();

    void LoadingNextScene() override;

protected:
    void Awake() override;
    void Start() override;
    // The developer key, late in the frame: a number key a conversation response took this
    // frame is no developer key.
    void LateUpdate() override;

private:
    void SDKInitFulfil();
    void VersionStep();
    void StartServices();
    engine::Routine StartUp();
    engine::Routine ReadRemoteConfigLater();
    bool servicesStarted_ = false;
};
