#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// The objects waiting for GameObject::Destroy(object, delay). In the Animation phase of each
// frame, those whose delay (scaled game time) has run out are destroyed, at the end of that
// frame like any other destroy.
class DestroyTimers : public FrameSystem {
public:
    void Add(GameObject& object, double delay);

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return Bit(FramePhase::Animation); }
    bool HasWorkWithin(double seconds) const override;

private:
    struct Timer {
        Handle<GameObject> object;
        double at;
    };
    std::vector<Timer> timers_;
};

}  // namespace engine
