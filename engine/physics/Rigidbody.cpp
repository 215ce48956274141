/*
 * Forwards velocity calls to the current PhysicsWorld and gathers added forces in two sums, which
 * its next step applies to a dynamic body and clears. Enabling or disabling rebuilds the collider,
 * as its kind of Bullet body is fixed when it is added.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Rigidbody::velocity() const {
    return PhysicsWorld::Current().Velocity(*this);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    PhysicsWorld::Current().SetVelocity(*this, velocity);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    const float inverseMass = mass > 0 ? 1 / mass : 0;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ = pendingForce_ + force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ = pendingForce_ + force * mass;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on mass 2 adds 5 to the velocity; without a positive mass it adds
            // nothing.
            pendingVelocityChange_ = pendingVelocityChange_ + force * inverseMass;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ = pendingVelocityChange_ + force;
            break;
    }
}

void Rigidbody::OnEnable() {
    if (Collider* collider = GetComponent<Collider>()) PhysicsWorld::Current().Rebuild(*collider);
}

void Rigidbody::OnDisable() {
    if (Collider* collider = GetComponent<Collider>()) PhysicsWorld::Current().Rebuild(*collider);
}

}  // namespace engine
