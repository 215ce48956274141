/*
 * A static front for the current engine's PhysicsWorld: it forwards each call and keeps no state,
 * so settings made here belong to that world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().queriesHitTriggers = hit;
}
Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}
void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}
void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}
void Physics::AddTouchLayers(int layerMask) {
    // Layers add up over calls, and none is taken away here: a mask of 1 and then one of 4 leave
    // 5.
    PhysicsWorld::Current().touchLayers |= layerMask;
}
int Physics::touchLayers() {
    return PhysicsWorld::Current().touchLayers;
}

}  // namespace engine
