#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The kinds of pointer events a handler takes; combine them with |.
enum class PointerEvents : unsigned {
    None = 0,
    Down = 1u << 0,
    Up = 1u << 1,
    Click = 1u << 2,  // up over the handler that took the down, with no drag elsewhere between
    Hover = 1u << 3,  // enter and exit
    Move = 1u << 4,
    Drag = 1u << 5,  // begin, drag and end, once the pointer has moved past the drag threshold
};

constexpr PointerEvents operator|(PointerEvents a, PointerEvents b) {
    return static_cast<PointerEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Includes(PointerEvents set, PointerEvents kind) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(kind)) != 0;
}

// One pointer (a finger, or the mouse) as an event handler sees it. Positions are screen pixels.
struct PointerEventData {
    int fingerId = 0;
    Vector2 position;
    // Movement since the pointer's previous event.
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
};

}  // namespace engine
