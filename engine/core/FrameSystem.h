#pragma once

namespace engine {

// Points of the frame at which engine systems (animation, tweens, timelines, interface) run.
enum class FramePhase {
    Input,      // once per frame, right after this frame's input became current
    FixedStep,  // once per fixed step, after the FixedUpdate callbacks
    Animation,  // after Update and the frame's routines
    Late,       // after LateUpdate
};

// A subsystem the engine ticks each frame, created on first use through Engine::System<T>().
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(FramePhase phase) = 0;
    // Something will change on its own within `seconds` (the front-end's idle test).
    virtual bool HasWorkWithin(double seconds) const = 0;
};

}  // namespace engine
