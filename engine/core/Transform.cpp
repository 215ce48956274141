/*
 * Computes world values by walking up the parents and edits the hierarchy that GameObject owns.
 * World position, rotation and scale are worked out afresh on each call, so a change to a parent's
 * local values shows in its descendants at once. Moving an object means moving its unique_ptr
 * between children_ lists or a scene's roots_, and the parent_ pointer has to change along with
 * it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A zero divisor yields 0 instead of infinity or NaN. An axis scaled to 0 has lost its coordinate,
// so converting to local space gives 0 there.
Vector3 Divide(Vector3 a, Vector3 b) {
    auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 point = local;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        // Scale comes first, then rotation, then translation. Without rotation, x = 1 with scale 2
        // and position 5 becomes 7, which is then a point in the parent's space for the next
        // round.
        point = t->localRotation * Vector3::Scale(point, t->localScale) + t->localPosition;
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    const Vector3 inParent = up != nullptr ? up->InverseTransformPoint(world) : world;
    // The recursion has already undone the outermost ancestors, so this level reverses its own
    // steps in the opposite order: 7 becomes (7 - 5) / 2 = 1.
    return Divide(localRotation.Inverse() * (inParent - localPosition), localScale);
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up != nullptr ? up->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition = up != nullptr ? up->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up != nullptr ? up->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    // World rotation is parent * local, so the parent's inverse must multiply from the left.
    localRotation = up != nullptr ? up->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    // Multiplies per axis and ignores rotation, so under a rotated child of an unevenly scaled
    // parent it only approximates the real scale.
    return up != nullptr ? Vector3::Scale(up->lossyScale(), localScale) : localScale;
}

// A null parent makes the object a root of the scene it is in. Setting the present parent again
// returns early, keeping the sibling order and raising no callback.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& object = gameObject();
    GameObject* oldParent = object.parent_;
    GameObject* target = newParent != nullptr ? &newParent->gameObject() : nullptr;
    if (target == oldParent) return;
    for (const Transform* t = newParent; t != nullptr; t = t->parent()) {
        if (t == this) return;  // would make a cycle
    }
    // These all depend on parent_, so they must be read before it changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = object.activeInHierarchy();

    auto& from = oldParent != nullptr ? oldParent->children_ : object.scene_->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == &object; });
    // Ownership is taken out before the erase; otherwise erasing the element would destroy the
    // object being moved, this transform included.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    object.parent_ = target;
    if (target != nullptr) {
        target->children_.push_back(std::move(owned));
        object.scene_ = target->scene_;
    } else {
        object.scene_->roots_.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. Where the
        // parent's scale is 0, the result is 0 and the old world scale is not kept.
        localScale = Divide(worldScale, parentScale);
    }
    OnTransformParentChanged();
    const bool isActive = object.activeInHierarchy();
    // Moving under a parent of another active state changes what is running.
    if (wasActive && !isActive)
        Engine::Current().OnHierarchyDeactivated(object);
    else if (!wasActive && isActive)
        Engine::Current().OnHierarchyActivated(object);
}

std::size_t Transform::childCount() const {
    return gameObject().children().size();
}

Transform* Transform::GetChild(std::size_t index) const {
    const auto& children = gameObject().children();
    return index < children.size() ? &children[index]->transform() : nullptr;
}

// Each part matches direct children only and takes the first of that name, without trying a later
// namesake if the rest of the path fails. "Panel/Button" looks for "Panel", then for "Button"
// inside it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject().children()) {
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // `current` is still this transform only when the path was empty, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

std::size_t Transform::GetSiblingIndex() const {
    const GameObject& object = gameObject();
    const auto& siblings =
        object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &object) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    GameObject& object = gameObject();
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
    const std::size_t from = GetSiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    index = std::min(index, siblings.size() - 1);
    std::unique_ptr<GameObject> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position, counted after the removal: moving A to 2 in A B C D leaves
    // B C D, then gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Transform::SetAsLastSibling() {
    const GameObject& object = gameObject();
    const auto& siblings =
        object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
    SetSiblingIndex(siblings.size() - 1);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
