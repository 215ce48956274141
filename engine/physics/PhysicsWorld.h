#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsBody;
class PhysicsBackend;

// The physics of the running engine, over the Bullet library, which stays behind this class in
// a module loaded with the first world (PhysicsBackend).
// Each fixed step (FixedStep phase, after the FixedUpdate callbacks):
//   1. every collider takes its object's pose, trigger flag and centre, and every body its
//      gravity and the forces added since the last step;
//   2. the world advances one fixed step (without a dynamic body, only Bullet's contact search
//      runs, and not even that in a world of static colliders at rest: nothing would change);
//   3. dynamic bodies write their new poses back to their objects;
//   4. contacts that began or ended in this step are reported to the ContactListeners on the
//      colliders' objects, in a fixed order (colliders by the order they were enabled).
class PhysicsWorld : public FrameSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A body was enabled or disabled on the collider's object.
    void Rebuild(Collider& collider);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
    void SyncTransforms();
    Vector3 Velocity(const Rigidbody& body) const;
    void SetVelocity(Rigidbody& body, Vector3 velocity);

    bool queriesHitTriggers = true;
    int touchLayers = 0;
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    // The colliders in the order they were enabled.
    std::vector<Collider*> Colliders() const;

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return Bit(FramePhase::FixedStep); }
    bool HasWorkWithin(double seconds) const override;

private:
    struct Pair {
        std::uint64_t a;
        std::uint64_t b;
        bool trigger;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    void Step();
    void SyncOnce();
    void Sync(PhysicsBody& body);
    void WriteBack(PhysicsBody& body);
    void CollectContacts();
    void Report(const Pair& pair, bool entered);
    PhysicsBody* ById(std::uint64_t id) const;

    std::unique_ptr<PhysicsBackend> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<Pair> contacts_;
    std::vector<Pair> previous_;
    // The touching pairs of a step, as Bullet gives them.
    std::vector<std::pair<const void*, const void*>> touching_;
    std::uint64_t nextId_ = 1;
    std::int64_t syncedFrame_ = -1;
    Vector3 gravity_{0, -9.81f, 0};
};

}  // namespace engine
