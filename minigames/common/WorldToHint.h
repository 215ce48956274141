#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"

// Where a hint sits over a world point: its anchored position on a canvas centred on the
// screen, (R.x × (v.x − 0.5), R.y × (v.y − 0.5), 0), with v the camera's viewport point of the
// world position and R the canvas scaler's reference resolution.
inline engine::Vector3 WorldToHint(const engine::Camera& camera, const engine::CanvasScaler& scaler,
                                   engine::Vector3 world) {
    const engine::Vector3 v = camera.WorldToViewportPoint(world);
    const engine::Vector2 r = scaler.referenceResolution;
    return {r.x * (v.x - 0.5f), r.y * (v.y - 0.5f), 0};
}
