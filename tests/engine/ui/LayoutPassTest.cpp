/*
 * Checks that a layout brought up to date after a change equals one that had no such past. Make
 * builds the same four-level tree twice, a Change is applied to both, and the resulting places are
 * compared level by level. One suite lets a frame do the layout and allows small differences; the
 * other moves the label and compares bits before another frame runs. Both trees live in one engine
 * and share its screen, so a new screen size reaches both.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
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

// A canvas, a panel in its upper left, a box at the panel's top-right corner, and a label
// stretched inside the box with margins: each level's place depends on the one above.
struct Tree {
    GameObject* canvas;
    RectTransform* panel;
    RectTransform* box;
    RectTransform* label;
};

// One way a finished layout gets changed, applied to a tree that was already laid out, and the
// same values set on a tree made fresh.
struct Change {
    // Becomes part of the test's name, so it has to be unique in its list and made of letters,
    // digits and underscores.
    std::string name;
    // Runs twice in a test, once per tree, so a second run must leave the engine's settings as the
    // first one did.
    std::function<void(Tree&, engine::Engine&)> apply;
};

// GoogleTest finds this through the namespace of Change and prints the name in failures instead of
// raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class LayoutPassTest : public ui_testing::UiFixture, public ::testing::WithParamInterface<Change> {
protected:
    Tree Make(const std::string& name) {
        Tree tree;
        tree.canvas = MakeCanvas(name);
        tree.panel = RectTransform::Of(*MakeRect("Panel", tree.canvas, {-40, 30}, {600, 800}));
        tree.panel->SetAnchors({0.25f, 0.75f}, {0.25f, 0.75f});
        tree.box = RectTransform::Of(*MakeRect("Box", &tree.panel->gameObject(), {}, {200, 100}));
        // Anchor and pivot are both the top-right corner, so the offset below puts the box's
        // corner 10 left of and 20 below the panel's.
        tree.box->SetAnchors({1, 1}, {1, 1});
        tree.box->SetPivot({1, 1});
        tree.box->SetAnchoredPosition({-10, -20});
        tree.label = RectTransform::Of(*MakeRect("Label", &tree.box->gameObject(), {}, {}));
        tree.label->SetAnchors({0, 0}, {1, 1});
        // With stretched anchors the size is added to the parent's: 200 - 16 = 184 wide and 100 -
        // 8 = 92 high.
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
    // This frame finishes a layout with the old values; without it the change would meet a tree as
    // fresh as the one it is compared with.
    engine.Step();
    GetParam().apply(changed, *engine);
    // Reads between the change and the frame end already see it.
    const engine::Rect early = changed.label->screenRect();
    engine.Step();
    // Exact equality: the frame's pass must not shift what the early read worked out. The label
    // stands for the whole path, as its place depends on the panel and the box.
    EXPECT_EQ(early, changed.label->screenRect());

    // No frame runs between making this tree and changing it, so unlike the first tree it brings
    // no earlier frame's layout into the change.
    Tree fresh = Make("Fresh");
    GetParam().apply(fresh, *engine);
    engine.Step();
    ExpectSame(*changed.panel, *fresh.panel);
    ExpectSame(*changed.box, *fresh.box);
    ExpectSame(*changed.label, *fresh.label);
}

// A world move of the label lays out the path above it first.
class WorldMoveTest : public LayoutPassTest {
protected:
    // Bit for bit: the same layout writes the same bits, a negative zero included.
    static void ExpectSameBits(engine::Vector3 got, engine::Vector3 want, const std::string& what) {
        for (float engine::Vector3::*axis :
             {&engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z}) {
            // A plain == would take 0.0 and -0.0 for equal; the bit patterns tell them apart.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.*axis),
                      std::bit_cast<std::uint32_t>(want.*axis))
                << what;
        }
    }
};

// A tree whose label moved once before is left by the next move exactly as a tree whose label
// moves for the first time: a repeated move may skip only work that would change nothing.
TEST_P(WorldMoveTest, AMoveAfterAnotherLeavesTheTreeAsAFirstMoveWould) {
    Tree again = Make("Again");
    Tree first = Make("First");
    engine.Step();
    // This move is the sole difference between the two trees. The change comes after it, so
    // whatever the move could have kept for later is out of date where the change touched it.
    again.label->SetPosition({300, 400, 0});
    GetParam().apply(again, *engine);
    GetParam().apply(first, *engine);
    const engine::Vector3 target{320, 410, 0};
    again.label->SetPosition(target);
    first.label->SetPosition(target);

    // No frame runs after the moves, so these are the values SetPosition itself left, from the top
    // of the path down.
    for (auto level : {&Tree::panel, &Tree::box, &Tree::label}) {
        const RectTransform& got = *(again.*level);
        ExpectSameBits(got.localPosition, (first.*level)->localPosition, got.gameObject().name);
    }
    const engine::Transform& root = again.canvas->transform();
    ExpectSameBits(root.localPosition, first.canvas->transform().localPosition, "canvas");
    ExpectSameBits(root.localScale, first.canvas->transform().localScale, "canvas scale");
    // Both views of the label see it where it was moved.
    const engine::Transform& plain = *again.label;
    for (const engine::Vector3 seen : {again.label->position(), plain.position()}) {
        EXPECT_NEAR(seen.x, target.x, 1e-3f);
        EXPECT_NEAR(seen.y, target.y, 1e-3f);
    }
}

void SetScreen(engine::Engine& engine, int width, int height) {
    engine.DeviceInfo().screenWidth = width;
    engine.DeviceInfo().screenHeight = height;
}

INSTANTIATE_TEST_SUITE_P(Changes, WorldMoveTest,
                         ::testing::Values(Change{"Nothing", [](Tree&, engine::Engine&) {}},
                                           Change{"AFrame",
                                                  [](Tree&, engine::Engine& engine) {
                                                      engine.Step();
                                                  }},
                                           Change{
                                               "CanvasPlacementWrittenByHand",
                                               [](Tree& tree, engine::Engine&) {
                                                   // These fields are written directly, with no setter
                                                   // that could report the change, so the move has to
                                                   // find it from the values.
                                                   tree.canvas->transform().localPosition.x += 30;
                                                   tree.canvas->transform().localScale = {2, 2, 2};
                                               }},
                                           Change{"ScreenResized",
                                                  [](Tree&, engine::Engine& engine) {
                                                      SetScreen(engine, 720, 1600);
                                                  }},
                                           Change{"ScalerMatchesTheHeight",
                                                  [](Tree& tree, engine::Engine& engine) {
                                                      SetScreen(engine, 900, 1920);
                                                      tree.canvas
                                                          ->GetComponent<engine::CanvasScaler>()
                                                          ->matchWidthOrHeight = 1;
                                                  }},
                                           Change{"LaidOutOnAnotherScreenAndBack",
                                                  [](Tree& tree, engine::Engine& engine) {
                                                      SetScreen(engine, 720, 1600);
                                                      // The position is written back unchanged for its
                                                      // side effect of laying the panel out for the 720 x
                                                      // 1600 screen. Afterwards the screen has its first
                                                      // size again, so comparing screen sizes alone would
                                                      // not show that the panel is out of date.
                                                      tree.panel->SetAnchoredPosition(
                                                          tree.panel->anchoredPosition());
                                                      SetScreen(engine, 1080, 1920);
                                                  }},
                                           Change{"MiddleAnchorsMoved",
                                                  [](Tree& tree, engine::Engine&) {
                                                      tree.box->SetAnchors({0, 0}, {0.5f, 0});
                                                  }},
                                           Change{"MiddleMovedByHand",
                                                  [](Tree& tree, engine::Engine&) {
                                                      tree.box->localPosition.x += 25;
                                                  }},
                                           Change{"MiddleAtNegativeZero",
                                                  [](Tree& tree, engine::Engine&) {
                                                      // Equal to 0.0f under ==, so a check that compares
                                                      // values could take it for a plain zero.
                                                      tree.box->localPosition.x = -0.0f;
                                                  }},
                                           Change{"LabelMovedToThePanel",
                                                  [](Tree& tree, engine::Engine&) {
                                                      // The path above the label now skips the box, which
                                                      // is still compared.
                                                      tree.label->SetParent(tree.panel);
                                                  }},
                                           Change{"PanelResizedAndLaidOut",
                                                  [](Tree& tree, engine::Engine&) {
                                                      tree.panel->SetSizeDelta({700, 500});
                                                      // Lays out at once, with no frame. The layout is
                                                      // current again, but not what a move before it may
                                                      // have kept.
                                                      engine::Canvas::ForceUpdateCanvases();
                                                  }}),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             return info.param.name;
                         });

Change Resize(std::string name, bool whileHidden) {
    // The flag is captured by value, since the stored function runs after Resize has returned.
    return {std::move(name), [whileHidden](Tree& tree, engine::Engine& engine) {
                if (whileHidden) {
                    tree.box->gameObject().SetActive(false);
                    engine.Step();
                }
                tree.panel->SetSizeDelta({700, 500});
                if (whileHidden) {
                    // This frame has to pass before the box is shown again. Otherwise resizing and
                    // showing would fall into one frame, and the box would not have been hidden
                    // while its parent's new size was laid out.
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
