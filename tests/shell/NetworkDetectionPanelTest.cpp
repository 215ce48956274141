/*
 * Checks how the offline notice follows the device's reachability, the level and the running game
 * time in a booted shell world. A test boots to a chapter, switches the network through the device
 * info, lets frames run, and reads the notice's alpha and the time scale. Some tests also pause
 * through PauseGameTool, since the notice shares control of time with other callers.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"
#include "engine/platform/Device.h"
#include "shell/ShellWorld.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"
#include "shell/network/NetworkDetectionPanel.h"

namespace {

using engine::NetworkReachability;

class NetworkDetectionPanelTest : public shell_testing::ShellWorldTest {
protected:
    // Boots to the first chapter at that level; the watchdog is then armed.
    void StartAtLevel(int level) {
        // The record must be in the store before the boot reads it; members left out of the text
        // take their defaults.
        store.SetString("GameData", "{\"level\":" + std::to_string(level) + "}");
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(BootToChapter());
        ASSERT_TRUE(NetworkDetectionPanel::isPlay);
    }
    void Network(bool online) {
        engine->DeviceInfo().internetReachability =
            online ? NetworkReachability::ReachableViaCarrierDataNetwork
                   : NetworkReachability::NotReachable;
    }
    bool NoticeShown() { return Watchdog()->group->alpha == 1; }
    double TimeScale() { return engine::Time::timeScale(); }
};

TEST_F(NetworkDetectionPanelTest, StartsHiddenAndNeverTakesTouches) {
    ASSERT_TRUE(Boot());
    engine::CanvasGroup& notice = *Watchdog()->group;
    EXPECT_EQ(notice.alpha, 0);
    EXPECT_FALSE(notice.interactable);
    EXPECT_FALSE(notice.blocksRaycasts);
    EXPECT_EQ(Watchdog()->networkState, NetworkState::Connect);
}

TEST_F(NetworkDetectionPanelTest, AtLevel1ItNeverShowsTheNoticeEvenOffline) {
    StartAtLevel(1);
    Network(false);
    // Ten seconds is well past the warm-up, so it is the level that keeps the notice away.
    engine.RunFor(10);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(NetworkDetectionPanelTest, AfterThreeSecondsOfWarmUpOfflineStopsTimeAndOnlineResumesIt) {
    StartAtLevel(3);
    Network(false);
    engine.RunFor(2.5);
    EXPECT_FALSE(NoticeShown()) << "still warming up";
    ASSERT_TRUE(engine.RunUntil([&] { return NoticeShown(); }, 60));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Watchdog()->networkState, NetworkState::Not);
    EXPECT_FALSE(Watchdog()->group->blocksRaycasts) << "the screen below stays touchable";

    Network(true);
    engine.Step();
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(TimeScale(), 1);

    // Later losses show at once: the warm-up happens once per run.
    Network(false);
    engine.Step();
    EXPECT_TRUE(NoticeShown());
}

TEST_F(NetworkDetectionPanelTest, OnlineAgainKeepsTimeStoppedWhileAnotherCallerPauses) {
    StartAtLevel(3);
    // The warm-up is used up while still online, so a single step offline is enough to show the
    // notice.
    engine.RunFor(3.5);
    Network(false);
    engine.Step();
    PauseGameTool::Pause(PauseCaller::IAPShop);
    // Coming online ends only the notice's hold on time; the shop's pause keeps the scale at 0
    // until its own resume.
    Network(true);
    engine.Step();
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(TimeScale(), 0);
    PauseGameTool::Resume(PauseCaller::IAPShop);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(NetworkDetectionPanelTest, TheWarmUpCountsOnlyRunningGameTime) {
    StartAtLevel(3);
    PauseGameTool::Pause(PauseCaller::IAPShop);
    Network(false);
    // These ten seconds pass with time stopped and must add nothing to the warm-up, so the 2.5
    // seconds after the resume are still too few.
    engine.RunFor(10);
    EXPECT_FALSE(NoticeShown());
    PauseGameTool::Resume(PauseCaller::IAPShop);
    engine.RunFor(2.5);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(engine.RunUntil([&] { return NoticeShown(); }, 60));
}

}  // namespace
