/*
 * Checks that haptic patterns are recorded only while haptics are switched on, and that a new
 * engine starts with the switch on and the record empty.
 */
#include <gtest/gtest.h>

#include "engine/audio/Haptics.h"
#include "support/TestEngine.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;

TEST(HapticsTest, SwitchedOffPatternsAreIgnoredAndOnesPlayedAreRecorded) {
    testing_support::TestEngine engine;
    EXPECT_TRUE(Haptics::IsEnabled());
    engine.Step(3);
    EXPECT_TRUE(Haptics::Play(HapticPreset::Selection));
    Haptics::SetEnabled(false);
    // A refused pattern returns false and leaves no record, so Failure lands at index 1 below, not
    // 2.
    EXPECT_FALSE(Haptics::Play(HapticPreset::Success));
    Haptics::SetEnabled(true);
    EXPECT_TRUE(Haptics::Play(HapticPreset::Failure));

    ASSERT_EQ(Haptics::Played().size(), 2u);
    EXPECT_EQ(Haptics::Played()[0].preset, HapticPreset::Selection);
    EXPECT_EQ(Haptics::Played()[0].frame, 3);
    EXPECT_EQ(Haptics::Played()[1].preset, HapticPreset::Failure);
    EXPECT_STREQ(engine::ToString(Haptics::Played()[1].preset), "Failure");
}

TEST(HapticsTest, NewEngineStartsSwitchedOnWithNothingRecorded) {
    {
        testing_support::TestEngine engine;
        Haptics::Play(HapticPreset::HeavyImpact);
        Haptics::SetEnabled(false);
    }
    // The engine before this one ended with the switch off and a pattern recorded, so both
    // defaults checked here need a real reset.
    testing_support::TestEngine engine;
    EXPECT_TRUE(Haptics::IsEnabled());
    EXPECT_TRUE(Haptics::Played().empty());
}

}  // namespace
