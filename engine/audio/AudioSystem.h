#pragma once

#include "engine/animation/TickList.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class AudioSource;

// Runs the voices of every audio source on unscaled time, late in the frame; nothing moves
// while the listener's global pause holds.
class AudioSystem : public FrameSystem {
public:
    void Add(AudioSource& source) { sources_.Add(source); }

    void Tick(FramePhase phase) override;
    FramePhases Phases() const override { return Bit(FramePhase::Late); }
    bool HasWorkWithin(double seconds) const override;

private:
    TickList<AudioSource> sources_;
};

}  // namespace engine
