/*
 * Boots the persistent shell and answers the conversation bridge. Awake loads the save that the
 * later steps read; Start installs the DialogueADAction hooks, settles version and language, then
 * begins a timed coroutine. That coroutine requests the advertisement SDK, and either its ready
 * callback or the timeout starts the service list. The bridge methods pay out crowns and take gems
 * in the shared DataManager records, raising DataRefresh after each change.
 */
#include "shell/GameManager.h"

#include <string>

#include "economy/ABCe.h"
#include "economy/GARemoteConfigsManager.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/input/InputState.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "shell/LanguageTable.h"
#include "shell/base/ProgressionTags.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "shell/scenes/GameSceneManager.h"
#include "story/DialogueADAction.h"

// Clears this class's handle only; GameFlow::ResetStatics clears the base class's own I.
void GameManager::ResetStatics() {
    I = nullptr;
}

void GameManager::Awake() {
    I = this;
    // Both handles name the same object, so code that knows only GameFlow reaches this shell too.
    GameFlow::I = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    // Must run before VolumeTool::Pause below, which takes isVolume from the loaded records.
    DataManager::ReadData();
    engine::Device::Current().sleepTimeout = engine::Device::kSleepNever;
    VolumeTool::Pause();
}

void GameManager::Start() {
    SDKInitFulfilCount = 0;
    DialogueADAction::ShowAD = [](const std::string& placement, std::function<void()> onReward) {
        MAXSDK::AD().ShowRewardedAd(placement, std::move(onReward));
    };
    DialogueADAction::ADButtonCrown = [this] { ADButtonCrown(); };
    DialogueADAction::GemButtonShow = [this] { GemButtonShow(); };
    DialogueADAction::ShowGem = [this](const std::string& tag, int price,
                                       std::function<void()> onPaid) {
        ShowGem(tag, price, onPaid);
    };
    DialogueADAction::GetFullPrice = &GameManager::GetFullPrice;
    DialogueADAction::ClickButton = &VolumeTool::ClickButton;

    VersionStep();
    CurrentLanguage(engine::Device::Current().systemLanguage);
    _SetSceneName = GetSceneName();
    StartCoroutine(StartUp());
}

// Runs its body only when the stored version differs from the running one. "0.0.0" is the default
// for a missing key, so it marks a save that never stored a version.
void GameManager::VersionStep() {
    const std::string stored = engine::PlayerPrefs::GetString("AppVersion", "0.0.0");
    const std::string& current = engine::Device::Current().applicationVersion;
    if (stored == current) return;
    if (stored == "0.0.0" && sceneConfig) {
        // The first run of this save format: chapters before the current one count as played.
        const auto& names = sceneConfig->sceneNames;
        // With sceneIndex 3, entries 0, 1 and 2 are added as played and entry 3 onwards as not
        // played.
        for (std::size_t i = 0; i < names.size(); ++i) {
            DataManager::_allSceneData->Add(
                names[i], static_cast<int>(i) < DataManager::_gameData->sceneIndex);
        }
    }
    // One transaction: a version stored without the marks would never seed them again.
    DataManager::SaveData({{"AppVersion", current}});
}

// Requests the SDK after a short delay, then acts as the fallback: if no ready callback came
// within kAdSdkReadyTimeout of the request, the services start here.
engine::Routine GameManager::StartUp() {
    co_await engine::Wait::Seconds(1.5);
    EmpowerInitialized();
    co_await engine::Wait::SecondsRealtime(kAdSdkReadyTimeout);
    if (!servicesStarted_) {
        engine::Debug::LogWarning(
            "The advertisement SDK did not report ready; starting the services without it");
        StartServices();
    }
}

void GameManager::EmpowerInitialized() {
    isEmpower = true;
    // The callback holds a handle instead of a bare this, because the SDK may answer after this
    // object is gone.
    MAXSDK::AD().Init_AppLovin_SDK([handle = engine::Handle<GameManager>(this)] {
        if (handle) handle->StartServices();
    });
}

// Reached from both the ready callback and the timeout. The flag lets the first caller through and
// turns a late second call into a no-op, so no service is initialised twice.
void GameManager::StartServices() {
    if (servicesStarted_) return;
    servicesStarted_ = true;
    auto fulfil = [handle = engine::Handle<GameManager>(this)] {
        if (handle) handle->SDKInitFulfil();
    };
    for (const auto& sdk : SDKs) {
        if (sdk) sdk->Init(fulfil);
    }
    engine::Sdks::Attribution().Start(attributionKey);
    StartCoroutine(ReadRemoteConfigLater());
}

engine::Routine GameManager::ReadRemoteConfigLater() {
    co_await engine::Wait::Seconds(1.0);
    GARemoteConfigsManager::RemoteConfigs();
}

// Counts finished services; with three in SDKs, the third report sets isInitFulfil. Further
// reports still raise the count but leave the flag as it is.
void GameManager::SDKInitFulfil() {
    ++SDKInitFulfilCount;
    if (SDKInitFulfilCount >= static_cast<int>(SDKs.size()) && !isInitFulfil) isInitFulfil = true;
}

// _Language is stored first because DialogueLanguage reads it. A name the localisation table lacks
// leaves the table's current language in place, while the conversation language is still switched.
// A device language without a row is looked up as "English", yet _Language keeps the device's
// value.
void GameManager::CurrentLanguage(engine::SystemLanguage language) {
    _Language = language;
    const std::string name = LanguageTable::LocalisationLanguage(language);
    if (engine::LocalizationTable::HasLanguage(name))
        engine::LocalizationTable::SetCurrentLanguage(name);
    DialogueLanguage();
}

void GameManager::DialogueLanguage() {
    engine::DialogueManager::SetLanguage(LanguageTable::ConversationCode(_Language));
}

std::shared_ptr<const engine::Font> GameManager::Font() const {
    return _Language == engine::SystemLanguage::Thai ? thaiFont : allFont;
}

void GameManager::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1) &&
        !engine::Input::KeyUsed(engine::KeyCode::Alpha1)) {
        GameData::Grant(DataManager::_gameData->crown, 10);
        DataManager::DataRefresh.Raise();
        DataManager::CrownAnimation.Raise(2);
    }
}

void GameManager::ADButtonCrown() {
    GameData::Grant(DataManager::_gameData->crown, 1);
    DataManager::DataRefresh.Raise();
    DataManager::CrownAnimation.Raise(1);
}

void GameManager::GemButtonShow() {
    engine::Sdks::Analytics().DesignEvent("Gem_Dialogue_Show" + ProgressionTags::LevelTag());
}

// With a price of 5, a balance of 5 pays and leaves 0, while a balance of 4 opens the offer and
// neither takes gems nor runs getGemFunction. The click event is sent in both cases, the purchase
// event only for a paid choice.
void GameManager::ShowGem(const std::string&, int gemCount,
                          const std::function<void()>& getGemFunction) {
    engine::Sdks::Analytics().DesignEvent("Gem_Dialogue_Click" + ProgressionTags::LevelTag());
    GameData& game = *DataManager::_gameData;
    if (game.gemCount < gemCount) {
        ABCe::ShowAB();
        return;
    }
    engine::Sdks::Analytics().DesignEvent("Gem_Dialogue_Purchased" + ProgressionTags::LevelTag());
    game.gemCount -= gemCount;
    // Raised before the callback so that listeners see the lowered balance first; the second raise
    // below covers the crowns.
    DataManager::DataRefresh.Raise();
    if (getGemFunction) getGemFunction();
    GameData::Grant(game.crown, 2);
    DataManager::DataRefresh.Raise();
    DataManager::CrownAnimation.Raise(2);
}

bool GameManager::GetFullPrice() {
    return GARemoteConfigsManager::Configs().FullPrice_groupA();
}

// Panels close before the load begins. The save at the end runs even when there is no
// GameSceneManager, so progress is stored either way.
void GameManager::LoadingNextScene() {
    if (UIManager::UI) UIManager::UI->CloseAllPanel();
    if (GameSceneManager::I)
        GameSceneManager::I->Loading();
    else
        engine::Debug::LogError("No GameSceneManager in the shell: the next scene cannot load");
    DataManager::SaveData();
}
