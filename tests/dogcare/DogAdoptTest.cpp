#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DogCareWorld.h"

namespace {

using Labels = std::vector<std::string>;

constexpr const char* kContinue = "Dialogue UI/Panels/Subtitle Panel/Continue Button";
constexpr const char* kDogButton = "Overlay/GameWinsPanle/DogButton";

class DogAdoptTest : public dogcare_testing::DogCareWorld {
protected:
    void Decide(const char* choice) {
        Press(kContinue);
        Press(kContinue);
        Press(choice);
        Press(kContinue);
    }
};

// The adoption chapter left with the puppy at the shelter unlocks the dog button, which leads
// back to the adoption scene; adopting there makes the button lead to the dog-care scene, with
// the tutorial's hand on it.
TEST_F(DogAdoptTest, AbandonThenAdoptThroughTheDogButton) {
    Game().sceneIndex = 4;
    Game().level = 5;
    GameManager::I->LoadingReloadScene();
    Settle();
    ASSERT_EQ(Scene(), "DogAdopt");
    Decide("2. Take it to the shelter.");
    EXPECT_TRUE(Game().isDogUnlock);
    EXPECT_FALSE(Game().isDogAdopt);
    Labels events = DesignEvents();
    EXPECT_EQ(Labels(events.begin(), events.begin() + 1), Labels{"DogAdopt_Start"});
    EXPECT_EQ(events.back(), "DogAdopt_Abandon");

    Press(kDogButton);
    ASSERT_EQ(Scene(), "DogAdopt");
    EXPECT_TRUE(Game().isDogAdoptScene);
    Decide("1. Keep the puppy.");
    EXPECT_TRUE(Game().isDogUnlock);
    EXPECT_TRUE(Game().isDogAdopt);
    EXPECT_EQ(DesignEvents().back(), "DogAdopt_Adopt");
    // The tutorial begins on the level-complete panel: the dog button is all a touch reaches.
    std::vector<std::string> reachable;
    for (const auto& item : engine::ScreenReader::Read()) {
        if (item.pressable()) reachable.push_back(item.path);
    }
    EXPECT_EQ(reachable, Labels{kDogButton});

    Press(kDogButton);
    EXPECT_EQ(Scene(), "DogFeed");
}

}  // namespace
