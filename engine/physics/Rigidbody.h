#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ForceMode {
    Force,           // mass times acceleration, spread over the next step
    Acceleration,    // as Force, ignoring mass
    Impulse,         // a change of momentum, at once
    VelocityChange,  // a change of velocity, at once, ignoring mass
};

// Makes the collider on its object move under physics, stepped at the fixed step: gravity when
// `useGravity`, added forces, and contacts with solid colliders. A kinematic body is moved only
// by its object's transform, yet it reports contacts with static colliders. Moving the object
// of a dynamic body places it there at the next step. `useGravity` may change at any time;
// `mass` and `isKinematic` are read when the body is enabled.
class Rigidbody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 pendingForce_;
    Vector3 pendingVelocityChange_;
    Vector3 velocity_;
};

}  // namespace engine
