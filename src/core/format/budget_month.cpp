/*
 * Maps calendar months to budget months and back, with one process-wide start day held in an
 * atomic. The overloads without a start day read that value and pass it to the overloads that take
 * one, which hold the rules and touch no shared state.
 */
#include "core/format/budget_month.hpp"

#include <atomic>

namespace tellura {

namespace {
// Relaxed order is enough for the load and store below, since the number stands alone and no other
// data here is published through it.
std::atomic<std::int64_t> g_period_start_day{1};
}

std::int64_t period_start_day()
{
    return g_period_start_day.load(std::memory_order_relaxed);
}

void set_period_start_day(std::int64_t day)
{
    g_period_start_day.store(day, std::memory_order_relaxed);
}

YearMonth next_month(const YearMonth& month)
{
    if (month.month >= 12) {
        return {month.year + 1, 1};
    }
    return {month.year, month.month + 1};
}

YearMonth previous_month(const YearMonth& month)
{
    if (month.month <= 1) {
        return {month.year - 1, 12};
    }
    return {month.year, month.month - 1};
}

YearMonth budget_month_of_today(std::int64_t start_day, const CivilDate& today)
{
    const YearMonth calendar{today.year, today.month};
    // With start day 25, 24 March stays in March, 25 March counts as April, and 25 December gives
    // January of the next year.
    if (start_day > 1 && static_cast<std::int64_t>(today.day) >= start_day) {
        return next_month(calendar);
    }
    return calendar;
}

YearMonth budget_month_of_today()
{
    return budget_month_of_today(period_start_day(), today_date());
}

YearMonth service_month_of_budget_month(std::int64_t start_day, const YearMonth& budget_month)
{
    return start_day >= 2 ? previous_month(budget_month) : budget_month;
}

YearMonth service_month_of_budget_month(const YearMonth& budget_month)
{
    return service_month_of_budget_month(period_start_day(), budget_month);
}

} // namespace tellura
