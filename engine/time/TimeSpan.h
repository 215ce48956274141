/*
 * Represents a duration as one signed 64-bit tick count and keeps each operation inside that
 * range. Floating-point input enters through FromUnits, which rounds and clamps. Sums and
 * differences go through SaturatingAdd, and subtraction first negates its right side. Comparison
 * is by ticks alone.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace engine {

// A signed length of time in 100 ns ticks. Arithmetic saturates instead of wrapping, so a
// timer fed a nonsense value stays ordered.
class TimeSpan {
public:
    // Each unit builds on the one before, up to 864,000,000,000 ticks per day.
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Dividing as double keeps the fraction: 15,000,000 ticks give 1.5 seconds.
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }

    constexpr TimeSpan operator+(TimeSpan other) const {
        return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan operator-() const {
        // The lowest value has no positive counterpart in 64 bits, and negating it directly would
        // be undefined, so it becomes the maximum.
        return TimeSpan(ticks_ == kMin ? std::numeric_limits<std::int64_t>::max() : -ticks_);
    }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
        std::int64_t sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        // A sum overflows only when both operands have the same sign, so the sign of b tells which
        // end was passed: the maximum plus 1 stays at the maximum.
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : kMin;
    }

    // NaN reads as zero; values beyond the tick range clamp to it.
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
        // NaN fails both limit comparisons below and would otherwise reach the cast.
        if (std::isnan(value)) return TimeSpan();
        // Rounds to the nearest tick, halves away from zero, so a product that lands just below a
        // whole tick is not cut down.
        const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        constexpr double kLimit = 9223372036854775808.0;
        // Both limits are tested before the cast, because converting a double outside the int64
        // range is undefined. Infinities end here too.
        if (ticks >= kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::max());
        if (ticks <= -kLimit) return TimeSpan(kMin);
        return TimeSpan(static_cast<std::int64_t>(ticks));
    }

    std::int64_t ticks_ = 0;
};

}  // namespace engine
