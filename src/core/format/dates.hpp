#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tellura {

// A proleptic Gregorian date.
struct CivilDate {
    std::int32_t year = 1970;
    std::uint32_t month = 1; // 1..12
    std::uint32_t day = 1;   // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// "7 mrt" from "2025-03-07", for the dashboard and the activity feed. The month abbreviations are Dutch in
// every language. A text that is not three "-"-separated parts comes back unchanged; an unreadable month
// gives no abbreviation and an unreadable day gives 0.
std::string format_short_date(std::string_view date);

// "07-03-2025" from "2025-03-07": the three parts reversed as they are; anything else unchanged.
std::string format_dmy_date(std::string_view date);

// Today is a UTC date on purpose: the budget month must not depend on the machine's time zone. It is the day
// of wall_clock_now() (core/util/wall_clock.hpp).
std::int64_t today_days();
// Whole days since 1970-01-01 of a Unix time; times before 1970 give 0.
std::int64_t days_from_unix_seconds(std::int64_t seconds);
CivilDate civil_from_days(std::int64_t days);
std::int64_t days_from_civil(const CivilDate& date);
CivilDate today_date();
std::string today_iso();
// "YYYY-MM-DD", the form the service exchanges.
std::string iso_date_text(const CivilDate& date);

// Exactly "DDDD-DD-DD" in ASCII digits with month 1..12 and day 1..31; the day is not checked against the
// month's length (the service decides what 2024-02-31 means).
bool is_valid_iso_date(std::string_view text);

} // namespace tellura
