#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Interface rectangle shortcuts; like the transform ones they target the rectangle.

Tween DOAnchorPos(RectTransform& rect, Vector2 end, double duration);
Tween DOAnchorPos3D(RectTransform& rect, Vector3 end, double duration);
Tween DOAnchorPosX(RectTransform& rect, float x, double duration);
Tween DOAnchorPosY(RectTransform& rect, float y, double duration);
Tween DOSizeDelta(RectTransform& rect, Vector2 end, double duration);

}  // namespace engine
