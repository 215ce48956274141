/*
 * Drives the boot bar through a whole start-up and checks its pace, what holds it back and what a
 * full bar sets off. The options passed up the constructors shape the world: by default the added
 * service reports at once, while SilentServiceTest adds one that never does. Each test calls
 * Boot() first, because the bar is built by the boot scene.
 */
#include <gtest/gtest.h>

#include "economy/MAXSDK.h"
#include "shell/GameManager.h"
#include "shell/ShellWorld.h"
#include "shell/network/NetworkDetectionPanel.h"
#include "shell/scenes/GameSceneManager.h"

namespace {

using shell_testing::ShellWorldTest;
using shell_testing::WorldOptions;

class StartLoadingPanelTest : public ShellWorldTest {
protected:
    explicit StartLoadingPanelTest(const WorldOptions& options = {}) : ShellWorldTest(options) {}
    float Value() { return Bar()->loadingSlider->value; }
    // The bar is gone once the chapter is in, so a missing bar counts as full and is checked
    // before isPlay is read.
    bool Full() { return Bar() == nullptr || !Bar()->isPlay; }
};

TEST_F(StartLoadingPanelTest, FillsToJustAbove04ThenWaitsForTheAdSdkRequest) {
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(Bar()->isPlay);
    engine.RunFor(1.0);
    EXPECT_NEAR(Value(), 0.3f, 0.01f);
    // The bar gains about 0.3 a second, so 1.35 s in total bring it to roughly 0.405, between the
    // two bounds below.
    engine.RunFor(0.35);
    const float held = Value();
    EXPECT_GT(held, 0.4f);
    EXPECT_LT(held, 0.41f);
    engine.RunFor(0.1);
    EXPECT_FALSE(GameManager::I->isEmpower);
    EXPECT_EQ(Value(), held) << "nothing moves above 0.4 before the advertisement SDK is asked";
}

TEST_F(StartLoadingPanelTest,
       WithEveryServiceReadyItIsFullAboutTwoSecondsLaterAndStartsTheChapter) {
    ASSERT_TRUE(Boot());
    engine.RunFor(3.3);
    EXPECT_FALSE(Full());
    ASSERT_TRUE(engine.RunUntil([&] { return Full(); }, 60));
    EXPECT_EQ(Bar()->loadingSlider->value, 1);
    EXPECT_TRUE(Bar()->isLoading);
    EXPECT_TRUE(GameSceneManager::I->GetLoadingStart()) << "the load is running in the same frame";
    EXPECT_TRUE(NetworkDetectionPanel::isPlay);
    EXPECT_FALSE(MAXSDK::AD().isWaitBanner) << "the banner is up and watched";

    // The bar stays on screen until the chapter is fully in.
    ASSERT_TRUE(engine.RunUntil([&] { return SceneName() == "Chapter1"; }, 60));
    EXPECT_NE(Bar(), nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return Bar() == nullptr; }, 60));
    EXPECT_FALSE(GameSceneManager::I->GetLoadingStart());
}

class SilentServiceTest : public StartLoadingPanelTest {
protected:
    // Static because it supplies an argument to the base constructor, before this object is built.
    static WorldOptions Options() {
        WorldOptions options;
        options.services = {true, false};
        return options;
    }
    SilentServiceTest() : StartLoadingPanelTest(Options()) {}
};

TEST_F(SilentServiceTest, FillsSlowlyForAMinuteThenForcesCompletionAndLoads) {
    ASSERT_TRUE(Boot());
    engine.RunFor(30);
    EXPECT_FALSE(GameManager::I->isInitFulfil);
    // About 1.5 s go on the quick stretch and the hold; the other 28.5 s add 0.01 each, giving
    // 0.405 + 0.285 = 0.69.
    EXPECT_NEAR(Value(), 0.405f + 0.01f * 28.5f, 0.01f);
    EXPECT_FALSE(NetworkDetectionPanel::isPlay);
    engine.RunFor(29);
    EXPECT_FALSE(Full());
    // After 59 s the bar is near 0.98, so the last 0.02 needs about two of the five seconds
    // allowed here.
    ASSERT_TRUE(engine.RunUntil([&] { return Full(); }, 60 * 5));
    EXPECT_TRUE(GameManager::I->isInitFulfil) << "forced by the full bar";
    EXPECT_EQ(GameManager::I->SDKInitFulfilCount, 2) << "the panel manager and one service";
    ASSERT_TRUE(ArriveAt("Chapter1"));
}

}  // namespace
