/*
 * Supplies the pose that a brain reads and takes part in the registry's choice only while enabled.
 */
#include "engine/world/VirtualCamera.h"

#include "engine/core/Transform.h"
#include "engine/world/CameraRegistry.h"

namespace engine {

Vector3 VirtualCamera::ViewPosition() const {
    // Only the position follows the target; the rotation still comes from this object.
    if (const Transform* target = follow.Get()) return target->position() + followOffset;
    return transform().position();
}

Quaternion VirtualCamera::ViewRotation() const {
    return transform().rotation();
}

void VirtualCamera::OnEnable() {
    CameraRegistry::Current().Add(*this);
}
void VirtualCamera::OnDisable() {
    CameraRegistry::Current().Remove(*this);
}

}  // namespace engine
