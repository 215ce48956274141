/*
 * Keeps a value within a range and draws it by moving the anchors of a fill and a handle. Pointer
 * input becomes a fraction, then a value, and ends in Set, the one place that notifies. Because
 * `value` is a public field, LateUpdate repairs and redraws it each frame without telling
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float candidate) const {
    // minValue may be the larger one, and std::clamp needs its bounds in order.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    const float clamped = std::clamp(candidate, lo, hi);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float newValue, bool notify) {
    if (!std::isfinite(newValue)) {
        Debug::LogWarning("Slider '" + gameObject().name + "': ignored a value that is no number");
        // The old value stays and no listener is called.
        return;
    }
    const float clamped = Clamp(newValue);
    const bool changed = clamped != value;
    value = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value);
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed range works: from 10 to 0, value 4 gives -6
    // / -10 = 0.6.
    if (maxValue == minValue) return 0;
    return (Clamp(value) - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFromPointer(Vector2 screen) {
    const RectTransform* rect = RectTransform::Of(*this);
    if (rect == nullptr) return;
    if (const auto along = FractionAlong(*rect, screen, direction)) SetNormalizedValue(*along);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::LateUpdate() {
    // NaN or infinity written straight to the field falls back to minValue.
    const float clamped = std::isfinite(value) ? Clamp(value) : Clamp(minValue);
    if (clamped != value) value = clamped;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    // Position of the value from the left or bottom edge. At 0.25 in a reversed direction it is
    // 0.75, and the fill runs from there to 1.
    const float n = IsReversed(direction) ? 1 - normalizedValue() : normalizedValue();
    const bool horizontal = IsHorizontal(direction);
    // The anchor with its coordinate along the slider set to `at`.
    auto along = [horizontal](Vector2 anchor, float at) {
        (horizontal ? anchor.x : anchor.y) = at;
        return anchor;
    };
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors(along(fill->anchorMin(), IsReversed(direction) ? n : 0),
                         along(fill->anchorMax(), IsReversed(direction) ? 1 : n));
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors meet at the value, so the handle moves along the slider without stretching
        // with it.
        handle->SetAnchors(along(handle->anchorMin(), n), along(handle->anchorMax(), n));
    }
}

}  // namespace engine
