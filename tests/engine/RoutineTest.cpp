/*
 * Runs coroutines, hooks and object handles against a test engine whose frames are stepped by
 * hand, so the tests can name the frame on which something must happen. Routines append to a log
 * or raise a counter as they pass their waits, and the tests read that between steps. The
 * fixture's host owns the routines it starts, so destroying its object ends them. The hook tests
 * call Raise directly and need the engine just for owner objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Hook.h"
#include "support/TestEngine.h"

namespace {

using engine::Routine;
namespace Wait = engine::Wait;

class Host : public engine::Component {};

struct RoutineTest : ::testing::Test {
    testing_support::TestEngine engine;
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
};

// The routine keeps a reference to the log across its waits, so the vector must outlive it.
// "begin" is written in the StartCoroutine call itself, "end" on the frame that completes the
// wait.
Routine Timed(std::vector<std::string>& log, bool realtime, double seconds) {
    log.push_back("begin");
    if (realtime)
        co_await Wait::SecondsRealtime(seconds);
    else
        co_await Wait::Seconds(seconds);
    log.push_back("end");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesWhenTheTimeHasCome) {
    host->StartCoroutine(Timed(log, false, 1.5));
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    // 89 frames are about 1.483 s, just short of the wait, so this pins the earliest frame as well
    // as the latest.
    engine.Step(89);
    EXPECT_EQ(log.size(), 1u);
    engine.Step();  // 90 frames of 1/60 s are exactly 1.5 s
    EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileUnscaledRunOn) {
    std::vector<std::string> scaled;
    host->StartCoroutine(Timed(scaled, false, 0.5));
    host->StartCoroutine(Timed(log, true, 0.5));
    // Set before any frame has run, so scaled time stays at exactly 0 for the check below.
    engine::Time::SetTimeScale(0);
    engine.RunFor(2.0);
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(scaled.back(), "begin");
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0.0);
    engine::Time::SetTimeScale(1);
    // The pause used up none of the scaled wait, so its full 0.5 s, 30 frames, is still to run.
    engine.RunFor(0.5);
    EXPECT_EQ(scaled.back(), "end");
}

TEST_F(RoutineTest, FixedStepsStopWithTimeScaleZero) {
    int steps = 0;
    // The counter is a parameter, not a capture: the lambda object dies at the end of this
    // statement, while parameters live on in the coroutine's frame until it ends.
    host->StartCoroutine([](int& n) -> Routine {
        for (;;) {
            co_await Wait::FixedStep();
            ++n;
        }
    }(steps));
    engine.RunFor(1.0);
    // 50 steps in one second put a fixed step at 0.02 s, independent of the 60 frames drawn.
    EXPECT_EQ(steps, 50);
    engine::Time::SetTimeScale(0);
    engine.Step();  // the new scale applies from the next frame
    // Read after the extra frame, since a fixed step may still run in it.
    const int frozen = steps;
    engine.RunFor(1.0);
    EXPECT_EQ(steps, frozen);
}

TEST_F(RoutineTest, ChildRoutineIsAwaitedAndConditionWaitsPoll) {
    bool flag = false;
    host->StartCoroutine([](std::vector<std::string>& out, bool& f) -> Routine {
        co_await Timed(out, false, 0.1);
        out.push_back("after child");
        // The condition refers to the test's own flag through f, so setting it there is enough to
        // let the next poll succeed.
        co_await Wait::Until([&f] { return f; });
        out.push_back("after condition");
    }(log, flag));
    // Long enough for the child's 0.1 s; the parent then stays parked on the condition, because
    // the flag is still false.
    engine.RunFor(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "after child"}));
    flag = true;
    engine.Step();
    EXPECT_EQ(log.back(), "after condition");
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndByDestroyingTheOwner) {
    auto first = host->StartCoroutine(Timed(log, false, 0.1));
    // The routine has already logged "begin" by now, which is why the final log holds two of them
    // and no "end".
    host->StopCoroutine(first);
    EXPECT_FALSE(engine->Routines().IsRunning(first));
    auto second = host->StartCoroutine(Timed(log, false, 0.1));
    engine::GameObject::Destroy(&host->gameObject());
    engine.RunFor(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "begin"}));
    EXPECT_FALSE(engine->Routines().IsRunning(second));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    engine::LogCapture capture;
    // Waiting a frame first makes the exception come out of a resumed routine inside the engine's
    // step, not out of StartCoroutine.
    host->StartCoroutine([]() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }());
    engine.Step(2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(RoutineTest, WorkPostedFromAnotherThreadRunsAtTheNextFrame) {
    std::thread worker([&] { engine->MainThread().Post([&] { log.push_back("posted"); }); });
    // Joining before the log is read shows that posting queues the work without running it on the
    // worker, and keeps the two threads off the log at once.
    worker.join();
    EXPECT_TRUE(log.empty());
    engine.Step();
    EXPECT_EQ(log, std::vector<std::string>{"posted"});
}

TEST(Hook, OrderRemovalReplacementAndOwnerBoundHandlers) {
    testing_support::TestEngine engine;
    engine::Hook<int> hook;
    hook.Raise(1);  // nothing to run
    std::vector<int> got;
    auto first = hook.Add([&](int v) { got.push_back(v); });
    hook.Add([&](int v) { got.push_back(v * 10); });
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<Host>();
    hook.Add(owner, [&](int v) { got.push_back(v * 100); });
    hook.Raise(1);
    EXPECT_EQ(got, (std::vector<int>{1, 10, 100}));
    hook.Remove(first);
    engine::GameObject::DestroyImmediate(&owner->gameObject());
    got.clear();
    hook.Raise(2);
    // With the first handler removed and the owner's gone, the times-ten handler is left: 2 gives
    // 20.
    EXPECT_EQ(got, std::vector<int>{20});
    hook.Set([&](int v) { got.push_back(-v); });
    got.clear();
    hook.Raise(3);
    EXPECT_EQ(got, std::vector<int>{-3});
}

// What a handler does to the hook while it is raised: each row's first handler makes one
// change; the rest run after it in the same raise.
TEST(Hook, ChangesDuringARaise) {
    struct Case {
        const char* name;
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    // A handler added during a raise waits for the next one, whereas a removal, a destroyed owner
    // or a replacement already holds for the rest of the current raise.
    const std::vector<Case> cases = {
        {"remove a later handler", {"change", "owned"}, {"change", "owned"}},
        {"destroy a later handler's owner", {"change", "plain"}, {"change", "plain"}},
        {"add a handler", {"change", "plain", "owned"}, {"change", "plain", "owned", "added"}},
        {"replace every handler", {"change"}, {"replaced"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEngine engine;
        engine::Hook<> hook;
        std::vector<std::string> ran;
        auto* owner = engine::GameObject::Create("Owner")->AddComponent<Host>();
        // Declared ahead of the first handler, which captures it by reference and reads the id
        // filled in further down.
        engine::HookId plain = 0;
        bool changed = false;
        const std::string name = c.name;
        hook.Add([&] {
            ran.push_back("change");
            // exchange returns the old value, so the change is made in the first raise and later
            // raises just record the call.
            if (std::exchange(changed, true)) return;
            if (name == "remove a later handler") hook.Remove(plain);
            if (name == "destroy a later handler's owner")
                engine::GameObject::DestroyImmediate(&owner->gameObject());
            if (name == "add a handler") hook.Add([&] { ran.push_back("added"); });
            if (name == "replace every handler") hook.Set([&] { ran.push_back("replaced"); });
        });
        plain = hook.Add([&] { ran.push_back("plain"); });
        hook.Add(owner, [&] { ran.push_back("owned"); });
        hook.Raise();
        EXPECT_EQ(ran, c.firstRaise);
        ran.clear();
        hook.Raise();
        EXPECT_EQ(ran, c.secondRaise);
    }
}

TEST(Handle, SingletonHandleOutlivingItsObjectReadsAsGone) {
    // Static, so it survives the block in which the engine and the object live and die.
    static engine::Handle<Host> instance;
    {
        testing_support::TestEngine engine;
        instance = engine::GameObject::Create("Single")->AddComponent<Host>();
        EXPECT_TRUE(instance);
    }
    EXPECT_FALSE(instance);
    EXPECT_EQ(instance.Get(), nullptr);
}

}  // namespace

namespace {

Routine Ticks(int& count) {
    for (;;) {
        co_await Wait::TickRealtime(1);
        ++count;
    }
}

// A countdown's ticks run on while the game is paused, and keep nothing busy: the engine is
// idle between them, unlike an ordinary wait of the same length.
TEST_F(RoutineTest, ADisplayTickRunsOnUnscaledTimeWithoutKeepingTheEngineBusy) {
    int ticks = 0;
    engine::Time::SetTimeScale(0);
    host->StartCoroutine(Ticks(ticks));
    engine.Step();
    // The next tick is at most 1 s away, inside the 2 s asked about, yet it does not count as
    // work.
    EXPECT_TRUE(engine->IdleFor(2));
    engine.RunFor(3);
    // One frame plus 3 s has passed, about 3.02 s, which covers the ticks at 1, 2 and 3 s.
    EXPECT_EQ(ticks, 3);
    host->StartCoroutine(Timed(log, true, 1));
    EXPECT_FALSE(engine->IdleFor(2)) << "a plain real-time wait is work to come";
}

}  // namespace
