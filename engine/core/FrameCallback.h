#pragma once

namespace engine {

// The per-frame callbacks of a component. The engine keeps one list per callback, of the
// enabled components whose class declares it, so a frame calls no empty default.
enum class FrameCallback : unsigned char { FixedUpdate, Update, LateUpdate };

inline constexpr int kFrameCallbackCount = 3;

// A set of callbacks, one bit each.
using FrameCallbacks = unsigned;

constexpr FrameCallbacks Bit(FrameCallback callback) {
    return 1u << static_cast<unsigned>(callback);
}

}  // namespace engine
