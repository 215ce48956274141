#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DogCareWorld.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using Labels = std::vector<std::string>;

class DogCareChoiceTest : public dogcare_testing::DogCareWorld {
protected:
    // The basin or kennel whose object is shown.
    std::vector<std::string> ShownItems(const std::vector<DogItemData>& items) {
        std::vector<std::string> shown;
        for (const DogItemData& item : items) {
            if (item.dogItemObject->localScale.x > 0) shown.push_back(item.dogItemSprite->name);
        }
        return shown;
    }
    bool ShopOpen() { return Shows("Gem shop"); }
    void CloseShop() { Press("Overlay/IAPShopPanel/CloseButton"); }
};

// The gem option by balance: short, the shop opens and nothing changes; exactly the price pays it
// to 0; a tap during a swap pays and unlocks but swaps nothing, and the next tap selects free.
TEST_F(DogCareChoiceTest, GemOptionPaysOnceAndItsSwapTakesItsTime) {
    struct Case {
        int gems;
        bool duringSwap;
        int gemsAfter;
        const char* shown;
    };
    const Case cases[] = {
        {19, false, 19, "Plain bowl"},
        {20, false, 0, "Golden bowl"},
        {25, true, 5, "Bone bowl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        Visit([&c](GameData& game) { game.gemCount = c.gems; }, true);
        if (c.duringSwap) {
            Main().SelectDogBasin(1);
            Press("Golden bowl");  // lands within the swap's 0.6 s
        } else {
            Press("Golden bowl");
        }
        EXPECT_EQ(Game().gemCount, c.gemsAfter);
        EXPECT_EQ(ShopOpen(), c.gems < content.basinGems);
        if (ShopOpen()) CloseShop();
        EXPECT_EQ(ShownItems(Main().dogBasinArray), (Labels{c.shown}));
        if (c.duringSwap) {
            EXPECT_FALSE(Main().dogSelectPanel->basinGemObject->activeSelf());
            Press("Golden bowl");
            EXPECT_EQ(Game().gemCount, c.gemsAfter);
            EXPECT_EQ(ShownItems(Main().dogBasinArray), (Labels{"Golden bowl"}));
        }
        Main().LoadScene();
        Settle();
    }
}

// The advertisement option unlocks only on the reward; the option already chosen does nothing;
// confirming both steps reports the chosen indices and saves the choice with the gems spent.
TEST_F(DogCareChoiceTest, AdvertisementOptionAndConfirmationSaveTheChoice) {
    Visit([](GameData& game) { game.gemCount = 40; }, true);
    Press("Plain bowl");
    EXPECT_EQ(DesignEvents(), Labels{});

    engine::Sdks::LocalAds().settings.manualClose = true;
    ASSERT_TRUE(engine::ScreenReader::Press("Bone bowl").pressed);
    runner->RunUntilInputLanded();
    engine::Sdks::LocalAds().Close();
    Settle();
    EXPECT_EQ(ShownItems(Main().dogBasinArray), (Labels{"Plain bowl"}));
    EXPECT_TRUE(Shows("watch an ad"));

    ASSERT_TRUE(engine::ScreenReader::Press("Bone bowl").pressed);
    runner->RunUntilInputLanded();
    engine::Sdks::LocalAds().Finish();
    Settle();
    EXPECT_EQ(ShownItems(Main().dogBasinArray), (Labels{"Bone bowl"}));
    Press("Confirm");
    Press("Castle kennel");
    Press("Confirm");
    EXPECT_EQ(DesignEvents(), (Labels{"Dog Basin 1", "Select DogHouse Gem", "Dog House 2"}));
    EXPECT_EQ(ShownItems(Main().dogHouseArray), (Labels{"Castle kennel"}));

    // Confirming the kennel saved; the restart does not run the choice again.
    Open();
    EXPECT_TRUE(Game().isSelectDogItem);
    EXPECT_EQ(Game().dogBasinIndex, 1);
    EXPECT_EQ(Game().dogHouseIndex, 2);
    EXPECT_EQ(Game().gemCount, 10);
    Visit([](GameData& game) { game.isSelectDogItem = true; });
    EXPECT_EQ(ShownItems(Main().dogBasinArray), (Labels{"Bone bowl"}));
    EXPECT_EQ(ShownItems(Main().dogHouseArray), (Labels{"Castle kennel"}));
    EXPECT_TRUE(Shows("Play"));
}

// Closing the game during the choice keeps nothing of it.
TEST_F(DogCareChoiceTest, ChoiceLeftUnconfirmedIsNotSaved) {
    Visit([](GameData& game) { game.gemCount = 20; }, true);
    Press("Golden bowl");
    Press("Confirm");
    Open();
    EXPECT_FALSE(Game().isSelectDogItem);
    EXPECT_EQ(Game().dogBasinIndex, 0);
    EXPECT_EQ(Game().gemCount, 20);
}

// A saved basin or kennel the scene does not have shows the first one, with a warning.
TEST_F(DogCareChoiceTest, SavedIndexOutsideTheListsShowsTheFirstEntry) {
    engine::LogCapture log;
    Visit([](GameData& game) {
        game.dogBasinIndex = 7;
        game.dogHouseIndex = -1;
    });
    EXPECT_EQ(ShownItems(Main().dogBasinArray), (Labels{"Plain bowl"}));
    EXPECT_EQ(ShownItems(Main().dogHouseArray), (Labels{"Cardboard box"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameData.dogBasinIndex 7"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameData.dogHouseIndex -1"));
}

}  // namespace
