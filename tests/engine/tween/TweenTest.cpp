/*
 * Steps a test engine at 1/60 s per frame and checks how float tweens keep time, ease, loop, call
 * back and end. A tween reads its start through a getter when it begins and writes through a
 * setter. The returned Tween is a handle that turns inactive once the tween is killed, or finishes
 * without being kept. Durations are whole numbers of frames, which lets the tests ask for exact
 * end values on a known step.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "support/TestEngine.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Time;
using engine::Tween;
using engine::Tweens;

struct TweenTest : ::testing::Test {
    testing_support::TestEngine engine;
    float value = 0;

    // The lambdas hold this, so the tween works on the fixture's own value. That value survives
    // from one tween to the next: a second FloatTo starts from wherever the first one stopped.
    Tween FloatTo(float end, double duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    engine::TweenRunner& Runner() { return engine->System<engine::TweenRunner>(); }
};

TEST_F(TweenTest, LandsExactlyOnTheEndValueWithEveryEase) {
    constexpr Ease kEases[] = {Ease::Linear,    Ease::OutQuad,    Ease::InOutCubic,
                               Ease::OutExpo,   Ease::InOutCirc,  Ease::OutBack,
                               Ease::InElastic, Ease::OutElastic, Ease::InOutBounce};
    for (Ease ease : kEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Back to 0.1, as the previous ease left 0.7 behind and the start is read from here. In
        // floats 0.1 + (0.7 - 0.1) need not give 0.7, so the equality below asks for the end value
        // itself to be written.
        value = 0.1f;
        int completions = 0;
        Tween tween = FloatTo(0.7f, 0.35).SetEase(ease).OnComplete([&] { ++completions; });
        engine.Step(20);
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_EQ(completions, 0);
        engine.Step();  // 21 frames of 1/60 s are 0.35 s
        EXPECT_EQ(value, 0.7f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        engine.Step(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheStartIsReadWhenTheTweenBegins) {
    Tween tween = FloatTo(1, 1.0);
    value = 0.5f;  // changed after creation, before the first update
    engine.Step(30);
    // Half way, OutQuad gives 1 - 0.5 * 0.5 = 0.75. Start 0.5 and distance 0.5 make 0.875; a start
    // of 0 read at creation would give 0.75.
    EXPECT_NEAR(value, 0.5f + 0.5f * 0.75f, 1e-5);
    EXPECT_NEAR(tween.Elapsed(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(tween.Duration(), 1.0);
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroWhileUnscaledOnesRunOn) {
    float unscaled = 0;
    Tween scaledTween = FloatTo(1, 1.0).SetEase(Ease::Linear);
    Tween unscaledTween =
        Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0)
            .SetEase(Ease::Linear)
            .SetUpdate(true);
    engine.RunFor(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Time::SetTimeScale(0);
    const float paused = value;
    // With the scale at 0 the scaled tween holds still but counts as playing, since it was not
    // paused. The unscaled one needs just 0.5 s of these 2 s to finish.
    engine.RunFor(2.0);
    EXPECT_EQ(value, paused);
    EXPECT_TRUE(scaledTween.IsPlaying());
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(unscaledTween.IsActive());
    Time::SetTimeScale(1);
    engine.RunFor(0.5);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(scaledTween.IsActive());
}

TEST_F(TweenTest, DelayWaitsOnTheTweensOwnClock) {
    float unscaled = 0;
    FloatTo(1, 0.5).SetEase(Ease::Linear).SetDelay(0.5);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5)
        .SetEase(Ease::Linear)
        .SetDelay(0.5)
        .SetUpdate(true);
    engine.RunFor(0.25);
    value = 0.2f;  // the start is read once the delay is over
    Time::SetTimeScale(0);
    engine.RunFor(0.5);
    // The unscaled clock spent 0.25 s on the rest of its delay and 0.25 s on moving, which is half
    // of the duration. The scaled tween still has 0.25 s of delay left.
    EXPECT_NEAR(unscaled, 0.5f, 1e-5);
    EXPECT_EQ(value, 0.2f);
    Time::SetTimeScale(1);
    engine.RunFor(0.25);
    EXPECT_EQ(value, 0.2f);  // the scaled delay has just run out
    engine.RunFor(0.25);
    // From the written 0.2 there are 0.8 to go; half of that makes 0.2 + 0.4 = 0.6.
    EXPECT_NEAR(value, 0.6f, 1e-5);
    engine.RunFor(0.25);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float atThreeQuarters;  // of the first two loops of 0.5 s
        float atEnd;
    };
    // After 0.75 s one and a half loops are done. Restart is half way up again at 0.5, Yoyo half
    // way back at 0.5, and Incremental adds to the finished loop: 1 + 0.5 = 1.5. Two yoyo loops
    // end where they began, at 0.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 1.0f},
        {LoopType::Yoyo, 2, 0.5f, 0.0f},
        {LoopType::Incremental, 3, 1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        int completions = 0;
        Tween tween =
            FloatTo(1, 0.5).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completions;
            });
        EXPECT_DOUBLE_EQ(tween.Duration(), 0.5 * c.loops);
        engine.Step(30);
        EXPECT_EQ(value, 1.0f);  // the last frame of a loop shows its end
        engine.Step(15);
        EXPECT_NEAR(value, c.atThreeQuarters, 1e-5);
        engine.RunFor(0.5 * c.loops - 0.75);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingUntilKilled) {
    int completions = 0;
    Tween tween =
        FloatTo(1, 0.5).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
    // 10.25 / 0.5 makes 20.5 loops. Counted from zero the even ones run forward, so the middle of
    // loop 20 is 0.5 on the way up.
    engine.RunFor(10.25);  // loop 20 is a forward one
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.Duration(), std::numeric_limits<double>::infinity());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    engine.Step(3);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillLeavesTheValueWhileKillWithCompleteLandsAndCallsBack) {
    int completions = 0;
    Tween stopped = FloatTo(1, 1.0).OnComplete([&] { ++completions; });
    engine.Step(30);
    const float where = value;
    stopped.Kill();
    engine.Step(60);
    EXPECT_EQ(value, where);
    EXPECT_EQ(completions, 0);

    Tween finished = FloatTo(2, 1.0).OnComplete([&] { ++completions; });
    engine.Step(30);
    finished.Kill(true);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(finished.IsActive());
    finished.Kill(true);  // a gone handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    float other = 0;
    std::vector<std::string> done;
    // The handle is dropped here; the tween runs on without it and is reached through its target.
    FloatTo(1, 1.0).SetTarget(a).OnComplete([&] { done.push_back("a1"); });
    Tween second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 5.0f, 1.0)
                       .SetTarget(a)
                       .OnComplete([&] { done.push_back("a2"); });
    float third = 0;
    Tween ofB = Tweens::To(
        b, [&] { return third; }, [&](float v) { third = v; }, 1.0f, 1.0);
    engine.Step(10);
    EXPECT_TRUE(Tweens::IsTweening(a));

    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 5.0f);
    // Both completions have run by the time Kill returns, in the order in which the tweens were
    // made.
    EXPECT_EQ(done, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(ofB.IsPlaying());
    EXPECT_EQ(Tweens::Kill(a), 0);

    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(ofB.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    auto* object = engine::GameObject::Create("Mover");
    engine::Transform* transform = &object->transform();
    int calls = 0;
    // The getter and setter hold a bare pointer to the transform. Naming the transform as the
    // target is what ties the tween to it, so that they are no longer called once the object is
    // gone.
    Tween tween = Tweens::To(
                      transform, [transform] { return transform->localPosition.x; },
                      [transform](float x) { transform->localPosition.x = x; }, 10.0f, 1.0)
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; });
    engine.Step(10);
    EXPECT_EQ(calls, 10);
    engine::GameObject::Destroy(object);
    engine.Step();  // the object goes at the end of this frame
    // Counted after the frame in which the object goes, so it doesn't matter whether the tween
    // still moved in that frame.
    const int before = calls;
    engine.Step(120);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Runner().Count(), 0u);
}

TEST_F(TweenTest, TweensMadeInATweenCallbackTakeTheirFirstStepNextFrame) {
    Tween follower;
    float other = 0;
    FloatTo(1, 0.1).OnComplete([&] { follower = FloatTo(0, 0.5); });
    Tween outside = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0);
    engine.Step();
    EXPECT_NEAR(outside.Elapsed(), 1.0 / 60, 1e-12);
    // Six frames are 0.1 s, so the follower is made during the last of these and must not advance
    // in that same frame.
    engine.Step(5);
    ASSERT_TRUE(follower.IsActive());
    EXPECT_EQ(follower.Elapsed(), 0.0);
    EXPECT_EQ(value, 1.0f);
    engine.Step();
    EXPECT_NEAR(follower.Elapsed(), 1.0 / 60, 1e-12);
}

TEST_F(TweenTest, PausePlayRestartAndKeptTweens) {
    int completions = 0;
    Tween tween =
        FloatTo(1, 0.5).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    engine.Step(15);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    engine.Step(30);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    tween.Play();
    engine.Step(15);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());  // kept for Restart
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    // Restart writes the start value at once, before a frame passes.
    EXPECT_EQ(value, 0.0f);
    engine.Step(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 2);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndTimingSettingsLockOnceStarted) {
    engine::LogCapture log;
    Tween tween = FloatTo(3, 2.0).SetDelay(1.0);
    engine.Step();
    // The tween counts as started although it is still in its delay. Had SetLoops(3) been taken,
    // the duration would read 6; the 1 s of delay is not part of it either.
    tween.SetDelay(0).SetLoops(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SetDelay"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SetLoops"));
    EXPECT_DOUBLE_EQ(tween.Duration(), 2.0);
    tween.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(tween.IsActive());

    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.SetEase(Ease::InBack).Complete();  // harmless
}

TEST_F(TweenTest, ZeroDurationLandsOnTheFirstUpdate) {
    int completions = 0;
    FloatTo(4, 0).OnComplete([&] { ++completions; });
    // Creating a tween writes nothing, not even with a zero duration; the first step does.
    EXPECT_EQ(value, 0.0f);
    engine.Step();
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, HasWorkWhileATweenCanMove) {
    EXPECT_FALSE(Runner().HasWorkWithin(1.0));
    Tween tween = FloatTo(1, 1.0).SetDelay(5);
    EXPECT_FALSE(Runner().HasWorkWithin(1.0));
    EXPECT_TRUE(Runner().HasWorkWithin(5.0));
    // Once the delay is over there is work at once, so a span of 0 is enough.
    engine.RunFor(5.0);
    EXPECT_TRUE(Runner().HasWorkWithin(0));
    Time::SetTimeScale(0);
    EXPECT_FALSE(Runner().HasWorkWithin(1.0));  // scaled time stands still
    FloatTo(1, 1.0).SetUpdate(true);
    EXPECT_TRUE(Runner().HasWorkWithin(0));
    Time::SetTimeScale(1);
    engine.RunFor(1.0);
    EXPECT_FALSE(Runner().HasWorkWithin(1.0));
    EXPECT_TRUE(engine->IdleFor(1.0));
}

}  // namespace
