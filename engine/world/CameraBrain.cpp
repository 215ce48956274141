/*
 * Turns elapsed blend time into a weight and moves the camera found on its own object toward the
 * virtual camera handed to Drive. A change of virtual camera snapshots the current pose and lens,
 * and later calls mix that snapshot with the target's present pose, so a moving target is still
 * tracked during a blend. Enabling and disabling join and leave CameraRegistry, whose Late tick
 * calls Drive.
 */
#include "engine/world/CameraBrain.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraRegistry.h"
#include "engine/world/VirtualCamera.h"

namespace engine {

float CameraBlend::Weight(float elapsed) const {
    // A duration of zero or less returns here, so the division below cannot be by zero.
    if (style == Style::Cut || duration <= 0) return 1;
    const double t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    switch (style) {
        case Style::EaseInOut:
            return static_cast<float>(Easing::Evaluate(Ease::InOutQuad, t));
        case Style::EaseIn:
            return static_cast<float>(Easing::Evaluate(Ease::InQuad, t));
        case Style::EaseOut:
            return static_cast<float>(Easing::Evaluate(Ease::OutQuad, t));
        case Style::Linear:
        case Style::Cut:
            break;
    }
    return static_cast<float>(t);
}

void CameraBrain::Drive(VirtualCamera* live, double deltaTime, double unscaledDeltaTime) {
    Camera* camera = camera_.Get(gameObject());
    if (camera == nullptr || live == nullptr) {
        active_ = live;
        blending_ = false;
        return;
    }
    Transform& eye = camera->transform();
    if (live != active_.Get()) {
        // The first camera of all is taken at once; later ones blend from the view as it is.
        const bool first = !active_;
        active_ = live;
        fromPosition_ = eye.position();
        fromRotation_ = eye.rotation();
        fromLens_ = camera->lens;
        elapsed_ = 0;
        // A cut already weighs 1 at time 0, so it skips blending and the pose is copied in this
        // same call.
        blending_ = !first && defaultBlend.Weight(0) < 1;
    } else if (blending_) {
        // The frame of the change adds no time and so shows the snapshot itself. After that, a
        // linear blend of 2 seconds has weight 0.25 at 0.5 seconds.
        elapsed_ += static_cast<float>(ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }

    const Vector3 position = live->ViewPosition();
    const Quaternion rotation = live->ViewRotation();
    if (!blending_) {
        eye.SetPosition(position);
        eye.SetRotation(rotation);
        camera->lens = live->lens;
        return;
    }
    const float weight = defaultBlend.Weight(elapsed_);
    eye.SetPosition(Vector3::Lerp(fromPosition_, position, weight));
    eye.SetRotation(Quaternion::Slerp(fromRotation_, rotation, weight));
    camera->lens = Lens::Lerp(fromLens_, live->lens, weight);
    if (weight >= 1) blending_ = false;
}

void CameraBrain::OnEnable() {
    CameraRegistry::Current().Add(*this);
}
void CameraBrain::OnDisable() {
    CameraRegistry::Current().Remove(*this);
    // With no active camera remembered, the first Drive after enabling takes its camera at once
    // instead of blending.
    active_ = nullptr;
    blending_ = false;
}

}  // namespace engine
