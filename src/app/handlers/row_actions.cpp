/*
 * Sends the changes made from a transaction row: archiving or restoring an entry, and marking an
 * occurrence paid or due. Both handlers wrap their API call in a small function for
 * change_then_reload, which runs it on a worker, logs a failure and posts the reload of the lists
 * and the dashboard to the UI thread.
 */
#include "app/handlers/row_actions.hpp"

#include "app/handlers/bind_handler.hpp"
#include "app/loads/dashboard_load.hpp"
#include "app/loads/transactions_load.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/transactions.hpp"

#include <spdlog/spdlog.h>
#include <string>

namespace tellura::app {

namespace {

// Runs one change on a worker and reloads afterwards, whatever its outcome. The rows take no action click
// until the answer is in (RowActionGate).
template <typename Change>
void change_then_reload(const RowActionContext& context, MainWindow& window, const char* what, Change change)
{
    // The hold is captured for its lifetime alone and is not read. `what` crosses to the worker as
    // a bare pointer, so callers must pass text that outlives the task, as the string literals
    // below do.
    context.load.run(window, [context, hold = window.row_actions()->hold(), what,
                              change = std::move(change)](const RequestScope& scope) {
        if (const Status<api::ApiErrorKind> done = change(scope.client()); !done)
            spdlog::info("{} not done: {}", what, done.error().log_text());
        // Posted once the change has been answered; a reload started earlier could fetch the state
        // from before it.
        scope.window.post([context](MainWindow& alive) { reload_after_transaction_update(context, alive); });
    });
}

} // namespace

void reload_after_transaction_update(const RowActionContext& context, MainWindow& window)
{
    start_transactions_load(context.load, window);
    start_dashboard_load(context.load, window, context.dashboard_month);
}

void on_set_transaction_archived(const RowActionContext& context, MainWindow& window, std::int64_t id,
                                 bool archived)
{
    change_then_reload(context, window, "archive change", [id, archived](api::SessionClient client) {
        return api::archive_transaction(client, id, archived);
    });
}

void on_set_occurrence_paid(const RowActionContext& context, MainWindow& window, const QString& date,
                            std::int64_t id, bool paid)
{
    // The date is converted here, on the UI thread, so the task owns its text and does not depend
    // on the caller's QString reference.
    change_then_reload(context, window, "occurrence change",
                       [id, date = date.toStdString(), paid](api::SessionClient client) {
                           return api::set_occurrence_status(client, id, date, paid);
                       });
}

void install_set_transaction_archived(MainWindow& window, RowActionContext context)
{
    window.on_set_transaction_archived(bind_handler(window, std::move(context), on_set_transaction_archived));
}

void install_set_occurrence_paid(MainWindow& window, RowActionContext context)
{
    window.on_set_occurrence_paid(bind_handler(window, std::move(context), on_set_occurrence_paid));
}

} // namespace tellura::app
