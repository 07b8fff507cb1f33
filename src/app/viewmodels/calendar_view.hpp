#pragma once

#include "app/window/rows.hpp"
#include "core/format/budget_month.hpp"
#include "core/format/dates.hpp"
#include "core/records/transaction.hpp"

#include <QList>
#include <cstdint>
#include <vector>

namespace tellura::app {

// 28 to 31 by the Gregorian rules.
int days_in_month(std::int32_t year, std::uint32_t month);
// 0 for Monday to 6 for Sunday.
int weekday_from_monday(const CivilDate& date);

// The month as weeks of seven days, Monday first, with blank cells before the 1st and after the last day.
// Each transaction lands on the day its display date names when that date is in the shown month number (the
// year part is not compared: the service decides which entries belong to the month); recurring entries are
// not expanded here. Today is marked only when the shown month is today's month.
QList<CalendarWeekData> calendar_weeks_of(const std::vector<TransactionDto>& transactions,
                                          const YearMonth& shown, const CivilDate& today);

} // namespace tellura::app
