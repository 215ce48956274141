/*
 * Checks how analytics obtains its remote configuration from a JSON file and what a key reads
 * before, after and without one. Each test points the settings at a temporary file, sets a
 * latency, then initialises and steps frames until the answer is due. Settings must be in place
 * before Initialize, which starts the wait.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "support/TestEngine.h"

namespace {

using engine::Latency;
using engine::Sdks;

// Initialised analytics reading its remote configuration from a file of the test's own.
struct RemoteConfigTest : ::testing::Test {
    // Declared before the analytics reference, because members initialise in order and the lookup
    // needs a running engine.
    testing_support::TestEngine engine;
    engine::LocalProductAnalytics& analytics = Sdks::LocalAnalytics();
    // The process id keeps test processes that run side by side from sharing a file.
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("remote-config-" + std::to_string(::getpid()) + ".json");

    // Removing a path that does not exist is not an error, so the missing-file test can use this
    // too.
    void TearDown() override { std::filesystem::remove(file); }

    void Write(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << text;
        analytics.settings.remoteConfigFile = file;
    }

    void StartAndWait() {
        analytics.settings.remoteConfigLatency = Latency::Frames(5);
        analytics.Initialize();
        engine.Step(5);
    }
};

TEST_F(RemoteConfigTest, ValuesComeFromTheFileOnceReadyAndMissingKeysGiveTheDefault) {
    Write(R"({"joinABtest":"halfPrice_groupB","count":3})");
    int readyCalls = 0;
    analytics.remoteConfigReady.Add([&] { ++readyCalls; });
    analytics.settings.remoteConfigLatency = Latency::Frames(5);
    analytics.Initialize();
    // One frame short of the latency of five.
    engine.Step(4);
    EXPECT_FALSE(analytics.IsRemoteConfigReady());
    EXPECT_EQ(analytics.RemoteConfigValue("joinABtest", "Gem100_groupA"), "Gem100_groupA")
        << "before it is ready every key reads its default";
    engine.Step();
    EXPECT_TRUE(analytics.IsRemoteConfigReady());
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(analytics.RemoteConfigValue("joinABtest", "Gem100_groupA"), "halfPrice_groupB");
    // The file holds the number 3, and it comes back as text.
    EXPECT_EQ(analytics.RemoteConfigValue("count", "0"), "3");
    EXPECT_EQ(analytics.RemoteConfigValue("absent", "fallback"), "fallback");
    engine.Step(60);
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(RemoteConfigTest, BadFilesAreLoggedAndEveryKeyReadsItsDefault) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"malformed", R"({"joinABtest": "halfPrice_groupB")", "is not valid JSON"},
        {"not an object", R"(["halfPrice_groupB"])", "is not a JSON object"},
        {"not UTF-8", "{\"joinABtest\":\"\xff\"}", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.text);
        engine::LogCapture log;
        // Parses directly, with no latency or frames involved. A rejected file yields an empty
        // set, not a partial one.
        const auto values = engine::RemoteConfigValues::FromFile(file);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(values.Size(), 0u);
    }

    Write("{not json");
    engine::LogCapture log;
    StartAndWait();
    // A bad file still ends in the ready state, so code waiting for it is not held up.
    EXPECT_TRUE(analytics.IsRemoteConfigReady());
    EXPECT_EQ(analytics.RemoteConfigValue("joinABtest", "Gem100_groupA"), "Gem100_groupA");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not valid JSON"));
}

TEST_F(RemoteConfigTest, AMissingFileIsLoggedAndGivesDefaults) {
    engine::LogCapture log;
    analytics.settings.remoteConfigFile = file;  // never written
    StartAndWait();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No remote configuration"));
    EXPECT_EQ(analytics.RemoteConfigValue("joinABtest", "d"), "d");
}

TEST_F(RemoteConfigTest, AConfigurationThatNeverArrivesStaysNotReady) {
    Write(R"({"joinABtest":"Gem100_groupB"})");
    analytics.settings.remoteConfigLatency = Latency::Never();
    analytics.Initialize();
    engine.Step(600);
    EXPECT_FALSE(analytics.IsRemoteConfigReady());
    EXPECT_EQ(analytics.RemoteConfigValue("joinABtest", "Gem100_groupA"), "Gem100_groupA");
}

}  // namespace
