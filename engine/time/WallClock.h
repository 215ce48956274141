#pragma once

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

// "Now" in local time. Follows the system clock by default; tests fix it or move it.
class WallClock {
public:
    static DateTime Now();
    // Now returns `now` until the clock is changed again.
    static void Set(DateTime now);
    // Moves the clock forward (or back, for a negative span). On the system clock this keeps
    // an offset, so the clock still runs.
    static void Advance(TimeSpan span);
    // Back to the system clock in local time, without offset.
    static void UseSystemTime();
};

}  // namespace engine
