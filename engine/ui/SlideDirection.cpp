/*
 * Turns a screen point into a fraction along a rectangle, shared by sliders and scroll bars.
 */
#include "engine/ui/SlideDirection.h"

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<float> FractionAlong(const RectTransform& rect, Vector2 screen, SlideDirection d) {
    const auto local = rect.ScreenPointToLocalPoint(screen);
    if (!local.has_value()) return std::nullopt;
    const Rect area = rect.rect();
    const bool horizontal = IsHorizontal(d);
    const float length = horizontal ? area.width : area.height;
    if (length <= 0) return std::nullopt;
    const float along = horizontal ? (local->x - area.x) / length : (local->y - area.y) / length;
    // Not clamped: a point past the end gives more than 1, so callers limit it themselves.
    return IsReversed(d) ? 1 - along : along;
}

}  // namespace engine
