/*
 * Checks the panels that close a level: which buttons they show, what these pay, and which scene
 * and level follow. A test sets the player's place, opens the win or fail panel, presses a button
 * by calling its handler, and lets MoveOn or ArriveAtNext carry the game to the next scene before
 * it looks at the result. Game state, panels and advertisement settings come from the
 * StoryWorldTest base and are shared by all steps of a test, so tests that run several cases hide
 * or close the panels and set the state again in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryWorld.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/base/save/RenovationData.h"

namespace {

using story_testing::StoryWorldTest;
using Strings = std::vector<std::string>;

// Adds short readers for the two reward buttons and a way to place the player; the world itself
// comes from the base class.
class LevelEndPanelsTest : public StoryWorldTest {
protected:
    bool PlainShown() { return wins->coutinueButton->activeSelf(); }
    bool RewardedShown() { return wins->ADButton->activeSelf(); }
    // Puts the player on a chapter of the list at that level.
    void At(int sceneIndex, int levelNumber) {
        // The two values are set independently. sceneIndex counts the chapter list from 0 and
        // level is the number the player sees: At(1, 2) is Chapter2 at level 2, and At(1, 15) is
        // the same chapter at level 15.
        Game().sceneIndex = sceneIndex;
        Game().level = levelNumber;
    }
};

// Levels 5 and 10 offer the rewarded button, 4 and 11 the plain one. The plain button joins the
// rewarded one just when advertisements are on and none is ready, so the player can always go on.
TEST_F(LevelEndPanelsTest, RewardButtonsByLevelNeverTogetherUnlessNoRewardedAdCanShow) {
    struct Case {
        const char* what;
        int level;
        bool adsOn;
        bool rewardedReady;
        bool plain, rewarded;
    };
    const std::vector<Case> cases = {
        {"level 10: the rewarded button only", 10, true, true, false, true},
        {"level 11: the plain button only", 11, true, true, true, false},
        {"level 5", 5, true, true, false, true},
        {"level 4", 4, true, true, true, false},
        {"level 10 with no rewarded advertisement: both", 10, true, false, true, true},
        {"level 11 with no rewarded advertisement", 11, true, false, true, false},
        {"advertisements off pay at once: no fallback", 10, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game().level = c.level;
        // The argument is true for the cases with advertisements on, although the name reads the
        // other way round; the last case passes false.
        ADTool::SetIsCloseAllAD(c.adsOn);
        // One advertisement is loaded from the start, so "not ready" takes two steps: stop new
        // ones from filling, then show the loaded one and let it run out. The loop never turns
        // filling back on, which is why the cases that need a ready advertisement come first in
        // the table.
        if (!c.rewardedReady) {
            ads.settings.rewarded.fill = false;
            ads.settings.rewarded.closeBeforeReward = true;
            MAXSDK::AD().ShowRewardedAd("drain", nullptr);  // uses up the loaded one
            engine.RunFor(1.5);
        }
        Win();
        EXPECT_EQ(PlainShown(), c.plain);
        EXPECT_EQ(RewardedShown(), c.rewarded);
        // Closes the panel so that the next case opens it anew and its buttons are chosen again.
        wins->Hide();
    }
}

TEST_F(LevelEndPanelsTest, TheFallbackAppearsWhenTheRewardedAdStopsBeingReadyButNotWhileOneShows) {
    Game().level = 10;
    Win();
    ASSERT_FALSE(PlainShown());
    // Set after the panel has opened with an advertisement ready: the loaded one can still be
    // shown, but it closes early and no other follows it.
    ads.settings.rewarded.fill = false;
    ads.settings.rewarded.closeBeforeReward = true;
    wins->PlusMoneyButton150X5();
    engine.Step(5);
    EXPECT_FALSE(PlainShown()) << "the advertisement on screen is not a missing one";
    engine.RunFor(1.5);
    EXPECT_TRUE(PlainShown()) << "closed early, with no other to load: the player is not stuck";
    EXPECT_EQ(Game().money, 0) << "an advertisement closed early pays nothing";
}

// The press alone changes nothing. When the reward arrives, 5 × 150 = 750 coins and one crown are
// paid and the level is reported complete, as "0015", the level padded to four digits. Moving on
// then records no "Next Scene" advertisement event.
TEST_F(LevelEndPanelsTest, FiveFoldRewardIsPaidOnlyByTheRewardCallbackAndShowsNoInterstitial) {
    At(1, 15);
    Win();
    wins->PlusMoneyButton150X5();
    engine.Step();
    EXPECT_EQ(Game().money, 0);
    EXPECT_EQ(Game().crown, 0);
    EXPECT_TRUE(Progressions().empty());
    // Stops on the crown, so the checks that follow see the state as it is once the reward has
    // been paid.
    engine.RunUntil([&] { return Game().crown == 1; }, 300);
    EXPECT_EQ(Game().money, 5 * 150);
    EXPECT_EQ(Game().crown, 1);
    EXPECT_EQ(Progressions(), (Strings{"complete 0015"}));
    MoveOn();
    EXPECT_EQ(SceneName(), "Chapter3");
    EXPECT_EQ(Game().level, 16);
    EXPECT_TRUE(AdEvents("Next Scene").empty());
}

TEST_F(LevelEndPanelsTest, PlainRewardPaysOnceThenAsksForTheInterstitialAndMovesOnAfterTheWait) {
    At(0, 1);
    Win();
    // Pressed twice in a row: 150 and not 300 coins shows that the second press is ignored.
    wins->PlusMoneyButton150X1();
    wins->PlusMoneyButton150X1();
    EXPECT_EQ(Game().money, 150) << "the panel takes no input while it waits";
    // The runs of 1.4 and 0.1 seconds add up to the wait of 1.5, so the level is checked just
    // before it ends.
    engine.RunFor(1.4);
    EXPECT_EQ(Game().level, 1) << "1.5 s of game time first";
    engine.RunFor(0.1);
    MoveOn();
    EXPECT_EQ(AdEvents("Next Scene").front(), "clicked");
    EXPECT_EQ(SceneName(), "Chapter2");
    EXPECT_EQ(Game().level, 2);
    EXPECT_EQ(Game().sceneIndex, 1);
    // A missing entry becomes an empty text, so the search fails as a normal check and no empty
    // optional is read.
    EXPECT_NE(store.GetString("GameData").value_or("").find("\"money\":150"), std::string::npos)
        << "saved";
}

TEST_F(LevelEndPanelsTest, RenovationHandOffWhenUnlockedAndAffordable) {
    struct Case {
        const char* what;
        bool unlocked;
        int moneyBefore;
        std::vector<int> goodsPrices;  // one area; empty: no area yet
        int areaIndex;
        bool handOff;
    };
    // The reward of 150 is added before the comparison, and reaching the amount is enough. Without
    // an area the limit is 1000: 849 + 150 = 999 stays, 850 + 150 = 1000 goes. With goods at 300,
    // 150 + 150 = 300 goes and 0 + 150 does not. An index of 1 with one area has no next goods, so
    // even 5000 gives no offer.
    const std::vector<Case> cases = {
        {"first visit, 999 after the reward", true, 849, {}, 0, false},
        {"first visit, 1000 after the reward", true, 850, {}, 0, true},
        {"renovation still locked", false, 5000, {}, 0, false},
        {"next goods affordable", true, 150, {300}, 0, true},
        {"next goods too dear", true, 0, {300}, 0, false},
        {"area index past the last area", true, 5000, {300}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases may have moved the player to level 2, so each one starts again from the
        // first chapter.
        At(0, 1);
        Game().money = c.moneyBefore;
        Game().isBuildHouse = c.unlocked;
        RenovationData& renovation = *DataManager::_renovationData;
        renovation.areaDatas.clear();
        if (!c.goodsPrices.empty()) {
            RenovationAreaData area;
            for (int price : c.goodsPrices) area.goodsDatas.push_back({false, true, price});
            renovation.areaDatas.push_back(area);
        }
        renovation.areaIndex = c.areaIndex;
        Win();
        wins->PlusMoneyButton150X1();
        EXPECT_EQ(Open(UIName::GoRenovationPanel), c.handOff);
        EXPECT_EQ(Open(UIName::GameWinsPanle), !c.handOff);
        if (c.handOff) {
            // Two seconds is longer than the 1.5 seconds after which the plain reward moves on, so
            // a level that is still 1 shows that the offer has stopped that step.
            engine.RunFor(2);
            EXPECT_EQ(Game().level, 1) << "the offer moves on by itself";
            EXPECT_TRUE(AdEvents("Next Scene").empty());
        } else {
            MoveOn();
            EXPECT_EQ(Game().level, 2);
        }
        // The offer may still be open, and the recorded calls would otherwise carry over into the
        // next case.
        UIManager::UI->CloseAllPanel();
        engine::Sdks::Calls().Clear();
    }
}

// An episode is reported under its scene name, not a level number. The main line still stands at
// index 2, so continue goes back to Chapter3, keeps level 3 and clears the episode flag.
TEST_F(LevelEndPanelsTest, AfterAnEpisodeContinueReturnsToTheChapterWithoutAdvancing) {
    At(2, 3);
    Manager().SetSceneName("EpisodeA");
    Manager().isEpisode = true;
    Win();
    wins->PlusMoneyButton150X1();
    EXPECT_EQ(Progressions(), (Strings{"complete EpisodeA"}));
    MoveOn();
    EXPECT_EQ(SceneName(), "Chapter3");
    EXPECT_EQ(Game().level, 3);
    EXPECT_FALSE(Manager().isEpisode);
}

// Every way a side trip can start or end on these panels lands on the next unplayed chapter
// with no trip flag left behind.
TEST_F(LevelEndPanelsTest, SideTripsNeitherSkipNorReplayAChapter) {
    Game().isDogUnlock = true;
    Game().isDogUnlockAni = true;
    Game().isDogAdoptGuide = true;
    Game().isEpisodeUnlock = true;
    Game().SetBonusEpisode("EpisodeA");

    // Chapter2 done; the dog button starts the adoption trip.
    At(1, 2);
    Win();
    wins->DogButton();
    // Leaving by the dog button completes Chapter2 just as continue would: the level goes from 2
    // to 3 before the trip, so the chapter is not replayed afterwards.
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "DogAdopt");
    EXPECT_TRUE(Game().isDogAdoptScene);
    EXPECT_EQ(Game().level, 3) << "the chapter the trip left from is complete";

    // On the adoption trip's panel the player enters an episode.
    Win();
    wins->EpisodeButton();
    episodes->items[0]->SelectButton();
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "EpisodeA");
    EXPECT_TRUE(Manager().isEpisode);
    EXPECT_FALSE(Game().isDogAdoptScene) << "the episode is the trip now";
    EXPECT_EQ(Game().level, 3);

    // The episode fails: the episode itself is played again.
    UIManager::UI->OpenPanel(UIName::GameFailPanel);
    fail->ContinueButton();
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "EpisodeA");
    EXPECT_TRUE(Manager().isEpisode);

    // The dog button on the episode's panel: the dog is adopted by now, so dog care.
    Game().isDogAdopt = true;
    Win();
    wins->DogButton();
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "DogFeed");
    EXPECT_FALSE(Manager().isEpisode);
    EXPECT_FALSE(Game().isDogAdoptScene);
    // Coming back from dog care loads the chapter that was still to be played, and the level stays
    // at 3.
    Manager().LoadingReloadScene();  // leaving dog care
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "Chapter3");
    EXPECT_EQ(Game().level, 3);

    // Back on the main line, continue advances again (past the adopted dog's chapter).
    Win();
    // The list holds "DogAdopt" between Chapter3 and Chapter4. With the dog adopted it is passed
    // over, so the level goes from 3 to 5 and no "0004" is reported below.
    wins->PlusMoneyButton150X1();
    MoveOn();
    EXPECT_EQ(SceneName(), "Chapter4");
    EXPECT_EQ(Game().level, 5);
    // The whole route in order. Leaving a scene by a panel reports it complete or failed, and the
    // next one reports its start, so a skipped or repeated chapter would show up here.
    EXPECT_EQ(Progressions(),
              (Strings{"complete 0002", "start DogAdoptButton", "complete DogAdoptButton",
                       "start EpisodeA", "fail EpisodeA", "start EpisodeA", "complete EpisodeA",
                       "start 0003" /* this world's DogFeed */, "start 0003", "complete 0003",
                       "start 0005"}));
}

// Here the trip leads to the very chapter that comes next in the list, index 3. Finishing it has
// to count for both, so the game goes on to Chapter4 at level 5.
TEST_F(LevelEndPanelsTest, AnAdoptionTripOnTheAdoptionChapterItselfPassesIt) {
    Game().isDogUnlock = true;
    Game().isDogAdoptGuide = true;
    At(2, 3);  // Chapter3 done: the list's "DogAdopt" comes next
    Win();
    wins->DogButton();
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "DogAdopt");
    EXPECT_EQ(Game().sceneIndex, 3);
    Win();
    wins->PlusMoneyButton150X1();
    MoveOn();
    EXPECT_EQ(SceneName(), "Chapter4") << "the adoption chapter is not played twice";
    EXPECT_EQ(Game().level, 5);
    EXPECT_FALSE(Game().isDogAdoptScene);
}

// Failing keeps both the place in the list and the level, so the same chapter is reported as
// failed and then as started again.
TEST_F(LevelEndPanelsTest, AFailedMainLineChapterIsPlayedAgain) {
    At(1, 2);
    UIManager::UI->OpenPanel(UIName::GameFailPanel);
    EXPECT_EQ(fail->levelText->text, "Level 2\nFailed!");
    fail->ContinueButton();
    ArriveAtNext();
    EXPECT_EQ(SceneName(), "Chapter2");
    EXPECT_EQ(Game().level, 2);
    EXPECT_EQ(Progressions(), (Strings{"fail 0002", "start 0002"}));
}

// The follow links appear at level 3 and not at level 2. Each network pays 20 gems on its first
// tap and marks itself in the preferences, which is what stops a second payment.
TEST_F(LevelEndPanelsTest, FollowRewardsArePaidOnceAndSavedAtOnce) {
    Game().level = 3;
    Win();
    EXPECT_TRUE(wins->URLPanel->activeSelf());
    EXPECT_FALSE(wins->instagramIcon->activeSelf());
    wins->InstagramURLButton();
    EXPECT_EQ(Game().gemCount, 20);
    EXPECT_NE(store.GetString("GameData").value_or("").find("\"gemCount\":20"), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Instagram", 0), 1);
    EXPECT_TRUE(wins->instagramIcon->activeSelf());
    // The second tap still opens the page, so the list of opened addresses holds it twice while
    // the gems stay at 20.
    wins->InstagramURLButton();
    EXPECT_EQ(Game().gemCount, 20) << "a second tap pays nothing";
    EXPECT_EQ(
        engine::Sdks::LocalApp().OpenedUrls(),
        (Strings{"https://social.example.com/instagram", "https://social.example.com/instagram"}));

    engine::LogCapture log;
    wins->FacebookURLButton();
    // The count stays at the two earlier addresses because this link is refused with an error, yet
    // its reward is paid: 20 + 20 = 40 gems.
    EXPECT_EQ(engine::Sdks::LocalApp().OpenedUrls().size(), 2u) << "not a web or mail link";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a web or mail link"));
    EXPECT_EQ(Game().gemCount, 40) << "the tap still counts";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Facebook", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TicTok", 0), 0);

    Strings names;
    for (const auto& call : engine::Sdks::Calls().Calls("attribution.event"))
        names.push_back(call.args["name"]);
    // One event is sent per tap, including the repeated one that paid nothing.
    EXPECT_EQ(names, (Strings{"follow_ins", "follow_ins", "follow_fb"}));

    wins->Hide();
    Game().level = 2;
    Win();
    EXPECT_FALSE(wins->URLPanel->activeSelf());
}

// The level decides whether the button shows, the crowns whether it works. With 14 crowns a press
// brings up a toast instead of the episode panel.
TEST_F(LevelEndPanelsTest, EpisodeButtonUnlocksAtFifteenCrownsFromLevelFive) {
    Game().level = 5;
    Game().crown = 14;
    Win();
    EXPECT_TRUE(wins->episodeButton->gameObject().activeSelf());
    EXPECT_FALSE(Game().isEpisodeUnlock);
    wins->EpisodeButton();
    EXPECT_FALSE(Open(UIName::BonusEpisodePanel));
    // The toast takes its single image out of this list while it plays and puts it back
    // afterwards, so the size shows whether it is running.
    EXPECT_EQ(wins->failedToast.failedImageItems.size(), 0u) << "the toast copy is out";
    engine.RunFor(1.2);
    EXPECT_EQ(wins->failedToast.failedImageItems.size(), 1u)
        << "and back once played, also with time stopped";
    wins->Hide();

    Game().crown = 15;
    Win();
    // Checked before any press: opening the win panel with 15 crowns is what sets the unlock.
    EXPECT_TRUE(Game().isEpisodeUnlock);
    wins->EpisodeButton();
    EXPECT_TRUE(Open(UIName::BonusEpisodePanel));
    EXPECT_TRUE(Open(UIName::GameWinsPanle));
    wins->Hide();

    Game().level = 4;
    Win();
    // The button is hidden again at level 4, although the unlock was made above and the crowns are
    // still there.
    EXPECT_FALSE(wins->episodeButton->gameObject().activeSelf());
}

// The label is read right after the panel opens, with no frame run in between.
TEST_F(LevelEndPanelsTest, LevelLabelShowsTheLevel) {
    Game().level = 12;
    UIManager::UI->OpenPanel(UIName::LevelPanel);
    EXPECT_EQ(level->levelText->text, "LEVEL 12");
    EXPECT_TRUE(level->levelButton);
}

}  // namespace
