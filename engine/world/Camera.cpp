/*
 * Converts points between world, viewport (0..1 across the screen) and screen pixels, and builds
 * rays through the screen. Screen conversions only scale by the device's pixel size and pass
 * through the viewport ones, where the lens is applied. In all of them z is the depth along the
 * camera's forward axis. Cameras register while enabled, and main() searches that registry.
 */
#include "engine/world/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/world/CameraRegistry.h"

namespace engine {

namespace {
// Half the height seen at a depth; an orthographic lens sees the same at every depth. Dividing by
// 360 halves the angle while turning degrees to radians: a 60 degree field at depth 10 gives 10 *
// tan(30°), about 5.77.
float HalfHeightAt(const Lens& lens, float depth) {
    if (lens.orthographic) return lens.orthographicSize;
    return depth * std::tan(lens.fieldOfView * std::numbers::pi_v<float> / 360.0f);
}
}  // namespace

// The first registered camera with the tag wins; null when no enabled camera has it.
Camera* Camera::main() {
    for (Camera* camera : CameraRegistry::Current().cameras()) {
        if (camera->gameObject().tag == "MainCamera") return camera;
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    return Engine::Current().DeviceInfo().screenWidth;
}
int Camera::pixelHeight() const {
    return Engine::Current().DeviceInfo().screenHeight;
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    const Vector3 view = t.rotation().Inverse() * (world - t.position());
    // Behind a perspective camera the point mirrors, as projection does; depth tells.
    const float halfHeight = HalfHeightAt(lens, lens.orthographic ? 1.0f : view.z);
    const float halfWidth = halfHeight * aspect();
    // A perspective point level with the camera has depth 0 and no projection, so it is reported
    // at the centre instead of dividing by zero.
    if (halfHeight == 0) return {0.5f, 0.5f, view.z};
    // With a 90 degree field, a point 5 up at depth 10 has half height 10 and lands at 0.5 + 0.25
    // = 0.75.
    return {0.5f + 0.5f * view.x / halfWidth, 0.5f + 0.5f * view.y / halfHeight, view.z};
}

// Undoes WorldToViewportPoint, given the same depth in z. With a perspective lens, z of 0 yields
// the camera's own position for every x and y.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = transform();
    const float halfHeight = HalfHeightAt(lens, viewport.z);
    const float halfWidth = halfHeight * aspect();
    const Vector3 view{(viewport.x - 0.5f) * 2.0f * halfWidth,
                       (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    return t.position() + t.rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()),
            screen.y / static_cast<float>(pixelHeight()), screen.z};
}
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const float near = lens.nearClipPlane;
    if (lens.orthographic) {
        // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
        const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near});
        return {origin, rotation * Vector3{0, 0, 1}};
    }
    const float halfHeight = HalfHeightAt(lens, 1);
    // A point on the plane at depth 1. Its z of 1 is what makes `view * near` below land exactly
    // on the near plane, so the origin uses it before normalizing; the unit direction would fall
    // short away from the centre.
    const Vector3 view{(viewport.x - 0.5f) * 2.0f * halfHeight * aspect(),
                       (viewport.y - 0.5f) * 2.0f * halfHeight, 1};
    const Vector3 direction = rotation * (view / view.Magnitude());
    return {t.position() + rotation * (view * near), direction};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 viewport = ScreenToViewportPoint(screen);
    return ViewportPointToRay(viewport.XY());
}

void Camera::OnEnable() {
    CameraRegistry::Current().Add(*this);
}
void Camera::OnDisable() {
    CameraRegistry::Current().Remove(*this);
}

}  // namespace engine
