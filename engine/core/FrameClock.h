#pragma once

#include <cstdint>

namespace engine {

// The virtual clock. Only the frame loop advances it, by the frame time it is given, so a
// run is the same at any wall-clock pace.
class FrameClock {
public:
    static constexpr double kFixedStep = 0.02;

    // Starts a frame of `unscaledDelta` seconds. Returns how many fixed steps the frame holds.
    int BeginFrame(double unscaledDelta);
    // Marks one fixed step as run.
    void AdvanceFixedStep();

    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double GameTime() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double FixedTime() const { return fixedTime_; }
    double TimeScale() const { return timeScale_; }
    // A new scale applies from the next frame on.
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::int64_t FrameCount() const { return frameCount_; }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    double timeScale_ = 1;
    std::int64_t frameCount_ = 0;
};

// Read access for game code to the running engine's clock.
class Time {
public:
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double fixedDeltaTime() { return FrameClock::kFixedStep; }
    static double timeScale();
    static void SetTimeScale(double scale);
    static std::int64_t frameCount();
};

}  // namespace engine
