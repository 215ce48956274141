#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

// Which way a slider's value, or a scroll bar's handle, moves as the value grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr bool IsHorizontal(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft;
}

constexpr bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

// How far along `rect` a screen point lies in that direction: 0 at its start, 1 at its end
// (beyond them outside it); none when the rectangle has no length or the point cannot be mapped.
std::optional<float> FractionAlong(const RectTransform& rect, Vector2 screen, SlideDirection d);

}  // namespace engine
