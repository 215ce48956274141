/*
 * Runs the tween shortcuts for canvas groups, images and texts on a stepped test engine and checks
 * exact end values, targets and the text shown in between. Objects made through the fixture's
 * helper hang below one panel, so destroying the panel takes them along. At 1/60 s per frame, 0.3
 * s are 18 steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;

struct UiTweensTest : ::testing::Test {
    testing_support::TestEngine engine;
    GameObject* panel = GameObject::Create<engine::RectTransform>("Panel", nullptr);

    template <class T>
    T& Add(const char* name) {
        auto* object = GameObject::Create<engine::RectTransform>(name, &panel->transform());
        return *object->AddComponent<T>();
    }

    // Every text the label showed while the tween ran, each once.
    std::vector<std::string> TypeAll(engine::Text& label, int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            // Compares with the last entry alone, so a text that came back later would be listed
            // again. The text before the first step is not recorded.
            if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
        }
        return shown;
    }
};

TEST_F(UiTweensTest, FadesColoursAndFillsLandExactly) {
    auto& group = *panel->AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    auto& image = Add<engine::Image>("Bar");
    image.color = {0.2f, 0.4f, 0.6f, 1};
    image.fillAmount = 0.3f;
    engine::DOFade(group, 1, 0.3);
    engine::DOFade(image, 0.25f, 0.3);
    // OutBack runs past its end before it settles, so the fill has to come back to exactly 1.
    engine::DOFillAmount(image, 1, 0.5).SetEase(Ease::OutBack);
    engine.Step(18);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    engine.Step(12);
    EXPECT_EQ(image.fillAmount, 1.0f);  // a full bar is exactly full

    engine::DOColor(image, Color::Black(), 0.2);
    engine::DOFillAmount(image, 1.5f, 0.2);
    engine.Step(12);
    EXPECT_EQ(image.color, Color::Black());
    EXPECT_EQ(image.fillAmount, 1.0f);
}

TEST_F(UiTweensTest, ShortcutsTargetTheirComponent) {
    auto& group = *panel->AddComponent<engine::CanvasGroup>();
    engine::DOFade(group, 0, 1.0);
    engine.Step(30);
    EXPECT_TRUE(engine::Tweens::IsTweening(&group));
    EXPECT_EQ(engine::Tweens::Kill(&group, true), 1);
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST_F(UiTweensTest, TextTypesCharacterByCharacterWithoutCuttingTagsOrCodePoints) {
    auto& label = Add<engine::Text>("Caption");
    // Four visible characters in 24 frames; tags take no typing time. The opening tag comes with
    // the character after it, the closing tag with the one before it. The first three characters
    // are three bytes each in UTF-8 and must arrive whole.
    engine::DOText(label, "<color=#ff0000>\xE4\xBD\xA0\xE5\xA5\xBD</color>\xE4\xB8\x96!", 0.4)
        .SetEase(Ease::Linear);
    EXPECT_EQ(TypeAll(label, 24),
              (std::vector<std::string>{
                  "",  // the first frame rounds to no character
                  "<color=#ff0000>\xE4\xBD\xA0", "<color=#ff0000>\xE4\xBD\xA0\xE5\xA5\xBD</color>",
                  "<color=#ff0000>\xE4\xBD\xA0\xE5\xA5\xBD</color>\xE4\xB8\x96",
                  "<color=#ff0000>\xE4\xBD\xA0\xE5\xA5\xBD</color>\xE4\xB8\x96!"}));
}

TEST_F(UiTweensTest, TextTypingReplacesTheOldTextFromTheFront) {
    auto& label = Add<engine::Text>("Caption");
    label.text = "abcdef";
    engine::DOText(label, "Highest bid 200M", 0.5).SetEase(Ease::Linear);
    engine.Step(15);
    EXPECT_EQ(label.text, "Highest ");  // 8 of 16 characters; the old text is shorter
    label.text = "";
    // Without this the half-done typing would go on writing into the label next to the new tween.
    engine::Tweens::KillAll();

    label.text = "abcdef";
    // Typed characters cover the old ones one for one, and what is left of the old text goes with
    // the last character: XY + cdef, then XYZ.
    engine::DOText(label, "XYZ", 0.3).SetEase(Ease::Linear);
    EXPECT_EQ(TypeAll(label, 18), (std::vector<std::string>{"abcdef", "Xbcdef", "XYcdef", "XYZ"}));
}

TEST_F(UiTweensTest, TypingOnADestroyedLabelEndsQuietly) {
    auto& label = Add<engine::Text>("Caption");
    int completions = 0;
    engine::Tween typing =
        engine::DOText(label, "Who will raise the bid?", 1.0).OnComplete([&] { ++completions; });
    engine.Step(10);
    // The label goes with its parent. The 90 frames outlast the 50 that the typing had left.
    GameObject::Destroy(panel);
    engine.Step(90);
    EXPECT_FALSE(typing.IsActive());
    EXPECT_EQ(completions, 0);
}

}  // namespace
