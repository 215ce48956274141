#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/ReplyScheduler.h"
#include "engine/sdk/Sdks.h"
#include "support/TestEngine.h"

namespace {

using engine::DependencyStatus;
using engine::Latency;
using engine::Sdks;

struct SdkSchedulingTest : ::testing::Test {
    testing_support::TestEngine engine;
};

TEST_F(SdkSchedulingTest, AnswersArriveOnTheScriptedFrameAndKeepTheEngineBusyUntilThen) {
    auto& social = Sdks::LocalSocial();
    social.settings.initLatency = Latency::Frames(4);
    int completions = 0;
    Sdks::Social().Initialize([&] { ++completions; }, nullptr);
    EXPECT_EQ(completions, 0) << "a service never answers inside the call";
    // A pending answer counts as work, so the engine does not report itself idle until it has been
    // delivered.
    EXPECT_FALSE(engine->IdleFor(1.0));

    engine.Step(3);
    EXPECT_EQ(completions, 0);
    engine.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Sdks::Social().IsInitialized());
    EXPECT_TRUE(engine->IdleFor(1.0));
    engine.Step(60);
    EXPECT_EQ(completions, 1);
}

// A tick with nothing due skips the queue by its earliest due time, so an answer sent after a
// later one, or from inside another answer, must still arrive on its own frame.
TEST_F(SdkSchedulingTest, AnswersArriveOnTheirFramesWhateverOrderTheyWereSentIn) {
    using engine::ReplyScheduler;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    // Arrivals are compared relative to this frame, so the test does not depend on how many frames
    // creation took.
    const std::int64_t start = engine->Clock().FrameCount();
    std::vector<std::pair<std::string, std::int64_t>> arrived;
    auto arrive = [&](std::string what) {
        // The text is captured by copy because the parameter is gone by the time the answer
        // arrives.
        return [&arrived, &engine = engine, what] {
            arrived.emplace_back(what, engine->Clock().FrameCount());
        };
    };
    ReplyScheduler::Send(*owner, Latency::Frames(6), arrive("six frames"));
    // Arrives on frame 2 and sends a one-frame answer from inside the callback, so that one is due
    // on frame 3, ahead of the six-frame answer already queued.
    ReplyScheduler::Send(*owner, Latency::Frames(2), [&, owner] {
        arrive("two frames")();
        ReplyScheduler::Send(*owner, Latency::Frames(1), arrive("one more, sent on arrival"));
    });
    // Three sixtieths of a second is three frames at 60 frames a second. It shares frame 3 with
    // the nested answer and comes first, having been sent earlier.
    ReplyScheduler::Send(*owner, Latency::Seconds(3.0 / 60), arrive("three frames' time"));
    // Sent between frames, so it runs during the next one to be stepped, start + 1.
    ReplyScheduler::LaterThisFrame(*owner, arrive("late in the frame"));
    engine.Step(8);
    const std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"late in the frame", start + 1},  {"two frames", start + 2},
        {"three frames' time", start + 3}, {"one more, sent on arrival", start + 3},
        {"six frames", start + 6},
    };
    EXPECT_EQ(arrived, expected);
}

TEST(SdkScriptingTest, ScriptedOutcomesFailLateOrNever) {
    struct Case {
        const char* name;
        bool succeeds;
        Latency latency;
        int framesToRun;
        int expectedCompletions;
        bool expectedInitialized;
    };
    // A failed initialisation still calls its completion, so the first row expects one completion
    // but no initialised state. Five seconds is 300 frames: the answer is there after 300 and
    // absent after 299.
    const Case cases[] = {
        {"fails", false, Latency::Frames(2), 2, 1, false},
        {"late, in unscaled seconds", true, Latency::Seconds(5), 60 * 5, 1, true},
        {"not yet, just before the late answer", true, Latency::Seconds(5), 60 * 5 - 1, 0, false},
        {"never", true, Latency::Never(), 60 * 60, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so settings and initialised state do not carry over. It has
        // to come before the service is fetched.
        testing_support::TestEngine fresh;
        auto& social = Sdks::LocalSocial();
        social.settings.initSucceeds = c.succeeds;
        social.settings.initLatency = c.latency;
        engine::Time::SetTimeScale(0);  // service answers do not wait for game time
        int completions = 0;
        social.Initialize([&] { ++completions; }, nullptr);
        fresh.Step(c.framesToRun);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_EQ(social.IsInitialized(), c.expectedInitialized);
    }
}

TEST_F(SdkSchedulingTest, DependencyCheckReportsOnAWorkerThreadAndPostedWorkRunsNextFrame) {
    auto& platform = Sdks::LocalPlatform();
    platform.settings.dependencyLatency = Latency::Frames(3);
    std::thread::id reportedOn;
    std::optional<DependencyStatus> reported;
    std::optional<DependencyStatus> onMain;
    Sdks::Platform().CheckDependencies([&](DependencyStatus status) {
        // Records the thread the callback runs on, to be compared with the test's own thread
        // below.
        reportedOn = std::this_thread::get_id();
        reported = status;
        // The status is copied into the posted work, which runs a frame later, after this callback
        // has returned.
        engine::Engine::Current().MainThread().Post([&onMain, status] { onMain = status; });
    });

    engine.Step(2);
    EXPECT_FALSE(reported.has_value());
    // The third frame brings the report. The work posted from it runs on the fourth.
    engine.Step();
    ASSERT_EQ(reported, DependencyStatus::Available);
    EXPECT_NE(reportedOn, std::this_thread::get_id());
    EXPECT_FALSE(onMain.has_value()) << "posted work waits for the next frame";
    engine.Step();
    EXPECT_EQ(onMain, DependencyStatus::Available);
    EXPECT_NE(Sdks::Platform().DefaultApp().Get(), nullptr);
}

TEST_F(SdkSchedulingTest, FailedDependencyCheckNamesItsStatusAndGivesNoAppNorToken) {
    auto& platform = Sdks::LocalPlatform();
    platform.settings.dependencyStatus = DependencyStatus::MissingComponent;
    std::optional<DependencyStatus> reported;
    int tokens = 0;
    platform.tokenReceived.Add([&](const std::string&) { ++tokens; });
    platform.CheckDependencies([&](DependencyStatus status) { reported = status; });
    // Two seconds of frames, so a token that was wrongly on its way would have time to show up.
    engine.Step(120);
    // Stops the test if there is no report, since the next line dereferences it.
    ASSERT_EQ(reported, DependencyStatus::MissingComponent);
    EXPECT_EQ(engine::DependencyStatusName(*reported), "MissingComponent");
    EXPECT_EQ(platform.DefaultApp().Get(), nullptr);
    EXPECT_EQ(tokens, 0);
}

TEST_F(SdkSchedulingTest, MessagingTokenAndMessagesArriveLaterOnTheMainThread) {
    auto& platform = Sdks::LocalPlatform();
    platform.settings.dependencyLatency = Latency::Frames(1);
    platform.settings.tokenLatency = Latency::Frames(10);
    std::vector<std::string> received;
    platform.tokenReceived.Add([&](const std::string& token) { received.push_back(token); });
    platform.messageReceived.Add([&](const engine::IncomingMessage& message) {
        received.push_back("from " + message.from);
    });
    // The callback is optional. The check itself is what sets the token going.
    platform.CheckDependencies(nullptr);
    // The token wait begins once the check is done: 1 + 10 frames puts it on frame 11, so ten
    // frames show nothing.
    engine.Step(10);
    EXPECT_TRUE(received.empty());
    engine.Step();
    EXPECT_EQ(received, std::vector<std::string>{platform.settings.messagingToken});

    platform.ReceiveMessage({"sender-1"});
    // Still only the token: a message waits for the next frame instead of arriving inside the
    // call.
    EXPECT_EQ(received.size(), 1u);
    engine.Step();
    EXPECT_EQ(received.back(), "from sender-1");
}

TEST(SdkRegistryTest, EveryEngineStartsWithFreshServicesAndAnEmptyCallLog) {
    {
        // The inner scope ends this engine before the next one is built, so the changed setting
        // and the recorded event must not survive it.
        testing_support::TestEngine first;
        Sdks::LocalSocial().settings.initSucceeds = false;
        Sdks::Analytics().DesignEvent("before");
        ASSERT_EQ(Sdks::Calls().Count("analytics.design"), 1u);
    }
    testing_support::TestEngine next;
    EXPECT_EQ(Sdks::Calls().Count("analytics.design"), 0u);
    EXPECT_TRUE(Sdks::LocalSocial().settings.initSucceeds);
}

}  // namespace
