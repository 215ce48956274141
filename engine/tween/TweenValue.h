#pragma once

#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// The value kinds a tween can animate, and how it blends them. `t` runs past 1 for
// incremental loops and past [0, 1] for overshooting eases.
inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color TweenLerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

template <class T>
concept TweenValue = requires(T a) {
    { TweenLerp(a, a, 1.0f) } -> std::same_as<T>;
};

}  // namespace engine
