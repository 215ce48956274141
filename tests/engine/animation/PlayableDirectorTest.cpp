/*
 * Checks how a director plays a timeline: which signals fire, in what order and with what
 * argument, and how playback pauses, holds and stops. The fixture binds a handler to each signal
 * of the feeding timeline, and these write to one log that the tests compare after moving the
 * clock. The tests for awake start, miswired signals and the JSON loader build their own objects
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAssetLoader.h"
#include "engine/animation/TimelineSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace {

using engine::DirectorUpdateMode;
using engine::DirectorWrapMode;
using engine::GameObject;
using engine::PlayableDirector;
using engine::PlayState;
using engine::SignalArgument;
using engine::TimelineAsset;

// One second with signals at a quarter, at the half (two of them) and at the very end.
std::shared_ptr<const TimelineAsset> Feeding() {
    // Added out of time order, 0.5 before 0.25, so that the tests cover sorting too. The two at
    // 0.5 must keep the order they were added in, and the one at 1.0 sits exactly on the duration,
    // which is still accepted.
    auto timeline = std::make_shared<TimelineAsset>("DogFeed", 1.0);
    timeline->AddSignal(0.5, "Bowl", SignalArgument::Int(3));
    timeline->AddSignal(0.25, "Walk", SignalArgument::String("left"));
    timeline->AddSignal(0.5, "Wag", SignalArgument::Float(1.5f));
    timeline->AddSignal(1.0, "TimelineStop", SignalArgument::String("DogFeed"));
    return timeline;
}

struct PlayableDirectorTest : ::testing::Test {
    // Step(n) on this wrapper runs n frames of 1/60 s and RunFor takes seconds, while
    // engine->Step(s) runs a single frame that lasts s seconds.
    testing_support::TestEngine engine;
    std::vector<std::string> log;

    // All handlers append to the fixture's one log, so entries of two directors made in the same
    // test can't be told apart. std::to_string prints six decimals, which turns 1.5 into 1.500000.
    PlayableDirector* Make(const std::string& name,
                           std::shared_ptr<const TimelineAsset> timeline = Feeding()) {
        auto* director = GameObject::Create(name)->AddComponent<PlayableDirector>();
        director->SetPlayableAsset(std::move(timeline));
        director->BindStringSignal("Walk",
                                   [this](const std::string& s) { log.push_back("Walk " + s); });
        director->BindIntSignal("Bowl",
                                [this](int n) { log.push_back("Bowl " + std::to_string(n)); });
        director->BindFloatSignal("Wag",
                                  [this](float f) { log.push_back("Wag " + std::to_string(f)); });
        director->BindStringSignal("TimelineStop",
                                   [this](const std::string& s) { log.push_back("Stop " + s); });
        director->stopped.Add([this](PlayableDirector&) { log.push_back("stopped"); });
        return director;
    }
};

TEST_F(PlayableDirectorTest, SignalsFireOnceInTimeOrderWithTheirArgumentsThenItStops) {
    PlayableDirector* director = Make("Feed");
    director->Play();
    EXPECT_TRUE(director->IsPlaying());
    engine->Step(0.6);  // one long frame passes three signals
    EXPECT_EQ(log, (std::vector<std::string>{"Walk left", "Bowl 3", "Wag 1.500000"}));
    engine.Step(23);
    EXPECT_EQ(log.size(), 3u) << "0.6 s + 23 frames is short of the end";
    // This frame brings the time to 0.6 + 24/60 = 1.0. The signal on the end fires first, then the
    // stopped event, and stopping rewinds to 0 so that the next Play starts over.
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Walk left", "Bowl 3", "Wag 1.500000", "Stop DogFeed",
                                             "stopped"}));
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(director->time(), 0);
    engine.RunFor(2);
    EXPECT_EQ(log.size(), 5u);

    director->Play();
    engine.RunFor(1);
    EXPECT_EQ(log.size(), 10u) << "a finished timeline plays again from the start";
}

TEST_F(PlayableDirectorTest, PlayWhilePlayingDoesNotRestartAndPauseHoldsTheTime) {
    PlayableDirector* director = Make("Feed");
    director->Play();
    engine.RunFor(0.5);
    const double at = director->time();
    director->Play();
    EXPECT_DOUBLE_EQ(director->time(), at);
    director->Pause();
    EXPECT_EQ(director->state(), PlayState::Paused);
    engine.RunFor(1);
    EXPECT_DOUBLE_EQ(director->time(), at);
    director->Play();  // resumes a paused timeline
    engine.RunFor(0.5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Walk left"), 1);
    EXPECT_EQ(log.back(), "stopped");
}

TEST_F(PlayableDirectorTest, ScaledTimelineFreezesAtTimeScaleZeroWhileUnscaledRuns) {
    PlayableDirector* scaled = Make("Scaled");
    PlayableDirector* unscaled = Make("Unscaled");
    unscaled->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    engine::Time::SetTimeScale(0);
    scaled->Play();
    unscaled->Play();
    // At scale 0 the scaled timeline can't reach a signal however long the wait, so it reports no
    // work even within 100 s. The unscaled one has its first signal at 0.25, and a signal exactly
    // on the limit counts.
    EXPECT_FALSE(scaled->HasWorkWithin(100, engine->Clock()));
    EXPECT_TRUE(unscaled->HasWorkWithin(0.25, engine->Clock()));
    engine.RunFor(2);
    EXPECT_DOUBLE_EQ(scaled->time(), 0);
    EXPECT_TRUE(scaled->IsPlaying());
    EXPECT_EQ(unscaled->state(), PlayState::Stopped);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 1);
    engine::Time::SetTimeScale(1);
    engine.RunFor(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 2);
}

TEST_F(PlayableDirectorTest, HoldKeepsPlayingOnTheLastFrameUntilStopped) {
    PlayableDirector* director = Make("Closing");
    director->wrapMode = DirectorWrapMode::Hold;
    director->Play();
    // Three seconds on a one-second timeline: the time stays at 1, the end signal fires once and
    // not on each further frame, and no work is left to report although the state is still
    // playing.
    engine.RunFor(3);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Stop DogFeed"), 1);
    EXPECT_FALSE(director->HasWorkWithin(100, engine->Clock()));
    director->Play();
    engine.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Stop DogFeed"), 1) << "held, not restarted";

    director->Stop();
    EXPECT_EQ(log.back(), "stopped");
    EXPECT_DOUBLE_EQ(director->time(), 0);
}

TEST_F(PlayableDirectorTest, SetTimeSkipsEarlierSignalsAndKeepsLaterOnes) {
    PlayableDirector* director = Make("Feed");
    // A signal exactly at the new time still counts as ahead: Walk at 0.25 is skipped, while both
    // signals at 0.5 fire in the first frame.
    director->SetTime(0.5);
    director->Play();
    engine.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Bowl 3", "Wag 1.500000"}));
}

TEST_F(PlayableDirectorTest, HandlerThatStopsTheTimelineEndsTheFramesSignals) {
    PlayableDirector* director = Make("Feed");
    // This second receiver for Walk runs after the one from Make, so the log gets its Walk entry
    // before the stop. The 2 s frame spans all four signals, but once the handler has stopped the
    // director the others must not fire, nor may a second stop be reported.
    director->BindSignal("Walk", [director] { director->Stop(); });
    director->Play();
    engine->Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Walk left", "stopped"}));
}

TEST_F(PlayableDirectorTest, NothingAdvancesWhileTheObjectIsInactive) {
    PlayableDirector* director = Make("Feed");
    director->Play();
    director->gameObject().SetActive(false);
    engine.RunFor(2);
    EXPECT_TRUE(log.empty());
    // A director that can't advance must not count as pending work. Activating the object again
    // lets the timeline go on without another Play.
    EXPECT_FALSE(engine->System<engine::TimelineSystem>().HasWorkWithin(10));
    director->gameObject().SetActive(true);
    engine.RunFor(1);
    EXPECT_EQ(log.back(), "stopped");
}

TEST_F(PlayableDirectorTest, PlayOnAwakeStartsBeforeTheFirstFrame) {
    auto* director = GameObject::Create("Opening")->AddComponent<PlayableDirector>();
    // The flag and the asset are set after AddComponent, so the automatic start has to wait for
    // the first frame to take them into account.
    director->playOnAwake = true;
    director->SetPlayableAsset(Feeding());
    EXPECT_FALSE(director->IsPlaying());
    engine.Step();
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(PlayableDirectorTest, MiswiredSignalsAreLoggedAndTheRestStillRuns) {
    auto timeline = std::make_shared<TimelineAsset>("Auction", 1.0);
    timeline->AddSignal(0.1, "Bid", SignalArgument::String("many"));
    timeline->AddSignal(0.2, "Unbound");
    engine::LogCapture capture;
    EXPECT_FALSE(timeline->AddSignal(2.0, "Late"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Late' at 2"));
    auto* director = GameObject::Create("Auction")->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(timeline);
    // Starts at -1 so that the 0 below proves the handler ran: a text argument sent to an int
    // receiver arrives as 0 with a warning, and the signal isn't dropped.
    int bid = -1;
    director->BindIntSignal("Bid", [&](int n) { bid = n; });
    director->Play();
    engine.RunFor(1.1);
    EXPECT_EQ(bid, 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "carries the text 'many'"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "'Unbound' has no receiver"));
    EXPECT_EQ(director->state(), PlayState::Stopped);
}

TEST_F(PlayableDirectorTest, LoadedTimelineCarriesItsSignalsAndBadOnesAreRefused) {
    // The loader has to sort by time: the end signal comes first in the text and last in the
    // markers, while Scale stays before Plain, both at 1. A whole number becomes an Int argument,
    // 0.5 a Float, and a signal without an argument gets kind None.
    const auto loaded = engine::TimelineAssetLoader::Parse(R"({
        "name": "Interact", "duration": 2,
        "signals": [ { "time": 2, "signal": "TimelineStop", "argument": "Ball" },
                     { "time": 0.5, "signal": "Count", "argument": 4 },
                     { "time": 1, "signal": "Scale", "argument": 0.5 },
                     { "time": 1, "signal": "Plain" } ] })");
    ASSERT_TRUE(loaded) << loaded.error;
    const auto& markers = loaded.timeline->markers();
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0].argument, SignalArgument::Int(4));
    EXPECT_EQ(markers[1].argument, SignalArgument::Float(0.5f));
    EXPECT_EQ(markers[2].argument.kind(), SignalArgument::Kind::None);
    EXPECT_EQ(markers[3].argument, SignalArgument::String("Ball"));

    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({ "signals": [] })", "duration: missing"},
        {R"({ "duration": -1 })", "duration: must not be negative"},
        {R"({ "duration": 1, "signals": [ { "time": 3, "signal": "X" } ] })",
         "signals[0].time: lies outside"},
        {R"({ "duration": 1, "signals": [ { "time": 1, "signal": "X", "argument": true } ] })",
         "signals[0].argument: expected a number or a string"},
        {R"({ "duration": 1, "signals": [ { "time": 1, "sigal": "X" } ] })", "unknown key 'sigal'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh capture for each case, so that a message logged for an earlier one can't satisfy
        // the check for the file name.
        engine::LogCapture capture;
        const auto result = engine::TimelineAssetLoader::Parse(c.json, "feed.json");
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "feed.json"));
    }
}

}  // namespace
