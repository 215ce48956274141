#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

class RectTransform;

// A value between `minValue` and `maxValue` (0 and 1 by default), set by touching or dragging
// along the slider's rectangle. Its fill and handle follow the value.
class Slider : public Selectable {
public:
    using Direction = SlideDirection;

    Slider() : Selectable(PointerEvents::Drag) {}

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Assigning it directly (a progress display, a tween) tells no listener; it is brought
    // within range by the end of the frame. SetValue clamps at once and tells the listeners.
    float value = 0;
    Direction direction = Direction::LeftToRight;
    // Stretched from the start of the slider to the value.
    Handle<RectTransform> fillRect;
    // Placed at the value.
    Handle<RectTransform> handleRect;
    Hook<float> onValueChanged;

    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction of the range: 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float Clamp(float candidate) const;
    void Set(float newValue, bool notify);
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();
};

}  // namespace engine
