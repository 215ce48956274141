/*
 * Decides whether a control takes input by checking its own flag, then the canvas groups on its
 * object and on every ancestor.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // A disabled group blocks nothing, whatever its flag says.
    auto blocks = [](const CanvasGroup* group) { return group->enabled() && !group->interactable; };
    for (const GameObject* object = &gameObject(); object != nullptr; object = object->parent()) {
        if (object->FindComponent<CanvasGroup>(blocks) != nullptr) return false;
    }
    return true;
}

}  // namespace engine
