/*
 * Sizes an image's rectangle to its sprite through SetSize, whatever the anchors.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (sprite == nullptr || rect == nullptr) return;
    rect->SetSize(sprite->size);
}

}  // namespace engine
