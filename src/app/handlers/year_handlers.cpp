/*
 * Turns the year arrows of two pages into reloads. Each handler steps the shared year cell by one
 * and passes the resulting year to the load of its page. The installer binds the handlers to the
 * window's callbacks, giving each callback its own context copy and a share in the cell it moves.
 */
#include "app/handlers/year_handlers.hpp"

#include "app/loads/insights_load.hpp"
#include "app/loads/year_overview_load.hpp"
#include "app/viewmodels/finite_math.hpp"
#include "app/window/main_window.hpp"

#include <QPointer>

namespace tellura::app {

namespace {

// The lock is held only to move the year and read it back; the load gets the year by value.
std::int32_t step_year(YearCell& cell, int step)
{
    // Stepping and reading happen in one update, so each call gets exactly the year its own step
    // produced, even if another step follows directly.
    return cell.update([step](std::int32_t& year) {
        year = year_step(year, step);
        return year;
    });
}

} // namespace

void on_show_previous_insights_year(const LoadContext& context, MainWindow& window,
                                    const std::shared_ptr<YearCell>& insights_year)
{
    // The year is passed as a number, which picks the overload that does not read the cell again.
    start_insights_load(context, window, step_year(*insights_year, -1));
}

void on_show_next_insights_year(const LoadContext& context, MainWindow& window,
                                const std::shared_ptr<YearCell>& insights_year)
{
    start_insights_load(context, window, step_year(*insights_year, +1));
}

void on_show_previous_overview_year(const LoadContext& context, MainWindow& window,
                                    const std::shared_ptr<YearCell>& overview_year)
{
    start_year_overview_load(context, window, step_year(*overview_year, -1));
}

void on_show_next_overview_year(const LoadContext& context, MainWindow& window,
                                const std::shared_ptr<YearCell>& overview_year)
{
    start_year_overview_load(context, window, step_year(*overview_year, +1));
}

void install_year_navigation(MainWindow& window, const LoadContext& context, const SharedCells& cells)
{
    // The callbacks hold a guarded pointer, which turns null when the window is destroyed; each
    // one checks it before dereferencing.
    const QPointer<MainWindow> handle(&window);
    window.on_show_previous_insights_year([context, handle, cell = cells.insights_year] {
        if (handle)
            on_show_previous_insights_year(context, *handle, cell);
    });
    window.on_show_next_insights_year([context, handle, cell = cells.insights_year] {
        if (handle)
            on_show_next_insights_year(context, *handle, cell);
    });
    // From here on the callbacks capture the overview's cell, which keeps the two pages' years
    // independent.
    window.on_show_previous_overview_year([context, handle, cell = cells.overview_year] {
        if (handle)
            on_show_previous_overview_year(context, *handle, cell);
    });
    window.on_show_next_overview_year([context, handle, cell = cells.overview_year] {
        if (handle)
            on_show_next_overview_year(context, *handle, cell);
    });
}

} // namespace tellura::app
