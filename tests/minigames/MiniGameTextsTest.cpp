/*
 * Builds each listed mini-game scene and goes through the text objects in it, requiring every
 * non-empty one to carry a label whose term has an entry in three languages of the localization
 * file. The build function and the optional scene hook arrive as the test parameter and go to the
 * fixture's constructor, so the scene stands before the test body starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "content/ContentPack.h"
#include "content/scenes/games/ArrangeFolderScene.h"
#include "content/scenes/games/ArrangeHouseScene.h"
#include "content/scenes/games/CharityAuctionScene.h"
#include "content/scenes/games/DoMakeupScene.h"
#include "content/scenes/games/InjuredCharacterScene.h"
#include "content/scenes/games/InspectionChartScene.h"
#include "engine/localization/LocalizedLabel.h"
#include "engine/ui/Text.h"
#include "minigames/GameSceneFixture.h"

namespace {

struct Game {
    const char* name;
    bool (*build)(const MiniGameSite&);
    // Null for a game that needs nothing besides its build function; DoMakeup passes MakeHeroine.
    void (*scene)() = nullptr;
};

// gtest finds this by argument type and prints the name in a failure instead of the raw bytes of
// the struct.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

class MiniGameTextsTest : public minigame_testing::GameSceneFixture,
                          public testing::WithParamInterface<Game> {
protected:
    MiniGameTextsTest()
        : GameSceneFixture(GetParam().build, engine::Random::kDefaultSeed, GetParam().scene) {}
};

// Every text a game builds into its chapter is a term of the content's table in each language
// the sample content speaks, so no game shows English on a French or Thai phone.
TEST_P(MiniGameTextsTest, EveryTextItShowsIsATermInEnglishFrenchAndThai) {
    ASSERT_TRUE(built_);
    std::ifstream file(ContentPack::DefaultDataDir() / "localization.json");
    const nlohmann::json terms = nlohmann::json::parse(file)["terms"];
    int texts = 0;
    for (const engine::Text* text : engine_->FindObjectsOfType<engine::Text>(true)) {
        // Empty ones the game writes as it runs: the chart's money, the auction's bids.
        if (text->text.empty()) continue;
        ++texts;
        const auto* label = text->GetComponent<engine::LocalizedLabel>();
        ASSERT_NE(label, nullptr) << "\"" << text->text << "\" is no term";
        for (const char* language : {"English", "French", "Thai"}) {
            // contains has to come first: reading a missing key of a const json object with [] is
            // undefined, whereas this way an unknown term simply fails the check.
            EXPECT_TRUE(terms.contains(label->term) && terms[label->term].contains(language))
                << label->term << " in " << language;
        }
    }
    // Without this, a scene that built no text would pass without a single check.
    EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SampleContent, MiniGameTextsTest,
    testing::Values(Game{"ArrangeFolder", BuildArrangeFolderScene},
                    Game{"ArrangeHouse", BuildArrangeHouseScene},
                    Game{"InspectionChart", BuildInspectionChartScene},
                    Game{"InjuredCharacter", BuildInjuredCharacterScene},
                    Game{"CharityAuction", BuildCharityAuctionScene},
                    Game{"DoMakeup", BuildDoMakeupScene, minigame_testing::MakeHeroine}),
    [](const testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

}  // namespace
