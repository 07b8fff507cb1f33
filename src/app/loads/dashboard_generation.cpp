/*
 * Finds the window's generation holder among its direct children, or creates one that the window
 * then owns and deletes.
 */
#include "app/loads/dashboard_generation.hpp"

#include "app/window/main_window.hpp"

namespace tellura::app {

LoadGeneration& DashboardGeneration::of(MainWindow& window)
{
    auto* kept = window.findChild<DashboardGeneration*>(QString(), Qt::FindDirectChildrenOnly);
    if (kept == nullptr)
        kept = new DashboardGeneration(&window);
    return kept->generation;
}

} // namespace tellura::app
