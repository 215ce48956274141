/*
 * Keeps a collider registered with the current physics world while it is enabled, and works out
 * its world centre and its body.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Vector3 Collider::WorldCenter() const {
    return transform().TransformPoint(center);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    // A disabled Rigidbody counts as none.
    return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace engine
