/*
 * Moves, turns, scales and resizes transforms through the tween shortcuts and checks where they
 * land and what they leave alone. The test engine advances 1/60 s per step, so a 0.5 s tween is
 * over after 30 steps. Blocks within a test start from what the earlier ones left behind, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

struct TransformTweensTest : ::testing::Test {
    testing_support::TestEngine engine;
    // Members are initialised in declaration order: the engine has to exist before objects are
    // created, and the parent before the child that takes its address.
    Transform& parent = GameObject::Create("Parent")->transform();
    Transform& child = GameObject::Create("Child", &parent)->transform();

    void SetUp() override {
        parent.localPosition = {10, 0, 0};
        parent.localScale = {2, 2, 2};
        child.localPosition = {1, 1, 1};
    }
};

TEST_F(TransformTweensTest, WorldAndLocalMovesLandAndTouchOnlyTheirAxes) {
    engine::DOMove(child, {20, 6, 0}, 0.5);
    engine.Step(30);
    ExpectNear(child.position(), {20, 6, 0});
    ExpectNear(child.localPosition, {5, 3, 0});  // in the parent's doubled space

    engine::DOMoveX(child, 0, 0.5);
    engine::DOLocalMoveY(parent, -4, 0.5);
    engine.Step(30);
    EXPECT_NEAR(child.position().x, 0, 1e-4);
    EXPECT_EQ(parent.localPosition.y, -4.0f);
    EXPECT_NEAR(parent.localPosition.x, 10.0f, 1e-4);

    engine::DOLocalMove(child, {7, 8, 9}, 0.25);
    // The parent is a root, so its world y equals its local y. Two tweens write to one position
    // together here, and neither may put back an old value on the other's axis.
    engine::DOLocalMoveX(parent, 1, 0.25);
    engine::DOMoveY(parent, 2, 0.25);
    engine.Step(15);
    EXPECT_EQ(child.localPosition, (Vector3{7, 8, 9}));
    EXPECT_EQ(parent.localPosition, (Vector3{1, 2, 0}));
}

TEST_F(TransformTweensTest, RotationsTurnTheShortWayRound) {
    child.SetLocalEulerAngles({0, 0, 350});
    engine::DOLocalRotate(child, {0, 0, 10}, 1.0).SetEase(Ease::Linear);
    engine.Step(30);
    // Half way through 20 degrees across zero, not 340 degrees back.
    const engine::Quaternion half = child.localRotation;
    // A quaternion and its negative are the same turn, hence the absolute value. At 0 degrees w is
    // cos(0) = 1; the long way round would be at 180 degrees by now, where w is 0.
    EXPECT_NEAR(std::abs(half.w), 1.0f, 1e-5);
    engine.Step(30);
    ExpectNear(child.localEulerAngles(), {0, 0, 10});

    engine::DORotate(child, {0, 90, 0}, 0.5);
    engine.Step(30);
    ExpectNear(child.eulerAngles(), {0, 90, 0});
}

TEST_F(TransformTweensTest, ScaleAndPunchScale) {
    engine::DOScale(child, 3.0f, 0.5);
    engine.Step(30);
    EXPECT_EQ(child.localScale, (Vector3{3, 3, 3}));

    engine::DOScale(child, {1, 2, 3}, 0.5);
    engine.Step(30);
    EXPECT_EQ(child.localScale, (Vector3{1, 2, 3}));

    engine::DOPunchScale(child, {0.5f, 0.5f, 0}, 0.5, 4, 0.5f);
    bool swung = false;
    // One frame short of the 30 that the punch lasts, so the loop sees the swing and the step
    // after it the landing.
    for (int i = 0; i < 29; ++i) {
        engine.Step();
        swung = swung || child.localScale.x > 1.2f;
        EXPECT_EQ(child.localScale.z, 3.0f);
        EXPECT_GE(child.localScale.x, 1.0f - 0.5f * 0.5f);  // elasticity holds back swings
    }
    EXPECT_TRUE(swung);
    engine.Step();
    EXPECT_EQ(child.localScale, (Vector3{1, 2, 3}));
}

TEST_F(TransformTweensTest, AnchoredPositionAndSizeOfAnInterfaceRectangle) {
    auto& rect = static_cast<engine::RectTransform&>(
        GameObject::Create<engine::RectTransform>("Panel", nullptr)->transform());
    // The depth of 5 shows below that tweening the two-dimensional position leaves z alone.
    rect.SetAnchoredPosition3D({0, 0, 5});
    engine::DOAnchorPos(rect, {100, -50}, 0.5);
    engine::DOSizeDelta(rect, {300, 40}, 0.5);
    engine.Step(30);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{100, -50}));
    EXPECT_EQ(rect.anchoredPosition3D().z, 5.0f);
    EXPECT_EQ(rect.sizeDelta(), (Vector2{300, 40}));

    engine::DOAnchorPosX(rect, 0, 0.25);
    engine.Step(15);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{0, -50}));
    engine::DOAnchorPosY(rect, 25, 0.25);
    engine.Step(15);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{0, 25}));
    engine::DOAnchorPos3D(rect, {1, 2, 3}, 0.25);
    engine.Step(15);
    EXPECT_EQ(rect.anchoredPosition3D(), (Vector3{1, 2, 3}));

    // Ten of 60 frames leave this tween running. The finished ones above no longer count, so the
    // number killed is one.
    engine::DOAnchorPos(rect, {500, 500}, 1.0);
    engine.Step(10);
    EXPECT_EQ(engine::Tweens::Kill(&rect), 1);  // shortcuts target their transform
}

}  // namespace
