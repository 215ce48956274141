/*
 * Checks how ad settings travel from settings.json and the environment into the running game. The
 * plain tests load one settings file and look at the optional that comes back: a good file gives
 * settings, a wrong one gives nothing and an error in the log. The fixture test boots the shipped
 * pack's first scene and reads the outcome from the MAXSDK singleton, ADTool and the recorded SDK
 * calls.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <utility>

#include "content/ContentPack.h"
#include "content/GameSettings.h"
#include "economy/ADTool.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "engine/sdk/Trace.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Sdks;

TEST(AdSettingsTest, TheShippedPackHasWellFormedSettingsWithTheTestScreenOff) {
    testing_support::TestEngine engine;
    const auto settings = GameSettings::Load(ContentPack::DefaultDataDir() / "settings.json");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->ads.Problems().empty());
    EXPECT_FALSE(settings->ads.maxDebug);
}

TEST(AdSettingsTest, TheEnvironmentOverridesTheKey) {
    testing_support::TestEngine engine;
    testing_support::TempFolder folder;
    std::ofstream(folder / "settings.json") << R"({"ads":{"sdkKey":"from-the-pack"}})";
    const std::string key(86, 'e');
    ::setenv("STORY_AD_SDK_KEY", key.c_str(), 1);
    // The variable matters only during this call. It is removed before the assertions because a
    // failed ASSERT_TRUE leaves the test at once, and the variable would then stay set for later
    // tests in the process.
    const auto settings = GameSettings::Load(folder / "settings.json");
    ::unsetenv("STORY_AD_SDK_KEY");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ads.sdkKey, key);
    // The override fills the key alone; a unit the file does not name stays empty.
    EXPECT_EQ(settings->ads.rewardedAdUnitId, "");
}

// A misspelt or mistyped setting is an error at its place, and no value is ever shown.
TEST(AdSettingsTest, WrongSettingsAreRefusedByPlaceWithoutTheirValue) {
    testing_support::TestEngine engine;
    testing_support::TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ads":{"sdkKey":"secret-key","rewardedAdUnitId":7}})",
         "ads.rewardedAdUnitId: expected a string"},
        {R"({"ads":{"sdkKey":"secret-key","maxDebug":"yes"}})",
         "ads.maxDebug: expected true or false"},
        {R"({"adSdkKey":"secret-key"})", "root: unknown key 'adSdkKey'"},
    };
    for (const auto& [text, message] : cases) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it. Opening it again truncates the previous case's file.
        std::ofstream(folder / "settings.json") << text;
        engine::LogCapture log;
        EXPECT_FALSE(GameSettings::Load(folder / "settings.json")) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << text;
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "secret-key")) << text;
    }
}

// Made before the engine, whose scene catalogue refers to it.
struct PackHolder {
    ContentPack pack;
};

// The content pack's first scene, booted to the remote-configuration read.
class AdBootTest : protected PackHolder, public testing_support::GameFixture {
protected:
    // PackHolder comes first in the base list, so pack is built before GameFixture takes its
    // scenes and outlives it on the way down.
    AdBootTest() : GameFixture(pack.Scenes()) { pack.Load(ContentPack::DefaultDataDir()); }
};

TEST_F(AdBootTest, BootConfiguresTheWrapperAndRemoteConfigurationSetsThePolicy) {
    // Both captures open before Boot, so the key search below also covers what is written while
    // the SDK starts.
    engine::TraceCapture trace;
    engine::LogCapture log;
    ASSERT_TRUE(engine->Boot(ContentPack::kFirstScene));
    // 1.5 s to the SDK's start, its initialisation, then 1 s to the remote-configuration read.
    engine.RunFor(6);
    ASSERT_GT(Sdks::Calls().Count("analytics.remote_ready"), 0u);
    const MAXSDK& ad = MAXSDK::AD();
    EXPECT_TRUE(ADTool::IsCloseAllAD());
    EXPECT_EQ(ad.Inter_AD_Level, 5);
    EXPECT_EQ(ad.Inter_AD_Interval, 0);
    EXPECT_FALSE(ad.isAppOpen);
    EXPECT_FALSE(ad.MaxDebug);
    EXPECT_EQ(Sdks::Calls().Count("ads.debugger"), 0u);
    EXPECT_TRUE(Sdks::LocalAds().IsInitialized());

    const std::string& key = pack.Settings().ads.sdkKey;
    // An empty string is found at position 0 of any text, so the searches below mean something
    // only for a real key.
    ASSERT_FALSE(key.empty());
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(key), std::string::npos);
    for (const auto& line : trace.Lines()) EXPECT_EQ(line.find(key), std::string::npos);
    EXPECT_EQ(Sdks::Calls().Calls("ads.sdk_key").at(0).args["key"], "<set>");
    EXPECT_EQ(Sdks::Calls().Calls("ads.interstitial.load").at(0).args["adUnitId"],
              pack.Settings().ads.interstitialAdUnitId);
}

}  // namespace
