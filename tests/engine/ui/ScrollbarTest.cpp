/*
 * Checks the scrollbar alone and tied to a scroll view. The handle has no size of its own: size
 * and value set its anchors along the bar, and the tests read the result from there. Each bar made
 * here reports its changes into a shared list, which shows when listeners are told and when not.
 * With a view attached, control runs both ways: dragging the content moves the bar, and setting
 * the bar scrolls the content.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenReader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Scrollbar;
using engine::Vector2;

class ScrollbarTest : public ui_testing::UiFixture {
protected:
    // Built while the fixture object is being constructed, after its base class, so the engine is
    // already there. The helpers below attach to whatever this points to at the time of the call.
    GameObject* canvas = MakeCanvas("Overlay");

    // A 400 x 40 bar at canvas (0, y) (or 40 x 400 when vertical) with its handle.
    Scrollbar* MakeBar(const std::string& name, Scrollbar::Direction direction, float y = -300) {
        GameObject* object = MakeRect(name, canvas, {0, y},
                                      engine::IsHorizontal(direction) ? Vector2{400, 40}
                                                                      : Vector2{40, 400});
        object->AddComponent<engine::Image>();
        auto* bar = object->AddComponent<Scrollbar>();
        bar->direction = direction;
        // A zero size delta makes the handle fill exactly the span between its anchors, which the
        // bar then moves.
        GameObject* handle = MakeRect("Handle", object, {}, {0, 0});
        // Touches on the handle pass to the bar's own image behind it.
        handle->AddComponent<engine::Image>()->raycastTarget = false;
        bar->handleRect = RectTransform::Of(*handle);
        bar->onValueChanged.Add([this](float v) { changes.push_back(v); });
        return bar;
    }
    // A 400 x 200 view at the canvas centre, scrolled sideways over content `width` wide.
    ScrollRect* MakeView(float width, Scrollbar* bar) {
        GameObject* view = MakeRect("View", canvas, {}, {400, 200});
        view->AddComponent<engine::Image>();
        view->AddComponent<engine::RectMask>();
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->vertical = false;
        content = RectTransform::Of(*MakeRect("Content", view, {}, {width, 200}));
        // Anchor and pivot both sit on the left edge, so x 0 shows the start of the content, and
        // scrolling to the end takes x to 400 - width, for example -1200 for a width of 1600.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontalScrollbar = bar;
        return scroll;
    }
    // Returns where the handle starts and ends as fractions of the bar, packed as x and y of the
    // vector whichever way the bar runs.
    static Vector2 HandleSpan(const Scrollbar& bar, bool horizontal) {
        const RectTransform& handle = *bar.handleRect;
        return horizontal ? Vector2{handle.anchorMin().x, handle.anchorMax().x}
                          : Vector2{handle.anchorMin().y, handle.anchorMax().y};
    }

    RectTransform* content = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollbarTest, TheHandleSpansTheShownPartWhereTheValuePutsItInEachDirection) {
    using Direction = Scrollbar::Direction;
    struct Case {
        Direction direction;
        float value;
        float size;
        Vector2 span;  // the handle's anchors along the bar
    };
    // The free part of the bar is 1 - size, and the value places the handle in it: value 1 with
    // size 0.25 starts at 0.75. The two reversed directions count from the other end, so there
    // value 0 gives the span that value 1 gives otherwise. At size 1 nothing is free and the value
    // no longer shows.
    const Case cases[] = {
        {Direction::LeftToRight, 0, 0.25f, {0, 0.25f}},
        {Direction::LeftToRight, 1, 0.25f, {0.75f, 1}},
        {Direction::LeftToRight, 0.5f, 0.5f, {0.25f, 0.75f}},
        {Direction::RightToLeft, 0, 0.25f, {0.75f, 1}},
        {Direction::BottomToTop, 1, 0.4f, {0.6f, 1}},
        {Direction::TopToBottom, 0, 0.4f, {0.6f, 1}},
        {Direction::LeftToRight, 0.5f, 1, {0, 1}},
    };
    Scrollbar* bar = MakeBar("Bar", Direction::LeftToRight);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " " << c.value << " "
                                        << c.size);
        bar->direction = c.direction;
        bar->SetSize(c.size);
        bar->SetValueWithoutNotify(c.value);
        const Vector2 span = HandleSpan(*bar, engine::IsHorizontal(c.direction));
        EXPECT_FLOAT_EQ(span.x, c.span.x);
        EXPECT_FLOAT_EQ(span.y, c.span.y);
    }
    EXPECT_TRUE(changes.empty()) << "set without telling";
}

TEST_F(ScrollbarTest, ValuesAreClampedAndOnlyAChangeIsTold) {
    Scrollbar* bar = MakeBar("Bar", Scrollbar::Direction::LeftToRight);
    // The repeated 0.5 is not told again, 2 is told as 1 and -1 as 0. The NaN adds no entry, so
    // listeners never get to see it.
    for (float value : {0.5f, 0.5f, 2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        bar->SetValue(value);
    }
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1, 0}));
    bar->SetSize(3);
    EXPECT_EQ(bar->size(), 1);
}

TEST_F(ScrollbarTest, ATouchPutsTheHandlesMiddleUnderTheFingerUnlessItCannotBeWorked) {
    Scrollbar* bar = MakeBar("Bar", Scrollbar::Direction::LeftToRight);
    bar->SetSize(0.5f);
    // The bar spans canvas x -200..200; the handle's middle can go from -100 to 100.
    Tap(Screen({100, -300}));
    EXPECT_FLOAT_EQ(bar->value(), 1);
    Tap(Screen({0, -300}));
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    Tap(Screen({-190, -300}));
    EXPECT_FLOAT_EQ(bar->value(), 0);
    bar->interactable = false;
    // This spot gave 1 before, so a value still at 0 shows that the tap was ignored.
    Tap(Screen({100, -300}));
    EXPECT_FLOAT_EQ(bar->value(), 0);
}

// The view and its bar follow each other: the content dragged moves the handle, the bar worked
// scrolls the content; the handle is as long as the part shown.
TEST_F(ScrollbarTest, AScrollViewAndItsBarMoveTogether) {
    Scrollbar* bar = MakeBar("Bar", Scrollbar::Direction::LeftToRight);
    ScrollRect* scroll = MakeView(1600, bar);
    // The bar takes its size from the view during the frame: 400 of 1600 shown is 0.25.
    engine.Step();
    EXPECT_FLOAT_EQ(bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 0);

    auto& input = engine->Input();
    input.PointerDown(Screen({150, 0}));
    engine.Step();
    input.PointerMove(Screen({0, 0}));
    engine.Step();
    input.PointerMove(Screen({-2000, 0}));  // far past the end: held at the right end
    input.PointerUp(Screen({-2000, 0}));
    engine.Step();
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(bar->value(), 1);

    // No Step follows: the content moves within this call, to half of the 1200 it can travel.
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -600);
}

TEST_F(ScrollbarTest, AnAutoHidingBarShowsOnlyWhileTheContentIsLargerThanTheView) {
    using Visibility = ScrollRect::ScrollbarVisibility;
    struct Case {
        float width;
        Visibility visibility;
        bool shown;
    };
    // A width of 400 equals the view and counts as fitting, so the bar hides there as well.
    const Case cases[] = {
        {1600, Visibility::AutoHide, true},
        {400, Visibility::AutoHide, false},
        {300, Visibility::AutoHide, false},
        {300, Visibility::Permanent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.shown ? " shown" : " hidden"));
        GameObject* old = engine->FindGameObject("Overlay");
        ASSERT_NE(old, nullptr);
        // Removed at once rather than at the end of the frame, so that neither the old bar nor the
        // old canvas can turn up in the lookups and the listing below. The first round removes the
        // canvas the fixture started with.
        GameObject::DestroyImmediate(old);
        canvas = MakeCanvas("Overlay");
        Scrollbar* bar = MakeBar("Bar", Scrollbar::Direction::LeftToRight);
        ScrollRect* scroll = MakeView(c.width, bar);
        scroll->horizontalScrollbarVisibility = c.visibility;
        engine.Step();
        EXPECT_EQ(bar->gameObject().activeSelf(), c.shown);
        // The size is kept up to date on a hidden bar too.
        if (c.width <= 400) {
            EXPECT_FLOAT_EQ(bar->size(), 1) << "all of it shows";
        }
        // The bar's object also has an image, so the listing must name it as a scrollbar, and must
        // leave it out once it is hidden.
        bool read = false;
        for (const engine::ScreenItem& item : engine::ScreenReader::Read()) {
            if (item.path == "Overlay/Bar") read = item.kind == engine::ScreenItem::Kind::Scrollbar;
        }
        EXPECT_EQ(read, c.shown) << engine::ScreenReader::Describe();
    }
}

}  // namespace
