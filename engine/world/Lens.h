#pragma once

namespace engine {

// How a camera projects the world: a perspective frustum or an orthographic box. Field of view
// is vertical, in degrees; orthographic size is half the view's height in world units.
struct Lens {
    bool orthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The lens part way from a to b (t from 0 to 1); the projection kind switches at the end.
    static Lens Lerp(const Lens& a, const Lens& b, float t) {
        Lens lens = t < 1 ? a : b;
        lens.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
        lens.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
        lens.nearClipPlane = a.nearClipPlane + (b.nearClipPlane - a.nearClipPlane) * t;
        lens.farClipPlane = a.farClipPlane + (b.farClipPlane - a.farClipPlane) * t;
        return lens;
    }
};

}  // namespace engine
