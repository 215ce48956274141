#pragma once

#include "engine/animation/TickList.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class PlayableDirector;

// Advances every playing timeline once a frame in the Animation phase, in the order they woke.
class TimelineSystem : public FrameSystem {
public:
    void Add(PlayableDirector& director) { directors_.Add(director); }

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return Bit(FramePhase::Animation); }
    bool HasWorkWithin(double seconds) const override;

private:
    TickList<PlayableDirector> directors_;
};

}  // namespace engine
