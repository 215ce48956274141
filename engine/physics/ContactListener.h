#pragma once

namespace engine {

class Collider;

// Implemented by a component that wants to hear of the contacts of the colliders on its
// object. The physics world calls these at the end of the fixed step in which two colliders
// start or stop touching: the trigger calls when either is a trigger, the collision calls
// otherwise. `other` is the collider of the other object.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
