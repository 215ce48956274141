#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

// Transform shortcuts. Each tween targets the transform it moves (Tweens::Kill(&transform)
// stops it) and ends quietly once that transform's object is destroyed. Durations in seconds.

// World position; an interface element's is in screen pixels.
Tween DOMove(Transform& transform, Vector3 end, double duration);
Tween DOMoveX(Transform& transform, float x, double duration);
Tween DOMoveY(Transform& transform, float y, double duration);
Tween DOLocalMove(Transform& transform, Vector3 end, double duration);
Tween DOLocalMoveX(Transform& transform, float x, double duration);
Tween DOLocalMoveY(Transform& transform, float y, double duration);
// To Euler angles in degrees, each axis the short way round.
Tween DORotate(Transform& transform, Vector3 endDegrees, double duration);
Tween DOLocalRotate(Transform& transform, Vector3 endDegrees, double duration);
// The local scale.
Tween DOScale(Transform& transform, Vector3 end, double duration);
Tween DOScale(Transform& transform, float end, double duration);
// Shakes the local scale by `punch` and back to where it was.
Tween DOPunchScale(Transform& transform, Vector3 punch, double duration, int vibrato = 10,
                   float elasticity = 1);

}  // namespace engine
