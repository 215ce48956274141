/*
 * Turns a screen size into a canvas's scale factor, falling back to 1 for unusable settings.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        // Written as a negation so that NaN fails it too.
        if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) return 1;
        const float logWidth = std::log2(screenSize.x / referenceResolution.x);
        const float logHeight = std::log2(screenSize.y / referenceResolution.y);
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Twice the reference width at the same height gives logarithms 1 and 0; a match of 0.5
        // yields 2^0.5, about 1.41.
        factor = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // A zero, negative or undefined factor would fold the interface away.
    return std::isfinite(factor) && factor > 0 ? factor : 1;
}

}  // namespace engine
