#pragma once

namespace engine {

// Points of the frame at which engine systems (animation, tweens, timelines, interface) run.
enum class FramePhase {
    Input,      // once per frame, right after this frame's input became current
    FixedStep,  // once per fixed step, after the FixedUpdate callbacks
    Animation,  // after Update and the frame's routines
    Late,       // after LateUpdate
};

inline constexpr int kFramePhaseCount = 4;

// A set of phases, one bit each.
using FramePhases = unsigned;

constexpr FramePhases Bit(FramePhase phase) {
    return 1u << static_cast<unsigned>(phase);
}

inline constexpr FramePhases kEveryPhase = (1u << kFramePhaseCount) - 1;

// A subsystem the engine ticks each frame, created on first use through Engine::System<T>().
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(FramePhase phase) = 0;
    // The phases Tick has work in, asked once: the engine calls it in those alone.
    virtual FramePhases Phases() const { return kEveryPhase; }
    // Something will change on its own within `seconds` (the front-end's idle test).
    virtual bool HasWorkWithin(double seconds) const = 0;
};

}  // namespace engine
