#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

}  // namespace engine
