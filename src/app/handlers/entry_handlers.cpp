/*
 * Runs the entry dialog: opening it blank or for an existing entry, saving, deleting, and applying
 * the answers. Requests run on a worker, and their results are posted back to the UI thread, where
 * the dialog's fields are touched. Two pieces of dialog state tie this together: entry_generation
 * hands out tickets that tell whether an answer still belongs to the form on screen, and
 * transaction_saving blocks a second change while one is running. A successful change ends in
 * reloads of the lists and the dashboard.
 */
#include "app/handlers/entry_handlers.hpp"

#include "app/handlers/bind_handler.hpp"
#include "app/handlers/entry_form.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/transactions.hpp"
#include "core/format/dates.hpp"

#include <QPointer>
#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

QString qt_text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Runs on the worker. The variant held by the body picks the request, so id is used only for an
// update; both kinds end in the same status type, which lets spawn_change treat them alike.
Status<api::ApiErrorKind> send_entry(api::SessionClient client, std::int64_t id, const EntrySaveBody& body)
{
    if (const auto* create = std::get_if<api::TransactionCreateRequest>(&body)) {
        // The new id is not needed: the lists reload.
        auto created = api::create_transaction(client, *create);
        if (!created)
            return fail(created.error());
        return Unit{};
    }
    return api::update_transaction(client, id, std::get<api::TransactionUpdateRequest>(body));
}

// Runs a save or delete on a worker and applies its outcome on the UI thread.
void spawn_change(const EntryHandlerContext& context, MainWindow& window,
                  std::function<Status<api::ApiErrorKind>(api::SessionClient)> request)
{
    EntryDialogState& entry = *window.entry();
    // Raised before the task is handed over, so another save or delete returns early until
    // apply_transaction_change or the refused branch below lowers it.
    entry.set_transaction_saving(true);
    // Identifies the form this change was sent from. Opening another form takes a newer ticket,
    // which keeps this result from closing or writing into that form.
    const LoadGeneration::Ticket ticket = entry.entry_generation.begin();
    const bool accepted =
        context.load.run(window, [context, ticket, request = std::move(request)](const RequestScope& scope) {
            Status<api::ApiErrorKind> result = request(scope.client());
            if (!result)
                spdlog::info("entry not changed: {}", result.error().log_text());
            scope.window.post([context, ticket, result = std::move(result)](MainWindow& alive) {
                apply_transaction_change(context, alive, ticket, result);
            });
        });
    // Only while shutting down; then nothing will clear the flag, and nothing needs to.
    if (!accepted)
        entry.set_transaction_saving(false);
}

} // namespace

void on_open_new_entry_form(const EntryHandlerContext&, MainWindow& window, const QString& kind)
{
    EntryDialogState& entry = *window.entry();
    // The ticket itself is not needed; taking it outdates earlier ones, so an entry still loading
    // cannot overwrite the blank form when it arrives.
    entry.entry_generation.begin();
    entry.set_entry_id(0);
    entry.set_entry_kind(kind);
    entry.set_entry_description(QString());
    entry.set_entry_amount_text(QString());
    entry.set_entry_date(qt_text(today_iso()));
    entry.set_entry_recurrence_index(0);
    entry.set_entry_original_recurrence_index(0);
    entry.set_entry_category_index(0);
    entry.set_entry_message(QString());
    entry.set_transaction_dialog_open(true);
}

void on_edit_transaction(const EntryHandlerContext& context, MainWindow& window, qint64 transaction_id)
{
    // The dialog opens when the entry is in; the double click that asked for it must not ask twice or land
    // on it, however quick the answer.
    window.surfaces()->opened();
    // With two edits in a row the second ticket outdates the first, so the entry asked for last
    // fills the dialog, whichever answer comes in first.
    const LoadGeneration::Ticket ticket = window.entry()->entry_generation.begin();
    context.load.run(window, [context, ticket, transaction_id](const RequestScope& scope) {
        auto entry = api::get_transaction(scope.client(), transaction_id);
        // The dialog simply does not open: there is nothing to edit.
        if (!entry) {
            spdlog::info("entry {} not loaded: {}", transaction_id, entry.error().log_text());
            return;
        }
        scope.window.post([context, ticket, entry = std::move(entry.value())](MainWindow& alive) {
            apply_loaded_transaction(context, alive, ticket, entry);
        });
    });
}

void on_save_transaction(const EntryHandlerContext& context, MainWindow& window)
{
    EntryDialogState& entry = *window.entry();
    // The flag covers deletes too, so a save cannot overlap a delete of the same entry.
    if (entry.transaction_saving())
        return;
    EntryFormInput form;
    form.id = entry.entry_id();
    form.kind = entry.entry_kind().toStdString();
    form.description = entry.entry_description().toStdString();
    form.date = entry.entry_date().toStdString();
    form.recurrence_index = entry.entry_recurrence_index();
    form.original_recurrence_index = entry.entry_original_recurrence_index();
    form.amount_text = entry.entry_amount_text().toStdString();
    form.category_index = entry.entry_category_index();

    // The category index is resolved against the list as it is at this moment, before the worker
    // starts; a failed check sends nothing and leaves the typed fields alone.
    auto body = check_entry_form(form, context.category_list->get());
    if (!body) {
        entry.set_entry_message(qt_text(body.error()));
        return;
    }
    entry.set_entry_message(QString());
    // The id and body travel by value because the dialog may already show another entry when the
    // worker gets to them.
    spawn_change(context, window, [id = form.id, body = std::move(body.value())](api::SessionClient client) {
        return send_entry(client, id, body);
    });
}

void on_delete_transaction(const EntryHandlerContext& context, MainWindow& window)
{
    EntryDialogState& entry = *window.entry();
    if (entry.transaction_saving())
        return;
    const qint64 id = entry.entry_id();
    // An id of 0 marks a form for a new entry, which has nothing stored to delete.
    if (id <= 0)
        return;
    spawn_change(context, window,
                 [id](api::SessionClient client) { return api::delete_transaction(client, id); });
}

void apply_loaded_transaction(const EntryHandlerContext& context, MainWindow& window,
                              LoadGeneration::Ticket ticket, const TransactionDto& loaded)
{
    // Checked before any field is set, so a late answer neither changes the form now on screen nor
    // opens the dialog.
    if (!window.entry()->entry_generation.is_current(ticket))
        return;
    const EntryFormFill fill = entry_form_of(loaded, context.category_list->get());
    EntryDialogState& entry = *window.entry();
    entry.set_entry_id(fill.id);
    entry.set_entry_kind(qt_text(fill.kind));
    entry.set_entry_description(qt_text(fill.description));
    entry.set_entry_amount_text(qt_text(fill.amount_text));
    entry.set_entry_date(qt_text(fill.date));
    entry.set_entry_recurrence_index(fill.recurrence_index);
    // Both indices start equal, which is how check_entry_form notices a change: loaded as 2 and
    // saved as 2, no recurrence is sent; changed to 3, the code for 3 is.
    entry.set_entry_original_recurrence_index(fill.recurrence_index);
    entry.set_entry_category_index(fill.category_index);
    entry.set_entry_message(QString());
    entry.set_transaction_dialog_open(true);
}

void apply_transaction_change(const EntryHandlerContext& context, MainWindow& window,
                              LoadGeneration::Ticket ticket, const Status<api::ApiErrorKind>& result)
{
    EntryDialogState& entry = *window.entry();
    // Lowered before the ticket is looked at. If a new form was opened during the save, the ticket
    // is outdated, yet without this every later save or delete would return early.
    entry.set_transaction_saving(false);
    const bool current = entry.entry_generation.is_current(ticket);
    if (!result) {
        // The dialog stays open with what was typed.
        if (current)
            entry.set_entry_message(qt_text(result.error().display_text()));
        return;
    }
    // A form opened since the request stays open; the reloads below still run, because the stored
    // entries have changed either way.
    if (current)
        entry.set_transaction_dialog_open(false);
    // Calling an empty std::function throws, hence the test before each hook.
    if (context.reload_transactions)
        context.reload_transactions(window);
    if (context.reload_dashboard)
        context.reload_dashboard(window);
}

void install_entry_dialog_handlers(MainWindow& window, const EntryHandlerContext& context)
{
    window.on_open_new_entry_form(bind_handler(window, context, on_open_new_entry_form));
    window.on_edit_transaction(bind_handler(window, context, on_edit_transaction));
    window.on_save_transaction(bind_handler(window, context, on_save_transaction));
    window.on_delete_transaction(bind_handler(window, context, on_delete_transaction));
}

} // namespace tellura::app
