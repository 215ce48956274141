/*
 * Feeds small JSON catalogues to PlayerReloadingData::Parse and checks both outcomes: a filled
 * record with defaults for absent fields, or a null result and a logged error that gives the file
 * name and the place of the fault. Catalogue builds a valid text around the entries a test wants
 * to vary.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "wardrobe/PlayerReloadingData.h"

namespace {

// Both arguments are pasted in as raw JSON. The outfits fill their whole list, so an empty string
// gives an empty list; the necklaces follow a fixed entry 0, so they must begin with a comma.
std::string Catalogue(const std::string& outfits, const std::string& necklaces = "") {
    return R"({"outfitDatas": [)" + outfits + R"(],
      "hairDatas": [{"hairSprite": "icon_hair0", "hairName": "hair0"}],
      "hairColorDatas": [{"hairColor": [0.2, 0.1, 0, 1], "hairColorSprite": "colour0",
                          "buyType": "AD"}],
      "makeupDatas": [{"makeupSprite": "makeup0", "makeupTexture": "face0", "buyType": "Gem",
                       "moneyCount": 12}],
      "necklaceDatas": [{"necklaceSprite": "necklace0", "necklaceName": "chain0"})" +
           necklaces + "]}";
}

const std::string kSuit0 = R"({"outfitSprite": "icon_suit0", "outfitName": "suit0"})";

TEST(PlayerReloadingDataTest, ReadsEveryKindWithTheRecordDefaults) {
    const auto data = PlayerReloadingData::Parse(
        Catalogue(kSuit0 + R"(, {"outfitSprite": "icon_a", "outfitName": "a", "buyType": "Gem",
                              "moneyCount": 0})"),
        "wardrobe.json");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->outfitDatas.size(), 2u);
    EXPECT_EQ(data->outfitDatas[0].buyType, ReloadBuyType::Money);
    EXPECT_EQ(data->outfitDatas[0].moneyCount, 100);
    EXPECT_EQ(data->outfitDatas[0].outfitSprite->name, "icon_suit0");
    EXPECT_EQ(data->outfitDatas[1].buyType, ReloadBuyType::Gem);
    // An explicit 0 stays 0; the default of 100 applies only when the key is absent, as in entry
    // 0.
    EXPECT_EQ(data->outfitDatas[1].moneyCount, 0);
    EXPECT_EQ(data->hairColorDatas[0].hairColor, (engine::Color{0.2f, 0.1f, 0, 1}));
    EXPECT_EQ(data->hairColorDatas[0].UnlockKey(), "colour0");
    EXPECT_EQ(data->makeupDatas[0].makeupTexture->name, "face0");
    EXPECT_EQ(data->makeupDatas[0].moneyCount, 12);
    EXPECT_EQ(data->necklaceDatas[0].UnlockKey(), "necklace0");
    EXPECT_EQ(data->necklaceDatas[0].necklaceName, "chain0");
}

// The searched text must match the colour in Catalogue character for character: otherwise find
// returns npos and replace throws std::out_of_range.
std::string BadColour() {
    std::string json = Catalogue(kSuit0);
    const std::string colour = "[0.2, 0.1, 0, 1]";
    return json.replace(json.find(colour), colour.size(), "[1, 2]");
}

TEST(PlayerReloadingDataTest, FaultsAreNamedByTheirPlace) {
    struct Case {
        const char* name;
        std::string json;
        const char* message;
    };
    // Each message is only the start of the expected text. The key clash works because an outfit
    // is unlocked by its name and a necklace by its sprite, so suit0 meets suit0 across two lists.
    const Case cases[] = {
        {"not JSON", "{", "not valid JSON"},
        {"empty list", Catalogue(""), "outfitDatas: the list needs entry 0"},
        {"unknown buy type",
         Catalogue(R"({"outfitSprite": "i", "outfitName": "a", "buyType": "Crown"})"),
         "outfitDatas[0].buyType: the buy type is"},
        {"negative price",
         Catalogue(R"({"outfitSprite": "i", "outfitName": "a", "moneyCount": -5})"),
         "outfitDatas[0].moneyCount: a price is 0 or more"},
        {"misspelt key", Catalogue(R"({"outfitSprite": "i", "outfitNmae": "a"})"),
         "outfitDatas[0]: unknown key 'outfitNmae'"},
        {"key across kinds",
         Catalogue(kSuit0, R"(, {"necklaceSprite": "suit0", "necklaceName": "x"})"),
         "necklaceDatas[1]: unlock key \"suit0\" is already taken by outfitDatas[0]"},
        {"bad colour", BadColour(), "hairColorDatas[0].hairColor: a colour is four numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row keeps an earlier row's error from satisfying this one.
        engine::LogCapture log;
        EXPECT_FALSE(PlayerReloadingData::Parse(c.json, "content/data/wardrobe.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 std::string("content/data/wardrobe.json: ") + c.message))
            << (log.Entries().empty() ? "" : log.Entries().back().text);
    }
}

}  // namespace
