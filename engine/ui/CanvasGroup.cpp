/*
 * Keeps the group among its rectangle's parts from waking to destruction, even while disabled, so
 * readers check isActiveAndEnabled themselves.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Awake() {
    RectTransform::AttachPart(*this, &RectTransform::Parts::group, "CanvasGroup");
}

void CanvasGroup::OnDestroy() {
    RectTransform::DetachPart(*this, &RectTransform::Parts::group);
}

}  // namespace engine
