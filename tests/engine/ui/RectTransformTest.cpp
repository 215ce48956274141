/*
 * Checks how anchors, pivots, canvas scale and parenting turn into screen positions, with the
 * pixel values worked out by hand. The tests build small hierarchies through the shared fixture,
 * change the screen size or the components, and read the geometry back, mostly without stepping
 * the engine, so the reads themselves have to be up to date. The engine is stepped where a
 * deferred change is awaited: a destroyed component, or the plain transform view of a laid out
 * element. Anchored positions are in canvas units from the anchor, while world positions are
 * screen pixels from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Canvas;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public ui_testing::UiFixture {
protected:
    // The new size counts from the next read on: the tests read scale factors and positions right
    // after this call without a Step.
    void SetScreen(int width, int height) {
        engine->DeviceInfo().screenWidth = width;
        engine->DeviceInfo().screenHeight = height;
    }
};

// Both overloads allow a thousandth of a unit for float rounding in the chained transforms. A
// failure is reported at a line in here, so tests that loop over cases add a SCOPED_TRACE to tell
// which one broke.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(RectTransformTest, WorldPositionsAreScreenPixelsOfTheScaledCanvas) {
    SetScreen(540, 960);  // half the 1080 x 1920 reference
    auto* canvas = MakeCanvas("Overlay");
    auto* root = RectTransform::Of(*canvas);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    ExpectNear(root->rect(), Rect{-540, -960, 1080, 1920});
    ExpectNear(root->position(), {270, 480, 0});

    auto* badge = RectTransform::Of(*MakeRect("Badge", canvas, {}, {200, 100}));
    badge->SetAnchors({1, 1}, {1, 1});  // top-right corner of the canvas
    badge->SetPivot({1, 1});
    // The offset is in canvas units, so at scale 0.5 it is (-10, -20) pixels from the corner (540,
    // 960), which gives (530, 940). The 200 x 100 size likewise becomes 100 x 50 pixels, hanging
    // down and left from the pivot, which puts corner 0 at (430, 890).
    badge->SetAnchoredPosition({-20, -40});
    ExpectNear(badge->position(), {530, 940, 0});
    const auto corners = badge->worldCorners();
    ExpectNear(corners[0], {430, 890, 0});
    ExpectNear(corners[2], {530, 940, 0});
    EXPECT_EQ(badge->anchoredPosition(), (Vector2{-20, -40}));
    EXPECT_TRUE(badge->ContainsScreenPoint({480, 915}));
    EXPECT_FALSE(badge->ContainsScreenPoint({420, 915}));
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDecideTheScreenRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect expected;  // on the 1080 x 1920 screen, scale 1
    };
    constexpr float h = 0.5f;
    // The size delta is added to the distance between the anchors: with margins, 1080 - 100 = 980
    // and 1920 - 200 = 1720. The pivot then lands on the anchor point plus the anchored position.
    // For "top edge" that is (540, 1920 - 30), and the rectangle reaches 100 down from there, to y
    // 1790.
    const Case cases[] = {
        {"centre", {h, h}, {h, h}, {h, h}, {200, 100}, {10, 20}, {450, 930, 200, 100}},
        {"bottom-left pivot", {h, h}, {h, h}, {0, 0}, {200, 100}, {0, 0}, {540, 960, 200, 100}},
        {"top edge", {h, 1}, {h, 1}, {h, 1}, {200, 100}, {0, -30}, {440, 1790, 200, 100}},
        {"stretched, margins", {0, 0}, {1, 1}, {h, h}, {-100, -200}, {0, 0}, {50, 100, 980, 1720}},
        {"along the bottom", {0, 0}, {1, 0}, {h, 0}, {0, 150}, {0, 10}, {0, 10, 1080, 150}},
    };
    auto* canvas = MakeCanvas("Overlay");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = RectTransform::Of(*MakeRect(c.name, canvas, {}, {100, 100}));
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchored);
        ExpectNear(rect->screenRect(), c.expected);
        // Reading back gives the exact value that was set, so this compares without the tolerance
        // used for the rectangle.
        EXPECT_EQ(rect->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, ScreenChangesKeepAnchoredPositionsAndReachTransformViewsByTheFrameEnd) {
    auto* canvas = MakeCanvas("Overlay");
    auto* corner = RectTransform::Of(*MakeRect("Corner", canvas, {}, {100, 100}));
    corner->SetAnchors({1, 0}, {1, 0});
    corner->SetAnchoredPosition({-50, 50});
    ExpectNear(corner->position(), {1030, 50, 0});

    SetScreen(1080, 2400);  // a taller phone: the canvas grows, the corner follows it
    ExpectNear(corner->position(), {1030, 50, 0});
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-50, 50}));
    // Made after the resize, so it hangs from the new top edge: 2400 - 50 = 2350. The offset of 50
    // stays 50 pixels because the scale is still 1.
    auto* top = RectTransform::Of(*MakeRect("Top", canvas, {}, {100, 100}));
    top->SetAnchors({0.5f, 1}, {0.5f, 1});
    top->SetAnchoredPosition({0, -50});
    ExpectNear(top->position(), {540, 2350, 0});
    engine.Step();  // the end-of-frame layout brings the plain transform view in line
    // Reading through a Transform reference uses that class's own position(), which holds the laid
    // out place once the Step has run.
    const engine::Transform& plain = *top;
    ExpectNear(plain.position(), {540, 2350, 0});
}

TEST_F(RectTransformTest, NewElementStartsAtItsAnchorAndParentChangesKeepTheWorldPlace) {
    auto* canvas = MakeCanvas("Overlay");
    auto* panel = RectTransform::Of(*MakeRect("Panel", canvas, {0, 0}, {400, 400}));
    panel->SetPivot({0, 0});  // the panel's pivot is its bottom-left corner: (540, 960)
    panel->SetAnchoredPosition({0, 0});
    auto* child = RectTransform::Of(*GameObject::Create<RectTransform>("Child", panel));
    EXPECT_EQ(child->anchoredPosition(), (Vector2{0, 0}));
    ExpectNear(child->position(), {740, 1160, 0});  // the centre of the panel

    auto* other = RectTransform::Of(*MakeRect("Other", canvas, {-300, -300}, {100, 100}));
    // The world place stays and the anchored position is worked out anew. The centre of "Other" is
    // at (540 - 300, 960 - 300) = (240, 660), so the child at (740, 1160) is now (500, 500) away
    // from it.
    child->SetParent(other);
    ExpectNear(child->position(), {740, 1160, 0});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{500, 500}));
}

TEST_F(RectTransformTest, RotationAndScaleMapScreenPointsIntoTheRectangle) {
    auto* canvas = MakeCanvas("Overlay");
    auto* card = RectTransform::Of(*MakeRect("Card", canvas, {0, 0}, {200, 100}));
    card->SetLocalEulerAngles({0, 0, 90});
    card->localScale = {2, 2, 1};
    // Turned a quarter and doubled: 200 tall, 400 wide along the screen's y axis.
    ExpectNear(card->screenRect(), Rect{440, 760, 200, 400});
    // Undoes the turn and the scale: the point is 100 pixels above the centre, the card's own x
    // axis points up the screen, and halving for the scale leaves local x 50.
    const auto local = card->ScreenPointToLocalPoint({540, 1060});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 50, 1e-3f);
    EXPECT_NEAR(local->y, 0, 1e-3f);
    // 190 pixels up is local x 95, inside the half width of 100. The next point is 110 pixels to
    // the right, which is 55 along the local y axis and so past the half height of 50.
    EXPECT_TRUE(card->ContainsScreenPoint({540, 1150}));
    EXPECT_FALSE(card->ContainsScreenPoint({650, 960}));

    card->SetPosition({100, 200, 0});
    ExpectNear(card->position(), {100, 200, 0});
    // The card's own turn and scale do not enter here: 100 - 540 = -440 and 200 - 960 = -760.
    EXPECT_EQ(card->anchoredPosition(), (Vector2{-440, -760}));
}

TEST_F(RectTransformTest, TheCanvasFollowsTheScalerItHasNow) {
    SetScreen(540, 960);
    auto* object = GameObject::Create<RectTransform>("Bare");
    auto* canvas = object->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    auto* first = object->AddComponent<engine::CanvasScaler>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // Another one after it does not count while the first is there.
    auto* second = object->AddComponent<engine::CanvasScaler>();
    // Matching the height against 3840 would give 960 / 3840 = 0.25, a value that cannot be
    // mistaken for the first scaler's 0.5.
    second->matchWidthOrHeight = 1;
    second->referenceResolution = {1080, 3840};
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    GameObject::Destroy(first);
    engine.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.25f);
    ExpectNear(RectTransform::Of(*object)->rect(), Rect{-1080, -1920, 2160, 3840});
}

TEST_F(RectTransformTest, ScalerFitsTheReferenceToTheScreen) {
    struct Case {
        Vector2 screen, reference;
        float match, expected;
    };
    // Match 0 takes the width ratio and match 1 the height ratio. Halfway between is their
    // geometric mean, not the average: for ratios 1 and 1.25 it is sqrt(1.25), about 1.118, rather
    // than 1.125.
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 0, 1},
        {{540, 960}, {1080, 1920}, 0.5f, 0.5f},
        {{1080, 2400}, {1080, 1920}, 0, 1},
        {{1080, 2400}, {1080, 1920}, 1, 1.25f},
        {{1080, 2400}, {1080, 1920}, 0.5f, std::sqrt(1.25f)},
        {{1080, 1920}, {0, 1920}, 0, 1},  // no reference: left unscaled
    };
    engine::CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f);
    }
}

// The canvas an element draws on is kept between reads: a canvas added or destroyed on its path
// must reach the next read.
TEST_F(RectTransformTest, AnElementDrawsOnTheCanvasItsPathHasNow) {
    SetScreen(540, 960);
    auto* object = MakeCanvas("Overlay");
    auto* panel = MakeRect("Panel", object, {}, {});
    auto* box = RectTransform::Of(*MakeRect("Box", panel, {}, {100, 100}));
    auto* root = object->GetComponent<Canvas>();
    EXPECT_EQ(box->canvas(), root);
    auto* inner = panel->AddComponent<Canvas>();
    EXPECT_EQ(box->canvas(), inner);
    // The inner canvas has no scaler of its own and takes over the scale of the canvas around it.
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 0.5f);
    GameObject::Destroy(inner);
    engine.Step();
    EXPECT_EQ(box->canvas(), root);
    GameObject::Destroy(root);
    engine.Step();
    EXPECT_EQ(box->canvas(), nullptr);
    // Destroying the old canvas left the object's scaler in place, so the new canvas is at 0.5 at
    // once, where one without a scaler would be at 1.
    auto* again = object->AddComponent<Canvas>();
    EXPECT_EQ(box->canvas(), again);
    EXPECT_FLOAT_EQ(box->canvas()->scaleFactor(), 0.5f);
}

}  // namespace
