#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// The Bullet world of a PhysicsWorld, in a module of its own (engine/physics/bullet) that is
// loaded when the first world is made: Bullet's libraries cost every start of the program their
// loading and relocation, and most starts never reach a scene with a collider. The module sees
// only this interface and plain values; a body is known to the engine by its user pointer.
class PhysicsBackend {
public:
    // The module's one entry point, by this name: a new, empty world.
    static constexpr const char* kFactoryName = "StoryMakePhysicsBackend";
    using Factory = PhysicsBackend* (*)();

    // The factory of the module, loaded at the first call (thread-safe); null, with `error`
    // saying why, when it cannot be, at that call and every later one.
    static Factory Load(std::string& error);

    class Body;

    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        Vector3 halfExtents;  // a box's
        float radius = 0;  // a sphere's or a capsule's
        float height = 0;  // a capsule's, between its caps' centres
        Vector3 scaling{1, 1, 1};
    };

    struct BodySpec {
        Shape shape;
        // A rigid body (of mass 0 unless dynamic, kinematic unless dynamic), else a static
        // collision object.
        bool rigid = false;
        bool dynamic = false;
        float mass = 0;
        // A rigid body's own gravity.
        Vector3 gravity;
        bool trigger = false;
        Vector3 origin;
        Quaternion rotation;
        const void* user = nullptr;
    };

    struct RayHit {
        const void* user = nullptr;
        float fraction = 0;
        Vector3 normal;
    };
    // Whether a ray may hit the body of that user pointer.
    using RayFilter = bool (*)(const void* user, const void* context);

    virtual ~PhysicsBackend() = default;

    virtual void SetGravity(Vector3 gravity) = 0;
    // Made and in the world; null when the shape cannot be made.
    virtual Body* Add(const BodySpec& spec) = 0;
    // Out of the world and gone.
    virtual void Remove(Body* body) = 0;

    virtual void SetTrigger(Body& body, bool trigger) = 0;
    // A new pose of the shape (its origin), given to Bullet with its bounds; a dynamic body is
    // woken.
    virtual void Place(Body& body, Vector3 origin, Quaternion rotation, bool dynamic) = 0;
    virtual void Pose(const Body& body, Vector3& origin, Quaternion& rotation) const = 0;

    // Of rigid bodies.
    virtual Vector3 LinearVelocity(const Body& body) const = 0;
    virtual float LinearSpeedSquared(const Body& body) const = 0;
    // Sets the velocity and wakes the body.
    virtual void SetLinearVelocity(Body& body, Vector3 velocity) = 0;
    virtual void AddLinearVelocity(Body& body, Vector3 change) = 0;
    virtual void SetBodyGravity(Body& body, Vector3 gravity) = 0;
    virtual void ApplyCentralForce(Body& body, Vector3 force) = 0;

    // One fixed step with the bodies' dynamics.
    virtual void Step(float step) = 0;
    // Without a dynamic body, Bullet's step does no more than this: kinematic bodies take
    // their velocities, and the broadphase and the contacts advance exactly as in a full step.
    virtual void StepWithoutDynamics(float step) = 0;
    // The static colliders stand where the broadphase settled them, none moved, added or
    // removed since, with no pair to look at: a step would change nothing.
    virtual bool AtRest() const = 0;

    virtual int ManifoldCount() const = 0;
    // The user pointers of the pairs whose manifold has a point at or within touching distance,
    // in the dispatcher's order, into `pairs` (cleared first).
    virtual void TouchingPairs(std::vector<std::pair<const void*, const void*>>& pairs) const = 0;

    // How long a ray from `origin` must be to pass every collider.
    virtual float ReachFrom(Vector3 origin) const = 0;
    // The nearest hit between the points of a body that `filter` lets through.
    virtual bool Raycast(Vector3 from, Vector3 to, RayFilter filter, const void* context,
                         RayHit& hit) = 0;
};

}  // namespace engine
