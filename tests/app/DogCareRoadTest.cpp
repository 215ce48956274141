#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ScriptedRun.h"

namespace {

using app_testing::Json;
using app_testing::Script;
using app_testing::Traced;

constexpr const char* kDogButton = "Overlay/GameWinsPanle/DogButton";

class DogCareRoadTest : public app_testing::ScriptedRunTest {};

// Every label of the dog-care scene's own interface ("Care/..." groups).
using Labels = std::vector<std::string>;

Labels Care(const Json& screen) {
    return app_testing::Labels(screen, "Care");
}

bool Has(const std::vector<std::string>& labels, const std::string& label) {
    for (const std::string& shown : labels) {
        if (shown == label) return true;
    }
    return false;
}

// The whole dog road through the executable: the puppy adopted, basin and kennel chosen for
// advertisements, the tutorial followed to the three gems and out; after a restart the next
// chapter's dog button leads back, the timer is waited out and its reward collected again.
TEST_F(DogCareRoadTest, AdoptChooseFollowTheTutorialThenComeBackAfterARestart) {
    Script first;
    first.Tap("Open debug");
    first.Tap("05:DogAdopt");
    first.Continue(2);
    first.Tap("1. Keep the puppy.");
    first.Continue(1);
    first.Screen("adopted");
    first.Tap(kDogButton);
    first.Screen("choice");
    first.Tap("Bone bowl");
    first.Tap("Confirm");
    first.Tap("Wooden kennel");
    first.Tap("Confirm");
    first.Screen("menu");
    for (const char* step : {"Play", "Play fetch", "Feed", "Kibble"}) first.Tap(step);
    first.Screen("ready");
    first.Tap("Collect 3 gems");
    first.Screen("collected");
    first.Tap("Leave");
    first.Screen("left");
    first.Mark("records");
    first.Add({{"records", true}});

    std::vector<Json> answers = Play(first);
    ASSERT_EQ(answers.size(), first.Size());
    const Json& adopted = answers[first.Line("adopted")]["screen"];
    EXPECT_EQ(adopted["scene"], "DogAdopt");
    for (const Json& group : adopted["groups"]) {
        for (const Json& item : group["items"]) {
            // Only the dog button takes a touch while the tutorial's hand points at it.
            if (item.contains("button")) {
                EXPECT_EQ(item["path"], kDogButton);
            }
        }
    }
    const Json& choice = answers[first.Line("choice")]["screen"];
    EXPECT_EQ(choice["scene"], "DogFeed");
    EXPECT_EQ(Care(choice), (Labels{"View: BasinCamera", "Choose one: the choice is for good",
                                    "A basin for your dog", "Plain bowl", "Bone bowl | watch an ad",
                                    "Golden bowl | 20 | gems", "Confirm"}));
    const std::vector<std::string> menu = Care(answers[first.Line("menu")]["screen"]);
    EXPECT_TRUE(Has(menu, "View: CareCamera"));
    EXPECT_TRUE(Has(menu, "Play 0%"));
    EXPECT_TRUE(Has(menu, "Your dog misses you: play with it and feed it"));
    const std::vector<std::string> ready = Care(answers[first.Line("ready")]["screen"]);
    EXPECT_TRUE(Has(ready, "Play 100%"));
    EXPECT_TRUE(Has(ready, "Food 100%"));
    const Json& collected = answers[first.Line("collected")]["screen"];
    EXPECT_EQ(collected["counters"]["gems"], 3);
    EXPECT_TRUE(Has(Care(collected), "0:29:57"));
    EXPECT_TRUE(Has(Care(collected), "Well done! Tap Leave to go back to the story"));
    EXPECT_EQ(answers[first.Line("left")]["screen"]["scene"], "Chapter5");
    const Json& saved = answers[first.Line("records")]["records"]["saved"]["GameData"];
    EXPECT_EQ(saved["dogBasinIndex"], 1);
    EXPECT_EQ(saved["dogHouseIndex"], 1);
    EXPECT_EQ(saved["isSelectDogItem"], true);
    EXPECT_EQ(saved["isDogAdoptGuide"], true);
    EXPECT_EQ(saved["gemCount"], 3);
    EXPECT_EQ(saved["dogInteractDatas"], Json::parse(R"([{"itemName":"Fetch","isUnlock":true}])"));

    // A new run: its wall clock starts at the same moment again, before the saved collection,
    // so the timer shows more than half an hour until it is waited out.
    Script second;
    second.Continue(3);
    second.Tap("1. Let her have it.");
    second.Continue(2);
    second.Tap(kDogButton);
    second.Screen("back");
    second.Add({{"wait", 1900}});
    second.Screen("run out");
    for (const char* step : {"Play", "Play fetch", "Feed", "Kibble", "Collect 3 gems"}) {
        second.Tap(step);
    }
    second.Screen("paid again");
    answers = Play(second);
    ASSERT_EQ(answers.size(), second.Size());
    const Json& back = answers[second.Line("back")]["screen"];
    EXPECT_EQ(back["scene"], "DogFeed");
    const std::vector<std::string> shown = Care(back);
    EXPECT_TRUE(Has(shown, "Play 100%"));
    EXPECT_EQ(app_testing::Labels(back, "Care/AdBadge"), (Labels{"Ads", "3"}));
    bool overHalfAnHour = false;
    for (const std::string& label : shown) overHalfAnHour |= label.rfind("0:3", 0) == 0;
    EXPECT_TRUE(overHalfAnHour);
    const Json& runOut = answers[second.Line("run out")]["screen"];
    EXPECT_TRUE(Has(Care(runOut), "Play 0%"));
    // Three interstitial requests in the half hour, and the badge has slid away.
    EXPECT_EQ(app_testing::Labels(runOut, "Care/AdBadge"), Labels{});
    EXPECT_EQ(answers[second.Line("paid again")]["screen"]["counters"]["gems"], 6);
    int countdownAds = 0;
    for (const Json& call : Traced(work, "analytics.ad")) {
        countdownAds += call["placement"] == "DogCountDown" && call["action"] == "clicked";
    }
    EXPECT_EQ(countdownAds, 3);
}

}  // namespace
