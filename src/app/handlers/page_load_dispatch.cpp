#include "app/handlers/page_load_dispatch.hpp"

#include "app/handlers/bind_handler.hpp"
#include "app/loads/transactions_load.hpp"
#include "app/window/main_window.hpp"
#include "core/format/dates.hpp"

namespace tellura::app {

namespace {

template <typename Hook, typename... Args> void call(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

void on_load_page_data(const PageLoadContext& context, MainWindow& window, const QString& page)
{
    const PageLoadHooks& hooks = context.hooks;
    if (page == QLatin1String("sparen")) {
        call(hooks.savings_goals, window);
    } else if (page == QLatin1String("inzicht")) {
        call(hooks.insights, window, context.cells.insights_year->get());
    } else if (page == QLatin1String("bonnetjes")) {
        call(hooks.receipts, window);
    } else if (page == QLatin1String("jaar")) {
        call(hooks.year_overview, window, context.cells.overview_year->get());
    } else if (page == QLatin1String("kalender")) {
        const CivilDate today = today_date();
        const YearMonth month{today.year, today.month};
        context.cells.calendar_month->set(month);
        call(hooks.calendar, window, month);
    } else if (page == QLatin1String("activiteiten")) {
        call(hooks.activity, window);
    } else if (page == QLatin1String("kosten") || page == QLatin1String("inkomsten")) {
        start_transactions_load(context.load, window);
    }
}

void install_load_page_data(MainWindow& window, PageLoadContext context)
{
    window.on_load_page_data(bind_handler(window, std::move(context), on_load_page_data));
}

} // namespace tellura::app
