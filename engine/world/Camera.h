#pragma once

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/world/Lens.h"
#include "engine/math/Ray.h"

namespace engine {

// The eye through which the world is seen: a lens at its object's position, looking along the
// object's forward axis (+z), with +y up. It covers the whole screen (Device screen size).
//
// Viewport points run from (0, 0) at the bottom-left of the view to (1, 1) at the top-right;
// their z is the distance in front of the camera along its forward axis. Screen points are the
// same in pixels. A CameraBrain on the object moves it to the virtual camera that drives the
// view.
class Camera : public Component {
public:
    Lens lens;

    // The enabled camera tagged "MainCamera" (the first one enabled), else null.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through a point of the view, toward the scene.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Lets a brain keep its camera's lookup.
    InstanceGeneration<Camera> generation_;
};

}  // namespace engine
