/*
 * Scrolls by moving the content's transform and keeps no scroll position of its own: each reading
 * compares the content's bounds with the view's rectangle, both in the view's local space. Drags,
 * setters and scroll bar listeners all end in Place, which clamps the position and moves the
 * content through Shift, then the result is measured again and raised to listeners. LateUpdate
 * carries that measured position back to the bars without notifying, so bar and view don't set
 * each other off in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    RectTransform* view = viewport.Get();
    return view != nullptr ? view : RectTransform::Of(*this);
}

// Maps the four corners into the view's space and takes the box around them, so content that is
// rotated against the view still gets upright bounds. Returns false, leaving `bounds` untouched,
// when there is no view or content or a corner can't be mapped. A true result therefore also tells
// callers that View() and the content are not null.
bool ScrollRect::ContentBounds(Rect& bounds) const {
    const RectTransform* view = View();
    const RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) return false;
    Vector2 lo;
    Vector2 hi;
    bool first = true;
    for (const Vector3& corner : moved->worldCorners()) {
        const auto local = view->ScreenPointToLocalPoint(corner.XY());
        if (!local.has_value()) return false;
        // The first corner seeds both extremes; starting from zero would stretch the box to the
        // view's origin.
        lo = first ? *local : Vector2{std::min(lo.x, local->x), std::min(lo.y, local->y)};
        hi = first ? *local : Vector2{std::max(hi.x, local->x), std::max(hi.y, local->y)};
        first = false;
    }
    bounds = Rect::MinMax(lo, hi);
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect bounds;
    if (!ContentBounds(bounds)) return {0, 0};
    const Rect view = View()->rect();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // The length that doesn't fit. With a view from 0 to 100 and content from -50 to 250, 200
        // is hidden and the position is (0 + 50) / 200 = 0.25. Content that fits reads 0, which
        // also avoids dividing by zero.
        const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        Axis(result, axis) =
            hidden > 0 ? (Axis(view.min(), axis) - Axis(bounds.min(), axis)) / hidden : 0;
    }
    return result;
}

// Needs a view and content, which Place has established through ContentBounds.
void ScrollRect::Shift(Vector2 offset) {
    RectTransform* moved = content.Get();
    const Affine world = View()->worldMatrix();
    // Subtracting the translation leaves the offset turned and scaled by the view but not
    // displaced by its position.
    const Vector3 worldOffset = world.Apply({offset.x, offset.y, 0}) - world.t;
    moved->SetPosition(moved->position() + worldOffset);
}

void ScrollRect::Place(int axis, float normalized) {
    Rect bounds;
    if (!ContentBounds(bounds)) return;
    const Rect view = View()->rect();
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    float target;  // where the content's low edge goes
    if (hidden > 0) {
        // The inverse of normalizedPosition: 0.25 with 200 hidden puts the low edge at 0 - 50 =
        // -50. The clamp is what keeps content from being pulled past either end.
        target = Axis(view.min(), axis) - std::clamp(normalized, 0.0f, 1.0f) * hidden;
    } else {
        // Too small to scroll: left-aligned, or top-aligned.
        target = axis == 0 ? view.xMin() : view.yMax() - bounds.height;
    }
    Vector2 offset;
    Axis(offset, axis) = target - Axis(bounds.min(), axis);
    Shift(offset);
}

// Reads where the content stands and places it there again; a reading outside 0..1 is clamped on
// the way, which brings an overshoot back to the edge. An axis that is switched off is left alone.
void ScrollRect::KeepInside() {
    const Vector2 n = normalizedPosition();
    if (horizontal) Place(0, n.x);
    if (vertical) Place(1, n.y);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Place(0, position.x);
    Place(1, position.y);
    // Reports the position measured after clamping, not the one asked for, and does so even when
    // nothing moved.
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    Place(0, x);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    Place(1, y);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::Start() {
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        bar->onValueChanged.Add(this, [this](float x) { SetHorizontalNormalizedPosition(x); });
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->onValueChanged.Add(this, [this](float y) { SetVerticalNormalizedPosition(y); });
    }
}

void ScrollRect::LateUpdate() {
    UpdateScrollbar(horizontalScrollbar.Get(), horizontalScrollbarVisibility, 0);
    UpdateScrollbar(verticalScrollbar.Get(), verticalScrollbarVisibility, 1);
}

void ScrollRect::UpdateScrollbar(Scrollbar* bar, ScrollbarVisibility visibility, int axis) const {
    if (bar == nullptr) return;
    Rect bounds;
    const bool known = ContentBounds(bounds);
    const float shown = Axis(View()->rect().size(), axis);
    const float length = known ? Axis(bounds.size(), axis) : 0;
    const bool scrolls = shown > 0 && length > shown;
    bar->gameObject().SetActive(visibility == ScrollbarVisibility::Permanent || scrolls);
    // Size 1 fills the bar and makes it ignore touches. Otherwise a view of 100 over content of
    // 300 gives a handle a third of the bar long.
    bar->SetSize(scrolls ? shown / length : 1);
    bar->SetValueWithoutNotify(scrolls ? Axis(normalizedPosition(), axis) : 0);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    const RectTransform* view = View();
    RectTransform* moved = content.Get();
    const auto start =
        view != nullptr ? view->ScreenPointToLocalPoint(data.position) : std::nullopt;
    // Set afresh by each drag, so a start that couldn't be mapped makes the following OnDrag calls
    // do nothing.
    dragging_ = moved != nullptr && start.has_value();
    if (!dragging_) return;
    dragStartPointer_ = *start;
    dragStartContent_ = moved->position();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* moved = content.Get();
    if (!dragging_ || moved == nullptr) return;
    const auto now = View()->ScreenPointToLocalPoint(data.position);
    if (!now.has_value()) return;
    // Measured from the start of the drag, not from the last event. A finger that runs past the
    // edge must come back as far before the content moves again, and clamping adds up no drift.
    Vector2 offset = *now - dragStartPointer_;
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    const Affine world = View()->worldMatrix();
    moved->SetPosition(dragStartContent_ + (world.Apply({offset.x, offset.y, 0}) - world.t));
    KeepInside();
    onValueChanged.Raise(normalizedPosition());
}

}  // namespace engine
