/*
 * Checks dress-up content in two steps: parsing scene moments from JSON against a catalogue, and
 * matching the interview and meeting games to the catalogue entries they show. Parsing gives
 * either moments that are looked up by scene name or a false result with an error in the log. The
 * game checks take a catalogue and a scene name and answer with a bool.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/DressUpMoments.h"
#include "content/scenes/DressUpGames.h"
#include "engine/core/Debug.h"
#include "wardrobe/WardrobeWorld.h"

namespace {

TEST(DressUpContentTest, MomentsReadTheirStepsAndIndices) {
    const auto catalogue = wardrobe_test::Catalogue();
    const auto moments = DressUpMoments::Parse(
        R"({"moments": {"Chapter3": {"ccTypeArray": ["Haircut", "Makeup"],
            "OutfitIndexArray": [1, 11], "MakeupIndexArray": [3]}}})",
        "dressups.json", *catalogue);
    ASSERT_TRUE(moments);
    const ChangeClothesData* moment = moments->Find("Chapter3");
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->ccTypeArray, (std::vector<ChangeClothesType>{ChangeClothesType::Haircut,
                                                                   ChangeClothesType::Makeup}));
    // With 12 outfits in the catalogue, 11 is the highest index that parses; the next test shows
    // 12 refused.
    EXPECT_EQ(moment->OutfitIndexArray, (std::vector<int>{1, 11}));
    // The steps include Haircut but the JSON has no haircut list: a step without indices still
    // parses, and its list stays empty.
    EXPECT_TRUE(moment->HaircutIndexArray.empty());
    EXPECT_EQ(moments->Find("Chapter4"), nullptr);
}

// An index outside its catalogue list is a content error naming the scene and the list.
TEST(DressUpContentTest, FaultsNameTheSceneAndTheList) {
    const auto catalogue = wardrobe_test::Catalogue();
    struct Case {
        const char* json;
        const char* message;
    };
    // In the first case index 0 is valid, so the fault is placed at [1], the position in the array
    // and not the index value.
    const Case cases[] = {
        {R"({"moments": {"Chapter3": {"OutfitIndexArray": [0, 12]}}})",
         "moments.Chapter3.OutfitIndexArray[1]: index 12 is outside the catalogue's 12 outfits"},
        {R"({"moments": {"Chapter5": {"NecklaceIndexArray": [-1]}}})",
         "moments.Chapter5.NecklaceIndexArray[0]: index -1 is outside"},
        {R"({"moments": {"Chapter3": {"ccTypeArray": ["Shoes"]}}})",
         "moments.Chapter3.ccTypeArray[0]: a step is Outfit"},
        {R"({"moments": {"Chapter3": {"OutfitIndex": [1]}}})",
         "moments.Chapter3: unknown key 'OutfitIndex'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new capture for each case keeps an error logged by an earlier one from satisfying this
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(DressUpMoments::Parse(c.json, "content/data/dressups.json", *catalogue));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 std::string("content/data/dressups.json: ") + c.message))
            << (log.Entries().empty() ? "" : log.Entries().back().text);
    }
}

TEST(DressUpContentTest, GamesNeedTheirCatalogueEntries) {
    const auto full = wardrobe_test::Catalogue();
    EXPECT_TRUE(DressUpGames::InterviewFits(*full, "Chapter7"));
    EXPECT_TRUE(DressUpGames::MeetingFits(*full, "Chapter9"));
    PlayerReloadingData shortened = *full;
    // Ten outfits leave indices 0 to 9 and three makeups leave 0 to 2, so outfit 10 and makeup 3
    // are just out of range. Both errors must come from the single MeetingFits call below, which
    // therefore cannot stop at the first missing entry.
    shortened.outfitDatas.resize(10);
    shortened.makeupDatas.resize(3);
    engine::LogCapture log;
    EXPECT_FALSE(DressUpGames::MeetingFits(shortened, "Chapter9"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "the dress-up of Chapter9 shows outfit 10, beyond the catalogue's 10"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "shows makeup 3"));
    shortened.outfitDatas.resize(3);
    EXPECT_FALSE(DressUpGames::InterviewFits(shortened, "Chapter7"));
}

}  // namespace
