/*
 * Keeps a PhysicsBody record for each collider it accepts, and uses it to carry poses, flags and
 * forces between the engine's objects and Bullet. In a step, Sync sends changed transforms in, the
 * backend advances, WriteBack brings dynamic poses out, and CollectContacts compares the touching
 * pairs with those of the step before. The records stay sorted by id, which ById's binary search
 * relies on. A record's address is Bullet's user pointer, so ray hits and touching pairs lead
 * straight back to it, and it must outlive its Bullet body.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The local placements of an object and its ancestors, all that its world position and rotation
// are worked out from: while they are unchanged to the bit, so is its pose, and a step need not
// work the pose out again through the hierarchy.
class PlacementChain {
public:
    // Whether the object and its ancestors stand as when Keep last saw them.
    bool Unchanged(const GameObject& object) const {
        std::size_t level = 0;
        for (const GameObject* at = &object; at != nullptr; at = at->parent(), ++level) {
            // The depth test comes first, so `links_` is never read past what Keep stored. It also
            // makes an empty chain fail at once, and one that has gained an ancestor fail at the
            // new level.
            if (level == depth_ || !links_[level].Same(at->transform())) return false;
        }
        // A chain that has lost an ancestor ends early: with two levels kept and one found, 1 == 2
        // is false.
        return level == depth_;
    }
    // Saves the chain; one too deep to keep is never unchanged.
    void Keep(const GameObject& object) {
        depth_ = 0;
        for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
            // Four levels fit. A fifth drops the whole chain, since a change in an ancestor that
            // was not kept would go unnoticed.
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

// One collider as Bullet knows it. Its body is a rigid one when the collider's object has an
// enabled Rigidbody.
struct PhysicsBody {
    Collider* collider = nullptr;
    // Null for a collider without a body, which Bullet then holds as a static object.
    Rigidbody* rigidbody = nullptr;
    // Grows in the order of adding and survives Rebuild; contacts are kept by id rather than by
    // pointer.
    std::uint64_t id = 0;
    // Settled in Add, so a later change of mass or `isKinematic` has no effect here until the
    // collider is rebuilt.
    bool dynamic = false;
    // Owned through the backend: only its Remove frees it.
    PhysicsBackend::Body* body = nullptr;
    // The object's pose as last given to Bullet or written back from it.
    Vector3 position;
    Quaternion rotation;
    Vector3 center;
    bool trigger = false;
    // Kept while the object's pose is known to equal `position` and `rotation`.
    PlacementChain placement;
};

namespace {

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// The collider's shape with its object's scale; empty for a kind of collider Bullet is not
// given.
std::optional<PhysicsBackend::Shape> ShapeOf(const Collider& collider) {
    // A mirrored object has a negative scale, but a shape's extents must not be negative.
    const Vector3 scale = Abs(collider.transform().lossyScale());
    PhysicsBackend::Shape shape;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        shape.kind = PhysicsBackend::Shape::Kind::Box;
        // Bullet's box takes half extents: a size of (2, 4, 6) becomes (1, 2, 3).
        shape.halfExtents = Abs(box->size) * 0.5f;
        shape.scaling = scale;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        shape.kind = PhysicsBackend::Shape::Kind::Sphere;
        shape.radius = std::abs(sphere->radius);
        // A sphere stays round, so the largest axis decides: a scale of (1, 2, 3) makes it three
        // times as big.
        const float uniform = std::max({scale.x, scale.y, scale.z});
        shape.scaling = {uniform, uniform, uniform};
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        shape.kind = PhysicsBackend::Shape::Kind::Capsule;
        shape.radius = std::abs(capsule->radius);
        // Bullet measures a capsule between the centres of its two caps. Height 2 with radius 0.5
        // leaves 1; height 0.8 would leave -0.2 and is held at 0, which is a plain sphere.
        shape.height = std::max(capsule->height - 2 * shape.radius, 0.0f);
        const float round = std::max(scale.x, scale.z);
        shape.scaling = {round, scale.y, round};
    } else {
        return std::nullopt;
    }
    return shape;
}

// Where the shape's centre lies in the world. The scale keeps its sign here, unlike in ShapeOf, so
// a mirrored object carries its centre to the other side. Unrotated at (5, 0, 0) with scale 2, a
// centre of (0, 1, 0) gives (5, 2, 0). WriteBack undoes this sum, so the two must change together.
Vector3 ShapeOrigin(const Transform& t, Vector3 center) {
    return t.position() + t.rotation() * Vector3::Scale(center, t.lossyScale());
}

bool SamePose(Vector3 position, Quaternion rotation, const PhysicsBody& body) {
    return position == body.position && rotation.x == body.rotation.x &&
           rotation.y == body.rotation.y && rotation.z == body.rotation.z &&
           rotation.w == body.rotation.w;
}

// Whether a ray may hit the body: on the given layers, triggers included or not.
struct RayLayers {
    int mask;
    bool triggers;

    // Called by the backend for the candidates of a ray. `user` is the record given to Bullet in
    // Add, and `context` the RayLayers on Raycast's stack. The trigger flag is read from the
    // collider itself, not from the record's copy.
    static bool Accept(const void* user, const void* context) {
        const auto& layers = *static_cast<const RayLayers*>(context);
        const Collider& collider = *static_cast<const PhysicsBody*>(user)->collider;
        if (!LayerMask::Contains(layers.mask, collider.gameObject().layer)) return false;
        return layers.triggers || !collider.isTrigger;
    }
};

PhysicsBackend* MakeBackend() {
    std::string error;
    const PhysicsBackend::Factory make = PhysicsBackend::Load(error);
    // Without a backend there is no world to run, so a failed load ends the constructor with the
    // loader's message.
    if (make == nullptr) throw std::runtime_error("the physics cannot be used: " + error);
    return make();
}

// Tells the listeners on one collider's object about the other collider; Report calls it once for
// each side.
void Deliver(Collider& self, Collider& other, bool trigger, bool entered) {
    for (ContactListener* listener : self.gameObject().GetComponents<ContactListener>()) {
        // A listener is an interface beside Component, so this casts across to reach the enabled
        // state. A listener that is no component, or is inactive or disabled, hears nothing.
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

PhysicsWorld::PhysicsWorld() : world_(MakeBackend()) {
    world_->SetGravity(gravity_);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : bodies_) {
        // The record holds a bare pointer, so the Bullet body must be handed back here. The
        // collider's link is cleared too, as a collider that outlives the world would otherwise
        // point at a freed record.
        world_->Remove(body->body);
        body->collider->body_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().System<PhysicsWorld>();
}

// Does nothing for a collider already in the world or of a kind ShapeOf does not know; `body_`
// then stays as it was.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.body_ != nullptr) return;
    const std::optional<PhysicsBackend::Shape> shape = ShapeOf(collider);
    if (!shape) return;
    auto body = std::make_unique<PhysicsBody>();
    body->collider = &collider;
    body->rigidbody = collider.attachedRigidbody();
    body->position = collider.transform().position();
    body->rotation = collider.transform().rotation();
    body->center = collider.center;
    body->trigger = collider.isTrigger;
    PhysicsBackend::BodySpec spec;
    spec.shape = *shape;
    if (Rigidbody* rigidbody = body->rigidbody) {
        // A body without a positive mass is treated as kinematic, as Bullet cannot accelerate it.
        body->dynamic = !rigidbody->isKinematic && rigidbody->mass > 0;
        spec.rigid = true;
        spec.dynamic = body->dynamic;
        spec.mass = rigidbody->mass;
        spec.gravity = rigidbody->useGravity ? gravity_ : Vector3::Zero();
    }
    spec.trigger = body->trigger;
    spec.origin = ShapeOrigin(collider.transform(), body->center);
    spec.rotation = body->rotation;
    // The record lives on the heap, so this address holds while `bodies_` grows or is sorted.
    spec.user = body.get();
    body->body = world_->Add(spec);
    if (body->body == nullptr) return;
    // Ids only grow, so appending keeps `bodies_` sorted. Rebuild, which lends an old id, has to
    // sort again.
    body->id = nextId_++;
    collider.body_ = body.get();
    bodies_.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (body == nullptr) return;
    // Bullet lets go of the body before the record is erased, because the body's user pointer
    // leads to the record.
    world_->Remove(body->body);
    collider.body_ = nullptr;
    std::erase_if(bodies_, [body](const auto& held) { return held.get() == body; });
}

// Takes the collider out and adds it again, so that Add reads its Rigidbody, mass and shape
// afresh. A collider that is not in the world is left out of it.
void PhysicsWorld::Rebuild(Collider& collider) {
    if (collider.body_ == nullptr) return;
    // The collider keeps its place in the contact order.
    const std::uint64_t id = collider.body_->id;
    // Remove frees the record, so the id has to be copied before this.
    Remove(collider);
    const std::uint64_t next = nextId_;
    // Lends the old id to Add through the counter. With bodies 1, 2, 3, rebuilding 2 gives the
    // order 1, 3, 2, the sort restores 1, 2, 3, and the counter returns to 4. Contacts under the
    // old id remain known, so a pair still touching is not reported as new.
    nextId_ = id;
    Add(collider);
    nextId_ = next;
    std::sort(bodies_.begin(), bodies_.end(),
              [](const auto& a, const auto& b) { return a->id < b->id; });
}

// Returns null for an id whose collider has left the world.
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
    world_->SetGravity(gravity);
}

// Sends Bullet what has changed on the collider since the last call. The trigger flag comes first
// because the early return below looks only at placement and centre.
void PhysicsWorld::Sync(PhysicsBody& body) {
    const Collider& collider = *body.collider;
    if (collider.isTrigger != body.trigger) {
        body.trigger = collider.isTrigger;
        world_->SetTrigger(*body.body, body.trigger);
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
    // The record keeps the object's pose, but Bullet gets the shape's, which differs by the scaled
    // centre.
    world_->Place(*body.body, ShapeOrigin(t, body.center), rotation, body.dynamic);
}

void PhysicsWorld::SyncTransforms() {
    syncedFrame_ = Engine::Current().Clock().FrameCount();
    for (auto& body : bodies_) Sync(*body);
}

// The first ray of a frame pays for the sync, and a step counts as one too. Objects moved after
// that are seen by rays of the same frame only once SyncTransforms is called.
void PhysicsWorld::SyncOnce() {
    if (syncedFrame_ != Engine::Current().Clock().FrameCount()) SyncTransforms();
}

void PhysicsWorld::WriteBack(PhysicsBody& body) {
    Vector3 origin;
    Quaternion rotation;
    world_->Pose(*body.body, origin, rotation);
    Transform& t = body.collider->transform();
    t.SetRotation(rotation);
    t.SetPosition(origin - rotation * Vector3::Scale(body.center, t.lossyScale()));
    // Read back from the transform rather than copied from Bullet: going through the parents may
    // round the values, and the next Sync would take the difference for a move and place the body
    // again.
    body.position = t.position();
    body.rotation = t.rotation();
    // The kept chain describes the pose before the step. If a script put the object back exactly
    // there, Unchanged would hold and Bullet would keep the stepped pose.
    body.placement.Forget();
}

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) const {
    for (const auto& body : bodies_) {
        if (body->rigidbody == &rigidbody) return world_->LinearVelocity(*body->body);
    }
    // Without a Bullet body the answer is the last velocity set or stepped.
    return rigidbody.velocity_;
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 velocity) {
    rigidbody.velocity_ = velocity;
    for (auto& body : bodies_) {
        if (body->rigidbody == &rigidbody && body->dynamic)
            world_->SetLinearVelocity(*body->body, velocity);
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
        // Set at every step, so changes of `useGravity` and of the world's gravity both take
        // effect. SetGravity on Bullet's world also overwrites the gravity of its bodies, even of
        // those that should have none.
        world_->SetBodyGravity(*body->body, rigidbody.useGravity ? gravity_ : Vector3::Zero());
        if (!(rigidbody.pendingForce_ == Vector3::Zero())) {
            world_->ApplyCentralForce(*body->body, rigidbody.pendingForce_);
            // Cleared once handed over, so a force acts for one step; a lasting push has to be
            // added again each time.
            rigidbody.pendingForce_ = {};
        }
        if (!(rigidbody.pendingVelocityChange_ == Vector3::Zero())) {
            world_->AddLinearVelocity(*body->body, rigidbody.pendingVelocityChange_);
            rigidbody.pendingVelocityChange_ = {};
        }
    }
    const auto step = static_cast<float>(FrameClock::kFixedStep);
    if (dynamics)
        world_->Step(step);
    else if (kinematics || !world_->AtRest())  // kinematic bodies take velocities
        world_->StepWithoutDynamics(step);
    // All poses are written back before contacts are reported, so listeners see the objects where
    // the step left them.
    for (auto& body : bodies_) {
        if (!body->dynamic) continue;
        WriteBack(*body);
        body->rigidbody->velocity_ = world_->LinearVelocity(*body->body);
    }
    CollectContacts();
}

void PhysicsWorld::CollectContacts() {
    // No contact then and none now: nothing began or ended.
    if (contacts_.empty() && world_->ManifoldCount() == 0) return;
    // The swap makes the last step's contacts the old list and reuses both buffers.
    previous_.swap(contacts_);
    contacts_.clear();
    world_->TouchingPairs(touching_);
    for (const auto& [first, second] : touching_) {
        const auto* a = static_cast<const PhysicsBody*>(first);
        const auto* b = static_cast<const PhysicsBody*>(second);
        if (a == nullptr || b == nullptr) continue;
        // The smaller id goes first, so a pair is the same whichever way round Bullet gives it.
        // One trigger is enough to make it a trigger contact.
        contacts_.push_back({std::min(a->id, b->id), std::max(a->id, b->id),
                             a->collider->isTrigger || b->collider->isTrigger});
    }
    // Compares ids alone: a pair whose trigger flag changes while it touches is still the same
    // contact.
    const auto order = [](const Pair& x, const Pair& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    };
    std::sort(contacts_.begin(), contacts_.end(), order);
    // A second copy of a pair would find no partner in the walk below and be reported as a new
    // contact.
    contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());

    // Both lists are sorted: walk them together, in pair order.
    std::size_t now = 0;
    std::size_t before = 0;
    // The smaller head of the two lists has no partner in the other. With (1,2), (1,4) before and
    // (1,2), (2,3) now, the first pair matches and is skipped, (1,4) is reported as ended, then
    // (2,3) as begun.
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
    // Looked up by id for each report, since a listener called earlier in the walk may have
    // removed a collider. A pair that has lost one is dropped without a call.
    PhysicsBody* a = ById(pair.a);
    PhysicsBody* b = ById(pair.b);
    if (a == nullptr || b == nullptr) return;
    Collider& first = *a->collider;
    Collider& second = *b->collider;
    Deliver(first, second, pair.trigger, entered);
    Deliver(second, first, pair.trigger, entered);
}

// `hit` is written only when something was hit.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    if (bodies_.empty()) return false;
    SyncOnce();
    float length = maxDistance;
    // Unlimited: as far as the farthest collider can be.
    if (!std::isfinite(length)) length = world_->ReachFrom(ray.origin);
    // Turns away zero and negative lengths.
    if (!(length > 0)) return false;
    // Collide takes triggers in, UseGlobal follows `queriesHitTriggers`, and any other value
    // leaves them out.
    const RayLayers layers{layerMask,
                           triggers == QueryTriggerInteraction::Collide ||
                               (triggers == QueryTriggerInteraction::UseGlobal &&
                                queriesHitTriggers)};
    PhysicsBackend::RayHit found;
    if (!world_->Raycast(ray.origin, ray.GetPoint(length), &RayLayers::Accept, &layers, found))
        return false;
    const auto* body = static_cast<const PhysicsBody*>(found.user);
    hit.collider = body->collider;
    // The fraction is a share of the ray's length: 0.25 of 20 gives 5.
    hit.distance = found.fraction * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = found.normal;
    return true;
}

void PhysicsWorld::Tick(FramePhase phase) {
    if (phase == FramePhase::FixedStep) Step();
}

// Ignores the time span and judges by the present state. The limit is on the squared speed, so it
// stands for 0.01 units per second and needs no square root.
bool PhysicsWorld::HasWorkWithin(double) const {
    return std::any_of(bodies_.begin(), bodies_.end(), [this](const auto& body) {
        if (!body->dynamic) return false;
        const Rigidbody& rigidbody = *body->rigidbody;
        // A body at rest is still; one that moves or is about to be pushed is not.
        return world_->LinearSpeedSquared(*body->body) > 1e-4f ||
               !(rigidbody.pendingForce_ == Vector3::Zero()) ||
               !(rigidbody.pendingVelocityChange_ == Vector3::Zero());
    });
}

}  // namespace engine
