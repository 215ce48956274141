#pragma once

#include "engine/core/Component.h"

namespace engine {

// The touch receiver of the canvas on the same object: without one, the canvas's elements
// neither take touches nor stop them. It may be added and removed at run time.
class GraphicRaycaster : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
