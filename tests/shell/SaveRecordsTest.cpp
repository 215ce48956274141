/*
 * Checks the four save records, from their exact stored text to their recovery when a value cannot
 * be read. Tests put values into a store that can be made to refuse writes, call
 * DataManager::ReadData, look at the static records, and call SaveData to see what is written
 * back. A record that fails to read starts from defaults in memory, its old value is kept under a
 * second key, and the log tells what was done. Some tests work on the record types alone, without
 * the store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/time/RegionalFormat.h"
#include "shell/base/save/DataManager.h"
#include "support/FailingStore.h"
#include "support/TestEngine.h"

namespace {

struct SaveRecordsTest : ::testing::Test {
    testing_support::TestEngine engine;
    // Unlimited writes unless a test says otherwise.
    testing_support::FailingStore store;

    // PlayerPrefs gets a pointer to a member of this fixture, so TearDown has to take it out
    // before the fixture is destroyed.
    void SetUp() override { engine::PlayerPrefs::Install(&store); }
    void TearDown() override { engine::PlayerPrefs::Install(nullptr); }
};

TEST_F(SaveRecordsTest, FreshRecordsAreWrittenExactlyInTheSaveFormat) {
    DataManager::ReadData();
    int refreshes = 0;
    DataManager::DataRefresh.Add([&] {
        ++refreshes;
        EXPECT_TRUE(store.HasKey("AllSceneData")) << "raised after all four are written";
    });
    DataManager::SaveData();
    EXPECT_EQ(refreshes, 1);
    // The whole text is compared, so a renamed, moved or added member fails here, and so does a
    // changed default.
    EXPECT_EQ(
        *store.GetString("GameData"),
        R"({"level":1,"sceneIndex":0,"money":0,"crown":0,"gemCount":0,"clothTicketCount":0,)"
        R"("isVolume":true,"isNoADS":false,"isBuildHouse":false,"KRV_GEM_180":false,)"
        R"("KRV_GEM_180_Discount":false,"KRV_GEM_100_Discount":false,"isEpisodeUnlock":false,)"
        R"("bonusEpisode":[],"dogBasinIndex":0,"dogHouseIndex":0,"isDogUnlock":false,)"
        R"("isDogUnlockAni":false,"isDogAdopt":false,"isSelectDogItem":false,)"
        R"("isDogAdoptGuide":false,"isDogAdoptScene":false,"dogTime":"","dogInteractDatas":[]})");
    EXPECT_EQ(*store.GetString("PlayerData"),
              R"({"outfitIndex":0,"hairIndex":0,"hairColorIndex":0,"makeupIndex":0,)"
              R"("necklaceIndex":0,"isShowHair":false,"isShowCloth":false,)"
              R"("reloadDatas":["suit0","hair0"]})");
    EXPECT_EQ(*store.GetString("RenovationData"),
              R"({"isStart":true,"areaIndex":0,"goodsIndex":0,"areaDatas":[]})");
    EXPECT_EQ(*store.GetString("AllSceneData"), R"({"sceneDatas":[]})");
}

TEST_F(SaveRecordsTest, RecordsRoundTripWithNestedListsInOrder) {
    DataManager::ReadData();
    // This reference is last used before the second ReadData, so the test does not depend on that
    // call keeping the same object.
    GameData& game = *DataManager::_gameData;
    game.level = 12;
    game.gemCount = 7;
    game.dogTime = "12/26/2026 9:46:58 AM";
    // SetBonusEpisode adds an unlocked entry and GetBonusEpisode a locked one, so both values of
    // the flag go through the text, in an order that is not alphabetical.
    game.SetBonusEpisode("EpisodeB");
    game.GetBonusEpisode("EpisodeA");
    game.SetDogInteractData("Ball", true);
    DataManager::_playerData->SetReloadUnlock("suit3");
    RenovationAreaData area;
    area.goodsDatas.push_back({true, false, 500});
    area.goodsDatas.push_back({});
    DataManager::_renovationData->areaDatas.push_back(area);
    // The quotes need escaping in JSON, and the dash and accented letters take several bytes in
    // UTF-8; all must come back unchanged.
    DataManager::_allSceneData->Add("Chapter \"1\" — été", true);
    // Copies by value, taken before the second read: comparing the live records with themselves
    // would prove nothing.
    const GameData gameBefore = game;
    const PlayerData playerBefore = *DataManager::_playerData;
    const RenovationData renovationBefore = *DataManager::_renovationData;
    const AllSceneData scenesBefore = *DataManager::_allSceneData;
    DataManager::SaveData();

    DataManager::ReadData();
    EXPECT_EQ(*DataManager::_gameData, gameBefore);
    EXPECT_EQ(*DataManager::_playerData, playerBefore);
    EXPECT_EQ(*DataManager::_renovationData, renovationBefore);
    EXPECT_EQ(*DataManager::_allSceneData, scenesBefore);
}

TEST_F(SaveRecordsTest, UnreadableRecordStartsFreshKeepsItsTextAndOthersStillRead) {
    // Here the level is text where a number belongs, so the record is refused as a whole and
    // starts again at level 1. The PlayerData text below is merely short, so its outfit 4 is kept.
    store.SetString("GameData", R"({"level":"three"})");
    store.SetString("PlayerData", R"({"outfitIndex":4})");  // members missing: defaults
    store.SetString("RenovationData", "{not json");
    engine::LogCapture log;
    DataManager::ReadData();
    EXPECT_EQ(DataManager::_gameData->level, 1);
    EXPECT_EQ(DataManager::_playerData->outfitIndex, 4);
    EXPECT_EQ(DataManager::_playerData->reloadDatas, (std::vector<std::string>{"suit0", "hair0"}));
    EXPECT_TRUE(DataManager::_renovationData->isStart);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"GameData\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"RenovationData\""));
    EXPECT_EQ(*store.GetString("GameData.unreadable"), R"({"level":"three"})");

    DataManager::SaveData();
    EXPECT_EQ(*store.GetString("RenovationData.unreadable"), "{not json")
        << "a save keeps the backup";
    // A second, different corruption does not replace the first backup.
    store.SetString("RenovationData", "[]");
    DataManager::ReadData();
    EXPECT_EQ(*store.GetString("RenovationData.unreadable"), "{not json");
    // With the first backup key taken, the next text goes under the same key with .2 added.
    EXPECT_EQ(*store.GetString("RenovationData.unreadable.2"), "[]");
}

TEST_F(SaveRecordsTest, ListOperationsFollowTheirRules) {
    GameData game;
    // An unknown name gets a new locked entry, returned by reference into the vector. It is read
    // before the list grows again, because growth can invalidate it.
    BonusEpisodeSaveData& first = game.GetBonusEpisode("Ep1");
    EXPECT_FALSE(first.isUnlock);
    EXPECT_EQ(game.bonusEpisode.size(), 1u);
    game.GetBonusEpisode("Ep1");
    EXPECT_EQ(game.bonusEpisode.size(), 1u);
    // Ep1 is already there and only becomes unlocked; Ep2 is missing and is added unlocked.
    game.SetBonusEpisode("Ep1");
    game.SetBonusEpisode("Ep2");
    EXPECT_EQ(game.bonusEpisode, (std::vector<BonusEpisodeSaveData>{{"Ep1", true}, {"Ep2", true}}));

    // The first value given for an item stays: the second call, with true, leaves the stored false
    // alone. Looking up an unknown item gives null and, unlike GetBonusEpisode, no new entry.
    game.SetDogInteractData("Ball", false);
    game.SetDogInteractData("Ball", true);
    ASSERT_NE(game.GetDogInteractData("Ball"), nullptr);
    EXPECT_FALSE(game.GetDogInteractData("Ball")->isUnlock);
    EXPECT_EQ(game.GetDogInteractData("Bone"), nullptr);

    PlayerData player;
    // The result tells whether the name was added: hair0 is among the defaults, while hair4 is new
    // and goes to the end.
    EXPECT_FALSE(player.SetReloadUnlock("hair0"));
    EXPECT_TRUE(player.SetReloadUnlock("hair4"));
    EXPECT_EQ(player.reloadDatas.back(), "hair4");

    AllSceneData scenes;
    // A second Add of A makes no second entry, and Revise adds a name it does not find, so four
    // calls leave two entries. Find gives the position, 1 for B, or -1 when the name is absent.
    scenes.Add("A", false);
    scenes.Add("A", true);
    scenes.Revise("B", true);
    scenes.Revise("A", true);
    EXPECT_EQ(scenes.sceneDatas, (std::vector<SceneData>{{"A", true}, {"B", true}}));
    EXPECT_EQ(scenes.Find("B"), 1);
    EXPECT_EQ(scenes.Find("C"), -1);
}

TEST_F(SaveRecordsTest, DogTimeReadsRegionalTextThenIsoAndFallsBackToTheEarliestDate) {
    GameData game;
    EXPECT_EQ(game.DogTime(), engine::DateTime::MinValue());
    const auto when = *engine::DateTime::FromParts(2026, 12, 26, 21, 5, 9);
    game.SetDogTime(when);
    // Month first and a 12-hour clock: 21:05:09 is written as 9:05:09 PM.
    EXPECT_EQ(game.dogTime, "12/26/2026 9:05:09 PM");
    EXPECT_EQ(game.DogTime(), when);
    game.dogTime = "2026-12-26T21:05:09";  // written under another regional format
    EXPECT_EQ(game.DogTime(), when);
    engine::LogCapture log;
    game.dogTime = "tomorrow";
    // Text that fits neither format is reported in a warning that quotes it, and no exception
    // leaves DogTime.
    EXPECT_EQ(game.DogTime(), engine::DateTime::MinValue());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "tomorrow"));
}

TEST_F(SaveRecordsTest, TheOnlyCopyOfAnUnreadableRecordIsClaimedAndReplacedOnlyOnceKept) {
    store.SetString("GameData", "{broken");
    // Set only after the broken text is stored, since from here on the store accepts no write and
    // the backup copy must fail.
    store.writesLeft = 0;
    engine::LogCapture log;
    DataManager::ReadData();
    // The log must not claim a copy that could not be made.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "is kept under"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be kept aside yet"));
    EXPECT_FALSE(store.HasKey("GameData.unreadable"));

    // The next save point that can write keeps the copy with the records that replace it.
    store.writesLeft = INT_MAX;
    log.Clear();
    DataManager::SaveData();
    EXPECT_EQ(store.GetString("GameData.unreadable"), "{broken");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "now kept under \"GameData.unreadable\""));
    EXPECT_EQ(DataManager::_gameData->level, 1);
    // After this save the old text is under the backup key and the fresh record has replaced it
    // under its own.
    EXPECT_NE(store.GetString("GameData"), "{broken");
    log.Clear();
    // Nothing is waiting to be kept aside any more, so a further save must not report it again.
    DataManager::SaveData();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "kept"));
}

TEST_F(SaveRecordsTest, AValueOfAnotherKindIsReportedAndKeptAsideLikeUnreadableText) {
    store.SetInt("GameData", 7);
    store.SetFloat("PlayerData", 2.5f);
    engine::LogCapture log;
    DataManager::ReadData();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Saved \"GameData\" is not readable (it holds a whole number"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "(it holds a number, not a text)"));
    // Backups are stored as text whatever the kind of the value: the whole number 7 becomes "7",
    // and 2.5 is written with six decimals.
    EXPECT_EQ(store.GetString("GameData.unreadable"), "7");
    EXPECT_EQ(store.GetString("PlayerData.unreadable"), "2.500000");
    EXPECT_EQ(DataManager::_gameData->level, 1);
}

// Grants stop at the counters' limit, and a saved counter beyond what play reaches (the largest
// int, which would wrap at the next grant) is not read.
TEST_F(SaveRecordsTest, CountersSaturateAndTheReaderRefusesValuesPlayCannotReach) {
    // Starting 100 below the limit, a grant of 150 would overshoot by 50 and stops at the limit.
    // The next one would reach 2999999999, more than a 32-bit int can hold, so the limit must be
    // applied without first forming that sum in an int.
    int money = GameData::kMaxCount - 100;
    GameData::Grant(money, 150);
    EXPECT_EQ(money, GameData::kMaxCount);
    GameData::Grant(money, 2'000'000'000);
    EXPECT_EQ(money, GameData::kMaxCount);

    // Each text breaks one bound: 1000000000 is one above the limit, and the level starts at 1
    // where the other counters start at 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"money":2147483647})", "money: must be from 0 to 999999999"},
        {R"({"crown":-1})", "crown: must be from 0 to 999999999"},
        {R"({"gemCount":1000000000})", "gemCount: must be from 0 to 999999999"},
        {R"({"clothTicketCount":-5})", "clothTicketCount: must be from 0 to 999999999"},
        {R"({"level":0})", "level: must be from 1 to 999999999"},
    };
    for (const auto& [text, problem] : cases) {
        // Without this the backup from the previous case would still hold the plain key, and this
        // case's text would go under a numbered one.
        store.DeleteAll();
        store.SetString("GameData", text);
        engine::LogCapture log;
        DataManager::ReadData();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, problem)) << text;
        EXPECT_EQ(DataManager::_gameData->money, 0) << text;
        EXPECT_EQ(store.GetString("GameData.unreadable"), text);
    }
    // Both ends of the range are allowed values, so a record exactly at the limit is read as it
    // stands.
    store.SetString("GameData", R"({"money":999999999,"level":999999999})");
    DataManager::ReadData();
    EXPECT_EQ(DataManager::_gameData->money, GameData::kMaxCount);
}

}  // namespace
