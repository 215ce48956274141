/*
 * Turns calendar parts into one tick count and splits that count back into parts. FromParts
 * validates the parts and does the forward conversion, also for the constructor. In the other
 * direction CivilOf gets the date through ToCivil, while the clock accessors take remainders of
 * the ticks. Both directions rely on kDaysBeforeMonth and the leap-year rule, so they must change
 * together.
 */
#include "engine/time/DateTime.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Leap days are included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
constexpr std::int64_t kDaysPerYear = 365;

// Row 1 is for leap years. Entry month - 1 holds the days before that month, and entry 12 holds
// the length of the year, which stops the search in ToCivil.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Counts the days in the completed years. For 2001 that is 2000 * 365 + 500 - 20 + 5 = 730485.
std::int64_t DaysBeforeYear(int year) {
    const std::int64_t y = year - 1;
    return y * kDaysPerYear + y / 4 - y / 100 + y / 400;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// Splits a day count since 1 January of year 1 along the 400/100/4/1-year cycles.
CivilDate ToCivil(std::int64_t days) {
    const std::int64_t cycles400 = days / kDaysPer400Years;
    days -= cycles400 * kDaysPer400Years;
    std::int64_t cycles100 = days / kDaysPer100Years;
    // Day 146096 of a cycle divides to 4, but it still belongs to the fourth century, whose leap
    // year makes it one day longer.
    if (cycles100 == 4) cycles100 = 3;  // last day of a 400-year cycle
    days -= cycles100 * kDaysPer100Years;
    const std::int64_t cycles4 = days / kDaysPer4Years;
    days -= cycles4 * kDaysPer4Years;
    std::int64_t years = days / kDaysPerYear;
    // Day 1460 of a four-year cycle divides to 4. With 3 the remainder is 365, which is 31
    // December of the leap year.
    if (years == 4) years = 3;  // last day of a leap year
    days -= years * kDaysPerYear;

    CivilDate date{};
    date.year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    const int* before = kDaysBeforeMonth[DateTime::IsLeapYear(date.year) ? 1 : 0];
    // Remainder 59 is 1 March in a common year (59 - 59 + 1) and 29 February in a leap year (59 -
    // 31 + 1).
    int month = 1;
    while (days >= before[month]) ++month;
    date.month = month;
    date.day = static_cast<int>(days - before[month - 1]) + 1;
    return date;
}

CivilDate CivilOf(std::int64_t ticks) {
    return ToCivil(ticks / TimeSpan::kTicksPerDay);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> parts = FromParts(year, month, day, hour, minute, second);
    if (!parts) {
        Debug::LogError("DateTime: invalid parts " + std::to_string(year) + "-" +
                        std::to_string(month) + "-" + std::to_string(day) + " " +
                        std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                        std::to_string(second) + "; using the minimum date");
        // ticks_ keeps its initial zero, the minimum date.
        return;
    }
    ticks_ = parts->ticks_;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
    if (year < 1 || year > 9999) return std::nullopt;
    // DaysInMonth gives 0 for a bad month, so this line also rejects those and keeps the table
    // index below in range.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days =
        DaysBeforeYear(year) + kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0][month - 1] + day - 1;
    return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                    minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int* before = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    return before[month] - before[month - 1];
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}

int DateTime::Hour() const {
    // Tick 0 is a midnight, so the total hours modulo 24 give the hour of the day.
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Both operands are far inside the int64 range, so the sum cannot overflow.
    const std::int64_t maxSpan = kMaxTicks;
    // Clamping loses nothing, since a span of kMaxTicks already reaches either end from any date
    // and FromTicks clamps the result.
    std::int64_t delta = span.Ticks();
    if (delta > maxSpan) delta = maxSpan;
    if (delta < -maxSpan) delta = -maxSpan;
    return FromTicks(ticks_ + delta);
}

}  // namespace engine
