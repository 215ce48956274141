/*
 * Checks the sound switch from the button press to its effects on audio, haptics and
 * advertisements, and the click feedback that depends on it. MakePanel builds the switch and a
 * "Play" button with feedback, MakeShell the component that plays the clip; they are separate so a
 * test can leave the sound component out. Presses go through the screen reader by label, and the
 * engine's logs show what was heard, felt or requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellUi.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Engine.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/ScreenReader.h"
#include "shell/VolumeClickButton.h"
#include "shell/VolumeManager.h"
#include "shell/VolumePanel.h"
#include "shell/base/VolumeTool.h"
#include "shell/base/save/DataManager.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::ScreenReader;

// The sound switch panel on an overlay, with the sound component on the persistent shell and
// one ordinary button that gives click feedback.
class VolumeTest : public testing_support::GameFixture {
protected:
    VolumeTest() {
        // The tests reach straight into DataManager::_gameData, so the data is read before
        // anything else.
        DataManager::ReadData();
        VolumeTool::Pause();
    }

    void MakeShell() {
        auto* shell = GameObject::Create("GameManager");
        source = shell->AddComponent<engine::AudioSource>();
        auto* volume = shell->AddComponent<VolumeManager>();
        // The clip lasts 0.3 s and Press steps just two frames, so a second press falls well
        // inside the first click.
        volume->clickButtonAudio = engine::AudioClip::Create("click", 0.3);
        volume->mainAudioSource = source;
    }

    void MakePanel() {
        auto* overlay = shell_testing::MakeCanvas("Overlay");
        auto* object = shell_testing::MakeFill("VolumePanel", overlay);
        panel = object->AddComponent<VolumePanel>();
        panel->volumeButtobn = shell_testing::MakeButton("Switch", object, {0, 600}, "Sound");
        panel->Volume_on = shell_testing::MakeRect("On", object, {0, 600}, {50, 50});
        panel->Volume_off = shell_testing::MakeRect("Off", object, {0, 600}, {50, 50});
        object->SetActive(false);
        // There is no panel manager in this fixture, so Init is called by hand. The panel stays
        // closed until a test calls Show.
        panel->Init();

        auto* play = shell_testing::MakeButton("Play", overlay, {0, -300}, "Play");
        auto* feedback = play->gameObject().AddComponent<VolumeClickButton>();
        play->onClick.Add(feedback, [feedback] { feedback->ClickButton(); });
    }

    // A failed press ends this helper but not the calling test, which goes on to its own checks.
    void Press(const std::string& label) {
        const auto result = ScreenReader::Press(label);
        ASSERT_TRUE(result.pressed) << result.error;
        engine.Step(2);
    }

    // The advertisement calls since the last clear: each reload with the mute it set first.
    static std::vector<std::string> TakeAdReloads() {
        // Keeps the mute settings and load requests in the order they were made and drops other
        // calls. Clearing the log at the end makes the next call report just what came after this
        // one.
        std::vector<std::string> reloads;
        for (const auto& call : engine::Sdks::Calls().Calls()) {
            if (call.kind == "ads.muted") {
                reloads.push_back(call.args["muted"].get<bool>() ? "muted" : "unmuted");
            } else if (call.kind.ends_with(".load")) {
                reloads.push_back(call.kind);
            }
        }
        engine::Sdks::Calls().Clear();
        return reloads;
    }

    engine::AudioSource* source = nullptr;
    VolumePanel* panel = nullptr;
};

TEST_F(VolumeTest, ShowDrawsTheIconOfTheSavedSwitch) {
    MakePanel();
    // Show is called again without a Hide in between, so it has to redraw the icons each time, not
    // just on first opening.
    for (bool on : {true, false}) {
        DataManager::_gameData->isVolume = on;
        panel->Show();
        EXPECT_TRUE(panel->gameObject().activeSelf());
        EXPECT_EQ(panel->Volume_on->activeSelf(), on);
        EXPECT_EQ(panel->Volume_off->activeSelf(), !on);
    }
}

TEST_F(VolumeTest, SwitchingOffMutesAudioAndHapticsAndReloadsAdvertisementsMutedThenBack) {
    MakePanel();
    panel->Show();
    // Throws away the calls made during setup, so the lists below hold the effects of the press
    // alone.
    TakeAdReloads();

    Press("Sound");
    EXPECT_FALSE(DataManager::_gameData->isVolume);
    EXPECT_FALSE(panel->Volume_on->activeSelf());
    EXPECT_TRUE(panel->Volume_off->activeSelf());
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    // The mute setting comes before each of the two loads, so neither advertisement is requested
    // under the old setting.
    EXPECT_EQ(TakeAdReloads(), (std::vector<std::string>{"muted", "ads.interstitial.load", "muted",
                                                         "ads.rewarded.load"}));
    EXPECT_FALSE(store.HasKey("GameData")) << "the switch is saved at the next save point";

    Press("Sound");
    EXPECT_TRUE(DataManager::_gameData->isVolume);
    EXPECT_TRUE(panel->Volume_on->activeSelf());
    EXPECT_FALSE(panel->Volume_off->activeSelf());
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(engine::Haptics::IsEnabled());
    EXPECT_EQ(TakeAdReloads(), (std::vector<std::string>{"unmuted", "ads.interstitial.load",
                                                         "unmuted", "ads.rewarded.load"}));
}

TEST_F(VolumeTest, AClickPlaysTheClipOneShotAndATapAndClicksOverlap) {
    MakeShell();
    MakePanel();
    Press("Play");
    Press("Play");
    EXPECT_EQ(engine::AudioLog::AudibleClips(), (std::vector<std::string>{"click", "click"}));
    for (const auto& entry : engine::AudioLog::Entries()) {
        EXPECT_TRUE(entry.oneShot);
        EXPECT_EQ(entry.source, "GameManager");
    }
    // Both voices are still running on the one source, which is what a one-shot allows; restarting
    // the source's clip would leave one.
    EXPECT_EQ(source->voiceCount(), 2u) << "the second click does not cut the first";
    ASSERT_EQ(engine::Haptics::Played().size(), 2u);
    EXPECT_EQ(engine::Haptics::Played()[0].preset, engine::HapticPreset::Selection);
}

TEST_F(VolumeTest, AClickWithTheSwitchOffIsSilentAndGivesNoTap) {
    MakeShell();
    MakePanel();
    // The panel has to be open for its switch to be pressed.
    panel->Show();
    Press("Sound");  // switch off; the switch button itself gives no feedback
    Press("Play");
    EXPECT_TRUE(engine::AudioLog::AudibleClips().empty());
    EXPECT_TRUE(engine::Haptics::Played().empty());
}

TEST_F(VolumeTest, WithoutTheSoundComponentAClickDoesNothing) {
    MakePanel();
    // Covers two ways of lacking the component: here it was never created, below it was created
    // and then destroyed.
    Press("Play");
    MakeShell();
    GameObject::Destroy(&source->gameObject());
    // Lets the destruction take effect, so the next press meets a component that is really gone.
    engine.Step();
    Press("Play");
    // The static entry point is also called directly, without a button in between.
    VolumeTool::ClickButton();
    EXPECT_TRUE(engine::AudioLog::Entries().empty());
    EXPECT_TRUE(engine::Haptics::Played().empty());
}

}  // namespace
