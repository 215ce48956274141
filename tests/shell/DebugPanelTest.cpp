/*
 * Builds a debug panel by hand on top of a booted chapter and presses its controls to see what
 * they do to the game. SetUp wires the panel's fields and runs one frame, after which the scene
 * list exists and the body is closed. The tests then click entries and buttons and read the result
 * from the shared game data, the shell singleton, the saved text and the recorded SDK calls. The
 * panel is kept across scene loads, so a test can jump to another chapter and go on using it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameManager.h"
#include "shell/ShellWorld.h"
#include "shell/base/save/DataManager.h"
#include "shell/debug/DebugPanel.h"
#include "shell/debug/DebugPanelSceneNameItem.h"

namespace {

using engine::GameObject;

// Serves as the builder behind the panel's item prefab, so it runs for each list entry. The label
// and the button sit on the entry object itself and are linked here, so the panel can fill in the
// text and receive the click.
GameObject* MakeEntry(engine::Transform* parent) {
    auto* entry = GameObject::Create<engine::RectTransform>("Entry", parent);
    auto* item = entry->AddComponent<DebugPanelSceneNameItem>();
    item->nameText = entry->AddComponent<engine::Text>();
    item->sceneButton = entry->AddComponent<engine::Button>();
    return entry;
}

engine::Button* MakeButton(const char* name, GameObject* parent) {
    return GameObject::Create<engine::RectTransform>(name, &parent->transform())
        ->AddComponent<engine::Button>();
}

class DebugPanelTest : public shell_testing::ShellWorldTest {
protected:
    // The chapter is booted first because the panel copies its scene list from the shell
    // singleton. All fields are assigned before the single frame at the end, in which the panel
    // sets itself up from them.
    void SetUp() override {
        ASSERT_TRUE(BootToChapter());
        auto* root = GameObject::Create<engine::RectTransform>("DebugPanel", nullptr);
        // Several tests go through a real scene change and then use the panel again, so it must
        // not be destroyed with the chapter.
        GameObject::DontDestroyOnLoad(root);
        panel = root->AddComponent<DebugPanel>();
        panel->nameConfig = GameManager::I->sceneConfig;
        panel->openButton = MakeButton("Open", root);
        GameObject* body = GameObject::Create<engine::RectTransform>("Body", &root->transform());
        panel->debugPanel = body;
        panel->closeButton = MakeButton("Close", body);
        panel->ADSText = GameObject::Create<engine::RectTransform>("ADS", &body->transform())
                             ->AddComponent<engine::Text>();
        auto* dropdown = GameObject::Create<engine::RectTransform>("Language", &body->transform())
                             ->AddComponent<engine::Dropdown>();
        // The third option is no known language on purpose; the language test selects it as its
        // failing case.
        dropdown->AddOptions(std::vector<std::string>{"English", "Thai", "Klingon"});
        panel->lDropdown = dropdown;
        GameObject* list = GameObject::Create<engine::RectTransform>("Entries", &body->transform());
        panel->itemParent = &list->transform();
        panel->itemObject = engine::Prefab(&MakeEntry);
        engine.Step();
    }
    // Passing true includes inactive objects. The entries hang below the body, which starts
    // closed, so they would not be found otherwise.
    std::vector<DebugPanelSceneNameItem*> Entries() {
        return panel->gameObject().GetComponentsInChildren<DebugPanelSceneNameItem>(true);
    }
    bool BodyOpen() { return panel->debugPanel->activeSelf(); }
    GameData& Game() { return *DataManager::_gameData; }

    DebugPanel* panel = nullptr;
};

TEST_F(DebugPanelTest, ListsTheRenovationSceneThenEveryChapterAndStartsClosed) {
    EXPECT_EQ(DebugPanel::I.Get(), panel);
    std::vector<std::string> texts;
    for (auto* entry : Entries()) texts.push_back(entry->nameText->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"00:Renovation Scene", "01:Chapter1", "02:Chapter2",
                                               "03:Chapter3", "04:Chapter4"}));
    // The renovation scene is no chapter and carries -1. A chapter's index is its place in the
    // list minus one, so entry 3, Chapter3, has index 2.
    EXPECT_EQ(Entries()[0]->index, -1);
    EXPECT_EQ(Entries()[3]->index, 2);
    EXPECT_FALSE(BodyOpen());
    EXPECT_EQ(panel->ADSText->text, "ADS:开启");

    panel->openButton->onClick.Raise();
    EXPECT_TRUE(BodyOpen());
    panel->closeButton->onClick.Raise();
    EXPECT_FALSE(BodyOpen());
}

// Entry 3 has the zero-based index 2 and therefore level 3. The saved text is read before any
// further frame runs, which shows that the click itself saves.
TEST_F(DebugPanelTest, TheThirdEntryJumpsToLevel3ThroughLoadingAndSaves) {
    panel->OpenButton();
    Entries()[3]->sceneButton->onClick.Raise();
    EXPECT_FALSE(BodyOpen());
    EXPECT_EQ(Game().level, 3);
    EXPECT_EQ(Game().sceneIndex, 2);
    const std::string saved = *store.GetString("GameData");
    EXPECT_NE(saved.find("\"level\":3"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"sceneIndex\":2"), std::string::npos) << saved;
    // The scene change needs a frame to show, and the loading scene comes between the click and
    // the chapter.
    engine.Step();
    EXPECT_EQ(SceneName(), "Loading");
    ASSERT_TRUE(ArriveAt("Chapter3"));
}

// Sets exactly one of the two side-trip flags in each pass, and the jump must leave both cleared.
// The second pass starts from the chapter that the first one reached.
TEST_F(DebugPanelTest, AJumpOutOfASideTripEndsItAndTheChapterGoesOnAlongTheMainLine) {
    for (const bool episode : {true, false}) {
        SCOPED_TRACE(episode ? "from a bonus episode" : "from the adoption");
        GameManager::I->isEpisode = episode;
        Game().isDogAdoptScene = !episode;
        Entries()[2]->SceneButton();
        EXPECT_FALSE(GameManager::I->isEpisode);
        EXPECT_FALSE(Game().isDogAdoptScene);
        ASSERT_TRUE(ArriveAt("Chapter2"));
        // The chapter reports its level as its progression id, not its scene name.
        const auto starts = engine::Sdks::Calls().Calls("analytics.progression");
        ASSERT_FALSE(starts.empty());
        // Entry 2 is level 2, reported with four digits as "0002". The last recorded event is used
        // because earlier chapter starts are in the list too.
        EXPECT_EQ(starts.back().args["ids"], nlohmann::ordered_json::array({"0002"}));
    }
}

// Only the name of the scene to load changes. Level 1 and index 0 are the values of a fresh game,
// so the player's place in the chapters is kept.
TEST_F(DebugPanelTest, TheRenovationEntryNamesItsSceneWithoutTouchingTheProgress) {
    Entries()[0]->SceneButton();
    EXPECT_EQ(GameManager::I->GetSceneName(), "Renovation Scene");
    EXPECT_EQ(Game().level, 1);
    EXPECT_EQ(Game().sceneIndex, 0);
}

TEST_F(DebugPanelTest, MoneyButtonGrantsCurrencyWithTheFlyIns) {
    std::vector<int> crowns;
    std::vector<std::pair<int, int>> gems;
    int money = 0;
    DataManager::CrownAnimation.Add([&](int n) { crowns.push_back(n); });
    DataManager::GemAnimation.Add([&](int a, int b) { gems.emplace_back(a, b); });
    DataManager::MoneyAnimation.Add([&] { ++money; });
    // A copy, not a reference, so the checks below measure what the presses added, whatever the
    // game started with.
    const GameData before = Game();
    // Two presses show that the grants add up: each gives 1000 money, 20 crowns and 1000 gems. The
    // gem animation gets 40 and 40 each time, so its arguments are not the granted amount.
    panel->MoneyButtion();
    panel->MoneyButtion();
    EXPECT_EQ(Game().money - before.money, 2000);
    EXPECT_EQ(Game().crown - before.crown, 40);
    EXPECT_EQ(Game().gemCount - before.gemCount, 2000);
    EXPECT_EQ(crowns, (std::vector<int>{20, 20}));
    EXPECT_EQ(gems, (std::vector<std::pair<int, int>>{{40, 40}, {40, 40}}));
    EXPECT_EQ(money, 2);
}

// The same method switches both ways: the first call turns the no-ads state on, the second turns
// it off again, and the label follows each time.
TEST_F(DebugPanelTest, AdsSwitchFlipsTheNoAdsStateAndItsLabel) {
    panel->ShowBanner();
    EXPECT_TRUE(Game().isNoADS);
    EXPECT_EQ(panel->ADSText->text, "ADS:关闭");
    panel->ShowBanner();
    EXPECT_FALSE(Game().isNoADS);
    EXPECT_EQ(panel->ADSText->text, "ADS:开启");
    // The count is taken first so that only the call made by the next line is measured.
    const std::size_t shown = engine::Sdks::Calls().Count("ads.debugger");
    panel->MaxDebugButton();
    EXPECT_EQ(engine::Sdks::Calls().Count("ads.debugger"), shown + 1);
}

TEST_F(DebugPanelTest, LanguageOptionSwitchesTheLanguageAndAnUnknownOneChangesNothing) {
    panel->OpenButton();
    // Setting the value acts like a choice by the user: index 1 is "Thai", the language changes
    // and the panel closes.
    panel->lDropdown->SetValue(1);
    EXPECT_EQ(GameManager::I->_Language, engine::SystemLanguage::Thai);
    EXPECT_FALSE(BodyOpen());

    engine::LogCapture log;
    panel->OpenButton();
    // Index 2 is "Klingon". The panel closes as before, but the language stays Thai and an error
    // naming the text is logged.
    panel->lDropdown->SetValue(2);
    EXPECT_EQ(GameManager::I->_Language, engine::SystemLanguage::Thai);
    EXPECT_FALSE(BodyOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Klingon\" names no system language"));
}

}  // namespace
