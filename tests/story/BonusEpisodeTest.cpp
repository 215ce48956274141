/*
 * Follows the bonus episodes from the level-complete panel through the list, the crown payment and
 * the offer to buy missing crowns, up to the episode scene and back to the chapters. OpenList
 * prepares a won level and opens the list; each test then sets the currencies and taps an item.
 * The last test needs no story world and checks how the episode list is parsed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryWorld.h"
#include "engine/core/Debug.h"
#include "story/BonusEpisodeConfig.h"

namespace {

using story_testing::StoryWorldTest;

class BonusEpisodeTest : public StoryWorldTest {
protected:
    // The level-complete panel of Chapter2 at level 6, with the episode list open.
    void OpenList() {
        // The saved position and the unlock flag are set before Win(), so the panel it opens
        // belongs to this level and the list is available.
        Game().sceneIndex = 1;
        Game().level = 6;
        Game().isEpisodeUnlock = true;
        Win();
        wins->EpisodeButton();
        ASSERT_TRUE(Open(UIName::BonusEpisodePanel));
    }
    // The index must be below the number of listed items, so call this after OpenList.
    BonusEpisodeItem& Item(std::size_t index) { return *episodes->items[index]; }
    bool OfferOpen() {
        // The panel is tested for presence first, so a missing offer reads as closed.
        return episodes->getCrownPanel && episodes->getCrownPanel->gameObject().activeSelf();
    }
};

TEST_F(BonusEpisodeTest, CrownOfferPricesRoundTheDiscountUp) {
    // The prices fit 47.5 gems a crown, rounded up once on the total: 3 crowns make 142.5 and cost
    // 143, not 3 x 48 = 144.
    const std::vector<std::pair<int, int>> prices = {
        {1, 48}, {2, 95}, {3, 143}, {5, 238}, {10, 475}};
    for (const auto& [crowns, gems] : prices) {
        EXPECT_EQ(BonusEpisodePanel::CrownOfferPrice(crowns), gems) << crowns << " crowns";
    }
}

TEST_F(BonusEpisodeTest, TheListKeepsTheConfigOrderAndAddsLockedEntriesForNewEpisodes) {
    OpenList();
    ASSERT_EQ(episodes->items.size(), 2u);
    EXPECT_EQ(Item(0).data.sceneName, "EpisodeA");
    EXPECT_EQ(Item(1).data.sceneName, "EpisodeB");
    ASSERT_EQ(Game().bonusEpisode.size(), 2u);
    EXPECT_FALSE(Game().bonusEpisode[0].isUnlock);
    EXPECT_TRUE(Item(0).crownCountGroup->activeSelf()) << "the price tag shows while locked";
}

TEST_F(BonusEpisodeTest, ExactCrownsUnlockAndStartTheEpisodeAndCompleteTheChapter) {
    OpenList();
    // Exactly the price of EpisodeA, so the payment leaves zero and no offer is needed.
    Game().crown = 20;
    Item(0).SelectButton();
    EXPECT_EQ(Game().crown, 0);
    EXPECT_TRUE(Game().GetBonusEpisode("EpisodeA").isUnlock);
    EXPECT_EQ(Game().money, 150);
    EXPECT_EQ(Game().level, 7) << "entering the episode completes the chapter";
    EXPECT_TRUE(Manager().isEpisode);
    // The unlock must already be in the stored save, not just in memory. A missing save becomes an
    // empty text, which fails the search.
    EXPECT_NE(store.GetString("GameData").value_or("").find("\"isUnlock\":true"),
              std::string::npos);
    ArriveAtNext(kMaxFrames);
    EXPECT_EQ(SceneName(), "EpisodeA");

    // The episode's own panel: continue goes back to the chapter after the one finished.
    Win();
    wins->PlusMoneyButton150X1();
    MoveOn();
    EXPECT_EQ(SceneName(), "Chapter3");
    // Entering the episode already raised the level from 6 to 7; winning the episode must not
    // raise it again.
    EXPECT_EQ(Game().level, 7);
    EXPECT_FALSE(Manager().isEpisode);
    EXPECT_EQ(Progressions().front(), "complete 0006");
}

TEST_F(BonusEpisodeTest, MissingCrownsAreBoughtWithGemsThenASecondTapUnlocks) {
    OpenList();
    // Three short of the 20 needed, so the offer is for 3 crowns at 143 gems, and 200 - 143 leaves
    // 57.
    Game().crown = 17;
    Game().gemCount = 200;
    Item(0).SelectButton();
    ASSERT_TRUE(OfferOpen());
    EXPECT_EQ(episodes->crownCountText->text, "3");
    EXPECT_EQ(episodes->discountPriceText->text, "143");
    EXPECT_EQ(Game().level, 6);
    EXPECT_EQ(Game().level, 6);

    episodes->GetCrownButton();
    EXPECT_EQ(Game().crown, 20);
    EXPECT_EQ(Game().gemCount, 57);
    EXPECT_FALSE(Game().GetBonusEpisode("EpisodeA").isUnlock) << "buying crowns unlocks nothing";
    EXPECT_FALSE(Manager().isEpisode);
    // The offer gets half a second to close before it is checked.
    engine.RunFor(0.5);
    EXPECT_FALSE(OfferOpen()) << "the offer closes once paid";

    Item(0).SelectButton();
    EXPECT_TRUE(Game().GetBonusEpisode("EpisodeA").isUnlock);
    EXPECT_EQ(Game().crown, 0);
    EXPECT_TRUE(Manager().isEpisode);
}

TEST_F(BonusEpisodeTest, TooFewGemsOpenTheShopAndPayNothing) {
    OpenList();
    Game().crown = 0;
    Game().gemCount = 100;
    Item(1).SelectButton();
    // EpisodeB costs 30 crowns and the player has none, so all 30 are offered, at 30 x 47.5 = 1425
    // gems against the 100 held.
    EXPECT_EQ(episodes->gemCount, BonusEpisodePanel::CrownOfferPrice(30));
    episodes->GetCrownButton();
    EXPECT_TRUE(Open(UIName::IAPShopPanel));
    EXPECT_EQ(Game().gemCount, 100);
    EXPECT_EQ(Game().crown, 0);
}

TEST_F(BonusEpisodeTest, AnUnlockedEpisodePlaysWithoutPaying) {
    // Unlocked in the save before the list opens, so the list has to keep the entry instead of
    // adding a locked one.
    Game().SetBonusEpisode("EpisodeB");
    OpenList();
    // Far below the price of 30, so a tap that still asked for payment could not start the
    // episode.
    Game().crown = 3;
    Item(1).SelectButton();
    EXPECT_EQ(Game().crown, 3);
    EXPECT_TRUE(Manager().isEpisode);
    EXPECT_EQ(Manager().GetSceneName(), "EpisodeB");
}

TEST_F(BonusEpisodeTest, ContinueClosesTheListAndKeepsTheLevelCompletePanel) {
    OpenList();
    episodes->ContinueButton();
    EXPECT_FALSE(Open(UIName::BonusEpisodePanel));
    EXPECT_TRUE(Open(UIName::GameWinsPanle));
    // Closing the list does not complete the chapter; entering an episode does.
    EXPECT_EQ(Game().level, 6);
}

TEST(BonusEpisodeConfigTest, MalformedListsAreRefusedNamingTheEntry) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each case breaks one rule, and the message must name the place, with entries counted from
    // zero: the repeated scene is reported at datas[1], the second of the pair.
    const std::vector<Case> cases = {
        {R"({"data": []})", "episodes.json: root: unknown key 'data'"},
        {R"({"datas": [{"crownCount": 3}]})", "datas[0].sceneName: missing"},
        {R"({"datas": [{"sceneName": "A", "crownCount": 1}, {"sceneName": "A", "crownCount": 2}]})",
         "datas[1].sceneName: repeats the scene \"A\""},
        {R"({"datas": [{"sceneName": "A", "crownCount": -1}]})",
         "datas[0].crownCount: must be from 0 to 1000000"},
        {R"({"datas": [{"sceneName": "A", "crownCount": "5"}]})",
         "datas[0].crownCount: expected a whole number"},
        {R"({"datas": [{"sceneName": "A", "crownCount": 5, "crowns": 5}]})",
         "datas[0]: unknown key 'crowns'"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message logged for an earlier one cannot satisfy
        // this check.
        engine::LogCapture log;
        EXPECT_FALSE(BonusEpisodeConfig::Parse(c.json, "episodes.json")) << c.json;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.json;
    }
    // A valid entry shows that the refusals above come from the faults in them and not from the
    // general form of the list.
    const auto good = BonusEpisodeConfig::Parse(
        R"({"datas": [{"sceneName": "A", "crownCount": 20, "episodeSprite": "a"}]})",
        "episodes.json");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->datas[0].crownCount, 20);
    EXPECT_EQ(good->datas[0].episodeSprite->name, "a");
}

}  // namespace
