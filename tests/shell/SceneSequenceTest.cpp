/*
 * Checks how the game moves between scenes: how the chapter index and level advance, and what the
 * Loading scene does on the way. Tests boot a shell world, change the static game record, ask
 * GameManager to advance or load, and run until the expected scene is reached. SetSceneDataName
 * moves the indices in memory, and LoadingNextScene then saves and changes the scene. A name given
 * to SetSceneName takes the place of the chapter at the index. Recorded analytics calls show which
 * starts and offers were reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Sdks.h"
#include "shell/GameManager.h"
#include "shell/ShellWorld.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "shell/scenes/LoadingScene.h"

namespace {

using shell_testing::ShellWorldTest;

class SceneSequenceTest : public ShellWorldTest {
protected:
    // Looks the record up anew at each call, so tests hold no reference to it across a scene
    // change.
    GameData& Game() { return *DataManager::_gameData; }
    GameManager& Manager() { return *GameManager::I; }
    // The progression ids of every progression-start event so far.
    std::vector<std::string> StartIds() {
        std::vector<std::string> ids;
        for (const auto& call : engine::Sdks::Calls().Calls("analytics.progression")) {
            // Other statuses are skipped and only the first id of a call is taken, so the list
            // shows the starts in order.
            if (call.args["status"] == "start") ids.push_back(call.args["ids"][0]);
        }
        return ids;
    }
};

TEST_F(SceneSequenceTest, SetSceneDataNameAdvancesWrapsAndSkipsTheAdoptedDog) {
    struct Case {
        const char* what;
        std::vector<std::string> list;
        int sceneIndex, level;
        bool isDogAdopt, isDogAdoptScene;
        int wantIndex, wantLevel;
        const char* wantNext;
    };
    const std::vector<std::string> plain = {"Chapter1", "Chapter2", "Chapter3"};
    const std::vector<std::string> dog = {"Chapter1", "DogAdopt", "Chapter2", "Chapter3"};
    // A plain step adds one to the index and the level; only the index wraps. With the dog
    // adopted, a step that lands on DogAdopt moves both once more: index 0 at level 1 passes index
    // 1 and ends at index 2, level 3. With isDogAdoptScene set while on the DogAdopt entry itself,
    // neither number moves, so that chapter is played next; from Chapter1 the same flag changes
    // nothing about the step.
    const std::vector<Case> cases = {
        {"plain step", plain, 0, 1, false, false, 1, 2, "Chapter2"},
        {"the last entry wraps, the level does not", plain, 2, 9, false, false, 0, 10, "Chapter1"},
        {"an adopted dog skips its chapter", dog, 0, 1, true, false, 2, 3, "Chapter2"},
        {"no dog yet: its chapter comes next", dog, 0, 1, false, true, 1, 2, "DogAdopt"},
        {"back from the adoption trip on its own entry", dog, 1, 2, false, true, 1, 2, "DogAdopt"},
        {"finishing the dog chapter itself", dog, 1, 2, true, false, 2, 3, "Chapter2"},
        {"the skip wraps too",
         {"Chapter1", "Chapter2", "DogAdopt"},
         1,
         2,
         true,
         false,
         0,
         4,
         "Chapter1"},
        {"the entry after the skip is not examined",
         {"DogAdopt", "Chapter1"},
         1,
         2,
         true,
         false,
         1,
         4,
         "Chapter1"},
    };
    ASSERT_TRUE(Boot());
    // Taken before any case runs and compared at the end, to show that the moves stay in memory
    // until a loading call saves them.
    const auto saved = store.GetString("GameData");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manager().sceneConfig->sceneNames = c.list;
        Game().sceneIndex = c.sceneIndex;
        Game().level = c.level;
        Game().isDogAdopt = c.isDogAdopt;
        Game().isDogAdoptScene = c.isDogAdoptScene;
        // Cleared so that a chapter marked as played by an earlier case cannot satisfy the check
        // for this one.
        DataManager::_allSceneData->sceneDatas.clear();
        // Read before the call, which moves sceneIndex away from the finished chapter.
        const std::string finished = c.list[static_cast<std::size_t>(c.sceneIndex)];

        Manager().SetSceneDataName();

        EXPECT_EQ(Game().sceneIndex, c.wantIndex);
        EXPECT_EQ(Game().level, c.wantLevel);
        EXPECT_FALSE(Game().isDogAdoptScene);
        EXPECT_EQ(Manager().GetSceneName(), c.wantNext);
        const int played = DataManager::_allSceneData->Find(finished);
        // Stops the test on -1, which the cast below would turn into a huge index.
        ASSERT_GE(played, 0);
        EXPECT_TRUE(
            DataManager::_allSceneData->sceneDatas[static_cast<std::size_t>(played)].isPlay);
    }
    EXPECT_EQ(store.GetString("GameData"), saved) << "SetSceneDataName saves nothing";
}

TEST_F(SceneSequenceTest, EmptyNamesAndAnEmptyListNeverIndexOutside) {
    ASSERT_TRUE(Boot());
    Manager().SetSceneName({});
    EXPECT_EQ(Manager().GetSceneName(), "Chapter1")
        << "an empty name reads the chapter at sceneIndex";
    EXPECT_EQ(Manager()._SetSceneName, "Chapter1") << "and stores it";

    Manager().sceneConfig->sceneNames.clear();
    // The earlier read stored Chapter1 as the name; unless it is emptied again, that name would be
    // returned and hide the empty list.
    Manager().SetSceneName({});
    engine::LogCapture log;
    EXPECT_EQ(Manager().GetSceneName(), "");
    // With no chapters there is nothing to advance to, so the level stays at 1 and the error is
    // logged.
    Manager().SetSceneDataName();
    EXPECT_EQ(Game().level, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "chapter list is empty"));
}

TEST_F(SceneSequenceTest, ChaptersFollowThroughLoadingAndEachSceneChangeSaves) {
    ASSERT_TRUE(BootToChapter());
    EXPECT_EQ(SceneName(), "Chapter1");
    UIManager::UI->OpenPanel(UIName::GameWinsPanle);

    Manager().SetSceneDataName();
    Manager().LoadingNextScene();
    EXPECT_TRUE(OpenPanels().empty()) << "every panel closes at once";
    EXPECT_NE(store.GetString("GameData")->find("\"sceneIndex\":1"), std::string::npos);
    // The panels are closed and the record is saved inside the call above; the scene itself
    // changes with this next frame.
    engine.Step();
    EXPECT_EQ(SceneName(), "Loading");
    ASSERT_TRUE(ArriveAt("Chapter2"));
    EXPECT_EQ(StartIds(), (std::vector<std::string>{"0001", "0002"}));
}

TEST_F(SceneSequenceTest, ReloadDropsASideTripNameKeepsTheIndicesAndSaves) {
    ASSERT_TRUE(BootToChapter());
    Game().level = 5;
    Game().sceneIndex = 2;
    Manager().SetSceneName("DogFeed");
    // With the stored record gone, the text found below can only have been written by the reload.
    store.DeleteKey("GameData");

    Manager().LoadingReloadScene();
    // Once the side trip's name is dropped, the name comes from the list again, and index 2 is its
    // third chapter.
    EXPECT_EQ(Manager().GetSceneName(), "Chapter3");
    EXPECT_NE(store.GetString("GameData")->find("\"level\":5"), std::string::npos);
    ASSERT_TRUE(ArriveAt("Chapter3"));
    EXPECT_EQ(Game().level, 5);
    EXPECT_EQ(Game().sceneIndex, 2);
}

TEST_F(SceneSequenceTest, StarterPackOfferParksTheLoadOnLevels8And11And14Only) {
    ASSERT_TRUE(BootToChapter());
    EXPECT_FALSE(LoadingScene::IsStarterPackLevel(5));
    // The range covers the levels on both sides of 8, 11 and 14, and each is tried with and
    // without no-ads.
    for (int level = 7; level <= 15; ++level) {
        for (bool noAds : {false, true}) {
            SCOPED_TRACE("level " + std::to_string(level) + (noAds ? " with no-ads" : ""));
            Game().level = level;
            Game().isNoADS = noAds;
            // Calls pile up from one round to the next, so they are cleared before each count.
            engine::Sdks::Calls().Clear();
            Manager().SetSceneName("Chapter2");
            Manager().LoadingNextScene();
            ASSERT_TRUE(ArriveAt("Loading"));
            const bool offered = !noAds && (level == 8 || level == 11 || level == 14);
            EXPECT_EQ(Open(UIName::StarterPackPanel), offered);
            EXPECT_EQ(engine::Sdks::Calls().Count("analytics.design"), offered ? 1u : 0u);
            if (offered) {
                EXPECT_EQ(engine::Sdks::Calls().Calls("analytics.design")[0].args["id"],
                          "noAds_Show_KRV_Starter");
                // Time alone must not release the load: after five seconds the scene is still
                // Loading, and it takes CloseButton to go on to Chapter2.
                engine.RunFor(5);
                EXPECT_EQ(SceneName(), "Loading") << "the chapter waits for the offer";
                EXPECT_TRUE(LoadingScene::loading);
                auto* offer = engine->FindObjectOfType<StarterPackPanel>();
                ASSERT_NE(offer, nullptr);
                offer->CloseButton();
                EXPECT_FALSE(Open(UIName::StarterPackPanel));
                EXPECT_FALSE(LoadingScene::loading) << "running the continuation clears it";
            }
            ASSERT_TRUE(ArriveAt("Chapter2"));
        }
    }
}

TEST_F(SceneSequenceTest, ClosingTheOfferOutsideAHandOffRunsNothing) {
    ASSERT_TRUE(BootToChapter());
    // Opened inside a chapter, where no load is waiting. The second run after closing gives a load
    // started by mistake time to show.
    UIManager::UI->OpenPanel(UIName::StarterPackPanel);
    engine->FindObjectOfType<StarterPackPanel>()->CloseButton();
    engine.RunFor(1);
    EXPECT_EQ(SceneName(), "Chapter1");
}

TEST_F(SceneSequenceTest, HeadUpPanelsAreFourBeforeLevel3AndFiveFromIt) {
    ASSERT_TRUE(BootToChapter());
    const std::vector<UIName> four = {UIName::LevelPanel, UIName::MoneyPanel,
                                      UIName::ClothAndHandPanel, UIName::VolumePanel};
    EXPECT_EQ(OpenPanels(), four);
    Game().level = 2;
    Manager().LoadingReloadScene();
    // The scene's name is the same before and after the reload, so the name alone could not show
    // that a reload took place; the check has to go through Loading.
    ASSERT_TRUE(ThroughLoadingTo("Chapter1"));
    EXPECT_EQ(OpenPanels(), four);
    Game().level = 3;
    Manager().LoadingReloadScene();
    ASSERT_TRUE(ThroughLoadingTo("Chapter1"));
    // GemCountPanel joins in third place, not at the end, and the comparison covers the order too.
    EXPECT_EQ(OpenPanels(),
              (std::vector<UIName>{UIName::LevelPanel, UIName::MoneyPanel, UIName::GemCountPanel,
                                   UIName::ClothAndHandPanel, UIName::VolumePanel}));
}

TEST_F(SceneSequenceTest, EndHooksOpenTheLevelEndPanels) {
    ASSERT_TRUE(BootToChapter());
    auto* script = engine->FindObjectOfType<SceneLoadingScript>();
    script->GameFail();
    EXPECT_TRUE(Open(UIName::GameFailPanel));
    EXPECT_FALSE(Open(UIName::GameWinsPanle));
    // This is the script's hook, not the LoadingScene class, and what it opens is the win panel.
    script->LoadingScene();
    EXPECT_TRUE(Open(UIName::GameWinsPanle));
}

TEST_F(SceneSequenceTest, ProgressionStartIdsFollowTheSideTrips) {
    ASSERT_TRUE(BootToChapter());
    Game().level = 12;
    Manager().LoadingReloadScene();
    ASSERT_TRUE(ThroughLoadingTo("Chapter1"));

    Game().isDogAdoptScene = true;
    Manager().SetSceneName("DogAdopt");
    Manager().LoadingNextScene();
    ASSERT_TRUE(ArriveAt("DogAdopt"));

    // Cleared before the episode starts, so that isEpisode is the only side-trip flag set when
    // this start is reported.
    Game().isDogAdoptScene = false;
    Manager().isEpisode = true;
    Manager().SetSceneName("EpisodeA");
    Manager().LoadingNextScene();
    ASSERT_TRUE(ArriveAt("EpisodeA"));
    // A chapter reports its level padded to four digits, so 12 gives 0012. The dog trip reports a
    // fixed name, DogAdoptButton, and an episode reports its scene name.
    EXPECT_EQ(StartIds(), (std::vector<std::string>{"0001", "0012", "DogAdoptButton", "EpisodeA"}));
}

class HiddenHeadUpTest : public ShellWorldTest {
protected:
    // Static because it runs to supply the base constructor's argument, before this object's own
    // part exists.
    static shell_testing::WorldOptions Options() {
        shell_testing::WorldOptions options;
        options.showUI = false;
        return options;
    }
    HiddenHeadUpTest() : ShellWorldTest(Options()) {}
};

TEST_F(HiddenHeadUpTest, AChapterMayShowNoHeadUpPanelsButStillReportsItsStart) {
    ASSERT_TRUE(BootToChapter());
    EXPECT_TRUE(OpenPanels().empty());
    // Exactly one start is expected, so hiding the panels neither drops the report nor repeats it.
    EXPECT_EQ(engine::Sdks::Calls().Count("analytics.progression"), 1u);
}

}  // namespace
