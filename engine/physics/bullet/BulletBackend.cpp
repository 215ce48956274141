// The module that holds Bullet (see engine/physics/PhysicsBackend.h): a world of collision
// objects and rigid bodies, driven by the engine's PhysicsWorld.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>

#include "engine/physics/PhysicsBackend.h"

namespace engine {

class PhysicsBackend::Body {
public:
    // Declared before the object, which points to the shape: members are destroyed in reverse
    // order, so the shape goes last.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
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

btTransform Transform(Vector3 origin, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(origin));
}

// Bullet's default pools hold 4,096 contact manifolds and pair algorithms, megabytes made and
// cleared for every world; a chapter's game touches a few dozen pairs at once. Past the pool,
// Bullet allocates more on its own.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

// Returns null for a kind outside the enum, and Add passes that on as a failure.
std::unique_ptr<btCollisionShape> MakeShape(const PhysicsBackend::Shape& spec) {
    std::unique_ptr<btCollisionShape> shape;
    switch (spec.kind) {
        case PhysicsBackend::Shape::Kind::Box:
            shape = std::make_unique<btBoxShape>(ToBullet(spec.halfExtents));
            break;
        case PhysicsBackend::Shape::Kind::Sphere:
            shape = std::make_unique<btSphereShape>(spec.radius);
            break;
        case PhysicsBackend::Shape::Kind::Capsule:
            // Stands along the y axis; the height is the distance between the cap centres, without
            // the caps.
            shape = std::make_unique<btCapsuleShape>(spec.radius, spec.height);
            break;
    }
    // The scaling is applied to the finished shape, so the sizes above are the unscaled ones.
    if (shape) shape->setLocalScaling(ToBullet(spec.scaling));
    return shape;
}

// With this flag Bullet still finds the contacts but lets them push nothing, which is how triggers
// get reported. The other flags, such as static or kinematic, have to survive the change.
void SetTriggerFlag(btCollisionObject& object, bool trigger) {
    int flags = object.getCollisionFlags();
    flags = trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                    : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
}

// Only for bodies added with `rigid` set: for a plain collision object the upcast gives null, and
// there is nothing to refer to.
btRigidBody& Rigid(const PhysicsBackend::Body& body) {
    return *btRigidBody::upcast(body.object.get());
}

// The nearest hit among the bodies the filter lets through.
struct FilteredRayCallback : btCollisionWorld::ClosestRayResultCallback {
    FilteredRayCallback(const btVector3& from, const btVector3& to,
                        PhysicsBackend::RayFilter filter, const void* context)
        : ClosestRayResultCallback(from, to), filter(filter), context(context) {}

    // Replaces Bullet's own test of groups and masks, so the filter alone decides. Objects turned
    // away here are never tested against the ray, and so cannot hide one behind them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const void* user = object->getUserPointer();
        return user != nullptr && filter(user, context);
    }

    PhysicsBackend::RayFilter filter;
    const void* context;
};

class BulletBackend final : public PhysicsBackend {
public:
    BulletBackend() {
        // Spheres against boxes by their own test rather than the general convex one: the
        // games' movers are spheres among box colliders.
        boxSphere_.m_swapped = true;
        // Bullet looks the algorithm up by the two shape types in order, so both orders are
        // registered. The swapped one knows that its sphere comes second.
        dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                &sphereBox_);
        dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                &boxSphere_);
        // Static colliders sleep, so a step updates the bounds only of what moves.
        world_.setForceUpdateAllAabbs(false);
    }

    void SetGravity(Vector3 gravity) override { world_.setGravity(ToBullet(gravity)); }

    // Builds the shape and the object around it, sets flags and pose, and only then enters it into
    // the world. The caller gets a bare pointer that it must give back to Remove.
    Body* Add(const BodySpec& spec) override {
        auto body = std::make_unique<Body>();
        body->shape = MakeShape(spec.shape);
        if (!body->shape) return nullptr;
        if (spec.rigid) {
            // Mass 0 is Bullet's way of saying that forces and contacts do not move a body.
            const float mass = spec.dynamic ? spec.mass : 0;
            btVector3 inertia(0, 0, 0);
            if (spec.dynamic) body->shape->calculateLocalInertia(mass, inertia);
            // No motion state is given, so poses pass directly through the world transform, in
            // Place and in Pose.
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->shape.get(),
                                                          inertia);
            auto rigid = std::make_unique<btRigidBody>(info);
            if (!spec.dynamic) {
                rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                         btCollisionObject::CF_KINEMATIC_OBJECT);
            }
            // Keeps the body awake for good. Bullet skips a pair when both objects are inactive,
            // so a kinematic body that fell asleep would no longer meet the sleeping static
            // colliders.
            rigid->setActivationState(DISABLE_DEACTIVATION);
            body->object = std::move(rigid);
        } else {
            body->object = std::make_unique<btCollisionObject>();
            body->object->setCollisionShape(body->shape.get());
            body->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        }
        body->object->setUserPointer(const_cast<void*>(spec.user));
        SetTriggerFlag(*body->object, spec.trigger);
        // Set before the object enters the world, because its first bounds are worked out from
        // this pose.
        body->object->setWorldTransform(Transform(spec.origin, spec.rotation));
        if (auto* rigid = btRigidBody::upcast(body->object.get())) {
            world_.addRigidBody(rigid, btBroadphaseProxy::DefaultFilter,
                                btBroadphaseProxy::AllFilter);
            // Has to follow addRigidBody, which gives a dynamic body the world's gravity and would
            // overwrite this one.
            rigid->setGravity(ToBullet(spec.gravity));
        } else {
            // The mask leaves out the static group, so static colliders are not paired with one
            // another; rigid bodies, kinematic ones included, still meet them.
            world_.addCollisionObject(body->object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            body->object->setActivationState(ISLAND_SLEEPING);
        }
        return body.release();
    }

    void Remove(Body* body) override {
        // Bullet's world keeps a pointer to the object, so it is taken out before the body is
        // deleted.
        world_.removeCollisionObject(body->object.get());
        delete body;
    }

    void SetTrigger(Body& body, bool trigger) override { SetTriggerFlag(*body.object, trigger); }

    void Place(Body& body, Vector3 origin, Quaternion rotation, bool dynamic) override {
        const btTransform pose = Transform(origin, rotation);
        body.object->setWorldTransform(pose);
        if (auto* rigid = btRigidBody::upcast(body.object.get())) {
            rigid->setInterpolationWorldTransform(pose);
            if (dynamic) rigid->activate(true);
        }
        // A step skips the bounds of sleeping objects, so a moved static collider would otherwise
        // still be searched for at its old place.
        world_.updateSingleAabb(body.object.get());
    }

    // Gives the pose of the shape's centre; the caller takes off the collider's centre to get the
    // object's.
    void Pose(const Body& body, Vector3& origin, Quaternion& rotation) const override {
        const btTransform& pose = body.object->getWorldTransform();
        rotation = FromBullet(pose.getRotation());
        origin = FromBullet(pose.getOrigin());
    }

    Vector3 LinearVelocity(const Body& body) const override {
        return FromBullet(Rigid(body).getLinearVelocity());
    }
    float LinearSpeedSquared(const Body& body) const override {
        return Rigid(body).getLinearVelocity().length2();
    }
    void SetLinearVelocity(Body& body, Vector3 velocity) override {
        btRigidBody& rigid = Rigid(body);
        rigid.setLinearVelocity(ToBullet(velocity));
        rigid.activate(true);
    }
    void AddLinearVelocity(Body& body, Vector3 change) override {
        btRigidBody& rigid = Rigid(body);
        rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(change));
    }
    void SetBodyGravity(Body& body, Vector3 gravity) override {
        Rigid(body).setGravity(ToBullet(gravity));
    }
    void ApplyCentralForce(Body& body, Vector3 force) override {
        Rigid(body).applyCentralForce(ToBullet(force));
    }

    // With zero substeps allowed, Bullet makes one step of exactly the given length, instead of
    // saving up time and cutting it into steps of its own.
    void Step(float step) override { world_.stepSimulation(step, 0); }

    // Does by hand the parts of a Bullet step that matter without dynamic bodies: the kinematic
    // state is saved and the contacts are searched. Gravity, solver and integration are left out.
    void StepWithoutDynamics(float step) override {
        const btCollisionObjectArray& objects = world_.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            auto* rigid = btRigidBody::upcast(objects[i]);
            if (rigid != nullptr && rigid->getActivationState() != ISLAND_SLEEPING &&
                rigid->isKinematicObject())
                rigid->saveKinematicState(step);
        }
        // The contact search reads these fields, which stepSimulation would otherwise have filled
        // in.
        btDispatcherInfo& info = world_.getDispatchInfo();
        info.m_timeStep = step;
        info.m_stepCount = 0;
        info.m_debugDraw = world_.getDebugDrawer();
        world_.performDiscreteCollisionDetection();
    }

    // Reads the broadphase's own bookkeeping: an empty moving set, no work left from earlier
    // updates and no overlapping pair. A collider just added or moved goes into the moving set
    // first, so the contact search keeps running until it has settled.
    bool AtRest() const override {
        return broadphase_.m_sets[btDbvtBroadphase::DYNAMIC_SET].empty() &&
               broadphase_.m_fixedleft == 0 && broadphase_.m_newpairs == 1 &&
               !broadphase_.m_needcleanup &&
               broadphase_.m_paircache->getNumOverlappingPairs() == 0;
    }

    int ManifoldCount() const override { return dispatcher_.getNumManifolds(); }

    // Bullet keeps a manifold while two objects' bounds overlap, even when the shapes are still
    // apart, so its contact points have to be looked at.
    void TouchingPairs(std::vector<std::pair<const void*, const void*>>& pairs) const override {
        pairs.clear();
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
            bool touching = false;
            for (int p = 0; p < manifold->getNumContacts() && !touching; ++p) {
                // The distance is negative when the shapes overlap: -0.01 or 0 touches, 0.01 is
                // only near. One such point settles the pair.
                touching = manifold->getContactPoint(p).getDistance() <= 0;
            }
            if (touching) {
                pairs.emplace_back(manifold->getBody0()->getUserPointer(),
                                   manifold->getBody1()->getUserPointer());
            }
        }
    }

    // The distance to the middle of the world's bounds, plus half their diagonal, reaches every
    // point inside. For bounds from (-3, -4, 0) to (3, 4, 0) and an origin at (12, 0, 0) that is
    // 12 + 5 + 1 = 18. The extra 1 also keeps the result positive when the bounds are a single
    // point at the origin.
    float ReachFrom(Vector3 origin) const override {
        btVector3 low;
        btVector3 high;
        broadphase_.getBroadphaseAabb(low, high);
        const btVector3 middle = (low + high) * 0.5f;
        return (ToBullet(origin) - middle).length() + (high - low).length() * 0.5f + 1;
    }

    bool Raycast(Vector3 from, Vector3 to, RayFilter filter, const void* context,
                 RayHit& hit) override {
        const btVector3 start = ToBullet(from);
        const btVector3 end = ToBullet(to);
        FilteredRayCallback callback(start, end, filter, context);
        world_.rayTest(start, end, callback);
        if (!callback.hasHit()) return false;
        // This is the pointer given in BodySpec; needsCollision has already turned away objects
        // without one.
        hit.user = callback.m_collisionObject->getUserPointer();
        hit.fraction = callback.m_closestHitFraction;
        hit.normal = FromBullet(callback.m_hitNormalWorld);
        return true;
    }

private:
    // The order of these members matters: the dispatcher is built on the configuration, and the
    // world on all the others. Destruction runs backwards, so the world goes before the parts it
    // points to.
    btDefaultCollisionConfiguration configuration_{PoolSizes()};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace

}  // namespace engine

// C linkage keeps the name unmangled and the visibility exports it, so it can be looked up by name
// once the module is loaded. The caller owns the backend it returns.
extern "C" __attribute__((visibility("default"))) engine::PhysicsBackend*
StoryMakePhysicsBackend() {
    return new engine::BulletBackend();
}
