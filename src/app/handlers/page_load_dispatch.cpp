/*
 * Turns the id of the page now shown into the load that fills it: the page table gives the entry,
 * and its load kind either starts the transactions load directly or calls the matching hook. The
 * two year pages take their year from the shared cells, while the calendar writes its cell before
 * its hook runs.
 */
#include "app/handlers/page_load_dispatch.hpp"

#include "app/handlers/bind_handler.hpp"
#include "app/loads/transactions_load.hpp"
#include "app/window/main_window.hpp"
#include "app/window/page_table.hpp"
#include "core/format/dates.hpp"

namespace tellura::app {

namespace {

// Calling an empty std::function throws std::bad_function_call, so this test is what lets a hook
// be left unset.
template <typename Hook, typename... Args> void call(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

void on_load_page_data(const PageLoadContext& context, MainWindow& window, const QString& page)
{
    const PageEntry* entry = page_entry(page);
    if (entry == nullptr)
        return;
    const PageLoadHooks& hooks = context.hooks;
    switch (entry->load) {
    case PageLoad::none:
        break;
    case PageLoad::transactions:
        start_transactions_load(context.load, window);
        break;
    case PageLoad::savings_goals:
        call(hooks.savings_goals, window);
        break;
    case PageLoad::insights:
        call(hooks.insights, window, context.cells.insights_year->get());
        break;
    case PageLoad::receipts:
        call(hooks.receipts, window);
        break;
    case PageLoad::year_overview:
        call(hooks.year_overview, window, context.cells.overview_year->get());
        break;
    case PageLoad::calendar: {
        const CivilDate today = today_date();
        const YearMonth month{today.year, today.month};
        // Set before the hook runs, which counts on it: a user who had browsed to June and returns
        // in March gets March in both the cell and the load.
        context.cells.calendar_month->set(month);
        call(hooks.calendar, window, month);
        break;
    }
    case PageLoad::activity:
        call(hooks.activity, window);
        break;
    }
}

void install_load_page_data(MainWindow& window, PageLoadContext context)
{
    window.on_load_page_data(bind_handler(window, std::move(context), on_load_page_data));
}

} // namespace tellura::app
