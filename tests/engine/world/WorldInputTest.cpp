/*
 * Feeds pointer and key events into the engine one frame at a time, and checks what game code then
 * reads from the static Input calls and the event system. Events given between two Step calls show
 * up together in the next frame, so each check speaks of the Step just before it. The
 * number-printing cases at the end need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/localization/NumberText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;

class WorldInputTest : public ui_testing::UiFixture {};

TEST_F(WorldInputTest, TouchesCarryFingerIdsAndPhasesFrameByFrame) {
    auto& input = engine->Input();
    input.PointerDown({100, 100}, 0);
    engine.Step();
    EXPECT_TRUE(Input::anyKeyDown());
    input.PointerDown({500, 500}, 1);
    input.PointerMove({120, 100}, 0);
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    input.PointerUp({120, 100}, 0);
    // The release frame still lists finger 0, as Ended. The Step after it drops the touch, and
    // finger 1 then moves from index 1 to index 0, so code must follow a finger by fingerId and
    // not by index.
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // Finger 1 is still held here: only a press that began in this frame counts.
    EXPECT_FALSE(Input::anyKeyDown());
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    input.PressKey(engine::KeyCode::Space);
    engine.Step();
    EXPECT_TRUE(Input::anyKeyDown()) << "a key counts as much as a touch";
}

TEST_F(WorldInputTest, TheFirstTouchOverTheInterfaceIsStillReportedInItsReleaseFrame) {
    engine::GameObject* canvas = MakeCanvas("Overlay");
    MakeButton("Skip", canvas, {300, 800});
    auto& events = engine::EventSystem::Current();
    auto& input = engine->Input();
    input.PointerDown(Screen({300, 800}));
    engine.Step();
    input.PointerUp(Screen({300, 800}));
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(events.IsPointerOverGameObject()) << "a game's release test sees the button";
    engine.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST(NumberTextTest, PrintsTheSameWhateverTheRegionalFormat) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {engine::NumberText::General(500), "500"},
        {engine::NumberText::General(0.25f), "0.25"},
        {engine::NumberText::General(1234567), "1234567"},
        {engine::NumberText::General(-3.5f), "-3.5"},
        {engine::NumberText::Fixed(1000, 2), "1000.00"},
        {engine::NumberText::Fixed(0, 2), "0.00"},
        {engine::NumberText::Fixed(12345.678, 2), "12345.68"},
        {engine::NumberText::Fixed(2.5, 0), "3"},
    };
    for (const auto& [printed, expected] : cases) EXPECT_EQ(printed, expected);
}

}  // namespace
