#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector3;

// What a drag shows to game code frame by frame: the button held, the horizontal axis in
// hundredths of the screen width moved this frame.
class DragProbe : public engine::Component {
public:
    float axisSum = 0;
    int heldFrames = 0;

protected:
    void Update() override {
        if (!Input::GetMouseButton(0)) return;
        ++heldFrames;
        axisSum += Input::GetAxis("Mouse X");
    }
};

TEST(PointerDragTest, MouseXIsTheFramesMovementWhileHeld) {
    testing_support::TestEngine engine;
    auto* probe = GameObject::Create("Probe")->AddComponent<DragProbe>();
    const float width = static_cast<float>(engine->DeviceInfo().screenWidth);
    auto& input = engine->Input();
    input.PointerDown({100, 500});
    engine.Step();
    for (int i = 1; i <= 4; ++i) {
        input.PointerMove({100 + width * 0.05f * static_cast<float>(i), 500});
        engine.Step();
    }
    input.PointerUp({100 + width * 0.2f, 500});
    engine.Step();
    input.PointerMove({0, 500});
    engine.Step();

    EXPECT_EQ(probe->heldFrames, 5);
    EXPECT_NEAR(probe->axisSum, 20.0f, 1e-3f);
    EXPECT_LT(Input::GetAxis("Mouse X"), -19.0f);
    engine.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST(PointerDragTest, RotateTurnsAboutTheObjectsOwnUpAxis) {
    testing_support::TestEngine engine;
    GameObject* stage = GameObject::Create("Stage");
    GameObject* avatar = GameObject::Create("Avatar", &stage->transform());
    stage->transform().SetLocalEulerAngles({0, 0, 90});
    avatar->transform().Rotate(Vector3::Up(), 30);
    avatar->transform().Rotate(Vector3::Up(), -120);
    EXPECT_NEAR(avatar->transform().localEulerAngles().y, 270, 1e-3);
    // Its own up axis, seen in the world, is the stage's tilted one and stays so.
    const Vector3 up = avatar->transform().rotation() * Vector3::Up();
    EXPECT_NEAR(up.x, -1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
}

}  // namespace
