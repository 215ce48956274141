/*
 * Checks how GARemoteConfigsManager turns the remote joinABtest value into two group flags, and
 * how a run that asks the analytics also applies the boot ad policy to MAXSDK. The tests give the
 * local analytics a JSON file, then read through Configs or RemoteConfigs. The stored pair, the
 * ready flag and the ad policy are shared state, so a test first sets them to something else to
 * make the effect of a read visible.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "economy/ADTool.h"
#include "economy/GARemoteConfigsManager.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "shell/base/save/DataManager.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Sdks;

class GARemoteConfigsManagerTest : public testing_support::GameFixture {
protected:
    GARemoteConfigsManagerTest() { DataManager::ReadData(); }

    // The analytics' remote configuration arrives with `json` as its values.
    void ServeRemoteConfig(const std::string& json) {
        const auto file = folder / "remote.json";
        std::ofstream(file, std::ios::binary) << json;
        Sdks::LocalAnalytics().settings.remoteConfigFile = file;
        // A latency of one frame is what makes the single Step below enough. File and latency are
        // both in place before Initialize.
        Sdks::LocalAnalytics().settings.remoteConfigLatency = engine::Latency::Frames(1);
        Sdks::LocalAnalytics().Initialize();
        engine.Step();
    }

    // A policy unlike the one remote configuration applies.
    static void OtherPolicy() { MAXSDK::AD().CloseAndOpenAllAD(false, 3, 90, true); }

    // The expected level is 5 where OtherPolicy sets 3, so this check fails if a run leaves the
    // earlier policy standing.
    static void ExpectBootPolicy() {
        const MAXSDK& ad = MAXSDK::AD();
        EXPECT_TRUE(ADTool::IsCloseAllAD());
        EXPECT_EQ(ad.Inter_AD_Level, 5);
        EXPECT_EQ(ad.Inter_AD_Interval, 0);
        EXPECT_FALSE(ad.isAppOpen);
    }

    testing_support::TempFolder folder;
};

// One launch: a fresh engine with its own preference store.
struct Launch {
    Launch() {
        // Members are built before this body, so engine and store both exist here. The store is
        // installed before ReadData, so the game data comes from this launch's own empty
        // preferences.
        engine::PlayerPrefs::Install(&store);
        DataManager::ReadData();
    }
    // Runs before the members are destroyed, so PlayerPrefs lets go of the store while it still
    // exists.
    ~Launch() { engine::PlayerPrefs::Install(nullptr); }
    testing_support::TestEngine engine;
    engine::MemoryPreferenceStore store;
};

TEST(GARemoteConfigsGroupsTest, EachGroupValueSetsItsPair) {
    struct Case {
        std::optional<std::string> value;  // none: the key is absent
        bool gem100_groupA;
        bool fullPrice_groupA;
        // Set for a value that is present but not recognised, including an empty one; an absent
        // key is a normal case and stays quiet.
        bool warned;
    };
    // Every case starts from (false, false), so an unchanged pair shows.
    const std::vector<Case> cases = {
        {"Gem100_groupA", true, true, false},
        {"Gem100_groupB", false, true, false},
        {"fullPrice_groupA", true, true, false},
        {"halfPrice_groupB", true, false, false},
        {std::nullopt, true, true, false},
        {"halfprice_groupB", false, false, true},
        {"", false, false, true},
    };
    // A known value decides one flag and the other becomes true: Gem100_groupB gives (false,
    // true), halfPrice_groupB gives (true, false). An absent key gives (true, true). An unknown
    // value, such as halfprice_groupB with a small p, leaves the pair as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("<absent>"));
        Launch launch;
        testing_support::TempFolder folder;
        const auto file = folder / "remote.json";
        std::ofstream(file) << (c.value ? R"({"joinABtest":")" + *c.value + "\"}" : "{}");
        Sdks::LocalAnalytics().settings.remoteConfigFile = file;
        Sdks::LocalAnalytics().Initialize();
        ASSERT_TRUE(
            launch.engine.RunUntil([] { return Sdks::LocalAnalytics().IsRemoteConfigReady(); }));

        // Placed before the first Configs call of this launch, since that read stores its own
        // result over the pair.
        GARemoteConfigsManager::_configs = GARemoteConfigs(false, false);
        engine::LogCapture log;
        const GARemoteConfigs& configs = GARemoteConfigsManager::Configs();
        EXPECT_EQ(configs.Gem100_groupA(), c.gem100_groupA);
        EXPECT_EQ(configs.FullPrice_groupA(), c.fullPrice_groupA);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "unknown group"), c.warned);
        EXPECT_TRUE(GARemoteConfigsManager::isRemoteConfigs);
    }
}

TEST_F(GARemoteConfigsManagerTest, NeverReadyEveryReadAsksAgainAndKeepsTheDefaultGroup) {
    for (int read = 1; read <= 3; ++read) {
        // Repeated on each pass, so every read has to apply the boot policy itself and cannot pass
        // on the work of the one before.
        OtherPolicy();
        const GARemoteConfigs& configs = GARemoteConfigsManager::Configs();
        EXPECT_TRUE(configs.Gem100_groupA());
        EXPECT_TRUE(configs.FullPrice_groupA());
        EXPECT_EQ(Sdks::Calls().Count("analytics.remote_ready"), static_cast<std::size_t>(read));
        ExpectBootPolicy();
    }
    EXPECT_FALSE(GARemoteConfigsManager::isRemoteConfigs);
}

TEST_F(GARemoteConfigsManagerTest, OnceFoundReadyReadsReturnTheStoredPairWithoutAsking) {
    ServeRemoteConfig(R"({"joinABtest":"Gem100_groupB"})");
    EXPECT_FALSE(GARemoteConfigsManager::Configs().Gem100_groupA());
    // The first read did ask, so the record is emptied to make the count of 0 below speak for the
    // second read alone.
    Sdks::Calls().Clear();
    OtherPolicy();
    EXPECT_FALSE(GARemoteConfigsManager::Configs().Gem100_groupA());
    EXPECT_EQ(Sdks::Calls().Count("analytics.remote_ready"), 0u);
    EXPECT_EQ(MAXSDK::AD().Inter_AD_Level, 3) << "a stored read applies no policy";
}

TEST_F(GARemoteConfigsManagerTest, EveryRunAppliesTheBootPolicyReadyOrNot) {
    OtherPolicy();
    // Nothing has been served yet, so this run finds the configuration not ready and must still
    // set the policy.
    GARemoteConfigsManager::RemoteConfigs();
    ExpectBootPolicy();
    ServeRemoteConfig(R"({"joinABtest":"halfPrice_groupB"})");
    OtherPolicy();
    GARemoteConfigsManager::RemoteConfigs();
    ExpectBootPolicy();
    EXPECT_FALSE(GARemoteConfigsManager::Configs().FullPrice_groupA());
}

}  // namespace
