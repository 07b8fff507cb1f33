#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "core/format/budget_month.hpp"

#include <QString>
#include <cstdint>
#include <functional>

namespace tellura::app {

class MainWindow;

// The loads of the pages whose handlers live elsewhere, one per PageLoad of the page table. Each is called on
// the UI thread with the window; an empty one starts nothing (its page then shows what it has).
struct PageLoadHooks {
    std::function<void(MainWindow&)> savings_goals;
    std::function<void(MainWindow&, std::int32_t year)> insights; // with the year shown last
    std::function<void(MainWindow&)> receipts;
    std::function<void(MainWindow&, std::int32_t year)> year_overview; // with the year shown last
    // The cell already holds today's month; writes the month header and loads the month.
    std::function<void(MainWindow&, YearMonth month)> calendar;
    std::function<void(MainWindow&)> activity;
};

struct PageLoadContext {
    LoadContext load;
    SharedCells cells;
    PageLoadHooks hooks;
};

// Starts the load that the page table gives the page now shown. The id is compared exactly ("Kosten" is no
// page); pages without a load and unknown ids start nothing. The calendar goes back to today's month each
// time it is shown, the insights and year pages keep the year they showed; either list page loads the one
// list behind both.
void on_load_page_data(const PageLoadContext& context, MainWindow& window, const QString& page);

void install_load_page_data(MainWindow& window, PageLoadContext context);

} // namespace tellura::app
