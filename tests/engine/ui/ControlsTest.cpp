/*
 * Builds a slider and a drop-down on a test canvas and drives them by code, by touches and by
 * their labels. The helpers hook up listeners that collect what the controls report in changes and
 * chosen, and the tests compare these lists to catch both missing and surplus calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Debug.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScreenReader.h"
#include "engine/ui/Slider.h"

namespace {

using engine::Dropdown;
using engine::GameObject;
using engine::RectTransform;
using engine::Slider;

class ControlsTest : public ui_testing::UiFixture {
protected:
    GameObject* canvas = MakeCanvas("Overlay");

    // A 400 x 40 slider at the canvas centre with a fill stretched across it.
    Slider* MakeSlider() {
        GameObject* object = MakeRect("Volume", canvas, {}, {400, 40});
        object->AddComponent<engine::Image>();
        auto* slider = object->AddComponent<Slider>();
        GameObject* fill = MakeRect("Fill", object, {}, {0, 0});
        // The fill lies over the slider, so it is left out of touch tests and the slider's own
        // image takes the touch.
        fill->AddComponent<engine::Image>()->raycastTarget = false;
        slider->fillRect = RectTransform::Of(*fill);
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
        return slider;
    }

    std::vector<float> changes;
};

TEST_F(ControlsTest, SliderClampsItsValueAndTellsListenersOfChanges) {
    struct Case {
        float min, max;
        bool wholeNumbers;
        float set, expected;
    };
    // Covers clamping at both ends, rounding (3.6 becomes 4) and a range written backwards: with
    // min 10 and max 0, a 5 is still accepted.
    const Case cases[] = {
        {0, 1, false, 1.5f, 1}, {0, 1, false, -0.25f, 0}, {0, 1, false, 0.3f, 0.3f},
        {0, 10, true, 3.6f, 4}, {0, 10, true, 12, 10},    {10, 0, false, 5, 5},
    };
    Slider* slider = MakeSlider();
    for (const Case& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.wholeNumbers;
        slider->SetValueWithoutNotify(c.min);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value, c.expected) << "set " << c.set;
    }

    slider->minValue = 0;
    slider->maxValue = 1;
    slider->wholeNumbers = false;
    changes.clear();
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValueWithoutNotify(0.7f);
    EXPECT_EQ(changes, std::vector<float>{0.5f})
        << "only real changes are told, and only by SetValue";

    engine::LogCapture log;
    // NaN compares false with both limits, so a plain clamp could let it through. The slider has
    // to keep the 0.7.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value, 0.7f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no number"));
}

TEST_F(ControlsTest, SliderWrittenDirectlyComesBackInRangeByTheEndOfTheFrame) {
    Slider* slider = MakeSlider();
    // Writing the field passes by SetValue, so nothing is clamped or told at that moment. The
    // frame then brings 3 back to 1 and moves the fill, without telling listeners.
    slider->value = 3;  // a display driven from code
    engine.Step();
    EXPECT_FLOAT_EQ(slider->value, 1);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1);
    slider->value = 0.4f;
    engine.Step();
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.4f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ControlsTest, SliderFollowsTouchAndDragAlongItsLength) {
    Slider* slider = MakeSlider();  // spans screen x 340 to 740
    auto& input = engine->Input();
    // A quarter along: (440 - 340) / 400 = 0.25. The move below ends beyond 740 and so gives 1,
    // and lifting the finger there adds no third change.
    input.PointerDown({440, 960});
    engine.Step();
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    input.PointerMove({900, 960});
    input.PointerUp({900, 960});
    engine.Step();
    EXPECT_FLOAT_EQ(slider->value, 1);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));

    slider->interactable = false;
    Tap({340, 960});
    EXPECT_FLOAT_EQ(slider->value, 1);
}

class DropdownTest : public ControlsTest {
protected:
    Dropdown* MakeDropdown() {
        GameObject* object = MakeRect("Language", canvas, {0, 300}, {300, 80});
        object->AddComponent<engine::Image>();
        auto* dropdown = object->AddComponent<Dropdown>();
        GameObject* caption = MakeRect("Caption", object, {}, {0, 0});
        RectTransform::Of(*caption)->FillParent();
        dropdown->captionText = caption->AddComponent<engine::Text>();
        dropdown->onValueChanged.Add([this](int v) { chosen.push_back(v); });
        // The options come last, with the caption in place to show the first one. Adding them
        // tells no listener: the tests expect chosen to hold just their own choices.
        dropdown->AddOptions({"English", "Thai", "Chinese"});
        return dropdown;
    }

    void Press(const std::string& label) {
        const auto result = engine::ScreenReader::Press(label);
        // A failed ASSERT leaves just this helper; the test goes on after the call.
        ASSERT_TRUE(result.pressed) << result.error;
        engine.Step(2);
    }

    std::vector<int> chosen;
};

TEST_F(DropdownTest, ChoosingFromTheOpenedListSetsTheValueAndCloses) {
    Dropdown* dropdown = MakeDropdown();
    EXPECT_EQ(dropdown->captionText->text, "English");
    Press("English");  // the caption is the drop-down's label
    ASSERT_TRUE(dropdown->IsExpanded());
    Press("Thai");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text, "Thai");
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(engine->FindGameObject("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, TouchBesideTheListClosesItWithoutChoosing) {
    Dropdown* dropdown = MakeDropdown();
    Press("English");
    Tap({100, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(chosen.empty());
    // The canvas centre is at (540, 960) and the drop-down sits 300 above it, which gives 1260.
    Tap({540, 1260});  // the drop-down itself opens it again
    EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ValueStaysWithinTheOptions) {
    Dropdown* dropdown = MakeDropdown();
    // Three options make 2 the last valid index, so 7 becomes 2. With no options left the value is
    // 0 and stays there.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "Chinese");
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text, "");
    EXPECT_EQ(chosen, std::vector<int>{2}) << "clearing tells no listener";
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(DropdownTest, HidingTheDropDownTakesItsListAndBlockerAway) {
    Dropdown* dropdown = MakeDropdown();
    // The button shows whether the blocker is gone: left behind, it would catch the tap meant for
    // the button.
    MakeButton("Elsewhere", canvas, {0, -500});
    Press("English");
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->gameObject().SetActive(false);
    engine.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(engine->FindGameObject("Blocker"), nullptr);
    Tap(Screen({0, -500}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Elsewhere"});
}

}  // namespace
