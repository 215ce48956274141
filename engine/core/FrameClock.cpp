/*
 * Advances the virtual clock by the frame time it is handed and turns scaled time into a whole
 * number of fixed steps, carrying the remainder over. The static readers look up the running
 * engine's clock at each call and keep no state.
 */
#include "engine/core/FrameClock.h"

#include "engine/core/Engine.h"

namespace engine {

int FrameClock::BeginFrame(double unscaledDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    // A tiny tolerance keeps 0.02 s steps from slipping a frame through rounding.
    int steps = 0;
    // At scale 1, frames of 1/60 s hold 0, 1, 1, 1, 1, 1 steps: six frames add 0.1 s, which is
    // five steps.
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    return steps;
}

// BeginFrame only counts the steps; fixed time moves here, one step at a time.
void FrameClock::AdvanceFixedStep() {
    fixedTime_ += kFixedStep;
}

double Time::deltaTime() {
    return Engine::Current().Clock().DeltaTime();
}
double Time::unscaledDeltaTime() {
    return Engine::Current().Clock().UnscaledDeltaTime();
}
double Time::time() {
    return Engine::Current().Clock().GameTime();
}
double Time::unscaledTime() {
    return Engine::Current().Clock().UnscaledTime();
}
double Time::timeScale() {
    return Engine::Current().Clock().TimeScale();
}
void Time::SetTimeScale(double scale) {
    Engine::Current().Clock().SetTimeScale(scale);
}
std::int64_t Time::frameCount() {
    return Engine::Current().Clock().FrameCount();
}

}  // namespace engine
