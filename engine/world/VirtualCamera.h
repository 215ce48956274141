#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/world/Lens.h"

namespace engine {

class Transform;

// Where the view should be: a pose and a lens that a CameraBrain carries over to the real
// camera. Of the enabled virtual cameras, the one of the highest priority drives the view
// (equal priorities: the one enabled last), so a scene switches views by turning camera
// objects on and off or by changing priorities.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Lens lens;
    // When set, the camera sits at the target's position plus `followOffset` (world axes);
    // otherwise at its own object's position.
    Handle<Transform> follow;
    Vector3 followOffset;

    Vector3 ViewPosition() const;
    Quaternion ViewRotation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
