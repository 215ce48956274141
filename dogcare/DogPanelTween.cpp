/*
 * Builds the slide sequences that the dog-care panels share. Init records the shown and hidden
 * places and must run first, because ShowTweein and HideTweein aim at those stored positions. Both
 * close input at the start, and just ShowTweein opens it again.
 */
#include "dogcare/DogPanelTween.h"

#include <utility>

#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
void SetInteractable(const engine::Handle<engine::CanvasGroup>& group, bool value) {
    if (group) group->interactable = value;
}
}  // namespace

// Meant to run once: with the panel authored at y = 0 it stores 0 and -700, while a second call
// would take -700 as the shown place.
void DogPanelTween::Init() {
    if (panel) {
        basinPanelUpPosition = panel->anchoredPosition3D();
        basinPanelDownPosition = basinPanelUpPosition - engine::Vector3{0, kDrop, 0};
        panel->SetAnchoredPosition3D(basinPanelDownPosition);
    }
    if (closeButton) closeButton->transform().localScale = engine::Vector3::Zero();
    SetInteractable(group, false);
}

void DogPanelTween::ShowTweein(float interval, std::function<void()> tweenCallback) {
    SetInteractable(group, false);
    // Without a panel nothing is played and the callback does not run either.
    if (!panel) return;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(interval).Append(
        engine::DOAnchorPos3D(*panel, basinPanelUpPosition, kSlideSeconds)
            .SetEase(engine::Ease::OutBack));
    if (closeButton) {
        sequence.Append(engine::DOScale(closeButton->transform(), 1, kCloseButtonSeconds)
                            .SetEase(engine::Ease::OutBack));
    }
    // With an interval of 0 the slide ends at 0.5 seconds, the close button at 0.8, and then the
    // callback runs. The group's handle is copied into the callback, so it does not refer back to
    // this struct.
    sequence
        .AppendCallback([callback = std::move(tweenCallback), group = group] {
            if (callback) callback();
            SetInteractable(group, true);
        })
        .SetTarget(panel.Get());
}

// Mirrors the way in: the close button shrinks first, then the panel drops.
void DogPanelTween::HideTweein(float interval, std::function<void()> tweenCallback) {
    SetInteractable(group, false);
    if (!panel) return;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.AppendInterval(interval);
    if (closeButton) {
        sequence.Append(engine::DOScale(closeButton->transform(), 0, kCloseButtonSeconds)
                            .SetEase(engine::Ease::InBack));
    }
    sequence
        .Append(engine::DOAnchorPos3D(*panel, basinPanelDownPosition, kSlideSeconds)
                    .SetEase(engine::Ease::InBack))
        .AppendCallback([callback = std::move(tweenCallback)] {
            if (callback) callback();
        })
        .SetTarget(panel.Get());
}
