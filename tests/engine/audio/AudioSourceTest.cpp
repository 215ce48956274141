/*
 * Checks how an audio source starts, overlaps, freezes and ends its voices, and what AudioLog
 * records of the requests. Sound is judged by numbers alone: the voice count, the playback time
 * and the log entries. The listener's volume and pause are static, as is the log, so the last test
 * checks that a new engine resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "support/TestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioLog;
using engine::AudioSource;

struct AudioSourceTest : ::testing::Test {
    testing_support::TestEngine engine;
    std::shared_ptr<const AudioClip> click = AudioClip::Create("Click", 0.5);
    AudioSource* source = engine::GameObject::Create("VolumeManager")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsWithItsClip) {
    // The 0.5 s clip lasts 30 frames: the first click ends at frame 30 and the second, started at
    // frame 15, at frame 45.
    source->PlayOneShot(click);
    engine.Step(15);
    source->PlayOneShot(click, 0.5f);
    EXPECT_EQ(source->voiceCount(), 2u) << "a second click does not cut the first";
    engine.Step(15);
    EXPECT_EQ(source->voiceCount(), 1u);
    engine.Step(15);
    EXPECT_FALSE(source->isPlaying());

    ASSERT_EQ(AudioLog::Entries().size(), 2u);
    const auto& second = AudioLog::Entries()[1];
    EXPECT_EQ(second.clip, "Click");
    EXPECT_EQ(second.source, "VolumeManager");
    EXPECT_TRUE(second.oneShot);
    EXPECT_TRUE(second.audible);
    EXPECT_FLOAT_EQ(second.volume, 0.5f);
    EXPECT_EQ(second.frame, 15);
}

TEST_F(AudioSourceTest, GlobalPauseSilencesNewOneShotsAndFreezesPlayingVoices) {
    auto music = AudioClip::Create("Theme", 2.0);
    source->clip = music;
    source->Play();
    engine.Step(30);
    AudioListener::SetPause(true);
    source->PlayOneShot(click);
    // The pause drops the click but still logs it as not audible, and holds the music at 30/60 =
    // 0.5 s for all five seconds. The 1.5 s run after the pause is then exactly what the 2 s clip
    // has left.
    engine.RunFor(5);
    EXPECT_EQ(source->voiceCount(), 1u) << "the click was dropped, not held back";
    EXPECT_NEAR(source->time(), 0.5, 1e-9) << "the clip froze under the pause";
    EXPECT_FALSE(engine->System<engine::AudioSystem>().HasWorkWithin(100));

    AudioListener::SetPause(false);
    engine.RunFor(1.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioLog::AudibleClips(), std::vector<std::string>{"Theme"});
    EXPECT_FALSE(AudioLog::Entries().back().audible);
}

TEST_F(AudioSourceTest, AudibilityAndVolumeFollowMuteAndTheListener) {
    AudioListener::SetVolume(0.5f);
    source->volume = 0.8f;
    source->PlayOneShot(click);
    source->mute = true;
    source->PlayOneShot(click);
    EXPECT_EQ(source->voiceCount(), 2u) << "a muted source still plays, silently";
    source->mute = false;
    AudioListener::SetVolume(0);
    source->PlayOneShot(click);
    // Each entry keeps what held when its request was made: 0.8 * 0.5 = 0.4 for the first, not
    // audible for the second because of the mute, and not audible for the third because the
    // listener's volume is 0.
    const auto& entries = AudioLog::Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FLOAT_EQ(entries[0].volume, 0.4f);
    EXPECT_TRUE(entries[0].audible);
    EXPECT_FALSE(entries[1].audible);
    EXPECT_FALSE(entries[2].audible);
}

TEST_F(AudioSourceTest, PlayRestartsLoopsAndStopEndsEverything) {
    source->clip = click;
    source->loop = true;
    source->Play();
    // Forty frames on a looping clip of 30 leave it 10 frames into its second pass.
    engine.Step(40);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 10.0 / 60, 1e-9);
    source->Play();
    EXPECT_DOUBLE_EQ(source->time(), 0);
    source->PlayOneShot(click);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, InactiveOrClipLessSourceRefusesWithAWarning) {
    engine::LogCapture log;
    source->Play();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Play without a clip"));
    source->PlayOneShot(click);
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivation stops the voices";
    source->PlayOneShot(click);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Click' while the source is disabled"));
    // Of the three requests, only the one with both a clip and an active source reaches the log.
    EXPECT_EQ(AudioLog::Entries().size(), 1u);
}

TEST(AudioStaticsTest, NewEngineStartsUnpausedAtFullVolumeWithAnEmptyLog) {
    {
        // The inner scope destroys the first engine before the second is made, and static values
        // would outlive it if nothing reset them.
        testing_support::TestEngine engine;
        AudioListener::SetPause(true);
        AudioListener::SetVolume(0.2f);
        engine::GameObject::Create("S")->AddComponent<AudioSource>()->PlayOneShot(
            AudioClip::Create("Pop", 1));
    }
    testing_support::TestEngine engine;
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(AudioLog::Entries().empty());
}

}  // namespace
