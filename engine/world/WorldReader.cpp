/*
 * Lists what can be touched by putting each collider through three tests: its layer, whether its
 * centre lies in view, and whether a ray through that centre meets it first. Find reads the list
 * afresh on each call and searches it by path, then by name.
 */
#include "engine/world/WorldReader.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/ScreenReader.h"
#include "engine/world/Camera.h"

namespace engine {

std::vector<WorldItem> WorldReader::Read() {
    std::vector<WorldItem> items;
    const Camera* camera = Camera::main();
    const int layers = Physics::touchLayers();
    if (camera == nullptr || layers == 0) return items;
    for (Collider* collider : PhysicsWorld::Current().Colliders()) {
        const GameObject& object = collider->gameObject();
        if (!LayerMask::Contains(layers, object.layer)) continue;
        const Vector3 viewport = camera->WorldToViewportPoint(collider->WorldCenter());
        // A centre at the near plane or closer is dropped, while one exactly on the edge of the
        // view stays.
        if (viewport.z <= camera->lens.nearClipPlane || viewport.x < 0 || viewport.x > 1 ||
            viewport.y < 0 || viewport.y > 1) {
            continue;
        }
        const Vector2 screen = camera->ViewportToScreenPoint(viewport).XY();
        RaycastHit hit;
        // The ray is limited to the object's own layer, so something in front on another layer
        // does not hide it, but a nearer collider on the same layer does.
        if (!Physics::Raycast(camera->ScreenPointToRay(screen), hit, Physics::kInfinity,
                              LayerMask::Of(object.layer)) ||
            hit.collider != collider) {
            continue;
        }
        std::string layer(LayerMask::LayerToName(object.layer));
        if (layer.empty()) layer = std::to_string(object.layer);
        items.push_back({object.name, ScreenReader::PathOf(object), screen, std::move(layer)});
    }
    return items;
}

std::optional<WorldItem> WorldReader::Find(std::string_view pathOrName) {
    const std::vector<WorldItem> items = Read();
    // The whole list is searched by path first, so a path match wins even over an earlier item
    // whose name is the same text.
    for (const WorldItem& item : items) {
        if (item.path == pathOrName) return item;
    }
    std::optional<WorldItem> found;
    for (const WorldItem& item : items) {
        if (item.name != pathOrName) continue;
        if (found) return std::nullopt;
        found = item;
    }
    return found;
}

}  // namespace engine
