/*
 * Holds a value and a handle size, both kept within 0..1, and turns them into the handle's
 * anchors. Touches and drags go through SetFromPointer to SetValue, which notifies listeners; an
 * owner that only mirrors its own state uses SetValueWithoutNotify.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Fraction(float value) {
    // std::clamp would pass NaN through, so anything not finite becomes 0 first.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void Scrollbar::Set(float value, bool notify) {
    const float clamped = Fraction(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Value and handle are up to date before listeners run, so they may read either.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float size) {
    size_ = Fraction(size);
    UpdateVisuals();
}

void Scrollbar::SetFromPointer(Vector2 screen) {
    const RectTransform* rect = RectTransform::Of(*this);
    // A handle as long as the bar has nowhere to go.
    if (rect == nullptr || size_ >= 1) return;
    if (const auto along = FractionAlong(*rect, screen, direction)) {
        // The handle's start can travel only 1 - size. With size 0.2, a touch at 0.3 wants the
        // start at 0.2, giving 0.2 / 0.8 = 0.25; touches near the ends fall outside 0..1 and are
        // clamped.
        SetValue((*along - size_ / 2) / (1 - size_));
    }
}

void Scrollbar::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::OnEnable() {
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr) return;
    float start = value_ * (1 - size_);
    float end = start + size_;
    // Mirrors the span: 0.2 to 0.4 becomes 0.6 to 0.8.
    if (IsReversed(direction)) {
        start = 1 - end;
        end = start + size_;
    }
    Vector2 min = handle->anchorMin();
    Vector2 max = handle->anchorMax();
    if (IsHorizontal(direction)) {
        min.x = start;
        max.x = end;
    } else {
        min.y = start;
        max.y = end;
    }
    handle->SetAnchors(min, max);
}

}  // namespace engine
