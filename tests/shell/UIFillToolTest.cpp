/*
 * Checks that a picture is enlarged to cover its canvas without distortion, and that the tool
 * doing it works once and then removes itself. MakePicture builds the canvas, the picture and the
 * tool, but the resize comes with the next engine step, so a test can still change the setup in
 * between.
 */
#include <gtest/gtest.h>

#include "ShellUi.h"
#include "engine/core/Debug.h"
#include "shell/base/ui/UIFillTool.h"
#include "support/GameFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

class UIFillToolTest : public testing_support::GameFixture {
protected:
    // A picture of `size` on a screen-sized canvas, with its fill tool.
    RectTransform* MakePicture(int screenWidth, int screenHeight, Vector2 size) {
        // The screen size is set before the canvas is made, as the canvas has no scaler and its
        // units are screen pixels.
        engine->DeviceInfo().screenWidth = screenWidth;
        engine->DeviceInfo().screenHeight = screenHeight;
        auto* canvas = shell_testing::MakeCanvas("Overlay");
        auto* picture = shell_testing::MakeRect("Background", canvas, {}, size);
        tool = picture->AddComponent<UIFillTool>();
        tool->canvasRext = RectTransform::Of(*canvas);
        return RectTransform::Of(*picture);
    }

    // A handle rather than a raw pointer, so the tests can still ask about the tool after it has
    // removed itself.
    engine::Handle<UIFillTool> tool;
};

TEST_F(UIFillToolTest, PictureCoversTheCanvasKeepingItsAspectByTheLargerRatio) {
    struct Case {
        int screenWidth, screenHeight;
        Vector2 picture, expected;
    };
    // In the first case the ratios are 1080/100 = 10.8 and 1920/200 = 9.6; the larger gives 200 x
    // 10.8 = 2160, while 9.6 would leave the width at 960, short of the screen. In the third,
    // 1920/200 = 9.6 beats 1080/400 = 2.7.
    const Case cases[] = {
        {1080, 1920, {100, 200}, {1080, 2160}},  // scaled by 10.8: the width decides
        {1920, 1080, {100, 200}, {1920, 3840}},  // scaled by 19.2
        {1080, 1920, {400, 200}, {3840, 1920}},  // a wide picture: the height decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
        RectTransform* picture = MakePicture(c.screenWidth, c.screenHeight, c.picture);
        EXPECT_EQ(picture->rect().size(), c.picture) << "nothing changes before it starts";
        engine.Step();
        EXPECT_NEAR(picture->rect().width, c.expected.x, 1e-2f);
        EXPECT_NEAR(picture->rect().height, c.expected.y, 1e-2f);
        EXPECT_FALSE(tool) << "the tool removes itself; the picture stays";
        EXPECT_FALSE(picture->gameObject().IsDestroying());
        // Destroying the canvas takes the picture with it, and the step lets that finish before
        // the next case builds its own.
        engine::GameObject::Destroy(&picture->parent()->gameObject());
        engine.Step();
    }
}

TEST_F(UIFillToolTest, WithoutACanvasItLogsLeavesThePictureAndRemovesItself) {
    RectTransform* picture = MakePicture(1080, 1920, {100, 200});
    tool->canvasRext = nullptr;
    engine::LogCapture capture;
    engine.Step();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "canvasRext"));
    EXPECT_EQ(picture->rect().size(), (Vector2{100, 200}));
    EXPECT_FALSE(tool);
}

}  // namespace
