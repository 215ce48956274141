#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ScriptedRun.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

using app_testing::Json;
using app_testing::Script;
using app_testing::Traced;
using Labels = std::vector<std::string>;

class RenovationRoadTest : public app_testing::ScriptedRunTest {
protected:
    RenovationRoadTest() {
        auto store = engine::SqlitePreferenceStore::Open(save / "prefs.db");
        // The store-review prompt of level 4 was answered in an earlier session; one cloth
        // ticket is held.
        store->SetInt("AppStoreReview", 1);
        store->SetString("GameData", R"({"clothTicketCount":1})");
    }
};

Labels Part(const Json& screen, const std::string& group) {
    return app_testing::Labels(screen, group);
}

// With the money for a first visit, through chapter 4 to the renovation offer; by paths, as
// the developer panel's captions are in the phone's language.
void ToTheOffer(Script& script) {
    script.Tap(app_testing::kOpenDebug);
    script.Tap("Overlay/DebugPanel/Body/MoneyButton");
    script.Tap("Overlay/DebugPanel/Body/MoneyButton");
    script.Tap("04:Chapter4");
    script.Continue(3);
    script.Tap("1. Promise to pay on Friday.");
    script.Continue(2);
    script.Tap("Overlay/GameWinsPanle/ContinueButton");
}

// Chapter 4's conversation switches renovation on; with the money for a first visit the offer
// replaces the way on; the four goods are bought with a ticket, an advertisement, a free design
// and both designs locked; back in the story the next chapter plays.
TEST_F(RenovationRoadTest, SwitchedOnOfferedBoughtToTheEndAndBackToTheNextChapter) {
    Script script;
    ToTheOffer(script);
    script.Screen("offer");
    script.Tap("Overlay/GoRenovationPanel/ContinueButton");
    script.Screen("house");
    // The sofa: design B behind the ticket.
    script.Tap("Renovate");
    script.Screen("sofa");
    script.Tap("Renovation/SelectPanel/BButton");
    script.Tap("Buy");
    // The lamp: design A behind an advertisement (no ticket left).
    script.Tap("Renovate");
    script.Screen("lamp");
    script.Tap("Renovation/SelectPanel/AButton");
    script.Tap("Buy");
    script.Screen("kitchen");
    // The table: B, free. The stove: both locked, bought as previewed.
    script.Tap("Renovate");
    script.Tap("Renovation/SelectPanel/BButton");
    script.Tap("Buy");
    script.Tap("Renovate");
    script.Tap("Buy");
    script.Screen("complete");
    script.Tap("Back to the story");
    script.Screen("story");
    script.Mark("records");
    script.Add({{"records", true}});

    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());
    const Json& offer = answers[script.Line("offer")]["screen"];
    EXPECT_EQ(Part(offer, "GoRenovationPanel"),
              (Labels{"Renovation", "Make the flat your own.", "Renovate now", "Not now"}));
    const Json& house = answers[script.Line("house")]["screen"];
    EXPECT_EQ(house["scene"], "Renovation Scene");
    EXPECT_EQ(Part(house, "Renovation"),
              (Labels{"View: LivingRoomCamera", "Back to the story", "Next piece", "300",
                      "You can afford it", "Renovate"}));
    EXPECT_EQ(Part(answers[script.Line("sofa")]["screen"], "Renovation/SelectPanel"),
              (Labels{"Choose a design", "Velvet sofa", "Leather sofa | 1 cloth ticket", "Buy"}));
    const Json& lamp = answers[script.Line("lamp")]["screen"];
    EXPECT_EQ(Part(lamp, "Renovation/SelectPanel"),
              (Labels{"Choose a design", "Brass lamp | watch an ad", "Paper lamp", "Buy"}));
    EXPECT_EQ(Part(lamp, "House/LivingRoom"),
              (Labels{"Living room", "Leather sofa", "Paper lamp"}));
    const Json& kitchen = answers[script.Line("kitchen")]["screen"];
    EXPECT_EQ(Part(kitchen, "Renovation").front(), "View: KitchenCamera");
    const Json& complete = answers[script.Line("complete")]["screen"];
    EXPECT_EQ(Part(complete, "Renovation/UpgradePanel"),
              (Labels{"Next piece", "MAX", "Not enough money", "Renovate"}));
    EXPECT_EQ(Part(complete, "House"), (Labels{"Living room", "Leather sofa", "Brass lamp",
                                               "Kitchen", "Glass table", "Induction stove"}));
    // 2000 from the developer panel and 150 for chapter 4, less 300 + 450 + 300 + 300.
    EXPECT_EQ(complete["counters"]["money"], 800);
    // The chapter after the one that opened the offer.
    EXPECT_EQ(answers[script.Line("story")]["screen"]["scene"], "DogAdopt");

    const Json& records = answers[script.Line("records")]["records"]["saved"];
    EXPECT_EQ(records["GameData"]["isBuildHouse"], true);
    EXPECT_EQ(records["GameData"]["clothTicketCount"], 0);
    EXPECT_EQ(records["GameData"]["level"], 5);
    EXPECT_EQ(records["RenovationData"]["areaIndex"], 2);
    std::vector<std::string> bought;
    for (const Json& event : Traced(work, "analytics.design")) {
        if (event["id"] != "RenovationGet") continue;
        bought.push_back(event["fields"][0]["name"].get<std::string>() + "=" +
                         event["fields"][0]["value"].get<std::string>());
    }
    EXPECT_EQ(bought, (Labels{"Renovation0000=B", "Renovation0001=A", "Renovation1000=B",
                              "Renovation1001=B"}));
}

// On a French phone the renovation offer asks in French: the panel's captions are terms.
TEST_F(RenovationRoadTest, TheOfferAsksInFrenchOnAFrenchPhone) {
    Script script;
    script.Add({{"language", "French"}});
    ToTheOffer(script);
    script.Screen("offer");
    const std::vector<Json> answers = Play(script);
    ASSERT_EQ(answers.size(), script.Size());
    EXPECT_EQ(Part(answers[script.Line("offer")]["screen"], "GoRenovationPanel"),
              (Labels{"Rénovation", "Faites de l'appartement le vôtre.", "Rénover maintenant",
                      "Pas maintenant"}));
}

}  // namespace
