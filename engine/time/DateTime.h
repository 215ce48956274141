#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/time/TimeSpan.h"

namespace engine {

// A calendar date and time of day without a time zone, counted in 100 ns ticks from
// 1 January of year 1, 00:00:00 up to the last tick of 31 December 9999.
class DateTime {
public:
    // The maximum is the last tick before 1 January 10000.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // MinValue: what an empty saved time reads as.
    constexpr DateTime() = default;

    // For parts known to be valid. Invalid parts log an error and give MinValue; parts from
    // outside go through FromParts.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Empty when the parts do not name a real instant (month 13, 30 February, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0);
    // Clamped to [MinValue, MaxValue].
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        return DateTime(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks));
    }
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    constexpr std::int64_t Ticks() const { return ticks_; }

    // Saturates at MinValue/MaxValue, so counting back from MinValue stays at MinValue.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

}  // namespace engine
