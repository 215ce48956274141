/*
 * Checks the calendar and clock types: DateTime and TimeSpan arithmetic on ticks, regional and ISO
 * 8601 text in both directions, and the wall clock. The arithmetic and text tests work on plain
 * values and compare against literals or tables, where a row names the input and the expected
 * result. Parsing and building from parts report bad input with an empty result, while arithmetic
 * clamps at the ends of its range. WallClock is state shared by the whole process, so its tests
 * run in a fixture that puts the system clock back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/time/DateTime.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/RegionalFormat.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"

namespace {

using engine::DateTime;
using engine::RegionalFormat;
using engine::TimeSpan;

// The result is unwrapped without a check, so pass only names that ByName knows.
RegionalFormat Format(const char* name) {
    return RegionalFormat::ByName(name).value();
}

TEST(DateTime, MinValueIsYearOneAndTheDefault) {
    const DateTime min = DateTime::MinValue();
    // Tick 0 is the first instant of year 1, so a default-constructed value and MinValue are the
    // same.
    EXPECT_EQ(min.Ticks(), 0);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(min.Year(), 1);
    EXPECT_EQ(min.Month(), 1);
    EXPECT_EQ(min.Day(), 1);
    EXPECT_EQ(min.Hour(), 0);

    const DateTime max = DateTime::MaxValue();
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.Hour(), 23);
    EXPECT_EQ(max.Minute(), 59);
    EXPECT_EQ(max.Second(), 59);
}

// The 1999 whole years before 2000 have 1999 * 365 = 729635 days, plus 499 - 19 + 4 = 484 leap
// days, which makes 730119.
TEST(DateTime, TicksMatchTheProlepticGregorianCalendar) {
    // 730119 days from 1 January of year 1 to 1 January 2000.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 730'119 * TimeSpan::kTicksPerDay);
    const DateTime value(2026, 12, 26, 9, 46, 58);
    EXPECT_EQ(value.Year(), 2026);
    EXPECT_EQ(value.Month(), 12);
    EXPECT_EQ(value.Day(), 26);
    EXPECT_EQ(value.Hour(), 9);
    EXPECT_EQ(value.Minute(), 46);
    EXPECT_EQ(value.Second(), 58);
}

// Steps one day at a time from a date: each step must land on the calendar's next date.
void ExpectDaysFollowEachOther(int year, int month, int day, int steps) {
    DateTime at(year, month, day);
    // The ASSERTs return from this helper at the first wrong date, so one bad step does not
    // produce thousands of failures. The calling test still goes on to its next range.
    for (int step = 0; step < steps; ++step) {
        ASSERT_EQ(at.Year(), year);
        ASSERT_EQ(at.Month(), month);
        ASSERT_EQ(at.Day(), day);
        // Checks the other direction as well: the parts must lead back to the same tick count that
        // was reached by adding days.
        ASSERT_EQ(DateTime::FromParts(year, month, day), at);
        at += TimeSpan::FromTicks(TimeSpan::kTicksPerDay);
        // The expected date is carried by hand, apart from the addition under test. From 31
        // December, day becomes 32 and resets to 1, month becomes 13 and resets to 1, and the year
        // goes up. It relies on DaysInMonth, which the test below first checks against literals.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

TEST(DateTime, DaysFollowEachOtherAcrossCenturiesAndLeapYears) {
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
    // A month that does not exist has 0 days.
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
    // 400 * 365 + 97 leap days = 146097, so the last date compared is 1 January 401, where the
    // cycle begins again.
    ExpectDaysFollowEachOther(1, 1, 1, 146'097 + 1);  // a whole 400-year cycle and beyond
    // 76000 days reach into January 2104, so the range also passes 2100, which is no leap year
    // either.
    ExpectDaysFollowEachOther(1896, 1, 1, 76'000);    // 1900 is no leap year, 2000 is
    // Compares 1 January to 30 December; the last addition lands on 31 December 9999. That keeps
    // the walk clear of the end of the range, where addition clamps.
    ExpectDaysFollowEachOther(9999, 1, 1, 364);
    // MaxValue is the last tick of its day, one short of the midnight that would begin year 10000.
    EXPECT_EQ((DateTime::MaxValue() - DateTime(9999, 12, 31)).Ticks(), TimeSpan::kTicksPerDay - 1);
}

TEST(DateTime, FromPartsRejectsWhatIsNotARealInstant) {
    struct Case {
        int year, month, day, hour, minute, second;
        bool valid;
    };
    // The valid rows sit on the edges: leap days in 2024 and 2000, and the last second of year
    // 9999. The others go just past a limit, such as day 29 in a common year, month 0 or 13, hour
    // 24 or second 60, so a check that is off by one fails here.
    const Case cases[] = {
        {2024, 2, 29, 0, 0, 0, true},     {2000, 2, 29, 0, 0, 0, true},
        {2026, 2, 29, 0, 0, 0, false},    {1900, 2, 29, 0, 0, 0, false},
        {2026, 4, 31, 0, 0, 0, false},    {2026, 13, 1, 0, 0, 0, false},
        {2026, 0, 1, 0, 0, 0, false},     {2026, 1, 0, 0, 0, 0, false},
        {0, 1, 1, 0, 0, 0, false},        {10000, 1, 1, 0, 0, 0, false},
        {2026, 1, 1, 24, 0, 0, false},    {2026, 1, 1, 0, 60, 0, false},
        {2026, 1, 1, 0, 0, 60, false},    {2026, 1, 1, -1, 0, 0, false},
        {9999, 12, 31, 23, 59, 59, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second).has_value(),
            c.valid)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
}

TEST(DateTime, ConstructorWithInvalidPartsLogsAndGivesMinValue) {
    // Must exist before the value is constructed, or the error would be logged without being
    // captured.
    engine::LogCapture log;
    const DateTime value(2026, 2, 30);
    // A constructor cannot return an empty result as FromParts does, so invalid parts become
    // MinValue and the logged error is what tells them from a real MinValue.
    EXPECT_EQ(value, DateTime::MinValue());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "2026-2-30"));
}

TEST(DateTime, ArithmeticCrossesMonthYearAndLeapDay) {
    const TimeSpan oneDay = TimeSpan::FromHours(24);
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59) + TimeSpan::FromSeconds(1), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2024, 2, 28) + oneDay, DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2026, 2, 28) + oneDay, DateTime(2026, 3, 1));
    // 2100 divides by 100 but not by 400, so 28 February is followed by 1 March.
    EXPECT_EQ(DateTime(2100, 2, 28) + oneDay, DateTime(2100, 3, 1));
    EXPECT_EQ(DateTime(2026, 1, 31, 23, 30) + TimeSpan::FromMinutes(45),
              DateTime(2026, 2, 1, 0, 15));
    EXPECT_EQ(DateTime(2026, 3, 1) - TimeSpan::FromMinutes(1), DateTime(2026, 2, 28, 23, 59));
    // February 2024 has 29 days, so the difference is 29 * 24 * 60 = 41760 minutes.
    EXPECT_DOUBLE_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalMinutes(), 29 * 24 * 60);
    EXPECT_DOUBLE_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).TotalSeconds(), 366 * 86400);
    // Differences are signed: an earlier date minus a later one is below zero and is not clamped.
    EXPECT_LT(DateTime(2026, 1, 1) - DateTime(2026, 1, 2), TimeSpan::Zero());
}

TEST(DateTime, ArithmeticSaturatesAtTheEnds) {
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromMinutes(30), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromHours(1), DateTime::MaxValue());
    // The largest span there is. Added to the ticks of 2026 it exceeds a 64-bit integer, and
    // signed overflow is undefined in C++, so the sum has to be limited without computing it
    // plainly.
    const TimeSpan huge = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DateTime(2026, 1, 1) + huge, DateTime::MaxValue());
    EXPECT_EQ(DateTime(2026, 1, 1) - huge, DateTime::MinValue());
    // A timer counting from MinValue has long run out.
    EXPECT_GT(DateTime(2026, 1, 1) - DateTime::MinValue(), TimeSpan::FromMinutes(30));
}

TEST(TimeSpan, ConvertsUnitsAndGuardsNonsense) {
    // One second is 10,000,000 ticks, so 1.5 seconds are 15,000,000.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMinutes(30), TimeSpan::FromSeconds(1800));
    EXPECT_EQ(TimeSpan::FromHours(-2).TotalMinutes(), -120);
    // 0.00000004 s is 0.4 of a tick, which rounds down to 0.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000004).Ticks(), 0);  // rounds to the nearest tick
    // Converting NaN to an integer is undefined in C++, so it has to be caught first; it counts as
    // no time at all.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    // Values beyond the 64-bit tick range clamp to its ends and keep their sign.
    EXPECT_EQ(TimeSpan::FromHours(1e30).Ticks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan::FromHours(-1e30).Ticks(), std::numeric_limits<std::int64_t>::min());
    TimeSpan span = TimeSpan::FromMinutes(1);
    // 60 s - 90 s = -30 s: a span may go below zero, unlike a DateTime.
    span -= TimeSpan::FromSeconds(90);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), -30);
    // The lowest 64-bit value has no positive counterpart, as the highest is one smaller in
    // magnitude, so negating it clamps to the highest.
    EXPECT_EQ((-TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min())).Ticks(),
              std::numeric_limits<std::int64_t>::max());
}

TEST(RegionalFormat, DefaultAndNamedFormats) {
    const RegionalFormat us = RegionalFormat::EnglishUnitedStates();
    EXPECT_EQ(us.Name(), "en-US");
    EXPECT_EQ(us.ShortDatePattern(), "M/d/yyyy");
    EXPECT_EQ(us.LongTimePattern(), "h:mm:ss tt");
    EXPECT_EQ(us.AmDesignator(), "AM");
    EXPECT_EQ(us.PmDesignator(), "PM");
    for (const char* name : {"en-US", "en-GB", "de-DE", "ja-JP", "fr-FR"}) {
        // Stops the test before the next line dereferences an empty result.
        ASSERT_TRUE(RegionalFormat::ByName(name)) << name;
        EXPECT_EQ(RegionalFormat::ByName(name)->Name(), name);
    }
    // Names are matched without regard to letter case.
    EXPECT_EQ(RegionalFormat::ByName("DE-de")->ShortDatePattern(), "dd.MM.yyyy");
    // An unknown or empty name gives no format; it does not fall back to the default one.
    EXPECT_FALSE(RegionalFormat::ByName("xx-XX"));
    EXPECT_FALSE(RegionalFormat::ByName(""));
}

// One row serves both directions: the text is exactly what formatting must write and what parsing
// must turn back into the value. The values therefore hold whole seconds, since the text has no
// place for a fraction.
struct GeneralCase {
    const char* format;
    DateTime value;
    const char* text;
};

TEST(DateTimeFormat, GeneralTextPerRegionalFormatRoundTrips) {
    // The en-US rows cover the turns of the 12-hour clock: hour 0 is written 12 AM, hour 12 is 12
    // PM and hour 23 is 11 PM. The MinValue rows show the year padded to four digits.
    const GeneralCase cases[] = {
        {"en-US", DateTime(2026, 12, 26, 9, 46, 58), "12/26/2026 9:46:58 AM"},
        {"en-US", DateTime(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
        {"en-US", DateTime(2026, 1, 5, 12, 0, 0), "1/5/2026 12:00:00 PM"},
        {"en-US", DateTime(2026, 1, 5, 12, 59, 59), "1/5/2026 12:59:59 PM"},
        {"en-US", DateTime(2026, 1, 5, 23, 5, 7), "1/5/2026 11:05:07 PM"},
        {"en-US", DateTime::MinValue(), "1/1/0001 12:00:00 AM"},
        {"en-GB", DateTime(2026, 12, 26, 9, 46, 58), "26/12/2026 09:46:58"},
        {"en-GB", DateTime(2024, 2, 29, 0, 0, 0), "29/02/2024 00:00:00"},
        {"de-DE", DateTime(2026, 12, 26, 9, 46, 58), "26.12.2026 09:46:58"},
        {"de-DE", DateTime(9999, 12, 31, 23, 59, 59), "31.12.9999 23:59:59"},
        {"ja-JP", DateTime(2026, 12, 26, 9, 46, 58), "2026/12/26 9:46:58"},
        {"ja-JP", DateTime(2026, 1, 5, 0, 0, 0), "2026/01/05 0:00:00"},
        {"fr-FR", DateTime(2026, 12, 26, 21, 46, 58), "26/12/2026 21:46:58"},
        {"fr-FR", DateTime::MinValue(), "01/01/0001 00:00:00"},
    };
    for (const GeneralCase& c : cases) {
        const RegionalFormat format = Format(c.format);
        EXPECT_EQ(engine::FormatGeneral(c.value, format), c.text) << c.format;
        EXPECT_EQ(engine::ParseGeneral(c.text, format), c.value) << c.format << " " << c.text;
    }
}

TEST(DateTimeFormat, ParseGeneralTakesOneOrTwoDigitFieldsAndAnyDesignatorCase) {
    const RegionalFormat us = RegionalFormat::EnglishUnitedStates();
    // Leading zeros are accepted although the pattern writes none, and 9 with a lower-case pm
    // becomes hour 21.
    EXPECT_EQ(engine::ParseGeneral("01/05/2026 09:04:03 pm", us), DateTime(2026, 1, 5, 21, 4, 3));
    EXPECT_EQ(engine::ParseGeneral("1/5/2026 9:4:3 AM", us), DateTime(2026, 1, 5, 9, 4, 3));
    // The format decides the order of the fields: with the day first, 5/1 is 5 January, where
    // en-US would read 1 May.
    EXPECT_EQ(engine::ParseGeneral("5/1/2026 9:46:58", Format("en-GB")),
              DateTime(2026, 1, 5, 9, 46, 58));
    // A format built by hand, with the designator before the hour, designators outside ASCII,
    // literal text after the hour, and no minutes or seconds, which therefore parse as 0.
    const RegionalFormat japaneseStyle("x", "yyyy/M/d", "tt h時", "午前", "午後");
    EXPECT_EQ(engine::ParseGeneral("2026/1/5 午後 3時", japaneseStyle), DateTime(2026, 1, 5, 15));
    EXPECT_EQ(engine::FormatGeneral(DateTime(2026, 1, 5, 15), japaneseStyle), "2026/1/5 午後 3時");
}

TEST(DateTimeFormat, ParseGeneralRejectsTextsThatDoNotFit) {
    const RegionalFormat us = RegionalFormat::EnglishUnitedStates();
    // Among the reasons for refusal: dates not in the calendar, hours outside 1 to 12 next to a
    // designator, a missing or unknown designator, a missing time, a year not written with four
    // digits, a three-digit month, a wrong separator, and extra spaces. Parsing has to use up the
    // whole text and does not trim it.
    const char* texts[] = {
        "",
        "garbage",
        "13/40/2026 1:00:00 AM",
        "2/30/2026 1:00:00 AM",
        "2/29/2026 1:00:00 AM",
        "13/1/2026 1:00:00 AM",
        "1/1/2026 0:00:00 AM",
        "1/1/2026 13:00:00 PM",
        "1/1/2026 1:60:00 AM",
        "1/1/2026 1:00:60 AM",
        "1/1/2026 1:00:00",
        "1/1/2026 1:00:00 XM",
        "1/1/2026",
        "1/1/26 1:00:00 AM",
        "1/1/20266 1:00:00 AM",
        "123/1/2026 1:00:00 AM",
        "1-1-2026 1:00:00 AM",
        " 1/1/2026 1:00:00 AM",
        "1/1/2026 1:00:00 AM ",
        "1/1/2026  1:00:00 AM",
        "1/1/0000 1:00:00 AM",
        "26.12.2026 09:46:58",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(engine::ParseGeneral(text, us)) << '"' << text << '"';
    }
    // A text in one format read by another (the device's format changed).
    EXPECT_FALSE(engine::ParseGeneral("12/26/2026 9:46:58 AM", Format("de-DE")));
    // With the day first, 26 falls in the month's place and is refused. This works only because
    // the day is above 12; a text such as 5/1/2026 fits both orders and would be read with day and
    // month exchanged.
    EXPECT_FALSE(engine::ParseGeneral("12/26/2026 09:46:58", Format("en-GB")));
}

TEST(DateTimeFormat, Iso8601WritesWholeSeconds) {
    EXPECT_EQ(engine::FormatIso8601(DateTime(2026, 12, 26, 9, 46, 58)), "2026-12-26T09:46:58");
    EXPECT_EQ(engine::FormatIso8601(DateTime::MinValue()), "0001-01-01T00:00:00");
    // The fraction is cut off, not rounded: 0.75 s still writes second 00.
    EXPECT_EQ(engine::FormatIso8601(DateTime(2026, 1, 2) + TimeSpan::FromSeconds(0.75)),
              "2026-01-02T00:00:00");
}

TEST(DateTimeFormat, Iso8601ParseVariants) {
    const DateTime base(2026, 12, 26, 9, 46, 58);
    struct Case {
        const char* text;
        DateTime expected;
    };
    // A trailing Z or an offset is accepted but not applied, so 09:46:58+02:00 gives the same
    // 09:46:58 as the text without it. A fraction is read down to the tick, seven digits: .5 is
    // 5,000,000 ticks, and the 89 at the end of .123456789 is dropped.
    const Case cases[] = {
        {"2026-12-26", DateTime(2026, 12, 26)},
        {"2026-12-26T09:46:58", base},
        {"2026-12-26 09:46:58", base},
        {"2026-12-26T09:46", DateTime(2026, 12, 26, 9, 46)},
        {"2026-12-26T09:46:58Z", base},
        {"2026-12-26T09:46:58+02:00", base},
        {"2026-12-26T09:46:58-05:30", base},
        {"2026-12-26T09:46:58.5", base + TimeSpan::FromTicks(5'000'000)},
        {"2026-12-26T09:46:58.1234567Z", base + TimeSpan::FromTicks(1'234'567)},
        {"2026-12-26T09:46:58.123456789", base + TimeSpan::FromTicks(1'234'567)},
        {"0001-01-01T00:00:00", DateTime::MinValue()},
        {"2024-02-29T23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ParseIso8601(c.text), c.expected) << c.text;
    }
    // Stricter than the regional texts: month, day and hour need both digits. A T must be followed
    // by a time, a point by at least one digit, and an offset needs its minutes and a possible
    // hour. Nothing may be left over at the end.
    const char* invalid[] = {
        "",
        "2026",
        "2026-12",
        "26-12-2026",
        "2026-1-26",
        "2026-13-01",
        "2026-02-29",
        "2026-12-26T",
        "2026-12-26X09:46:58",
        "2026-12-26T24:00:00",
        "2026-12-26T09:60:00",
        "2026-12-26T9:46:58",
        "2026-12-26T09:46:58.",
        "2026-12-26T09:46:58+25:00",
        "2026-12-26T09:46:58+02",
        "2026-12-26T09:46:58 junk",
        "2026-12-26T09:46:58ZZ",
        "0000-01-01",
    };
    for (const char* text : invalid) {
        EXPECT_FALSE(engine::ParseIso8601(text)) << '"' << text << '"';
    }
}

class WallClockTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a fixed or advanced clock does not reach the
    // tests that follow.
    void TearDown() override { engine::WallClock::UseSystemTime(); }

    // Reads local time through the C library, independently of WallClock, and drops the fraction
    // of the second. tm counts years from 1900 and months from 0, hence the additions. tm_sec can
    // be 60 in a leap second, which DateTime refuses, so it is held at 59.
    static DateTime LocalNowToTheSecond() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
    }
};

TEST_F(WallClockTest, FixedClockHoldsUntilMoved) {
    engine::WallClock::Set(DateTime(2026, 12, 26, 9, 46, 58));
    EXPECT_EQ(engine::WallClock::Now(), DateTime(2026, 12, 26, 9, 46, 58));
    // A second reading gives the same instant: a clock that was set does not run on by itself.
    EXPECT_EQ(engine::WallClock::Now(), DateTime(2026, 12, 26, 9, 46, 58));
    engine::WallClock::Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(engine::WallClock::Now(), DateTime(2026, 12, 26, 10, 16, 58));
}

TEST_F(WallClockTest, SystemClockIsLocalTimeAndKeepsAnOffset) {
    const DateTime before = LocalNowToTheSecond();
    const DateTime now = engine::WallClock::Now();
    // Both readings are cut to the second, so the upper one needs a second added. If the time is
    // 9:46:58.7, both read 9:46:58, and the bounds become 9:46:58 and 9:46:59.
    const DateTime after = LocalNowToTheSecond() + TimeSpan::FromSeconds(1);
    EXPECT_LE(before, now);
    EXPECT_LT(now, after);

    engine::WallClock::Advance(TimeSpan::FromHours(2));
    // At least two hours and not exactly, because the advanced system clock keeps running.
    EXPECT_GE(engine::WallClock::Now(), before + TimeSpan::FromHours(2));
    engine::WallClock::UseSystemTime();
    // Had the offset survived UseSystemTime, Now would be two hours past this bound.
    EXPECT_LT(engine::WallClock::Now(), LocalNowToTheSecond() + TimeSpan::FromSeconds(1));
}

}  // namespace
