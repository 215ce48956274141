/*
 * Checks that time runs again only once the last caller has let go, and what happens to sound and
 * haptics meanwhile. Each table case sets the sound switch, replays its pause and resume steps
 * through PauseGameTool, and compares the time scale, audio and haptics at the end. Separate tests
 * cover a resume that no pause came before, and the game clock under overlapping pauses.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/Haptics.h"
#include "engine/core/FrameClock.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"
#include "support/GameFixture.h"

namespace {

using P = PauseCaller;

struct Step {
    bool pause;  // else resume
    PauseCaller key;
};
// Pause and Resume here only build a Step for the table; the real calls are those qualified with
// PauseGameTool in the test body.
Step Pause(P key) {
    return {true, key};
}
Step Resume(P key) {
    return {false, key};
}

// The last three members are the state expected after the final step, not after each one.
struct PauseCase {
    const char* name;
    bool soundOn;
    std::vector<Step> steps;
    double timeScale;
    bool audioPaused;
    bool hapticsOn;
};

// GoogleTest finds this overload through the argument's namespace and shows the case's name in its
// messages instead of raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class PauseGameToolTest : public testing_support::GameFixture,
                          public testing::WithParamInterface<PauseCase> {
protected:
    // ReadData comes first because it supplies the record written on the next line, and
    // VolumeTool::Pause comes last so that it acts on the new switch.
    void ApplySwitch(bool on) {
        DataManager::ReadData();
        DataManager::_gameData->isVolume = on;
        VolumeTool::Pause();
    }
};

TEST_P(PauseGameToolTest, TimeRunsOnlyWhenNoCallerHoldsAPauseAndAdvertisementsMute) {
    const PauseCase& c = GetParam();
    ApplySwitch(c.soundOn);
    for (const Step& step : c.steps) {
        if (step.pause)
            PauseGameTool::Pause(step.key);
        else
            PauseGameTool::Resume(step.key);
    }
    EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
    EXPECT_EQ(engine::AudioListener::pause(), c.audioPaused);
    EXPECT_EQ(engine::Haptics::IsEnabled(), c.hapticsOn);
    if (c.timeScale == 1) {
        EXPECT_TRUE(PauseGameTool::pauseStatus.empty()) << "the map is emptied";
    }
}

// In the third case the shop pauses, then the advertisement, which gives scale 0 and muted audio.
// The advertisement's resume brings the sound back, because the switch is on, but the shop still
// holds time at 0 until its own resume sets 1. Pausing twice under one key counts once.
const PauseCase kCases[] = {
    {"AdvertisementMutesWhileTheSwitchIsOn", true, {Pause(P::AD)}, 0, true, false},
    {"SoundReturnsAfterAnAdvertisementWhileTheShopKeepsTimeStopped",
     true,
     {Pause(P::IAPShop), Pause(P::AD), Resume(P::AD)},
     0,
     false,
     true},
    {"ClosingTheShopAfterTheAdvertisementResumesTime",
     true,
     {Pause(P::IAPShop), Pause(P::AD), Resume(P::AD), Resume(P::IAPShop)},
     1,
     false,
     true},
    {"AdvertisementWithTheSwitchOffLeavesAllMuted", false, {Pause(P::AD)}, 0, true, false},
    {"ResumingTheAdvertisementWithTheSwitchOffKeepsAllMuted",
     false,
     {Pause(P::AD), Resume(P::AD)},
     1,
     true,
     false},
    {"RepeatedPauseNeedsOneResume",
     true,
     {Pause(P::StarterPack), Pause(P::StarterPack), Resume(P::StarterPack)},
     1,
     false,
     true},
    {"OneOfTwoCallersResumingKeepsTimeStopped",
     true,
     {Pause(P::Gem180), Pause(P::ClothTicket), Resume(P::Gem180)},
     0,
     false,
     true},
};

// These names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PauseGameToolTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PauseGameToolTimeTest : public testing_support::GameFixture {};

TEST_F(PauseGameToolTimeTest, ResumeWithNoCallerRestartsTimeStoppedElsewhere) {
    DataManager::ReadData();
    // The scale is set directly, so no caller is in the map; the resume must still set it back to
    // 1.
    engine::Time::SetTimeScale(0);
    PauseGameTool::Resume(P::Gem100D);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(PauseGameTool::pauseStatus.empty());
}

TEST_F(PauseGameToolTimeTest, PausedGameTimeStandsStillUntilTheLastResume) {
    DataManager::ReadData();
    PauseGameTool::Pause(P::IAPShop);
    PauseGameTool::Pause(P::AD);
    engine.Step();
    const double stopped = engine::Time::time();
    engine.RunFor(1);
    PauseGameTool::Resume(P::AD);
    engine.RunFor(1);
    // Exact equality: not even one frame may advance the clock while either caller holds its
    // pause.
    EXPECT_EQ(engine::Time::time(), stopped);
    PauseGameTool::Resume(P::IAPShop);
    engine.RunFor(1);
    EXPECT_GT(engine::Time::time(), stopped + 0.9);
}

}  // namespace
