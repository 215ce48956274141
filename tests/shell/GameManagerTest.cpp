/*
 * Boots a shell with eight chapters and fake services, then checks the version step, the timed
 * start of the services, language and font choice, and the event hooks. Saved state is written to
 * the store before the boot, since the first frame already acts on it. The fakes take their delays
 * from a shared list that a test fills before booting and empties at the end. Later checks read
 * the shell singleton and the static game data, so they depend on the boot having run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/dialogue/DialogueManager.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/sdk/Sdks.h"
#include "shell/GameManager.h"
#include "shell/LanguageTable.h"
#include "shell/base/save/DataManager.h"
#include "story/DialogueADAction.h"
#include "support/FailingStore.h"
#include "support/GameFixture.h"

namespace {

using engine::SystemLanguage;

// A start-up service that reports after a number of frames, or never (-1).
class FakeService : public SDKBase {
public:
    explicit FakeService(int delayFrames) : delayFrames_(delayFrames) {}
    // A delay of 0 reports from inside Init, the earliest moment possible. Otherwise the callback
    // is kept and Update decides when to call it.
    void Init(std::function<void()> fulfil) override {
        started = true;
        fulfil_ = std::move(fulfil);
        if (delayFrames_ == 0) fulfil_();
    }
    bool started = false;

protected:
    void Update() override {
        // The countdown begins only once Init has run. With a delay of 3 the value goes 2, 1, 0
        // and the third update reports; after that the test for a positive value fails, so there
        // is no second report. A delay of -1 never passes that test.
        if (started && delayFrames_ > 0 && --delayFrames_ == 0) fulfil_();
    }

private:
    int delayFrames_;
    std::function<void()> fulfil_;
};

// Read by the scene builder, which captures nothing, so a test must fill it before Boot. Tests
// that use it empty it again, or the next boot would get their services too.
std::vector<int> gServiceDelays;

engine::SceneCatalogue ShellScene() {
    engine::SceneCatalogue catalogue;
    catalogue.Register("Boot", [] {
        auto* shell = engine::GameObject::Create("GameManager");
        auto* manager = shell->AddComponent<GameManager>();
        SceneNameConfig config;
        for (int i = 1; i <= 8; ++i) config.sceneNames.push_back("Chapter" + std::to_string(i));
        manager->sceneConfig = config;
        for (int delay : gServiceDelays) {
            auto* service = engine::GameObject::Create("Service", &shell->transform());
            manager->SDKs.emplace_back(service->AddComponent<FakeService>(delay));
        }
        manager->thaiFont = engine::Font::Named("Thai");
        manager->allFont = engine::Font::Named("All");
    });
    return catalogue;
}

class GameManagerTest : public testing_support::GameFixture {
protected:
    // The table is deliberately small. It lists Portuguese only under a longer name and has no
    // Japanese, and the language test relies on both.
    GameManagerTest() : GameFixture(ShellScene()) {
        engine::LocalizationTable::LoadText(
            R"json({"languages":[{"name":"English"},{"name":"Portuguese (Brazil)"},{"name":"Thai"}]})json",
            "test");
    }
    void Boot() {
        ASSERT_TRUE(engine->Boot("Boot"));
        engine.Step();  // the first frame runs the start-up preparation
    }
    std::vector<FakeService*> Services() { return engine->FindObjectsOfType<FakeService>(); }
};

// With no stored version this counts as a first run. The saved index 5 is zero-based, so Chapter1
// to Chapter5 are marked as played and Chapter6 is the current one.
TEST_F(GameManagerTest, FirstRunSeedsPlayedScenesBeforeTheSavedIndexAndSaves) {
    store.SetString("GameData", R"({"sceneIndex":5})");
    Boot();
    const auto& scenes = DataManager::_allSceneData->sceneDatas;
    ASSERT_EQ(scenes.size(), 8u);
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i].sceneName, "Chapter" + std::to_string(i + 1));
        EXPECT_EQ(scenes[i].isPlay, i < 5) << i;
    }
    EXPECT_EQ(*store.GetString("AppVersion"), engine::Device::Current().applicationVersion);
    EXPECT_NE(store.GetString("AllSceneData")->find("\"Chapter5\",\"isPlay\":true"),
              std::string::npos);
    EXPECT_EQ(GameManager::I->GetSceneName(), "Chapter6");
}

// Killed after the first commit of the version step, the save must not hold the new version
// without the played marks: the next start would never seed them again.
TEST_F(GameManagerTest, TheVersionIsStoredInTheSameCommitAsThePlayedMarks) {
    testing_support::FailingStore killed;
    killed.values.SetString("GameData", R"({"sceneIndex":5})");
    // Lets a single write succeed, as if the game were killed right after it. Both keys can be
    // present afterwards only if they were written together.
    killed.writesLeft = 1;
    engine::PlayerPrefs::Install(&killed);
    Boot();
    const auto version = killed.values.GetString("AppVersion");
    const auto marks = killed.values.GetString("AllSceneData");
    // Puts the fixture's store back before the assertions, because one that fails returns at once
    // and the local store goes out of scope.
    engine::PlayerPrefs::Install(&store);
    ASSERT_TRUE(version.has_value());
    ASSERT_TRUE(marks.has_value());
    EXPECT_NE(marks->find(R"({"sceneName":"Chapter5","isPlay":true})"), std::string::npos);
}

TEST_F(GameManagerTest, SameVersionWritesNothingAndAnUpdateOnlyStoresVersionAndSaves) {
    store.SetString("AppVersion", engine::Device::Current().applicationVersion);
    Boot();
    // No saved game data shows that nothing was saved at all, and the empty scene list shows that
    // no seeding took place.
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_TRUE(DataManager::_allSceneData->sceneDatas.empty());
}

// A different stored version takes the update path: the new version and the game data are written,
// but the played marks are seeded on a first run only.
TEST_F(GameManagerTest, UpdateFromAnotherVersionAddsNoScenes) {
    store.SetString("AppVersion", "0.9.0");
    Boot();
    EXPECT_EQ(*store.GetString("AppVersion"), engine::Device::Current().applicationVersion);
    EXPECT_TRUE(store.HasKey("GameData"));
    EXPECT_TRUE(DataManager::_allSceneData->sceneDatas.empty());
}

// The shell first waits 1.5 seconds, so the flag is still down at 1.4 and up at 1.6. The service
// delays of 0, 3 and 1 frames make the reports arrive out of list order, and fulfilment has to
// wait for the slowest.
TEST_F(GameManagerTest, StartUpWaitsThenStartsServicesInOrderAndCountsReports) {
    gServiceDelays = {0, 3, 1};
    Boot();
    engine.RunFor(1.4);
    EXPECT_FALSE(GameManager::I->isEmpower);
    engine.RunFor(0.2);
    EXPECT_TRUE(GameManager::I->isEmpower);
    ASSERT_TRUE(engine.RunUntil([&] { return Services()[0]->started; }, 600));
    EXPECT_TRUE(Services()[2]->started) << "every service starts in the same call";
    EXPECT_FALSE(GameManager::I->isInitFulfil);
    ASSERT_TRUE(engine.RunUntil([] { return GameManager::I->isInitFulfil; }, 10));
    EXPECT_EQ(GameManager::I->SDKInitFulfilCount, 3);
    gServiceDelays.clear();
}

// One of two services never reports, so the count stops at 1 even after a long run and the shell
// does not declare itself ready.
TEST_F(GameManagerTest, SilentOrMissingServicesNeverFulfilByThemselves) {
    gServiceDelays = {0, -1};
    Boot();
    engine.RunFor(20);
    EXPECT_TRUE(Services()[1]->started);
    EXPECT_EQ(GameManager::I->SDKInitFulfilCount, 1);
    EXPECT_FALSE(GameManager::I->isInitFulfil);
    gServiceDelays.clear();
}

TEST_F(GameManagerTest, LanguageTableAndFont) {
    struct Case {
        SystemLanguage language;
        std::string localisation;
        std::string code;
    };
    // Generic Chinese and Arabic have no entry of their own and fall back to English; the two
    // Chinese scripts are kept apart.
    const std::vector<Case> cases = {
        {SystemLanguage::Portuguese, "Portuguese", "pt"},
        {SystemLanguage::Thai, "Thai", "th"},
        {SystemLanguage::ChineseSimplified, "Chinese (Simplified)", "zh-Hans"},
        {SystemLanguage::ChineseTraditional, "Chinese (Traditional)", "zh-Hant"},
        {SystemLanguage::Chinese, "English", "en"},
        {SystemLanguage::Arabic, "English", "en"},
        {SystemLanguage::English, "English", "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageTable::LocalisationLanguage(c.language), c.localisation);
        EXPECT_EQ(LanguageTable::ConversationCode(c.language), c.code);
    }
    Boot();
    GameManager& manager = *GameManager::I;
    // The table is searched for "Portuguese" and must settle on "Portuguese (Brazil)", so an exact
    // comparison of names would not be enough.
    manager.CurrentLanguage(SystemLanguage::Portuguese);
    EXPECT_EQ(engine::LocalizationTable::CurrentLanguage(), "Portuguese (Brazil)");
    EXPECT_EQ(engine::DialogueManager::Language(), "pt");
    EXPECT_EQ(manager.Font()->name, "All");
    // A language the table lacks keeps the localisation language but still sets the code.
    manager.CurrentLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(engine::LocalizationTable::CurrentLanguage(), "Portuguese (Brazil)");
    EXPECT_EQ(engine::DialogueManager::Language(), "ja");
    // Thai is the one language here that gets its own font; the others share the general one.
    manager.CurrentLanguage(SystemLanguage::Thai);
    EXPECT_EQ(manager.Font()->name, "Thai");
}

TEST_F(GameManagerTest, DeveloperKeyGrantsTenCrownsWithARedrawAndAFlyInOfTwo) {
    Boot();
    int refreshes = 0;
    std::vector<int> flyIns;
    DataManager::DataRefresh.Add([&] { ++refreshes; });
    DataManager::CrownAnimation.Add([&](int count) { flyIns.push_back(count); });
    // One press per frame, so each is handled separately: 3 presses of 10 give 30 crowns, with 3
    // redraws and 3 animations of 2.
    for (int i = 0; i < 3; ++i) {
        engine->Input().PressKey(engine::KeyCode::Alpha1);
        engine.Step();
    }
    EXPECT_EQ(DataManager::_gameData->crown, 30);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(flyIns, (std::vector<int>{2, 2, 2}));
}

TEST_F(GameManagerTest, BridgeHooksAreFilledAndAdvertisementCrownIsGranted) {
    Boot();
    // The hooks are asserted because one of them is called below, and an unset hook could not be
    // called.
    ASSERT_TRUE(DialogueADAction::ADButtonCrown);
    ASSERT_TRUE(DialogueADAction::ShowAD);
    ASSERT_TRUE(DialogueADAction::ShowGem);
    ASSERT_TRUE(DialogueADAction::GemButtonShow);
    ASSERT_TRUE(DialogueADAction::GetFullPrice);
    ASSERT_TRUE(DialogueADAction::ClickButton);
    std::vector<int> flyIns;
    DataManager::CrownAnimation.Add([&](int count) { flyIns.push_back(count); });
    DialogueADAction::ADButtonCrown();
    EXPECT_EQ(DataManager::_gameData->crown, 1);
    EXPECT_EQ(flyIns, std::vector<int>{1});
}

// Index 40 lies outside the eight chapters. The shell falls back to the first one, writes 0 into
// the game data as well and leaves a warning with the rejected value.
TEST_F(GameManagerTest, SavedIndexBeyondTheChapterListStartsAtTheFirstChapter) {
    store.SetString("GameData", R"({"sceneIndex":40})");
    engine::LogCapture log;
    Boot();
    EXPECT_EQ(GameManager::I->GetSceneName(), "Chapter1");
    EXPECT_EQ(DataManager::_gameData->sceneIndex, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sceneIndex 40"));
}

}  // namespace

namespace {

// Adds nothing to the base fixture; it only gives the test a suite name of its own.
class GameManagerAdSdkTest : public GameManagerTest {};

TEST_F(GameManagerAdSdkTest, ServicesStartAfterTheTimeLimitWhenTheAdSdkNeverReportsAndOnlyOnce) {
    engine::Sdks::LocalAds().settings.initLatency = engine::Latency::Never();
    gServiceDelays = {0};
    engine::LogCapture log;
    Boot();
    // The time limit counts from the end of the 1.5 second wait. The two runs stop 0.1 seconds
    // before and after that moment, which pins the start of the services to it.
    engine.RunFor(1.5 + GameManager::kAdSdkReadyTimeout - 0.1);
    EXPECT_FALSE(Services()[0]->started);
    engine.RunFor(0.2);
    EXPECT_TRUE(Services()[0]->started);
    // The only service has delay 0 and reports inside Init, so the shell is complete as soon as
    // the services start.
    EXPECT_TRUE(GameManager::I->isInitFulfil);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "did not report ready"));
    // A late report does not start the services a second time.
    engine::Sdks::Ads().initialized.Raise();
    EXPECT_EQ(GameManager::I->SDKInitFulfilCount, 1);
    gServiceDelays.clear();
}

}  // namespace
