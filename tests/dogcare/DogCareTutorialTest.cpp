#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DogCareWorld.h"
#include "engine/time/WallClock.h"

namespace {

using Labels = std::vector<std::string>;

class DogCareTutorialTest : public dogcare_testing::DogCareWorld {};

// The first visit: the basin and the kennel chosen under their cameras, then the six tutorial
// steps, each with the hand's target the only button a touch reaches; the collection pays three
// gems, and leaving finishes the tutorial and saves it all.
TEST_F(DogCareTutorialTest, FirstVisitChoosesAndEveryStepLiftsOnlyItsTarget) {
    Visit({}, true);
    EXPECT_TRUE(Shows("View: BasinCamera"));
    EXPECT_EQ(Pressable(), (Labels{"Plain bowl", "Bone bowl", "Golden bowl", "Confirm"}));
    Press("Confirm");
    EXPECT_TRUE(Shows("View: HouseCamera"));
    EXPECT_EQ(Pressable(), (Labels{"Cardboard box", "Wooden kennel", "Castle kennel", "Confirm"}));
    Press("Confirm");
    EXPECT_TRUE(Shows("View: CareCamera"));
    EXPECT_TRUE(Game().isSelectDogItem);
    // No reward was ever collected: the bars have emptied.
    EXPECT_TRUE(Shows("Play 0%"));
    EXPECT_TRUE(Shows("Food 0%"));

    struct Step {
        const char* press;
        Labels reachable;
    };
    const Step steps[] = {
        {nullptr, {"Play"}},  {"Play", {"Play fetch"}},       {"Play fetch", {"Feed"}},
        {"Feed", {"Kibble"}}, {"Kibble", {"Collect 3 gems"}}, {"Collect 3 gems", {"Leave"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.press != nullptr ? step.press : "start");
        if (step.press != nullptr) Press(step.press);
        EXPECT_EQ(Pressable(), step.reachable);
    }
    EXPECT_EQ(Game().gemCount, 3);
    EXPECT_TRUE(Shows("Well done! Tap Leave to go back to the story"));
    EXPECT_FALSE(Game().isDogAdoptGuide);

    Press("Leave");
    EXPECT_EQ(Scene(), "Chapter1");
    Open();  // a restart reads what leaving saved
    EXPECT_TRUE(Game().isDogAdoptGuide);
    EXPECT_TRUE(Game().isSelectDogItem);
    EXPECT_EQ(Game().gemCount, 3);
    ASSERT_EQ(Game().dogInteractDatas.size(), 1u);
    EXPECT_EQ(Game().dogInteractDatas[0].itemName, "Fetch");
    EXPECT_LT(engine::WallClock::Now() - Game().DogTime(), engine::TimeSpan::FromMinutes(1));
}

// An unfinished tutorial starts again at its first step after a restart. While the timer still
// counts, the reward step never shows its hand, and the exit button, free then, finishes the
// tutorial at that step; later visits show no hand.
TEST_F(DogCareTutorialTest, UnfinishedTutorialStartsOverAndLeaveFinishesItAtAnyStep) {
    const auto counting = [](GameData& game) { game.SetDogTime(engine::WallClock::Now()); };
    Visit(counting);
    Press("Play");
    EXPECT_EQ(Pressable(), (Labels{"Play fetch"}));
    Open();
    Visit(counting);
    EXPECT_EQ(Pressable(), (Labels{"Play"}));
    Press("Play");
    Press("Play fetch");
    Press("Feed");
    Press("Kibble");
    EXPECT_EQ(Main().dogPanelGuideOrder, DogPanelGuideOrder::Reward);
    EXPECT_EQ(Pressable(), (Labels{"Play", "Feed", "Leave"}));
    Press("Leave");
    EXPECT_EQ(Scene(), "Chapter1");
    EXPECT_TRUE(Game().isDogAdoptGuide);
    Visit(counting);
    EXPECT_EQ(Pressable(), (Labels{"Play", "Feed", "Leave"}));
}

}  // namespace
