/*
 * Enters a graphic into its object's RectTransform on waking, takes it out on destruction, and
 * finds its rectangle and canvas through the same RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(*this);
}

Canvas* Graphic::canvas() const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->canvas() : nullptr;
}

void Graphic::Awake() {
    RectTransform::AttachPart(*this, &RectTransform::Parts::graphic, "Graphic");
}

void Graphic::OnDestroy() {
    RectTransform::DetachPart(*this, &RectTransform::Parts::graphic);
}

}  // namespace engine
