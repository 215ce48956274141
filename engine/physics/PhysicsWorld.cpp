#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet's default pools hold 4,096 contact manifolds and pair algorithms, megabytes made and
// cleared for every world; a chapter's game touches a few dozen pairs at once. Past the pool,
// Bullet allocates more on its own.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// The local placements of an object and its ancestors, all that its world position and rotation
// are worked out from: while they are unchanged to the bit, so is its pose, and a step need not
// work the pose out again through the hierarchy.
class PlacementChain {
public:
    // Whether the object and its ancestors stand as when Keep last saw them.
    bool Unchanged(const GameObject& object) const {
        std::size_t level = 0;
        for (const GameObject* at = &object; at != nullptr; at = at->parent(), ++level) {
            if (level == depth_ || !links_[level].Same(at->transform())) return false;
        }
        return level == depth_;
    }
    // Saves the chain; one too deep to keep is never unchanged.
    void Keep(const GameObject& object) {
        depth_ = 0;
        for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
            if (depth_ == kDepth) {
                depth_ = 0;
                return;
            }
            links_[depth_++].Take(at->transform());
        }
    }
    void Forget() { depth_ = 0; }

private:
    static constexpr std::size_t kDepth = 4;
    struct Link {
        const Transform* transform = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;

        // Bits rather than values: an equal value of other bits (-0) counts as a change, and
        // the pose is then worked out and compared as before.
        bool Same(const Transform& t) const {
            return transform == &t &&
                   std::memcmp(&position, &t.localPosition, sizeof position) == 0 &&
                   std::memcmp(&rotation, &t.localRotation, sizeof rotation) == 0 &&
                   std::memcmp(&scale, &t.localScale, sizeof scale) == 0;
        }
        void Take(const Transform& t) {
            transform = &t;
            position = t.localPosition;
            rotation = t.localRotation;
            scale = t.localScale;
        }
    };
    std::array<Link, kDepth> links_;
    std::size_t depth_ = 0;  // 0: nothing kept
};

}  // namespace

struct BulletWorld {
    BulletWorld() {
        // Spheres against boxes by their own test rather than the general convex one: the
        // games' movers are spheres among box colliders.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                               &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                               &boxSphere);
    }
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// One collider as Bullet knows it. The collision object is a btRigidBody when the collider's
// object has an enabled Rigidbody.
struct PhysicsBody {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    bool dynamic = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // The object's pose as last given to Bullet or written back from it.
    Vector3 position;
    Quaternion rotation;
    Vector3 center;
    bool trigger = false;
    // Kept while the object's pose is known to equal `position` and `rotation`.
    PlacementChain placement;
};

namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const Vector3 scale = Abs(collider.transform().lossyScale());
    std::unique_ptr<btCollisionShape> shape;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape = std::make_unique<btBoxShape>(ToBullet(Abs(box->size) * 0.5f));
        shape->setLocalScaling(ToBullet(scale));
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape = std::make_unique<btSphereShape>(std::abs(sphere->radius));
        const float uniform = std::max({scale.x, scale.y, scale.z});
        shape->setLocalScaling({uniform, uniform, uniform});
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float radius = std::abs(capsule->radius);
        shape = std::make_unique<btCapsuleShape>(radius, std::max(capsule->height - 2 * radius, 0.0f));
        const float round = std::max(scale.x, scale.z);
        shape->setLocalScaling({round, scale.y, round});
    }
    return shape;
}

Vector3 ShapeOrigin(const Transform& t, Vector3 center) {
    return t.position() + t.rotation() * Vector3::Scale(center, t.lossyScale());
}

btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The static colliders of a world stand where the broadphase settled them, none moved, added or
// removed since, with no pair to look at: a step of them would change nothing that a later
// step, a contact or a ray could see.
bool AtRest(const btDbvtBroadphase& broadphase) {
    return broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET].empty() &&
           broadphase.m_fixedleft == 0 && broadphase.m_newpairs == 1 && !broadphase.m_needcleanup &&
           broadphase.m_paircache->getNumOverlappingPairs() == 0;
}

bool SamePose(Vector3 position, Quaternion rotation, const PhysicsBody& body) {
    return position == body.position && rotation.x == body.rotation.x &&
           rotation.y == body.rotation.y && rotation.z == body.rotation.z &&
           rotation.w == body.rotation.w;
}

void SetTriggerFlag(btCollisionObject& object, bool trigger) {
    int flags = object.getCollisionFlags();
    flags = trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                    : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
}

// The nearest hit on the given layers, triggers included or not.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
        if (body == nullptr) return false;
        const Collider& collider = *body->collider;
        if (!LayerMask::Contains(mask, collider.gameObject().layer)) return false;
        return triggers || !collider.isTrigger;
    }

    int mask;
    bool triggers;
};

void Deliver(Collider& self, Collider& other, bool trigger, bool entered) {
    for (ContactListener* listener : self.gameObject().GetComponents<ContactListener>()) {
        const auto* component = dynamic_cast<const Component*>(listener);
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        if (trigger) {
            entered ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
        } else {
            entered ? listener->OnCollisionEnter(other) : listener->OnCollisionExit(other);
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<BulletWorld>()) {
    // Static colliders sleep, so a step updates the bounds only of what moves.
    world_->world.setForceUpdateAllAabbs(false);
    world_->world.setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : bodies_) {
        world_->world.removeCollisionObject(body->object.get());
        body->collider->body_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().System<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.body_ != nullptr) return;
    auto body = std::make_unique<PhysicsBody>();
    body->shape = MakeShape(collider);
    if (!body->shape) return;
    body->collider = &collider;
    body->id = nextId_++;
    body->rigidbody = collider.attachedRigidbody();
    if (Rigidbody* rigidbody = body->rigidbody) {
        body->dynamic = !rigidbody->isKinematic && rigidbody->mass > 0;
        const float mass = body->dynamic ? rigidbody->mass : 0;
        btVector3 inertia(0, 0, 0);
        if (body->dynamic) body->shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->shape.get(), inertia);
        auto rigid = std::make_unique<btRigidBody>(info);
        if (!body->dynamic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        rigid->setActivationState(DISABLE_DEACTIVATION);
        body->object = std::move(rigid);
    } else {
        body->object = std::make_unique<btCollisionObject>();
        body->object->setCollisionShape(body->shape.get());
        body->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    body->object->setUserPointer(body.get());
    body->position = collider.transform().position();
    body->rotation = collider.transform().rotation();
    body->center = collider.center;
    body->trigger = collider.isTrigger;
    SetTriggerFlag(*body->object, body->trigger);
    body->object->setWorldTransform(
        Pose(ShapeOrigin(collider.transform(), body->center), body->rotation));

    if (auto* rigid = btRigidBody::upcast(body->object.get())) {
        world_->world.addRigidBody(rigid, btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
        rigid->setGravity(body->rigidbody->useGravity ? ToBullet(gravity_) : btVector3(0, 0, 0));
    } else {
        world_->world.addCollisionObject(
            body->object.get(), btBroadphaseProxy::StaticFilter,
            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        body->object->setActivationState(ISLAND_SLEEPING);
    }
    collider.body_ = body.get();
    bodies_.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (body == nullptr) return;
    world_->world.removeCollisionObject(body->object.get());
    collider.body_ = nullptr;
    std::erase_if(bodies_, [body](const auto& held) { return held.get() == body; });
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (collider.body_ == nullptr) return;
    // The collider keeps its place in the contact order.
    const std::uint64_t id = collider.body_->id;
    Remove(collider);
    const std::uint64_t next = nextId_;
    nextId_ = id;
    Add(collider);
    nextId_ = next;
    std::sort(bodies_.begin(), bodies_.end(),
              [](const auto& a, const auto& b) { return a->id < b->id; });
}

PhysicsBody* PhysicsWorld::ById(std::uint64_t id) const {
    auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id,
                               [](const auto& body, std::uint64_t key) { return body->id < key; });
    return it != bodies_.end() && (*it)->id == id ? it->get() : nullptr;
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> colliders;
    colliders.reserve(bodies_.size());
    for (const auto& body : bodies_) colliders.push_back(body->collider);
    return colliders;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    world_->world.setGravity(ToBullet(gravity));
}

void PhysicsWorld::Sync(PhysicsBody& body) {
    const Collider& collider = *body.collider;
    if (collider.isTrigger != body.trigger) {
        body.trigger = collider.isTrigger;
        SetTriggerFlag(*body.object, body.trigger);
    }
    if (body.placement.Unchanged(collider.gameObject()) && collider.center == body.center) return;
    const Transform& t = collider.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const bool moved = !SamePose(position, rotation, body) || !(collider.center == body.center);
    if (moved) {
        body.position = position;
        body.rotation = rotation;
        body.center = collider.center;
    }
    // A pose that is not equal to itself (NaN) goes to Bullet again at every step.
    if (SamePose(position, rotation, body))
        body.placement.Keep(collider.gameObject());
    else
        body.placement.Forget();
    if (!moved) return;
    const btTransform pose = Pose(ShapeOrigin(t, body.center), rotation);
    body.object->setWorldTransform(pose);
    if (auto* rigid = btRigidBody::upcast(body.object.get())) {
        rigid->setInterpolationWorldTransform(pose);
        if (body.dynamic) rigid->activate(true);
    }
    world_->world.updateSingleAabb(body.object.get());
}

void PhysicsWorld::SyncTransforms() {
    syncedFrame_ = Engine::Current().Clock().FrameCount();
    for (auto& body : bodies_) Sync(*body);
}

void PhysicsWorld::SyncOnce() {
    if (syncedFrame_ != Engine::Current().Clock().FrameCount()) SyncTransforms();
}

void PhysicsWorld::WriteBack(PhysicsBody& body) {
    const btTransform& pose = body.object->getWorldTransform();
    Transform& t = body.collider->transform();
    const Quaternion rotation = FromBullet(pose.getRotation());
    t.SetRotation(rotation);
    t.SetPosition(FromBullet(pose.getOrigin()) -
                  rotation * Vector3::Scale(body.center, t.lossyScale()));
    body.position = t.position();
    body.rotation = t.rotation();
    body.placement.Forget();
}

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) const {
    for (const auto& body : bodies_) {
        if (body->rigidbody == &rigidbody) {
            return FromBullet(btRigidBody::upcast(body->object.get())->getLinearVelocity());
        }
    }
    return rigidbody.velocity_;
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 velocity) {
    rigidbody.velocity_ = velocity;
    for (auto& body : bodies_) {
        if (body->rigidbody == &rigidbody && body->dynamic) {
            auto* rigid = btRigidBody::upcast(body->object.get());
            rigid->setLinearVelocity(ToBullet(velocity));
            rigid->activate(true);
        }
    }
}

void PhysicsWorld::Step() {
    SyncTransforms();
    bool dynamics = false;
    bool kinematics = false;
    for (auto& body : bodies_) {
        kinematics = kinematics || (body->rigidbody != nullptr && !body->dynamic);
        if (!body->dynamic) continue;
        dynamics = true;
        Rigidbody& rigidbody = *body->rigidbody;
        auto* rigid = btRigidBody::upcast(body->object.get());
        rigid->setGravity(rigidbody.useGravity ? ToBullet(gravity_) : btVector3(0, 0, 0));
        if (!(rigidbody.pendingForce_ == Vector3::Zero())) {
            rigid->applyCentralForce(ToBullet(rigidbody.pendingForce_));
            rigidbody.pendingForce_ = {};
        }
        if (!(rigidbody.pendingVelocityChange_ == Vector3::Zero())) {
            rigid->setLinearVelocity(rigid->getLinearVelocity() +
                                     ToBullet(rigidbody.pendingVelocityChange_));
            rigidbody.pendingVelocityChange_ = {};
        }
    }
    const auto step = static_cast<btScalar>(FrameClock::kFixedStep);
    if (dynamics)
        world_->world.stepSimulation(step, 0);
    else if (kinematics || !AtRest(world_->broadphase))  // kinematic bodies take velocities
        StepWithoutDynamics(step);
    for (auto& body : bodies_) {
        if (!body->dynamic) continue;
        WriteBack(*body);
        body->rigidbody->velocity_ =
            FromBullet(btRigidBody::upcast(body->object.get())->getLinearVelocity());
    }
    CollectContacts();
}

// Without a dynamic body, Bullet's step does no more than this: the islands, the solver and the
// integration have no body to act on. Kinematic bodies still take their velocities, and the
// broadphase and the contacts advance exactly as in a full step.
void PhysicsWorld::StepWithoutDynamics(float step) {
    for (auto& body : bodies_) {
        auto* rigid = btRigidBody::upcast(body->object.get());
        if (rigid != nullptr && rigid->getActivationState() != ISLAND_SLEEPING &&
            rigid->isKinematicObject())
            rigid->saveKinematicState(step);
    }
    btDispatcherInfo& info = world_->world.getDispatchInfo();
    info.m_timeStep = step;
    info.m_stepCount = 0;
    info.m_debugDraw = world_->world.getDebugDrawer();
    world_->world.performDiscreteCollisionDetection();
}

void PhysicsWorld::CollectContacts() {
    btCollisionDispatcher& dispatcher = world_->dispatcher;
    // No contact then and none now: nothing began or ended.
    if (contacts_.empty() && dispatcher.getNumManifolds() == 0) return;
    previous_.swap(contacts_);
    contacts_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        bool touching = false;
        for (int p = 0; p < manifold->getNumContacts() && !touching; ++p) {
            touching = manifold->getContactPoint(p).getDistance() <= 0;
        }
        if (!touching) continue;
        const auto* a = static_cast<const PhysicsBody*>(manifold->getBody0()->getUserPointer());
        const auto* b = static_cast<const PhysicsBody*>(manifold->getBody1()->getUserPointer());
        if (a == nullptr || b == nullptr) continue;
        contacts_.push_back({std::min(a->id, b->id), std::max(a->id, b->id),
                             a->collider->isTrigger || b->collider->isTrigger});
    }
    const auto order = [](const Pair& x, const Pair& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    };
    std::sort(contacts_.begin(), contacts_.end(), order);
    contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());

    // Both lists are sorted: walk them together, in pair order.
    std::size_t now = 0;
    std::size_t before = 0;
    while (now < contacts_.size() || before < previous_.size()) {
        if (before == previous_.size() ||
            (now < contacts_.size() && order(contacts_[now], previous_[before]))) {
            Report(contacts_[now++], true);
        } else if (now == contacts_.size() || order(previous_[before], contacts_[now])) {
            Report(previous_[before++], false);
        } else {
            ++now;
            ++before;
        }
    }
}

void PhysicsWorld::Report(const Pair& pair, bool entered) {
    PhysicsBody* a = ById(pair.a);
    PhysicsBody* b = ById(pair.b);
    if (a == nullptr || b == nullptr) return;
    Collider& first = *a->collider;
    Collider& second = *b->collider;
    Deliver(first, second, pair.trigger, entered);
    Deliver(second, first, pair.trigger, entered);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    if (bodies_.empty()) return false;
    SyncOnce();
    float length = maxDistance;
    if (!std::isfinite(length)) {
        // Unlimited: as far as the farthest collider can be.
        btVector3 low;
        btVector3 high;
        world_->broadphase.getBroadphaseAabb(low, high);
        const btVector3 middle = (low + high) * 0.5f;
        length = (ToBullet(ray.origin) - middle).length() + (high - low).length() * 0.5f + 1;
    }
    if (!(length > 0)) return false;
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    LayerRayCallback callback(from, to, layerMask, hitTriggers);
    world_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    const auto* body = static_cast<const PhysicsBody*>(callback.m_collisionObject->getUserPointer());
    hit.collider = body->collider;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = FromBullet(callback.m_hitNormalWorld);
    return true;
}

void PhysicsWorld::Tick(FramePhase phase) {
    if (phase == FramePhase::FixedStep) Step();
}

bool PhysicsWorld::HasWorkWithin(double) const {
    return std::any_of(bodies_.begin(), bodies_.end(), [](const auto& body) {
        if (!body->dynamic) return false;
        const Rigidbody& rigidbody = *body->rigidbody;
        const auto* rigid = btRigidBody::upcast(body->object.get());
        // A body at rest is still; one that moves or is about to be pushed is not.
        return rigid->getLinearVelocity().length2() > 1e-4f ||
               !(rigidbody.pendingForce_ == Vector3::Zero()) ||
               !(rigidbody.pendingVelocityChange_ == Vector3::Zero());
    });
}

}  // namespace engine
