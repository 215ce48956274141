#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A canvas, a panel, a box at the panel's top-right corner, and a label stretched inside the
// box with margins: each level's place depends on the one above.
struct Tree {
    GameObject* canvas;
    RectTransform* panel;
    RectTransform* box;
    RectTransform* label;
};

// One way a finished layout gets changed, applied to a tree that was already laid out, and the
// same values set on a tree made fresh.
struct Change {
    std::string name;
    std::function<void(Tree&, engine::Engine&)> apply;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class LayoutPassTest : public ui_testing::UiFixture, public ::testing::WithParamInterface<Change> {
protected:
    Tree Make(const std::string& name) {
        Tree tree;
        tree.canvas = MakeCanvas(name);
        tree.panel = RectTransform::Of(*MakeRect("Panel", tree.canvas, {-40, 30}, {600, 800}));
        tree.box = RectTransform::Of(*MakeRect("Box", &tree.panel->gameObject(), {}, {200, 100}));
        tree.box->SetAnchors({1, 1}, {1, 1});
        tree.box->SetPivot({1, 1});
        tree.box->SetAnchoredPosition({-10, -20});
        tree.label = RectTransform::Of(*MakeRect("Label", &tree.box->gameObject(), {}, {}));
        tree.label->SetAnchors({0, 0}, {1, 1});
        tree.label->SetSizeDelta({-16, -8});
        tree.label->SetAnchoredPosition({3, 0});
        return tree;
    }

    static void ExpectSame(const RectTransform& got, const RectTransform& want) {
        const std::string name = got.gameObject().name;
        // The plain transform view shows what the layout pass wrote; the screen rectangle what
        // every read sees.
        EXPECT_NEAR(got.localPosition.x, want.localPosition.x, 1e-3f) << name;
        EXPECT_NEAR(got.localPosition.y, want.localPosition.y, 1e-3f) << name;
        const engine::Rect a = got.screenRect();
        const engine::Rect b = want.screenRect();
        EXPECT_NEAR(a.x, b.x, 1e-3f) << name;
        EXPECT_NEAR(a.y, b.y, 1e-3f) << name;
        EXPECT_NEAR(a.width, b.width, 1e-3f) << name;
        EXPECT_NEAR(a.height, b.height, 1e-3f) << name;
    }
};

TEST_P(LayoutPassTest, ChangedTreeEndsTheFrameLikeOneMadeWithTheNewValues) {
    Tree changed = Make("Changed");
    engine.Step();
    GetParam().apply(changed, *engine);
    // Reads between the change and the frame end already see it.
    const engine::Rect early = changed.label->screenRect();
    engine.Step();
    EXPECT_EQ(early, changed.label->screenRect());

    Tree fresh = Make("Fresh");
    GetParam().apply(fresh, *engine);
    engine.Step();
    ExpectSame(*changed.panel, *fresh.panel);
    ExpectSame(*changed.box, *fresh.box);
    ExpectSame(*changed.label, *fresh.label);
}

Change Resize(std::string name, bool whileHidden) {
    return {std::move(name), [whileHidden](Tree& tree, engine::Engine& engine) {
                if (whileHidden) {
                    tree.box->gameObject().SetActive(false);
                    engine.Step();
                }
                tree.panel->SetSizeDelta({700, 500});
                if (whileHidden) {
                    engine.Step();
                    tree.box->gameObject().SetActive(true);
                }
            }};
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutPassTest,
    ::testing::Values(
        Resize("ParentResized", false), Resize("ParentResizedWhileTheChildWasHidden", true),
        Change{"AnchorsAndPivotOfTheMiddle",
               [](Tree& tree, engine::Engine&) {
                   tree.box->SetAnchors({0, 0}, {0.5f, 0});
                   tree.box->SetPivot({0, 0});
               }},
        Change{"ScreenSize",
               [](Tree&, engine::Engine& engine) {
                   engine.DeviceInfo().screenWidth = 720;
                   engine.DeviceInfo().screenHeight = 1600;
               }},
        Change{"ScalerMatchesTheHeight",
               [](Tree& tree, engine::Engine& engine) {
                   engine.DeviceInfo().screenWidth = 900;
                   tree.canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
               }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
