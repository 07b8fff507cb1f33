#pragma once

#include "core/format/dates.hpp"

#include <cstdint>

namespace tellura {

struct YearMonth {
    std::int32_t year = 1970;
    std::uint32_t month = 1; // 1..12
    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

// The first day of the user's budget period (1 = calendar months). Process-wide, 1 at start, written on the
// UI thread by whatever learns the user's details; a load reads it when it starts and takes the value along
// to its worker (see RequestScope), so no worker reads it while it may change.
std::int64_t period_start_day();
void set_period_start_day(std::int64_t day);

// The budget month that today falls in: from the start day on, today already counts towards the next month.
YearMonth budget_month_of_today(std::int64_t start_day, const CivilDate& today);
YearMonth budget_month_of_today(); // process-wide start day, today in UTC

// The calendar month the service is asked for when showing a budget month: with a budget period that does
// not start on the 1st, most of budget month M lies in calendar month M-1.
YearMonth service_month_of_budget_month(std::int64_t start_day, const YearMonth& budget_month);
YearMonth service_month_of_budget_month(const YearMonth& budget_month); // process-wide start day

YearMonth next_month(const YearMonth& month);
YearMonth previous_month(const YearMonth& month);

} // namespace tellura
