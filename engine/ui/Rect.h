#pragma once

#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so a point on the border of two touching rectangles is in both.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMin() <= xMax() && other.xMax() >= xMin() && other.yMin() <= yMax() &&
               other.yMax() >= yMin();
    }
    // The common part; empty (zero size) when they do not meet.
    static Rect Intersection(const Rect& a, const Rect& b) {
        const Vector2 lo{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
        const Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
        if (hi.x < lo.x || hi.y < lo.y) return {lo.x, lo.y, 0, 0};
        return MinMax(lo, hi);
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
