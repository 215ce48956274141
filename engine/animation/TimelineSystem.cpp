/*
 * Runs the registered directors against the engine's clock in the Animation phase, and reports
 * whether one of them has a signal or an end coming up.
 */
#include "engine/animation/TimelineSystem.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Engine.h"

namespace engine {

void TimelineSystem::Tick(FramePhase phase) {
    if (phase != FramePhase::Animation) return;
    const FrameClock& clock = Engine::Current().Clock();
    directors_.ForEach([&clock](PlayableDirector& director) { director.Tick(clock); });
}

// One director with work is enough; the search stops at the first that answers true.
bool TimelineSystem::HasWorkWithin(double seconds) const {
    const FrameClock& clock = Engine::Current().Clock();
    return directors_.Any(
        [&](const PlayableDirector& director) { return director.HasWorkWithin(seconds, clock); });
}

}  // namespace engine
