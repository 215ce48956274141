#pragma once

#include <limits>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/math/Ray.h"

namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers says
    Ignore,
    Collide,
};

// Queries of the running engine's physics world. Queries see colliders where their objects
// stood at the last physics step or at the first query of the frame, whichever came later;
// SyncTransforms brings them up to date at once.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider on a layer of `layerMask` that the ray meets within `maxDistance`
    // (unlimited by default).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kEverything,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    static void SyncTransforms();

    // The layers that the running game casts touches against; the front-end lists the
    // colliders on them as what a finger can reach.
    static void AddTouchLayers(int layerMask);
    static int touchLayers();
};

}  // namespace engine
