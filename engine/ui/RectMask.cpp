/*
 * Enters the mask into its object's RectTransform on waking and takes it out on destruction.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Awake() {
    RectTransform::AttachPart(*this, &RectTransform::Parts::mask, "RectMask");
}

void RectMask::OnDestroy() {
    RectTransform::DetachPart(*this, &RectTransform::Parts::mask);
}

}  // namespace engine
