/*
 * Holds delayed destroys until scaled game time reaches their due time, then hands them to the
 * ordinary destroy.
 */
#include "engine/core/DestroyTimers.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void GameObject::Destroy(GameObject* object, float delay) {
    if (object == nullptr) return;
    if (delay <= 0) {
        Destroy(object);
        return;
    }
    Engine::Current().System<DestroyTimers>().Add(*object, delay);
}

void DestroyTimers::Add(GameObject& object, double delay) {
    // Kept as a point in game time: a delay of 2 asked for at 10 is due at 12.
    timers_.push_back({&object, Engine::Current().Clock().GameTime() + delay});
}

void DestroyTimers::Tick(FramePhase phase) {
    if (phase != FramePhase::Animation || timers_.empty()) return;
    // The margin absorbs rounding: ten steps of 0.1 add up to just under 1, and a timer due at 1
    // still fires.
    const double now = Engine::Current().Clock().GameTime() + 1e-9;
    std::erase_if(timers_, [now](const Timer& timer) {
        GameObject* object = timer.object.Get();
        // The object went earlier by another way, so its timer is dropped.
        if (object == nullptr) return true;
        if (timer.at > now) return false;
        GameObject::Destroy(object);
        return true;
    });
}

bool DestroyTimers::HasWorkWithin(double seconds) const {
    const double horizon = Engine::Current().Clock().GameTime() + seconds;
    return std::any_of(timers_.begin(), timers_.end(), [horizon](const Timer& timer) {
        return timer.object && timer.at <= horizon;
    });
}

}  // namespace engine
