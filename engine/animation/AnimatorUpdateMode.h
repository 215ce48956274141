#pragma once

namespace engine {

// Which clock drives an animator: Normal follows scaled game time and stands still at time
// scale 0; UnscaledTime keeps running while the game is paused.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

}  // namespace engine
