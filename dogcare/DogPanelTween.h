#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The slide of a dog-care panel: up into its authored place, down 700 units out of view. The
// panel takes no input while it moves or is away. An optional close button scales in after the
// slide in and out before the slide out.
struct DogPanelTween {
    static constexpr float kDrop = 700;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kCloseButtonSeconds = 0.3;

    engine::Handle<engine::RectTransform> panel;
    engine::Handle<engine::CanvasGroup> group;
    engine::Handle<engine::Button> closeButton;
    engine::Vector3 basinPanelUpPosition;
    engine::Vector3 basinPanelDownPosition;

    // Takes the panel's place as its shown position and puts it away.
    void Init();
    // `tweenCallback` runs once the panel is in place, before the panel takes input.
    void ShowTweein(float interval, std::function<void()> tweenCallback);
    // `tweenCallback` runs once the panel is away.
    void HideTweein(float interval, std::function<void()> tweenCallback);
};
