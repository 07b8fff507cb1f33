/*
 * Converts between day counts since 1970-01-01, civil dates and date text, and shortens dates for
 * display. Today's date goes from the wall clock's seconds to a day count, then to a CivilDate
 * and, for today_iso, to text. The two display functions work on hyphen-separated parts without
 * checking that they form a real date; is_valid_iso_date is the stricter test.
 */
#include "core/format/dates.hpp"

#include "core/format/decimal.hpp"
#include "core/util/wall_clock.hpp"

#include <array>
#include <charconv>
#include <chrono>
#include <optional>
#include <vector>

namespace tellura {

namespace {

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                                                  "jul", "aug", "sep", "okt", "nov", "dec"};

// Empty parts are kept: an empty text gives one part, and "-5" gives an empty part and "5". The
// views point into the caller's text and must not outlive it.
std::vector<std::string_view> split_on_hyphens(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find('-', start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

bool all_ascii_digits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

void append_zero_padded(std::string& out, std::int64_t value, std::size_t width)
{
    // A 64-bit integer needs at most 20 characters, sign included, so the conversion cannot run
    // out of room and ec is not checked.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view digits(buffer, end);
    if (!digits.empty() && digits.front() == '-') {
        out.push_back('-');
        digits.remove_prefix(1);
        // The sign counts towards the width, so -5 at width 4 gives "-005". A value longer than
        // the width is written in full.
        width = width > 0 ? width - 1 : 0;
    }
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out.append(digits);
}

} // namespace

std::string format_short_date(std::string_view date)
{
    const std::vector<std::string_view> parts = split_on_hyphens(date);
    if (parts.size() != 3) {
        return std::string(date);
    }
    std::string_view abbreviation;
    // The range test also guards the table index. Month 13 leaves the abbreviation empty, and the
    // result then ends in the space added below.
    if (const std::optional<std::uint32_t> month = parse_unsigned_decimal(parts[1]);
        month && *month >= 1 && *month <= 12) {
        abbreviation = kMonthAbbreviations[*month - 1];
    }
    // Going through a number drops the leading zero: "07" becomes 7.
    const std::int32_t day = parse_signed_decimal(parts[2]).value_or(0);

    std::string out = integer_text(day);
    out += ' ';
    out += abbreviation;
    return out;
}

std::string format_dmy_date(std::string_view date)
{
    const std::vector<std::string_view> parts = split_on_hyphens(date);
    if (parts.size() != 3) {
        return std::string(date);
    }
    std::string out;
    out.reserve(date.size());
    out.append(parts[2]).append("-").append(parts[1]).append("-").append(parts[0]);
    return out;
}

std::int64_t days_from_unix_seconds(std::int64_t seconds)
{
    // 86399 seconds is still day 0 and 86400 is day 1.
    return seconds < 0 ? 0 : seconds / 86400;
}

std::int64_t today_days()
{
    const auto now = wall_clock_now().time_since_epoch();
    return days_from_unix_seconds(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Era-based conversion (eras of 400 years, years counted from 1 March so the leap day falls last).
CivilDate civil_from_days(std::int64_t days)
{
    // Keeps the arithmetic below and the 32-bit year from overflowing on absurd input.
    constexpr std::int64_t kLimit = 700'000'000'000;
    days = days < -kLimit ? -kLimit : (days > kLimit ? kLimit : days);
    // Moves day 0 from 1970-01-01 to 0000-03-01, the first day of an era. Day 0 becomes 719468,
    // which is day 135080 of era 4.
    const std::int64_t z = days + 719468;
    // Integer division rounds towards zero, so negative values are shifted first to round down: z
    // = -1 gives era -1 and day 146096 of it, not a negative day.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;                                      // [0, 146096]
    // Takes out the leap days passed so far, so that dividing by 365 does not run ahead at the end
    // of a leap year. Day 135080 gives year 369 of the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    // From March on, each run of five months has 153 days (31+30+31+30+31), which lets one formula
    // replace a table of month lengths. Day 306 of the year gives month 10, counted from March as
    // 0, which is January.
    const std::int64_t mp = (5 * doy + 2) / 153;                                    // [0, 11]
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;                          // [1, 31]
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;                           // [1, 12]
    // January and February close a year that began in March, so their civil year is one higher:
    // 369 + 1600 + 1 = 1970.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::uint32_t>(month),
            static_cast<std::uint32_t>(day)};
}

std::int64_t days_from_civil(const CivilDate& date)
{
    const std::int64_t month = date.month;
    // The reverse of the steps above: January and February are counted with the year before, so
    // 1970-01-01 is day 306 of year 1969 and comes out as 0.
    const std::int64_t year = static_cast<std::int64_t>(date.year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yoe = year - era * 400;                                                   // [0, 399]
    const std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date.day - 1; // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // [0, 146096]
    return era * 146097 + doe - 719468;
}

CivilDate today_date()
{
    return civil_from_days(today_days());
}

std::string iso_date_text(const CivilDate& date)
{
    std::string out;
    out.reserve(10);
    append_zero_padded(out, date.year, 4);
    out += '-';
    append_zero_padded(out, date.month, 2);
    out += '-';
    append_zero_padded(out, date.day, 2);
    return out;
}

std::string today_iso()
{
    return iso_date_text(today_date());
}

bool is_valid_iso_date(std::string_view text)
{
    const std::vector<std::string_view> parts = split_on_hyphens(text);
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2) {
        return false;
    }
    for (const std::string_view part : parts) {
        if (!all_ascii_digits(part)) {
            return false;
        }
    }
    // The length and digit checks above must come first: they make both indexes valid and keep
    // each difference within 0..9.
    const int month = (parts[1][0] - '0') * 10 + (parts[1][1] - '0');
    const int day = (parts[2][0] - '0') * 10 + (parts[2][1] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

} // namespace tellura
