#pragma once

#include <chrono>

// Holds each frame back until its moment on the wall clock, for watching the game at its own
// pace. Off, it lets frames run as fast as they can.
class FramePacer {
public:
    explicit FramePacer(bool realtime) : realtime_(realtime) {}

    bool Realtime() const { return realtime_; }
    // Waits until `frameSeconds` after the previous frame. After a long pause (the process was
    // stopped, a slow frame) it starts counting again from now instead of rushing to catch up.
    void WaitForFrame(double frameSeconds);

private:
    using Clock = std::chrono::steady_clock;

    bool realtime_;
    bool started_ = false;
    Clock::time_point next_;
};
