#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
        for (const CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace engine
