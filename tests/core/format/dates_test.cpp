/*
 * Checks how dates are written as text, converted to and from a count of days since 1970-01-01,
 * read from the clock and tested for validity. The formatters give back text that does not split
 * into three parts unchanged, while is_valid_iso_date is strict about shape. The test of today's
 * date pins the wall clock with a FixedWallClock object, whose effect lasts as long as its block.
 */
#include "core/format/dates.hpp"
#include "core/support/fixed_wall_clock.hpp"

#include <gtest/gtest.h>
#include <string>

namespace tellura {
namespace {

struct TextCase {
    const char* input;
    const char* output;
};

TEST(FormatShortDate, DayAndDutchMonthAbbreviation)
{
    // Three parts split at "-" decide whether the text is rewritten at all. After that a part that
    // is not a number no longer brings the input back: a bad month leaves its name out, giving "5
    // " with the blank, and a bad day counts as 0.
    const TextCase cases[] = {
        {"2025-03-07", "7 mrt"},
        {"2025-12-31", "31 dec"},
        {"2025-01-01", "1 jan"},
        {"2025-05-09", "9 mei"},
        {"2025-10-15", "15 okt"},
        {"2025-+3-+7", "7 mrt"}, // a leading plus is still a number
        {"2025-13-05", "5 "},    // no month abbreviation
        {"2025-00-05", "5 "},
        {"2025-x-05", "5 "},
        {"2025- 3-05", "5 "},         // a blank is not a digit
        {"2025-4294967299-05", "5 "}, // overflow is not a number either
        {"2025-03-xx", "0 mrt"},
        {"2025-03-", "0 mrt"},
        {"2025-03-07T10:00", "0 mrt"},
        {"x-03-+0", "0 mrt"}, // the year is never looked at
        {"2025-03-99999999999", "0 mrt"},
        {"2025-03", "2025-03"},
        {"7 maart", "7 maart"},
        {"", ""},
        {"2025-03-07-01", "2025-03-07-01"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(format_short_date(c.input), c.output) << "input \"" << c.input << "\"";
    }
}

TEST(FormatDmyDate, ReversesThePartsAsText)
{
    // "--" splits into three empty parts, and reversing those gives "--" again.
    const TextCase cases[] = {
        {"2025-03-07", "07-03-2025"},
        {"2025-3-7", "7-3-2025"},
        {"a-b-c", "c-b-a"},
        {"--", "--"},
        {"", ""},
        {"2025-03", "2025-03"},
        {"2025-03-07-1", "2025-03-07-1"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(format_dmy_date(c.input), c.output) << "input \"" << c.input << "\"";
    }
}

TEST(CivilDates, ConvertBothWaysAcrossLeapDaysAndYearEnds)
{
    struct Case {
        std::int64_t days;
        CivilDate date;
        const char* iso;
    };
    const Case cases[] = {
        {0, {1970, 1, 1}, "1970-01-01"},         {20093, {2025, 1, 5}, "2025-01-05"},
        {11016, {2000, 2, 29}, "2000-02-29"},    {19782, {2024, 2, 29}, "2024-02-29"},
        {19783, {2024, 3, 1}, "2024-03-01"},     {20453, {2025, 12, 31}, "2025-12-31"},
        {20454, {2026, 1, 1}, "2026-01-01"},     {-1, {1969, 12, 31}, "1969-12-31"},
        {-719468, {0, 3, 1}, "0000-03-01"},      {2932896, {9999, 12, 31}, "9999-12-31"},
        {2932897, {10000, 1, 1}, "10000-01-01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(civil_from_days(c.days), c.date) << "days " << c.days;
        EXPECT_EQ(days_from_civil(c.date), c.days) << "days " << c.days;
        EXPECT_EQ(iso_date_text(c.date), c.iso);
    }
    // Goes below the table's lowest row into years before 0. ASSERT stops at the first bad day, so
    // one mistake does not print thousands of failures.
    for (std::int64_t d = -800000; d < 800000; d += 13) {
        ASSERT_EQ(days_from_civil(civil_from_days(d)), d);
    }
}

TEST(CivilDates, ClockBefore1970CountsAsDayZero)
{
    // Plain day counting would put -1 on day -1, yet it gives 0. 86399 is the last second of day
    // zero.
    EXPECT_EQ(days_from_unix_seconds(-1), 0);
    EXPECT_EQ(days_from_unix_seconds(86399), 0);
    EXPECT_EQ(days_from_unix_seconds(86400), 1);
    EXPECT_EQ(days_from_unix_seconds(1736121599), 20093); // 2025-01-05 23:59:59 UTC
}

TEST(CivilDates, TodayIsTheWallClocksDayInUtc)
{
    using std::chrono::milliseconds;
    {
        // Still day 20093: day 20094 starts at 20094 * 86400 = 1736121600 seconds, one millisecond
        // later. Each clock has a block of its own, so the first is gone before the second is
        // made.
        const test::FixedWallClock clock(
            WallTime(milliseconds(1'736'121'599'999))); // 2025-01-05 23:59:59.999
        EXPECT_EQ(today_days(), 20093);
        EXPECT_EQ(today_date(), (CivilDate{2025, 1, 5}));
        EXPECT_EQ(today_iso(), "2025-01-05");
    }
    {
        const test::FixedWallClock clock(WallTime(milliseconds(1'736'121'600'000)));
        EXPECT_EQ(today_date(), (CivilDate{2025, 1, 6}));
        EXPECT_EQ(today_iso(), "2025-01-06");
    }
    // Without a clock of its own the program reads the system's: some day after this code was written.
    EXPECT_GE(today_days(), 20093);
}

TEST(IsValidIsoDate, ChecksShapeDigitsAndRanges)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The texts with a plus have the right length, so a number parser that takes a sign would let
    // them through; here each place must hold a plain digit.
    const Case cases[] = {
        {"2025-03-07", true},
        {"2025-02-31", true}, // not compared with the month's length
        {"0000-01-01", true},
        {"2025-12-31", true},
        {"2025-2-3", false},
        {"2025-00-10", false},
        {"2025-13-10", false},
        {"2025-01-00", false},
        {"2025-01-32", false},
        {" 2025-01-01", false},
        {"2025-01-01 ", false},
        {"２０２５-01-01", false}, // full-width digits
        {"+025-01-01", false},
        {"2025-+1-01", false},
        {"2025/01/01", false},
        {"2025-01-01-", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_valid_iso_date(c.text), c.valid) << "text \"" << c.text << "\"";
    }
}

} // namespace
} // namespace tellura
