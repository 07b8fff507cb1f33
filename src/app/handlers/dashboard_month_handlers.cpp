/*
 * Moves the dashboard's budget month by one and reloads the dashboard. The two arrow handlers
 * differ only in the step function they pass to step_dashboard_month, which applies it to the
 * shared month cell and then starts the load. Unlike a load that is given a fixed month, this one
 * receives the cell itself.
 */
#include "app/handlers/dashboard_month_handlers.hpp"

#include "app/loads/dashboard_load.hpp"
#include "app/window/main_window.hpp"
#include "core/format/budget_month.hpp"

#include <QPointer>

namespace tellura::app {

namespace {

template <typename Step>
void step_dashboard_month(const LoadContext& context, MainWindow& window,
                          const std::shared_ptr<YearMonthCell>& dashboard_month, Step step)
{
    // One update: a bootstrap storing today's month at the same moment cannot slip in between read and write.
    dashboard_month->update([&](YearMonth& shown) { shown = step(shown); });
    // Comes after update has returned, so the cell already holds the new month and is no longer
    // being updated when the load gets it.
    start_dashboard_load(context, window, dashboard_month);
}

} // namespace

void on_show_previous_dashboard_month(const LoadContext& context, MainWindow& window,
                                      const std::shared_ptr<YearMonthCell>& dashboard_month)
{
    step_dashboard_month(context, window, dashboard_month, previous_month);
}

void on_show_next_dashboard_month(const LoadContext& context, MainWindow& window,
                                  const std::shared_ptr<YearMonthCell>& dashboard_month)
{
    step_dashboard_month(context, window, dashboard_month, next_month);
}

void install_dashboard_month_handlers(MainWindow& window, const LoadContext& context,
                                      std::shared_ptr<YearMonthCell> dashboard_month)
{
    // Both callbacks share ownership of the cell, while the window is held weakly: once it is
    // destroyed the pointer reads null and the arrow does nothing.
    window.on_show_previous_dashboard_month(
        [context, dashboard_month, handle = QPointer<MainWindow>(&window)] {
            if (MainWindow* alive = handle.data())
                on_show_previous_dashboard_month(context, *alive, dashboard_month);
        });
    window.on_show_next_dashboard_month([context, dashboard_month, handle = QPointer<MainWindow>(&window)] {
        if (MainWindow* alive = handle.data())
            on_show_next_dashboard_month(context, *alive, dashboard_month);
    });
}

} // namespace tellura::app
