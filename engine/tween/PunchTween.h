#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A shake out from the start value by `punch` and back: `vibrato` swings that die away over the
// duration, those against the punch's direction scaled by `elasticity` (0 to 1). It ends
// exactly on the start value.
class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               double duration, int vibrato, float elasticity);

protected:
    void Render(std::int64_t loop, double from, double to) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_;
    bool captured_ = false;
};

}  // namespace engine
