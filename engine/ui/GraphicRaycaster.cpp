#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GraphicRaycaster::Awake() {
    RectTransform::AttachPart(*this, &RectTransform::Parts::raycaster, "GraphicRaycaster");
    EventSystem::Current();  // touches are routed from the first receiver on
}

void GraphicRaycaster::OnDestroy() {
    RectTransform::DetachPart(*this, &RectTransform::Parts::raycaster);
}

}  // namespace engine
