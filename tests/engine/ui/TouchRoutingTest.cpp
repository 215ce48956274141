/*
 * Checks which element a touch reaches and what comes of it: a click, a drag, or nothing.
 * Simulated pointer input is handled when the engine steps, and the fixture's buttons add their
 * names to a shared click list that the tests compare. Drawing order decides the receiver, shaped
 * by sibling order, canvas sorting, groups, masks and raycast flags. A touch that is caught but
 * not acted on leaves the list empty instead of falling through to what lies beneath. The last
 * test compares the two ways of finding the topmost element, point by point over the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Two buttons on the same spot, each in its own panel: "Lower" drawn first, "Upper" above it.
struct Stack {
    GameObject* canvas;
    GameObject* lowerPanel;
    GameObject* upperPanel;
    engine::Button* lower;
    engine::Button* upper;
};

// The helpers are public because the lambdas in the routing table call them through a
// TouchRoutingTest reference, which protected access would not allow from a test class derived
// from it.
class TouchRoutingTest : public ui_testing::UiFixture {
public:
    // Both buttons are centred on their panels and the panels on the canvas, so one tap in the
    // middle of the screen is over both and the click list tells which one took it.
    Stack MakeStack() {
        Stack s{};
        s.canvas = MakeCanvas("Overlay");
        s.lowerPanel = MakeRect("LowerPanel", s.canvas, {}, {600, 600});
        s.upperPanel = MakeRect("UpperPanel", s.canvas, {}, {600, 600});
        s.lower = MakeButton("Lower", s.lowerPanel, {});
        s.upper = MakeButton("Upper", s.upperPanel, {});
        return s;
    }

    // The panel keeps its world place when its parent changes, so the buttons still overlap. The
    // new canvas comes after "Overlay" in the hierarchy and therefore draws later at an equal
    // sorting order: order 0 is enough to bring the lower panel on top.
    GameObject* MoveToNewCanvas(GameObject* panel, int sortingOrder, bool receiver) {
        GameObject* canvas = MakeCanvas("Second", sortingOrder, receiver);
        panel->transform().SetParent(&canvas->transform());
        return canvas;
    }

    void ClearScene() {
        // A reference to the live list, which shrinks with each root destroyed. The loop depends
        // on that: a deferred Destroy would leave the list as it is and the loop would not end.
        const auto& roots = engine->Scenes().ActiveScene()->rootObjects();
        while (!roots.empty()) GameObject::DestroyImmediate(roots.back().get());
    }

    static void Group(GameObject* on, float alpha, bool interactable, bool blocks) {
        auto* group = on->AddComponent<CanvasGroup>();
        group->alpha = alpha;
        group->interactable = interactable;
        group->blocksRaycasts = blocks;
    }
};

// One row of the routing table: a change applied to a fresh stack, and the names expected from a
// single tap at the centre.
struct RoutingCase {
    const char* name;
    std::function<void(TouchRoutingTest&, Stack&)> setup;
    std::vector<std::string> clicked;
};

TEST_F(TouchRoutingTest, TouchGoesToTheTopmostReceiverByDrawingOrderThroughGroups) {
    using F = TouchRoutingTest;
    // "Lower" means the touch passed through the upper button, or that its panel was drawn on top.
    // An empty list means the touch was stopped without a click, except in the last case, where
    // the disabled canvas leaves nothing to hit.
    const RoutingCase cases[] = {
        {"later sibling draws on top", [](F&, Stack&) {}, {"Upper"}},
        {"group that does not block lets the touch through",
         [](F&, Stack& s) { Group(s.upperPanel, 1, true, false); },
         {"Lower"}},
        {"group at alpha 0 still catches the touch",
         [](F&, Stack& s) { Group(s.upperPanel, 0, true, true); },
         {"Upper"}},
        {"group that is not interactable blocks without clicking",
         [](F&, Stack& s) { Group(s.upperPanel, 1, false, true); },
         {}},
        {"nested groups: an inner group that does not block wins",
         [](F&, Stack& s) {
             Group(s.upperPanel, 1, true, true);
             // The outer group blocks, but the button's image lies under this inner one too, and
             // that is enough to let the touch through.
             Group(&s.upper->gameObject(), 1, true, false);
         },
         {"Lower"}},
        {"nested groups: interactable inside a group that is not",
         [](F&, Stack& s) {
             Group(s.upperPanel, 1, false, true);
             // The inner group cannot give back what the outer one takes away: the button stays
             // unusable, yet it still blocks, so "Lower" gets nothing either.
             Group(&s.upper->gameObject(), 1, true, true);
         },
         {}},
        {"graphic that is no raycast target",
         [](F&, Stack& s) { s.upper->GetComponent<engine::Image>()->raycastTarget = false; },
         {"Lower"}},
        {"disabled graphic",
         [](F&, Stack& s) { s.upper->GetComponent<engine::Image>()->SetEnabled(false); },
         {"Lower"}},
        {"inactive panel", [](F&, Stack& s) { s.upperPanel->SetActive(false); }, {"Lower"}},
        {"disabled button still blocks with its image",
         [](F&, Stack& s) { s.upper->SetEnabled(false); },
         {}},
        {"button that is not interactable blocks",
         [](F&, Stack& s) { s.upper->interactable = false; },
         {}},
        {"a text label passes its touch to its button",
         [](F&, Stack& s) {
             // With the image out of the way the label is the one thing of this button left to
             // hit, so a click on "Upper" proves that the touch went from the label up to its
             // parent.
             s.upper->GetComponent<engine::Image>()->raycastTarget = false;
             GameObject* label =
                 GameObject::Create<engine::RectTransform>("Label", &s.upper->transform());
             label->AddComponent<engine::Text>("Go");
         },
         {"Upper"}},
        {"higher sorting order draws on top whatever the hierarchy",
         [](F& f, Stack& s) { f.MoveToNewCanvas(s.lowerPanel, 5, true); },
         {"Lower"}},
        {"equal sorting orders draw in hierarchy order",
         [](F& f, Stack& s) { f.MoveToNewCanvas(s.lowerPanel, 0, true); },
         {"Lower"}},
        {"lower sorting order draws below",
         [](F& f, Stack& s) { f.MoveToNewCanvas(s.upperPanel, -1, true); },
         {"Lower"}},
        {"a canvas without a receiver neither takes nor stops touches",
         [](F& f, Stack& s) { f.MoveToNewCanvas(s.lowerPanel, 5, false); },
         {"Upper"}},
        {"a disabled canvas draws nothing",
         [](F&, Stack& s) { s.canvas->GetComponent<engine::Canvas>()->SetEnabled(false); },
         {}},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stack stack = MakeStack();
        c.setup(*this, stack);
        // Cleared after the setup, so the comparison sees the clicks of this tap alone.
        clicks.clear();
        Tap(Screen({0, 0}));
        EXPECT_EQ(clicks, c.clicked);
        ClearScene();
    }
}

// A dark mask at sorting order 800 covers the screen; a button of the panel below is lifted
// above it by a canvas of its own at 801, added and removed at run time.
TEST_F(TouchRoutingTest, OverrideCanvasAddedAtRunTimeLiftsAButtonAboveTheMask) {
    GameObject* panels = MakeCanvas("Panels");
    engine::Button* dog =
        MakeButton("DogButton", MakeRect("LevelPanel", panels, {}, {800, 800}), {0, 0});
    GameObject* guide = MakeCanvas("Guide", 800);
    GameObject* mask = MakeRect("Mask", guide, {}, {0, 0});
    RectTransform::Of(*mask)->FillParent();
    mask->AddComponent<engine::Image>()->color = {0, 0, 0, 0.8f};

    Tap(Screen({0, 0}));
    EXPECT_TRUE(clicks.empty());

    // The nested canvas takes the button out of its panel's drawing order. With overrideSorting
    // set, its own 801 is compared with the mask's 800 instead of the order of "Panels".
    auto* lift = dog->gameObject().AddComponent<engine::Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 801;
    Tap(Screen({0, 0}));
    // The button is now drawn above the mask but has no raycaster, so the touch goes on down and
    // is caught by the mask.
    EXPECT_TRUE(clicks.empty()) << "a canvas without a touch receiver takes no touches";

    auto* receiver = dog->gameObject().AddComponent<engine::GraphicRaycaster>();
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, std::vector<std::string>{"DogButton"});
    EXPECT_EQ(lift->drawOrder(), 801);

    // Lifted again in the frame the old lift is let go: one layer, one press.
    GameObject::Destroy(receiver);
    GameObject::Destroy(lift);
    auto* again = dog->gameObject().AddComponent<engine::Canvas>();
    again->overrideSorting = true;
    again->sortingOrder = 801;
    dog->gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::DrawList list;
    list.Build(EventSystem::Current().canvases());
    engine::DrawList walker;
    const engine::Graphic* image = dog->GetComponent<engine::Image>();
    // Two canvases on one object must not put its image into the list twice, and the tap below
    // must add a single click, from 1 to 2.
    EXPECT_EQ(std::count_if(list.elements().begin(), list.elements().end(),
                            [image](const auto& e) { return e.graphic == image; }),
              1);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks.size(), 2u);

    GameObject::Destroy(dog->gameObject().GetComponent<engine::GraphicRaycaster>());
    GameObject::Destroy(again);
    engine.Step();
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks.size(), 2u) << "back under the mask";
}

TEST_F(TouchRoutingTest, ClickNeedsTheUpOverTheButtonThatTookTheDown) {
    GameObject* canvas = MakeCanvas("Overlay");
    MakeButton("A", canvas, {-200, 0});
    MakeButton("B", canvas, {200, 0});
    auto& input = engine->Input();

    // The button that took the down is remembered for the whole press: B gets no click for an up
    // alone, and A gets none because the up is elsewhere.
    input.PointerDown(Screen({-200, 0}));
    engine.Step();
    input.PointerMove(Screen({200, 0}));
    input.PointerUp(Screen({200, 0}));
    engine.Step();
    EXPECT_TRUE(clicks.empty()) << "down on A, up on B";

    input.PointerDown(Screen({-200, 0}));
    engine.Step();
    // Leaving A does not end the press. What counts is where the up lands, and (-190, 10) is over
    // A again.
    input.PointerMove(Screen({200, 0}));
    engine.Step();
    input.PointerMove(Screen({-190, 10}));
    input.PointerUp(Screen({-190, 10}));
    engine.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"}) << "wandering off and back still clicks";
}

TEST_F(TouchRoutingTest, ListenersRunInTheOrderAddedBeforeThatFramesUpdate) {
    // Writes "Update" in the frame the pointer goes up, which is the frame of the click. It shares
    // the list with the listeners, so the order of the entries shows which ran first.
    struct Watcher : engine::Component {
        std::vector<std::string>* log = nullptr;
        void Update() override {
            if (engine::Engine::Current().Input().PointerWentUp()) log->push_back("Update");
        }
    };
    GameObject* canvas = MakeCanvas("Overlay");
    engine::Button* button = MakeButton("Ok", canvas, {});
    // Drops the listener the fixture added, which would otherwise put "Ok" into the log.
    button->onClick.Clear();
    for (const char* name : {"first", "second", "third"}) {
        button->onClick.Add([this, name] { clicks.push_back(name); });
    }
    canvas->AddComponent<Watcher>()->log = &clicks;
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "third", "Update"}));
}

TEST_F(TouchRoutingTest, PointerOverInterfaceFollowsTheFirstTouch) {
    GameObject* canvas = MakeCanvas("Overlay");
    MakeButton("Skip", canvas, {300, 800});
    GameObject* hint = MakeRect("Hint", canvas, {-300, 0}, {200, 200});
    hint->AddComponent<engine::Image>();
    // The hint is drawn and its image can be hit, but its group lets touches through, so it must
    // not count as interface under the pointer.
    hint->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EventSystem& events = EventSystem::Current();
    auto& input = engine->Input();

    engine.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject()) << "no touch";
    input.PointerDown(Screen({300, 800}));
    engine.Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
    input.PointerMove(Screen({0, 0}));
    engine.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject()) << "over the empty canvas";
    input.PointerMove(Screen({-300, 0}));
    engine.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject()) << "over a hint that lets touches through";
    input.PointerUp(Screen({-300, 0}));
    engine.Step();
    // The first Step handles the up itself, and this one reaches a frame with no touch at all.
    engine.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(TouchRoutingTest, DraggingAScrollViewMovesItsContentInsteadOfClicking) {
    GameObject* canvas = MakeCanvas("Overlay");
    GameObject* view = MakeRect("List", canvas, {}, {400, 400});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Of(*MakeRect("Content", view, {}, {400, 1200}));
    // The content hangs from the top edge of the view. It is 1200 tall in a view of 400, so it can
    // move up by 800: y 0 is normalized position 1 and y 800 is position 0.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});  // top edges together: scrolled to the top
    scroll->content = content;
    // The view's top edge is at canvas y 200, so Row0 starts at 200 - 100 = 100, in sight, and
    // Row5 at 200 - 1100 = -900, far below the view's lower edge at -200.
    for (const auto& [name, top] : {std::pair{"Row0", -100.0f}, std::pair{"Row5", -1100.0f}}) {
        RectTransform* row = RectTransform::Of(*MakeButton(name, &content->gameObject(), {}));
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetAnchoredPosition({0, top});
    }
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    auto& input = engine->Input();

    Tap(Screen({0, -900}));  // Row5, below the view: clipped away
    EXPECT_TRUE(clicks.empty());
    Tap(Screen({0, 100}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Row0"});

    // The down lands on Row0, which would be clicked by a plain tap. Once the pointer has moved
    // far enough to drag, the scroll view takes the touch over and the row gets no click.
    input.PointerDown(Screen({0, 100}));
    engine.Step();
    input.PointerMove(Screen({0, 400}));
    engine.Step();
    input.PointerMove(Screen({0, 2000}));  // far past the end: held at the bottom
    input.PointerUp(Screen({0, 2000}));
    engine.Step();
    EXPECT_EQ(clicks.size(), 1u) << "a drag is no click";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);

    // The content has moved up by 800, which brings Row5 from -900 to -100, where it can now be
    // tapped.
    Tap(Screen({0, -100}));
    EXPECT_EQ(clicks.back(), "Row5");
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

// Routing walks down from the top and stops at the first hit; the screen reader reads the whole
// drawn list. Both must name the same element everywhere on the screen.
TEST_F(TouchRoutingTest, WalkingHitTestAgreesWithTheDrawnList) {
    // The scene gathers cases where the two searches could part: turned and unevenly scaled
    // parents, clipping, groups that pass touches, nested canvases and flags on single images.
    GameObject* back = MakeCanvas("Back");
    GameObject* turned = MakeRect("Turned", back, {-200, 300}, {500, 300});
    turned->transform().SetLocalEulerAngles({0, 0, 30});
    turned->transform().localScale = {1.5f, 0.8f, 1};
    turned->AddComponent<engine::Image>();
    MakeButton("InTurned", turned, {100, 0});
    GameObject* passing = MakeRect("Passing", back, {200, 200}, {400, 400});
    passing->AddComponent<engine::Image>();
    passing->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeButton("UnderPassing", back, {250, 150});
    GameObject* view = MakeRect("View", back, {0, -400}, {300, 300});
    view->AddComponent<engine::RectMask>();
    // The button reaches past the view's top and right edges. Just the 200 x 200 part inside the
    // mask may be hit.
    MakeButton("Clipped", view, {100, 100}, {300, 300});
    GameObject* lifted = MakeRect("Lifted", back, {-300, -300}, {200, 200});
    lifted->AddComponent<engine::Image>();
    auto* liftCanvas = lifted->AddComponent<engine::Canvas>();
    liftCanvas->overrideSorting = true;
    // Order 5 lifts this image above "Front" at 2. "Cover" lies over the same area, so "Lifted" is
    // found there only if the override is respected, while "Cover" still shows beyond its edges.
    liftCanvas->sortingOrder = 5;
    lifted->AddComponent<engine::GraphicRaycaster>();
    // Leaves turned or stretched on an unturned canvas: their own placement decides.
    MakeImage("Tipped", back, {400, -650}, {500, 80})->transform().SetLocalEulerAngles({0, 0, 90});
    MakeImage("Stretched", back, {-350, 700}, {100, 100})->transform().localScale = {3, 1, 1};
    GameObject* front = MakeCanvas("Front", 2);
    MakeImage("Cover", front, {-250, -250}, {300, 300});
    // Drawn above "Turned" but no raycast target, so both searches have to look through it.
    MakeImage("Glass", front, {0, 300}, {600, 200})->raycastTarget = false;

    engine.Step();
    engine::DrawList list;
    list.Build(EventSystem::Current().canvases());
    engine::DrawList walker;
    std::vector<std::string> seen;
    // The grid has 30 columns and 52 rows, 1560 points in all. The list is built once for the
    // whole scan, while the walker searches the canvases anew at each point.
    for (float x = 5; x < 1080; x += 37) {
        for (float y = 5; y < 1920; y += 37) {
            const engine::DrawList::Element* fromList = list.Hit({x, y});
            engine::Graphic* walked = walker.TopmostAt(EventSystem::Current().canvases(), {x, y});
            // Stops at the first point where the two differ and prints it, since one wrong
            // placement would repeat over many points.
            ASSERT_EQ(fromList != nullptr ? fromList->graphic : nullptr, walked) << x << ", " << y;
            if (walked != nullptr &&
                std::find(seen.begin(), seen.end(), walked->gameObject().name) == seen.end()) {
                seen.push_back(walked->gameObject().name);
            }
        }
    }
    std::sort(seen.begin(), seen.end());
    // Guards against agreement for the wrong reason, such as both finding nothing. Each element
    // that can be hit must turn up at least once, and "Passing" and "Glass", which let touches
    // through, must be missing. The names are sorted because they are gathered in scan order.
    EXPECT_EQ(seen, (std::vector<std::string>{"Clipped", "Cover", "InTurned", "Lifted", "Stretched",
                                              "Tipped", "Turned", "UnderPassing"}));
}

}  // namespace
