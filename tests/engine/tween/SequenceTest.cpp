/*
 * Checks sequences, which place tweens, intervals and callbacks on one timeline and play them as a
 * unit. Tests build a sequence, step the engine at 60 frames a second, and compare a float driven
 * by tweens or a log of names with the frame each one finished in. A sequence is built before its
 * first frame. From then on its steps are controlled through it, and looping, killing or losing a
 * target affects the whole timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "support/TestEngine.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Time;
using engine::Tween;
using engine::Tweens;

struct SequenceTest : ::testing::Test {
    testing_support::TestEngine engine;
    float value = 0;
    std::vector<std::string> log;

    // Linear, so a value halfway through the time is halfway between start and end. The start is
    // not given here but read through the getter.
    Tween FloatTo(float end, double duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A tween of nothing that logs its name and the frame it completed in.
    Tween Marker(const std::string& name, double duration) {
        return Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, duration)
            .OnComplete([this, name] { Note(name); });
    }
    // The counterpart of Marker for callbacks, which take no time of their own.
    std::function<void()> Noting(const std::string& name) {
        return [this, name] { Note(name); };
    }
    void Note(const std::string& name) {
        log.push_back(name + "@" + std::to_string(Time::frameCount()));
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksRunAtTheirTimes) {
    Sequence sequence = Tweens::NewSequence();
    // Resulting times: A 0 to 0.5, B beside it from 0, a gap until 0.75, the callback at 0.75, C
    // from 0.25 to 0.75, and D from 0.75 to 1.25. Insert uses an absolute time and does not move
    // the end here, so D still follows the callback.
    sequence.InsertCallback(0, Noting("start"))
        .Append(Marker("A", 0.5))
        .Join(Marker("B", 0.25))
        .AppendInterval(0.25)
        .AppendCallback(Noting("callback"))
        .Insert(0.25, Marker("C", 0.5))
        .Append(Marker("D", 0.5))
        .OnComplete(Noting("sequence"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.25);
    engine.Step(100);
    // 60 frames a second: 0.25 s is frame 15.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "B@15", "A@30", "C@45", "callback@45",
                                             "D@75", "sequence@75"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PrependAndPrependIntervalMoveEverythingLater) {
    Sequence sequence = Tweens::NewSequence();
    // A starts at 0. Prepending B moves A to 0.25, then the interval moves B to 0.25 and A to 0.5,
    // which makes A end at 1.0.
    sequence.Append(Marker("A", 0.5)).Prepend(Marker("B", 0.25)).PrependInterval(0.25);
    sequence.Join(Marker("joined", 0.5));  // joins the prepended step, now at 0.25 s
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    engine.Step(60);
    EXPECT_EQ(log, (std::vector<std::string>{"B@30", "joined@45", "A@60"}));
}

TEST_F(SequenceTest, EachStepReadsItsStartWhenTheSequenceReachesIt) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(FloatTo(1, 0.5)).Append(FloatTo(3, 0.5));
    engine.Step(45);
    // Halfway through the second step, from 1 to 3. Had it read its start when it was created, at
    // 0, the value would be 1.5.
    EXPECT_NEAR(value, 2.0f, 1e-5);
    engine.Step(15);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(SequenceTest, ASequenceNestsInAnotherAsOneStep) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(FloatTo(1, 0.5)).AppendCallback(Noting("inner"));
    Sequence outer = Tweens::NewSequence();
    outer.Append(inner).Append(FloatTo(2, 0.5)).OnComplete(Noting("outer"));
    EXPECT_DOUBLE_EQ(outer.Duration(), 1.0);
    // Frame 45 is 0.25 s into the outer sequence's second step, which runs from 1 to 2.
    engine.Step(45);
    EXPECT_NEAR(value, 1.5f, 1e-5);
    EXPECT_EQ(log, std::vector<std::string>{"inner@30"});
    engine.Step(15);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(log.back(), "outer@60");
}

TEST_F(SequenceTest, StepsFollowTheSequencesClockAndDelay) {
    Sequence sequence = Tweens::NewSequence();
    // SetUpdate(true) runs the sequence on unscaled time, so it advances although the time scale
    // is set to 0 below. The delay uses that clock too.
    sequence.Append(FloatTo(1, 0.5)).SetUpdate(true).SetDelay(0.5);
    Time::SetTimeScale(0);
    engine.RunFor(0.5);
    EXPECT_EQ(value, 0.0f);
    // The first half second was all delay, so this is the middle of the tween.
    engine.RunFor(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    engine.RunFor(0.25);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEveryLoop) {
    int callbacks = 0;
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(FloatTo(1, 0.5))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    // The first loop ends at frame 30. By frame 45 the second is halfway, and 0.5 shows that the
    // value went back to 0 first.
    engine.Step(45);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_EQ(callbacks, 1);
    engine.Step(45);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(callbacks, 3);
    // Completion belongs to the sequence as a whole, not to each loop.
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, YoyoPlaysBackwardsWithoutRepeatingCallbacks) {
    int callbacks = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(FloatTo(1, 0.5))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2, LoopType::Yoyo);
    // The way back starts at frame 30 from 1, so frame 45 is halfway down. The callback sits at
    // the turning point and must not fire again in reverse.
    engine.Step(45);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    engine.Step(15);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ADestroyedTargetEndsTheWholeSequenceQuietly) {
    auto* object = engine::GameObject::Create("Toast");
    engine::Transform* t = &object->transform();
    Sequence sequence = Tweens::NewSequence();
    sequence
        .Append(Tweens::To(
            t, [t] { return t->localPosition.y; }, [t](float y) { t->localPosition.y = y; }, 50.0f,
            1.0))
        .AppendCallback(Noting("after move"))
        .OnComplete(Noting("sequence"));
    engine.Step(10);
    engine::GameObject::Destroy(object);
    // Well past the end of the one-second move, so a late callback or completion would have been
    // logged.
    engine.Step(120);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillByTargetAndKillWithCompleteFinishTheTimeline) {
    auto* owner = engine::GameObject::Create("Owner");
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(FloatTo(1, 0.5)).AppendCallback(Noting("callback")).Append(Marker("last", 1));
    sequence.SetTarget(owner);
    engine.Step(10);
    // The count is 1 because the sequence is killed as one tween, not step by step. Completing it
    // plays the rest of the timeline at once and in order, all on frame 10.
    EXPECT_EQ(Tweens::Kill(owner, true), 1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback@10", "last@10"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OnlyFreshTweensJoinAndOnlyBeforeTheSequenceStarts) {
    engine::LogCapture capture;
    Tween started = FloatTo(1, 1.0);
    // One frame sets this tween running, which makes it too late to join a sequence.
    engine.Step();
    Tween fresh = FloatTo(2, 1.0);
    Sequence first = Tweens::NewSequence();
    first.Append(started).Append(fresh);
    Sequence second = Tweens::NewSequence();
    second.Append(fresh);  // already in `first`
    first.Append(first);   // itself
    // Only the fresh tween was accepted. The running one and the sequence itself add no length.
    EXPECT_DOUBLE_EQ(first.Duration(), 1.0);
    EXPECT_DOUBLE_EQ(second.Duration(), 0.0);

    // Starts the first sequence, after which its timeline is fixed.
    engine.Step();
    first.AppendInterval(1);  // started
    EXPECT_DOUBLE_EQ(first.Duration(), 1.0);
    fresh.Pause();  // a step is controlled through its sequence
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(fresh.IsPlaying());
    // One entry for each refusal: the running tween, the tween already taken, the sequence added
    // to itself, the late interval, and the pause of a step.
    EXPECT_EQ(capture.Entries().size(), 5u);
}

}  // namespace
