/*
 * Steps the calendar one month back or forth and fetches the month it lands on. An arrow callback
 * moves the shared month cell through step_month, then show_month puts the result on the window
 * and starts its load. Both use the value read back from that one step, so display and request
 * agree even if the cell moves again.
 */
#include "app/handlers/calendar_handlers.hpp"

#include "app/loads/calendar_load.hpp"
#include "app/window/main_window.hpp"

#include <QPointer>
#include <limits>

namespace tellura::app {

namespace {

// The lock is held only to move the month and read it back; the load gets it by value. At the ends of the
// year range the month stays where it is.
YearMonth step_month(YearMonthCell& cell, bool forward)
{
    return cell.update([forward](YearMonth& month) {
        constexpr auto kLastYear = std::numeric_limits<std::int32_t>::max();
        constexpr auto kFirstYear = std::numeric_limits<std::int32_t>::min();
        // The bounds keep a 32-bit year from overflowing: in the last year month 11 still goes to
        // 12, but 12 stays. The unchanged month is then shown and loaded again.
        if (forward && !(month.year == kLastYear && month.month >= 12))
            month = next_month(month);
        else if (!forward && !(month.year == kFirstYear && month.month <= 1))
            month = previous_month(month);
        return month;
    });
}

void show_month(const LoadContext& context, MainWindow& window, const YearMonth& month)
{
    set_calendar_month(window, month);
    start_calendar_load(context, window, month);
}

} // namespace

void on_show_previous_calendar_month(const LoadContext& context, MainWindow& window,
                                     const std::shared_ptr<YearMonthCell>& calendar_month)
{
    show_month(context, window, step_month(*calendar_month, false));
}

void on_show_next_calendar_month(const LoadContext& context, MainWindow& window,
                                 const std::shared_ptr<YearMonthCell>& calendar_month)
{
    show_month(context, window, step_month(*calendar_month, true));
}

void install_calendar_navigation(MainWindow& window, const LoadContext& context,
                                 std::shared_ptr<YearMonthCell> calendar_month)
{
    const QPointer<MainWindow> handle(&window);
    window.on_show_previous_calendar_month([context, handle, cell = calendar_month] {
        if (handle)
            on_show_previous_calendar_month(context, *handle, cell);
    });
    // The first lambda took a copy, so the pointer may be moved here; moving it earlier would
    // leave the other arrow with a null cell.
    window.on_show_next_calendar_month([context, handle, cell = std::move(calendar_month)] {
        if (handle)
            on_show_next_calendar_month(context, *handle, cell);
    });
}

} // namespace tellura::app
