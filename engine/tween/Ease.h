#pragma once

namespace engine {

// Easing curves (the standard Penner equations). In* starts slow, Out* ends slow, InOut* both.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that does not set one. Sequences use Linear on their own timeline,
// so the times at which their steps start are the times they were built with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

}  // namespace engine
