#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Horizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

float Slider::Clamp(float candidate) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    const float clamped = std::clamp(candidate, lo, hi);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float newValue, bool notify) {
    if (!std::isfinite(newValue)) {
        Debug::LogWarning("Slider '" + gameObject().name + "': ignored a value that is no number");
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
    if (maxValue == minValue) return 0;
    return (Clamp(value) - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFromPointer(Vector2 screen) {
    const RectTransform* rect = RectTransform::Of(*this);
    if (rect == nullptr) return;
    const auto local = rect->ScreenPointToLocalPoint(screen);
    const Rect area = rect->rect();
    if (!local.has_value()) return;
    const bool horizontal = Horizontal(direction);
    const float length = horizontal ? area.width : area.height;
    if (length <= 0) return;
    const float along = horizontal ? (local->x - area.x) / length : (local->y - area.y) / length;
    SetNormalizedValue(Reversed(direction) ? 1 - along : along);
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
    const float clamped = std::isfinite(value) ? Clamp(value) : Clamp(minValue);
    if (clamped != value) value = clamped;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = Reversed(direction) ? 1 - normalizedValue() : normalizedValue();
    const bool horizontal = Horizontal(direction);
    // The anchor with its coordinate along the slider set to `at`.
    auto along = [horizontal](Vector2 anchor, float at) {
        (horizontal ? anchor.x : anchor.y) = at;
        return anchor;
    };
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchors(along(fill->anchorMin(), Reversed(direction) ? n : 0),
                         along(fill->anchorMax(), Reversed(direction) ? 1 : n));
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchors(along(handle->anchorMin(), n), along(handle->anchorMax(), n));
    }
}

}  // namespace engine
