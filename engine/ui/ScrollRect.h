#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (the scroll view's own rectangle
// when none is set), kept so that the content always covers the viewport along the scrolled
// axes; content smaller than the viewport stays at its start (left, top). Put a RectMask on the
// viewport to hide and untouch what is scrolled out of it. The normalized position is 0 at the
// left or bottom end and 1 at the right or top end. A bar given for an axis (before the view
// starts) scrolls the view when it is worked, and late in each frame takes the view's place as
// its value and the part shown as its size.
class ScrollRect : public PointerHandler {
public:
    enum class ScrollbarVisibility {
        // Always shown.
        Permanent,
        // Shown only while the content is larger than the view along the bar's axis.
        AutoHide,
    };

    ScrollRect() : PointerHandler(PointerEvents::Drag) {}

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::AutoHide;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::AutoHide;
    Hook<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's bounds in the viewport's space.
    bool ContentBounds(Rect& bounds) const;
    // Moves the content by an offset in the viewport's space.
    void Shift(Vector2 offset);
    // Places one axis (0 x, 1 y) at a normalized position.
    void Place(int axis, float normalized);
    void KeepInside();
    // One axis's bar: shown as its visibility asks, its size and value from the content.
    void UpdateScrollbar(Scrollbar* bar, ScrollbarVisibility visibility, int axis) const;

    Vector2 dragStartPointer_;
    Vector3 dragStartContent_;
    bool dragging_ = false;
};

}  // namespace engine
