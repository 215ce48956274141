#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

class RectTransform;

// A scroll view's bar: the handle's length along the bar is the part of the content the view
// shows (`size`, a fraction) and its place is where the view stands (`value`: 0 with the handle
// at the bar's start, 1 at its end). Touching or dragging the bar puts the handle's middle under
// the finger. A scroll view that is given the bar keeps both in step with its content and
// scrolls when the bar's value changes.
class Scrollbar : public Selectable {
public:
    using Direction = SlideDirection;

    Scrollbar() : Selectable(PointerEvents::Drag) {}

    Direction direction = Direction::LeftToRight;
    // Stretched over the part of the bar that `value` and `size` give.
    Handle<RectTransform> handleRect;
    Hook<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }
    // Clamped to 0..1; the listeners hear of a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Clamped to 0..1.
    void SetSize(float size);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();

    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace engine
