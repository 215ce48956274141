#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something the interface draws on an interface object (one per object): an image or a text.
// A graphic with `raycastTarget` takes the touches that land on its rectangle, whatever its
// colour's alpha, so a clear image is an invisible touch blocker. Disabled graphics are
// neither drawn nor touched.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Null when the object was made without one (the graphic is then not drawn).
    RectTransform* rectTransform() const;
    // The nearest canvas at or above the graphic.
    Canvas* canvas() const;

protected:
    Graphic() = default;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
