#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {

// The transform of an interface element: a rectangle of `sizeDelta` around its pivot. Anchors
// sit at the parent's centre, so the anchored position is the local position's x and y.
class RectTransform : public Transform {
public:
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    Vector2 anchoredPosition() const { return localPosition.XY(); }
    void SetAnchoredPosition(Vector2 position) {
        localPosition.x = position.x;
        localPosition.y = position.y;
    }
    Vector3 anchoredPosition3D() const { return localPosition; }
    void SetAnchoredPosition3D(Vector3 position) { localPosition = position; }
};

}  // namespace engine
