/*
 * Fetches the activity entries on a worker and shows them as rows on the calendar page. The
 * entries themselves are kept on the page, so that a language change can compose the rows again
 * without a request.
 */
#include "app/loads/activity_load.hpp"

#include "app/viewmodels/activity_view.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/activity.hpp"
#include "core/text/language.hpp"

#include <spdlog/spdlog.h>

namespace tellura::app {

void start_activity_load(const LoadContext& context, MainWindow& window)
{
    // Taken before the work is queued, so tickets follow the order of the calls, not that of the
    // answers.
    const LoadGeneration::Ticket ticket = window.calendar()->activity_generation.begin();
    context.run(window, [ticket](const RequestScope& scope) {
        std::optional<std::vector<ActivityItem>> items;
        if (auto answer = api::list_activity(scope.client()))
            items = std::move(answer.value());
        else
            spdlog::info("activity not loaded: {}", answer.error().log_text());
        scope.window.post([items = std::move(items), ticket](MainWindow& alive) {
            if (alive.calendar()->activity_generation.is_current(ticket))
                apply_activity_feed(alive, items);
        });
    });
}

void apply_activity_feed(MainWindow& window, const std::optional<std::vector<ActivityItem>>& items)
{
    // Only a failure stops here; a successful but empty list goes on and empties the feed.
    if (!items)
        return;
    // Stored first, because the composing step reads the entries from the page.
    window.calendar()->activity_items = items;
    retranslate_activity_feed(window);
}

void retranslate_activity_feed(MainWindow& window)
{
    CalendarState& page = *window.calendar();
    if (page.activity_items)
        page.set_activity_rows(activity_rows_of(*page.activity_items, current_language()));
}

} // namespace tellura::app
