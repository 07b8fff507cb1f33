/*
 * Converts between calendar dates, day numbers, ISO texts and Dutch amounts. Day arithmetic goes
 * through one integer: a date becomes days since 1970-01-01, is shifted and is turned back, so
 * month ends and leap years need no extra code there. Month steps count months instead and clamp
 * the day to the month's length. The functions share no state, and those that read text answer
 * nullopt on input they refuse.
 */
#include "fake_service/calendar_text.hpp"

#include <charconv>
#include <cmath>
#include <ctime>

namespace tellura::testing::fake {

std::int64_t days_from_civil(const Ymd& date)
{
    // Proleptic Gregorian calendar, counted from 1970-01-01 (H. Hinnant's algorithm).
    const std::int64_t y = date.month <= 2 ? date.year - 1 : date.year;
    // The year starts in March here, so a leap day comes last. Subtracting 399 first makes the
    // division round down for negative years: y = -1 gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (date.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: y is 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

Ymd civil_from_days(std::int64_t days)
{
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far before dividing by 365; without that, the last days of
    // a long run of years would land in the next year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The month must be 1 or higher, since 0 would index before the table.
int days_in_month(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) {
        return 29;
    }
    return lengths[(month - 1) % 12];
}

namespace {

std::optional<int> digits(std::string_view text)
{
    int value = 0;
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Needs no overflow check: the callers pass at most four characters, so 9999 is the
        // ceiling.
        value = value * 10 + (c - '0');
    }
    return value;
}

void append_padded(std::string& out, int value, int width)
{
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    for (auto n = end - buffer; n < width; ++n) {
        out.push_back('0');
    }
    out.append(buffer, end);
}

} // namespace

std::optional<Ymd> parse_iso_date(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    auto year = digits(text.substr(0, 4));
    auto month = digits(text.substr(5, 2));
    auto day = digits(text.substr(8, 2));
    // The month range is tested before days_in_month() uses the month as an index. 2023-02-29 is
    // refused, 2024-02-29 passes.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
        *day > days_in_month(*year, *month)) {
        return std::nullopt;
    }
    return Ymd{*year, *month, *day};
}

std::string iso_date(const Ymd& date)
{
    std::string out;
    append_padded(out, date.year, 4);
    out.push_back('-');
    append_padded(out, date.month, 2);
    out.push_back('-');
    append_padded(out, date.day, 2);
    return out;
}

Ymd today_utc()
{
    using namespace std::chrono;
    return civil_from_days(floor<days>(system_clock::now()).time_since_epoch().count());
}

Ymd add_days(const Ymd& date, std::int64_t days)
{
    return civil_from_days(days_from_civil(date) + days);
}

Ymd add_months(const Ymd& date, int months, int day)
{
    // Months counted from year 0: 2025-01 minus 3 is 24297, which gives year 2024, month 10. The
    // day of `date` plays no part.
    const int index = date.year * 12 + (date.month - 1) + months;
    const int year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = index - year * 12 + 1;
    const int last = days_in_month(year, month);
    return {year, month, day < last ? day : last};
}

std::string iso_timestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto secs = floor<seconds>(when).time_since_epoch().count();
    // Rounds down, so one second before 1970 is day -1 at 23:59:59.
    const auto day_count = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
    const auto in_day = secs - day_count * 86400;
    std::string out = iso_date(civil_from_days(day_count));
    out.push_back('T');
    append_padded(out, static_cast<int>(in_day / 3600), 2);
    out.push_back(':');
    append_padded(out, static_cast<int>(in_day / 60 % 60), 2);
    out.push_back(':');
    append_padded(out, static_cast<int>(in_day % 60), 2);
    out.push_back('Z');
    return out;
}

std::string int_text(std::int64_t value)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

double cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

std::string dutch_decimal(double value)
{
    if (!std::isfinite(value)) {
        value = 0;
    }
    // Rounding to whole cents first lets the carry reach the euros: 1.999 becomes 200 cents,
    // "2,00".
    const long long total = std::llround(std::fabs(value) * 100.0);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, total / 100);
    const std::string whole(buffer, end);
    // The sign waits for the rounding: -0.004 is 0 cents and gets no minus.
    std::string out = (value < 0 && total != 0) ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            out.push_back('.');
        }
        out.push_back(whole[i]);
    }
    out.push_back(',');
    append_padded(out, static_cast<int>(total % 100), 2);
    return out;
}

std::string euro_text(double value)
{
    return "€ " + dutch_decimal(std::fabs(value));
}

std::optional<double> parse_decimal(std::string_view text)
{
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // The fixed format leaves an exponent unread, so "1e3" fails the end check; "inf" and "nan"
    // fall to isfinite().
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace tellura::testing::fake
