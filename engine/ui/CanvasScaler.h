#pragma once

#include "engine/core/CachedComponent.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Sets the scale factor of the root canvas it sits on: how many screen pixels one canvas
// unit takes. Layouts are authored in reference units, so they fit any screen.
class CanvasScaler : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,    // `scaleFactor` as given
        ScaleWithScreenSize,  // the reference resolution stretched to the screen
    };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    // 0 fits the reference width to the screen, 1 its height; between, a geometric blend.
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    float ScaleFactorFor(Vector2 screenSize) const;

private:
    // A canvas keeps the scaler it found on its object until a scaler is made or destroyed.
    InstanceGeneration<CanvasScaler> generation_;
};

}  // namespace engine
