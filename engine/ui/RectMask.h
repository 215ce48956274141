#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its descendants to its own rectangle: outside it they are not seen and take no
// touches (the viewport of a scroll view). Clipping uses the rectangle's screen bounds.
class RectMask : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
