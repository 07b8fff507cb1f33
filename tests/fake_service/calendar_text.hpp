// Dates and Dutch number texts of the fake service's answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tellura::testing::fake {

struct Ymd {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const Ymd&, const Ymd&) = default;
};

std::int64_t days_from_civil(const Ymd& date);
Ymd civil_from_days(std::int64_t days);
int days_in_month(int year, int month);
// Strict YYYY-MM-DD with a day that exists in its month.
std::optional<Ymd> parse_iso_date(std::string_view text);
std::string iso_date(const Ymd& date);
Ymd today_utc();
Ymd add_days(const Ymd& date, std::int64_t days);
// Months later (or earlier when negative), on `day` or the month's last day when it is shorter.
Ymd add_months(const Ymd& date, int months, int day);
// "2025-03-05T09:12:00Z"
std::string iso_timestamp(std::chrono::system_clock::time_point when);

// Decimal text of an integer.
std::string int_text(std::int64_t value);
// "1.234,56" (Dutch grouping, two decimals, "-" in front of a negative value).
std::string dutch_decimal(double value);
// "€ 1.234,56" of the absolute value.
std::string euro_text(double value);
// Rounded to cents.
double cents(double value);
// Parses a decimal text with '.' as the decimal point ("12.50", "-3"); nullopt for anything else.
std::optional<double> parse_decimal(std::string_view text);

} // namespace tellura::testing::fake
