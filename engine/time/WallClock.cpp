/*
 * Answers the current local time from one shared state: a fixed time if one is set, otherwise the
 * system clock plus an offset. Every public call holds the same mutex, so a reader never sees a
 * half-made change. Set leaves the offset alone; a fixed time hides it, and UseSystemTime clears
 * both together.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<DateTime> fixed;
    TimeSpan offset;
};

ClockState& State() {
    static ClockState state;
    return state;
}

DateTime SystemLocalNow() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    // Floor, not truncation, keeps the fraction non-negative before 1970 too: -0.25 s splits into
    // second -1 and 0.75 s, which is 7,500,000 ticks of a ten-millionth of a second.
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const auto fraction =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch - wholeSeconds);
    const std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        Debug::LogError("WallClock: the local time is unavailable; using UTC");
        gmtime_r(&seconds, &local);
    }
    // A leap second (tm_sec 60) has no place in the tick count.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    const std::optional<DateTime> parts = DateTime::FromParts(
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second);
    if (!parts) {
        Debug::LogError("WallClock: the system time is outside years 1 to 9999");
        return DateTime::MinValue();
    }
    // The parts carry whole seconds only, so the sub-second ticks are added back here.
    return *parts + TimeSpan::FromTicks(fraction.count());
}

}  // namespace

DateTime WallClock::Now() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixed) return *state.fixed;
    return SystemLocalNow() + state.offset;
}

void WallClock::Set(DateTime now) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed = now;
}

void WallClock::Advance(TimeSpan span) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.fixed) {
        *state.fixed += span;
    } else {
        state.offset += span;
    }
}

void WallClock::UseSystemTime() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.fixed.reset();
    state.offset = TimeSpan::Zero();
}

}  // namespace engine
