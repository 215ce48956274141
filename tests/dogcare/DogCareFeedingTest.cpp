#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DogCareWorld.h"
#include "dogcare/DogInteractItem.h"
#include "dogcare/DogInteractPanel.h"

namespace {

using Labels = std::vector<std::string>;

class DogCareFeedingTest : public dogcare_testing::DogCareWorld {
protected:
    void VisitWith(int gems) {
        Visit([gems](GameData& game) {
            game.isDogAdoptGuide = true;
            game.gemCount = gems;
        });
        engine::Sdks::LocalAds().settings.manualClose = true;
    }
    // Presses the entry; a rewarded advertisement that shows is watched (or closed) at once.
    void PressPaying(const std::string& label, bool watch = true) {
        ASSERT_TRUE(engine::ScreenReader::Press(label).pressed) << label;
        runner->RunUntilInputLanded();
        auto& ads = engine::Sdks::LocalAds();
        if (ads.IsShowingFullScreenAd()) watch ? ads.Finish() : ads.Close();
        Settle();
    }
    int AdsShown() {
        return static_cast<int>(engine::Sdks::Calls().Calls("ads.rewarded.show").size());
    }
    std::vector<std::string> Unlocked() {
        std::vector<std::string> keys;
        for (const DogInteractData& entry : Game().dogInteractDatas) keys.push_back(entry.itemName);
        return keys;
    }
};

// Interactions by unlock kind, each played twice: free ones cost nothing, an advertisement or
// gems unlock the others for good on the first play (which adds the key once), and a short
// balance opens the shop and plays nothing.
TEST_F(DogCareFeedingTest, InteractionsUnlockForGoodByKind) {
    struct Case {
        const char* entry;
        int gems;
        int gemsAfter;
        int ads;
        Labels unlocked;
        bool plays;
    };
    const Case cases[] = {
        {"Play fetch", 0, 0, 0, {"Fetch"}, true},
        {"Tug of war", 0, 0, 1, {"TugOfWar"}, true},
        {"Dance together", 15, 0, 0, {"Dance"}, true},
        {"Dance together", 14, 14, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " with " + std::to_string(c.gems) + " gems");
        VisitWith(c.gems);
        for (int round = 0; round < 2; ++round) {
            Press("Play");
            PressPaying(c.entry);
            if (Shows("Gem shop")) {
                Press("Overlay/IAPShopPanel/CloseButton");
                Press("Close");
            }
        }
        EXPECT_EQ(Game().gemCount, c.gemsAfter);
        EXPECT_EQ(AdsShown(), c.ads);
        EXPECT_EQ(Unlocked(), c.unlocked);
        EXPECT_EQ(Shows("Play 100%"), c.plays);
        int played = 0;
        for (const std::string& id : DesignEvents())
            played += id.rfind("DogInteractPanel_", 0) == 0;
        EXPECT_EQ(played, c.plays ? 2 : 0);
        Main().LoadScene();
        Settle();
        Game().dogInteractDatas.clear();
    }
}

// An unlock survives the visit, the badges redraw when the panel opens, and a saved key the
// scene does not know unlocks nothing.
TEST_F(DogCareFeedingTest, UnlocksLastAcrossVisitsAndUnknownKeysAreIgnored) {
    Visit([](GameData& game) {
        game.isDogAdoptGuide = true;
        game.SetDogInteractData("Frisbee", true);
        game.SetDogInteractData("TugOfWar", true);
    });
    Press("Play");
    const auto* panel = Main().dogMenuPanel->dogInteractPanel.Get();
    std::vector<std::string> locks;
    for (const auto* item : panel->gameObject().GetComponentsInChildren<DogInteractItem>()) {
        locks.push_back(item->isUnlock ? "open" : "locked");
    }
    EXPECT_EQ(locks, (Labels{"open", "open", "locked"}));
    EXPECT_FALSE(Shows("Watch an ad"));
    EXPECT_TRUE(Shows("15"));
}

// Foods have no lock: the advertisement food needs an advertisement and the gem food its price at
// every feeding; a closed advertisement feeds nothing. Only the chosen food shows.
TEST_F(DogCareFeedingTest, FoodsArePaidAtEveryFeeding) {
    VisitWith(10);
    for (int round = 0; round < 2; ++round) {
        Press("Feed");
        PressPaying("Salmon");
    }
    EXPECT_EQ(Game().gemCount, 0);
    Press("Feed");
    PressPaying("Salmon");
    EXPECT_TRUE(Shows("Gem shop"));
    Press("Overlay/IAPShopPanel/CloseButton");
    PressPaying("Steak", false);
    PressPaying("Steak");
    Press("Feed");
    PressPaying("Steak");
    EXPECT_EQ(AdsShown(), 3);
    Labels foods;
    for (const auto& food : Main().dogMenuPanel->dogFeedPanel->dogFeeds) {
        if (food.dogFeedObject->activeSelf())
            foods.push_back(food.dogFeedObject->GetComponent<engine::Image>()->sprite->name);
    }
    EXPECT_EQ(foods, (Labels{"Steak"}));
    Labels fed;
    for (const std::string& id : DesignEvents()) {
        if (id.rfind("DogFeedPanel_", 0) == 0) fed.push_back(id);
    }
    EXPECT_EQ(fed,
              (Labels{"DogFeedPanel_2", "DogFeedPanel_2", "DogFeedPanel_1", "DogFeedPanel_1"}));
}

}  // namespace
