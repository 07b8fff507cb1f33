/*
 * Runs the two savings dialogs, new goal and transfer, and the deletion of goals. Opening a dialog
 * clears its fields; submitting checks them, sets the busy flag, takes a ticket and sends the
 * request through spawn_dialog_request, whose applier ends the busy state on the UI thread. Each
 * dialog has a generation, and opening or submitting begins a new one, so a late answer cannot
 * write into or close a dialog that was opened again since. The busy flag is independent of the
 * ticket and ends with every applied answer.
 */
#include "app/handlers/savings_handlers.hpp"

#include "app/handlers/savings_form.hpp"
#include "app/loads/savings_load.hpp"
#include "app/tasks/task_runner.hpp"
#include "app/window/main_window.hpp"
#include "core/api/endpoints/savings.hpp"

#include <QPointer>
#include <spdlog/spdlog.h>

namespace tellura::app {

namespace {

using MessageResult = Result<std::string, api::ApiErrorKind>;
using Applier = void (*)(const SavingsHandlerContext&, MainWindow&, LoadGeneration::Ticket,
                         const MessageResult&);

// Runs one request of a dialog on a worker and hands its outcome to `apply` on the UI thread. False when the
// pool no longer takes work (shutting down).
bool spawn_dialog_request(const SavingsHandlerContext& context, MainWindow& window,
                          LoadGeneration::Ticket ticket,
                          std::function<MessageResult(api::SessionClient)> request, Applier apply)
{
    // The ticket is only passed along, not checked here: the applier must also run for a
    // superseded request, because it is what ends the busy flag.
    return context.load.run(
        window, [context, ticket, request = std::move(request), apply](const RequestScope& scope) {
            MessageResult result = request(scope.client());
            if (!result)
                spdlog::info("savings request failed: {}", result.error().log_text());
            scope.window.post([context, ticket, apply, result = std::move(result)](MainWindow& alive) {
                apply(context, alive, ticket, result);
            });
        });
}

} // namespace

void on_open_new_savings_goal(const SavingsHandlerContext&, MainWindow& window)
{
    SavingsDialogsState& dialogs = *window.savings_dialogs();
    // The ticket is dropped on purpose; beginning a generation is what makes the earlier ones
    // stale. If a save is still under way when the dialog is opened again, its answer neither
    // closes the new dialog nor puts a message in it. The saving flag is not reset, so a new save
    // is ignored until that answer is in.
    dialogs.goal_dialog_generation.begin();
    dialogs.set_goal_name(QString());
    dialogs.set_goal_target_text(QString());
    dialogs.set_goal_deadline(QString());
    dialogs.set_savings_goal_message(QString());
    // Opened last, when the previous entries and message have already been cleared.
    dialogs.set_savings_goal_dialog_open(true);
}

void on_save_savings_goal(const SavingsHandlerContext& context, MainWindow& window)
{
    SavingsDialogsState& dialogs = *window.savings_dialogs();
    if (dialogs.savings_goal_saving())
        return;
    // Checked before the busy flag is set, so a rejected form can be corrected and saved again at
    // once. A name of blanks alone, for example, ends here with "Vul een naam in." and no request
    // is made.
    auto body = check_goal_form(dialogs.goal_name().toStdString(), dialogs.goal_target_text().toStdString(),
                                dialogs.goal_deadline().toStdString());
    if (!body) {
        dialogs.set_savings_goal_message(QString::fromStdString(body.error()));
        return;
    }
    dialogs.set_savings_goal_message(QString());
    dialogs.set_savings_goal_saving(true);
    // Taken after the checks, just before sending, so that the answer can be matched to this save.
    const LoadGeneration::Ticket ticket = dialogs.goal_dialog_generation.begin();
    const bool accepted = spawn_dialog_request(
        context, window, ticket,
        [body = std::move(body.value())](api::SessionClient client) {
            return api::create_savings_goal(client, body);
        },
        &apply_savings_goal_created);
    // A refused task never reaches its applier, so the flag has to be cleared here.
    if (!accepted)
        dialogs.set_savings_goal_saving(false);
}

void on_delete_savings_goal(const SavingsHandlerContext& context, MainWindow& window, qint64 goal_id)
{
    // Whatever the answer, the list shows what the service holds afterwards. The cards take no delete click
    // until the answer is in (RowActionGate).
    context.load.run(window, [context, hold = window.row_actions()->hold(),
                              goal_id](const RequestScope& scope) {
        if (auto deleted = api::delete_savings_goal(scope.client(), goal_id); !deleted)
            spdlog::info("savings goal {} not deleted: {}", goal_id, deleted.error().log_text());
        // Runs after a failed delete too, so a goal that was already gone at the service also
        // leaves the list.
        scope.window.post([context](MainWindow& alive) { start_savings_goals_load(context.load, alive); });
    });
}

void on_open_savings_transfer(const SavingsHandlerContext&, MainWindow& window, const QString& goal_name,
                              qint64 goal_id, bool deposit)
{
    SavingsDialogsState& dialogs = *window.savings_dialogs();
    // Makes the answer to an earlier transfer stale, so it cannot close the dialog now being
    // opened for what may be another goal.
    dialogs.transfer_dialog_generation.begin();
    // The goal and the direction are kept in the dialog's state because the submit callback brings
    // no arguments and reads them from there.
    dialogs.set_transfer_goal_id(goal_id);
    dialogs.set_transfer_goal_name(goal_name);
    dialogs.set_transfer_is_deposit(deposit);
    dialogs.set_transfer_amount_text(QString());
    dialogs.set_savings_transfer_message(QString());
    dialogs.set_savings_transfer_dialog_open(true);
}

void on_submit_savings_transfer(const SavingsHandlerContext& context, MainWindow& window)
{
    SavingsDialogsState& dialogs = *window.savings_dialogs();
    if (dialogs.savings_transfer_busy())
        return;
    // Copied before sending, so the request keeps its goal and direction even if the dialog is
    // opened for another one meanwhile: a deposit of 25 into goal 7 stays that when the dialog
    // moves on to goal 8.
    const qint64 goal_id = dialogs.transfer_goal_id();
    const bool deposit = dialogs.transfer_is_deposit();
    auto amount = check_transfer_amount(dialogs.transfer_amount_text().toStdString());
    if (!amount) {
        dialogs.set_savings_transfer_message(QString::fromStdString(amount.error()));
        return;
    }
    dialogs.set_savings_transfer_message(QString());
    dialogs.set_savings_transfer_busy(true);
    const LoadGeneration::Ticket ticket = dialogs.transfer_dialog_generation.begin();
    const bool accepted = spawn_dialog_request(
        context, window, ticket,
        [goal_id, deposit, amount = amount.value()](api::SessionClient client) {
            // The direction lies in the call chosen, not in the sign: check_transfer_amount lets
            // only amounts above zero through, so a withdrawal of 25 is passed as 25, not -25.
            return deposit ? api::add_funds_to_savings_goal(client, goal_id, amount)
                           : api::withdraw_from_savings_goal(client, goal_id, amount);
        },
        &apply_savings_transfer_result);
    // As with a save, no applier will run for a refused task, and the dialog would otherwise stay
    // busy.
    if (!accepted)
        dialogs.set_savings_transfer_busy(false);
}

void apply_savings_goal_created(const SavingsHandlerContext& context, MainWindow& window,
                                LoadGeneration::Ticket ticket, const MessageResult& result)
{
    SavingsDialogsState& dialogs = *window.savings_dialogs();
    // Cleared before the ticket is looked at: if a superseded answer left it set,
    // on_save_savings_goal would ignore every later save.
    dialogs.set_savings_goal_saving(false);
    const bool current = dialogs.goal_dialog_generation.is_current(ticket);
    if (!result) {
        // A failure of a superseded save is not shown, since the message would appear beside
        // entries it has nothing to do with; the worker has already logged it.
        if (current)
            dialogs.set_savings_goal_message(QString::fromStdString(result.error().display_text()));
        return;
    }
    // The service's confirmation is not shown: the new card is.
    if (current)
        dialogs.set_savings_goal_dialog_open(false);
    // Not tied to the ticket: the goal now exists at the service even if the dialog has been
    // opened again since.
    start_savings_goals_load(context.load, window);
}

void apply_savings_transfer_result(const SavingsHandlerContext& context, MainWindow& window,
                                   LoadGeneration::Ticket ticket, const MessageResult& result)
{
    SavingsDialogsState& dialogs = *window.savings_dialogs();
    // Ended for stale answers too, for the same reason as the saving flag of the goal dialog.
    dialogs.set_savings_transfer_busy(false);
    const bool current = dialogs.transfer_dialog_generation.is_current(ticket);
    // A failure returns without a reload and leaves the dialog open with the typed amount, so the
    // user can try again.
    if (!result) {
        if (current)
            dialogs.set_savings_transfer_message(QString::fromStdString(result.error().display_text()));
        return;
    }
    if (current)
        dialogs.set_savings_transfer_dialog_open(false);
    start_savings_goals_load(context.load, window);
}

void install_savings_handlers(MainWindow& window, const SavingsHandlerContext& context)
{
    // The window keeps these callbacks itself, so they hold it through a QPointer, which turns
    // null when the window is destroyed and makes a late call do nothing. Each callback has its
    // own copy of the context, so the caller's may go away after this returns.
    const QPointer<MainWindow> handle(&window);
    window.on_open_new_savings_goal([context, handle] {
        if (handle)
            on_open_new_savings_goal(context, *handle);
    });
    window.on_save_savings_goal([context, handle] {
        if (handle)
            on_save_savings_goal(context, *handle);
    });
    window.on_delete_savings_goal([context, handle](qint64 goal_id) {
        if (handle)
            on_delete_savings_goal(context, *handle, goal_id);
    });
    window.on_open_savings_transfer([context, handle](QString goal_name, qint64 goal_id, bool deposit) {
        if (handle)
            on_open_savings_transfer(context, *handle, goal_name, goal_id, deposit);
    });
    window.on_submit_savings_transfer([context, handle] {
        if (handle)
            on_submit_savings_transfer(context, *handle);
    });
}

} // namespace tellura::app
