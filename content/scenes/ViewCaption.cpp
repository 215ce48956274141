/*
 * Keeps the label in step with the highest-priority virtual camera: each late update compares it
 * with the one last shown and rewrites the text on a change.
 */
#include "content/scenes/ViewCaption.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/world/CameraRegistry.h"

void ViewCaption::LateUpdate() {
    if (!label) return;
    engine::VirtualCamera* live = engine::CameraRegistry::Current().HighestPriority();
    if (live != nullptr && shown_.Get() == live) return;
    if (live == nullptr && !label->text.empty()) {
        label->text.clear();
        return;
    }
    if (live == nullptr) return;
    shown_ = live;
    label->text = "View: " + live->gameObject().name;
}
