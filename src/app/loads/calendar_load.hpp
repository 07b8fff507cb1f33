#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "core/format/budget_month.hpp"
#include "core/records/transaction.hpp"

#include <memory>
#include <optional>

namespace tellura::app {

// The calendar's caption: month, year and whether it is today's month (UTC). UI thread.
void set_calendar_month(MainWindow& window, const YearMonth& month);

// Loads the transactions of that calendar month and draws its grid. With a budget period that does not start
// on the 1st, the month's first days belong to the period before, which is asked for too. There is no busy
// state; a result of a load that a newer one superseded is dropped, so the grid always matches the caption.
// UI thread; the requests run on a worker.
void start_calendar_load(const LoadContext& context, MainWindow& window, const YearMonth& month);

// What showing the calendar page does: back to today's month (stored in the cell), caption, then the load.
void show_current_calendar_month(const LoadContext& context, MainWindow& window,
                                 const std::shared_ptr<YearMonthCell>& calendar_month);
// The page's load under the name of the other page loads: the same as show_current_calendar_month.
void start_calendar_load(const LoadContext& context, MainWindow& window,
                         const std::shared_ptr<YearMonthCell>& calendar_month);

// UI thread: replaces the grid; without a response the month is drawn without entries.
void apply_calendar_month(MainWindow& window, const std::optional<TransactionListResponse>& response,
                          const YearMonth& month);

} // namespace tellura::app
