/*
 * Checks the trace, which turns service calls into lines of JSON and hands them to a sink. The
 * tests capture the lines in memory or send them to a file, then parse them and compare them with
 * the call log, which records independently of any sink. They also cover secrets kept out of the
 * output, repeated queries folded together, invalid text, and a file that cannot be opened.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/sdk/Sdks.h"
#include "engine/sdk/Trace.h"
#include "support/TestEngine.h"

namespace {

using engine::Sdks;

// 86 characters, like the mediation's key.
const std::string kAdsKey(86, 'K');
// Long and distinctive, so a search for it in the output cannot match by chance.
const std::string kAttributionKey = "attribution-app-key-1234";

TEST(TraceTest, EveryCallIsOneJsonLineWithKindAndArgsAndNoKeyInClear) {
    testing_support::TestEngine engine;
    engine::TraceCapture trace;
    // Catches the engine's ordinary log as well, since a key must not leak there either.
    engine::LogCapture log;

    Sdks::Ads().SetSdkKey(kAdsKey);
    Sdks::Ads().SetUserId("user-1");
    Sdks::Ads().Initialize();
    Sdks::Attribution().Start(kAttributionKey);
    Sdks::Analytics().DesignEvent("RenovationGet", {{"Renovation0001", std::string("A")}});
    Sdks::Attribution().TrackEvent("follow_ins");
    engine.Step(20);

    const std::vector<std::string> lines = trace.Lines();
    // One line for each recorded call. The indexed checks further down rely on this having stopped
    // the test otherwise.
    ASSERT_EQ(lines.size(), Sdks::Calls().Calls().size());
    std::vector<std::string> kinds;
    for (const std::string& line : lines) {
        // With exceptions turned off, a bad line gives a discarded value, so the failure can print
        // the line.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << line;
        ASSERT_TRUE(parsed.at("kind").is_string()) << line;
        ASSERT_TRUE(parsed.at("args").is_object()) << line;
        // Parsing would hide the key order, so the raw text is checked for kind coming first.
        EXPECT_TRUE(line.starts_with("{\"kind\":")) << line;
        kinds.push_back(parsed["kind"]);
        EXPECT_EQ(line.find(kAdsKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kAttributionKey), std::string::npos) << line;
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"ads.sdk_key", "ads.user_id", "ads.initialize",
                                               "attribution.start", "analytics.design",
                                               "attribution.event"}));
    // Index 0 is the ads key call and index 3 the attribution start. The trace shows that a key
    // was given without showing it.
    EXPECT_EQ(nlohmann::json::parse(lines[0])["args"]["key"], "<set>");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["args"]["key"], "<set>");
    EXPECT_EQ(nlohmann::json::parse(lines[4])["args"]["fields"][0]["value"], "A");
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(kAdsKey), std::string::npos);
        EXPECT_EQ(entry.text.find(kAttributionKey), std::string::npos);
    }
}

TEST(TraceTest, AQueryIsTracedAgainOnlyWhenItsAnswerChanges) {
    testing_support::TestEngine engine;
    engine::TraceCapture trace;
    // One frame of latency and two steps leave the ads initialised before the first query.
    Sdks::LocalAds().settings.initLatency = engine::Latency::Frames(1);
    Sdks::Ads().Initialize();
    engine.Step(2);
    // Asked every frame, as the level-complete panel does: loading in between changes the answer.
    for (int frame = 0; frame < 60; ++frame) {
        // Two units are asked in turn, so the last answer must be remembered per unit. With a
        // single remembered answer, a and b would replace each other and be traced on every frame.
        Sdks::Ads().IsRewardedAdReady("rewarded-a");
        Sdks::Ads().IsRewardedAdReady("rewarded-b");
        // Loaded after this frame's queries, so the new answer is first seen on a later frame.
        if (frame == 10) Sdks::Ads().LoadRewardedAd("rewarded-a");
        engine.Step(1);
    }
    std::vector<std::string> answers;
    for (const std::string& line : trace.Lines()) {
        const auto call = nlohmann::json::parse(line);
        if (call["kind"] == "ads.rewarded.is_ready")
            answers.push_back(call["args"]["adUnitId"].get<std::string>() + " " +
                              call["args"]["ready"].dump());
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"rewarded-a false", "rewarded-b false",
                                                 "rewarded-a true"}));
    // The game's own log still holds every query.
    EXPECT_EQ(Sdks::Calls().Count("ads.rewarded.is_ready"), 120u);
}

TEST(TraceTest, TextThatIsNotUtf8IsReplacedRatherThanBreakingTheLine) {
    testing_support::TestEngine engine;
    engine::TraceCapture trace;
    // The bytes ff and fe never occur in UTF-8, and a strict JSON writer would throw on them.
    Sdks::Analytics().DesignEvent("bad\xff\xfe name");
    ASSERT_EQ(trace.Lines().size(), 1u);
    EXPECT_FALSE(nlohmann::json::parse(trace.Lines()[0], nullptr, false).is_discarded());
}

TEST(TraceTest, FileSinkWritesOneLinePerCallAndNoSinkWritesNothing) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("sdk-trace-" + std::to_string(::getpid()) + ".jsonl");
    {
        // The scope ends the engine before the file is read back.
        testing_support::TestEngine engine;
        ASSERT_TRUE(engine::Trace::WriteToFile(file));
        Sdks::App().OpenUrl("mailto:help@example.com?subject=Story");
        Sdks::Analytics().ProgressionEvent(engine::ProgressionStatus::Start, {"0007"});
        // An empty sink switches tracing off, so the event after it must not reach the file.
        engine::Trace::SetSink({});
        EXPECT_FALSE(engine::Trace::Active());
        Sdks::Analytics().DesignEvent("after the sink is gone");
        EXPECT_EQ(Sdks::Calls().Count("analytics.design"), 1u) << "the call log still records";
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Removed before the size check, which can end the test early and would leave the file behind.
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["args"]["url"],
              "mailto:help@example.com?subject=Story");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["args"]["ids"][0], "0007");
}

TEST(TraceTest, AnUnwritableTraceFileIsLoggedAndLeavesTheTraceOff) {
    engine::LogCapture log;
    // The directory does not exist, so opening fails. That must report false and install no sink.
    EXPECT_FALSE(engine::Trace::WriteToFile("/nonexistent-dir/trace.jsonl"));
    EXPECT_FALSE(engine::Trace::Active());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be opened"));
}

}  // namespace
