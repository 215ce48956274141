#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Rigidbody;
struct PhysicsBody;

// A shape on its object's layer that rays and other colliders meet. A solid collider stops
// rigid bodies; a trigger only reports contacts. Without a Rigidbody on its object a collider
// is static: it follows its object when that moves, but two static colliders never report a
// contact. Shape sizes are read when the collider is enabled (turn it off and on to resize);
// `isTrigger` and `center` may change at any time and apply at the next physics step.
class Collider : public Component {
public:
    bool isTrigger = false;
    // The shape's centre in the object's own space.
    Vector3 center;

    // The shape's centre in world space.
    Vector3 WorldCenter() const;
    // The enabled Rigidbody on the same object, if any.
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsBody* body_ = nullptr;
};

// An axis-aligned box in the object's space, `size` across.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::One();
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

// A cylinder with round ends along the object's y axis; `height` includes both ends.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
};

}  // namespace engine
