#pragma once

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/world/Lens.h"

namespace engine {

class Camera;
class VirtualCamera;

// How the view moves from one virtual camera to the next.
struct CameraBlend {
    enum class Style { Cut, EaseInOut, EaseIn, EaseOut, Linear };

    Style style = Style::EaseInOut;
    float duration = 2;

    // The share of the way done at `elapsed` seconds, 0 to 1.
    float Weight(float elapsed) const;
};

// Sits on a Camera and drives it from the virtual cameras: each frame (Late phase) it takes the
// pose and lens of the live virtual camera of the highest priority. When that camera changes,
// the view blends from where it was to the new camera by `defaultBlend`, on scaled game time
// unless `ignoreTimeScale`; a change during a blend starts from the pose reached. With no
// virtual camera enabled the camera is left where its own object puts it.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    VirtualCamera* activeVirtualCamera() const { return active_.Get(); }
    bool isBlending() const { return blending_; }

    // Runs in the Late phase, from CameraRegistry, with the live virtual camera of the highest
    // priority (null when none is enabled).
    void Drive(VirtualCamera* live, double deltaTime, double unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CachedComponent<Camera> camera_;
    Handle<VirtualCamera> active_;
    Vector3 fromPosition_;
    Quaternion fromRotation_;
    Lens fromLens_;
    float elapsed_ = 0;
    bool blending_ = false;
};

}  // namespace engine
