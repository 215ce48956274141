#pragma once

#include "engine/tween/Ease.h"

namespace engine {

class Easing {
public:
    // The eased progress for `t` in [0, 1] (clamped). Exactly 0 at t = 0 and 1 at t = 1;
    // Back and Elastic overshoot in between.
    static double Evaluate(Ease ease, double t);
};

}  // namespace engine
