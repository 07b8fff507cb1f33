#pragma once

#include "app/loads/load_context.hpp"
#include "app/tasks/load_generation.hpp"
#include "core/api/api_error.hpp"
#include "core/util/result.hpp"

#include <QString>
#include <memory>
#include <string>

namespace tellura::app {

// What the savings handlers share with their tasks.
struct SavingsHandlerContext {
    LoadContext load;
};

// The handlers of open_new_savings_goal, save_savings_goal, delete_savings_goal, open_savings_transfer and
// submit_savings_transfer. UI thread. A save or transfer while one is under way is ignored.
void on_open_new_savings_goal(const SavingsHandlerContext& context, MainWindow& window);
void on_save_savings_goal(const SavingsHandlerContext& context, MainWindow& window);
void on_delete_savings_goal(const SavingsHandlerContext& context, MainWindow& window, qint64 goal_id);
void on_open_savings_transfer(const SavingsHandlerContext& context, MainWindow& window,
                              const QString& goal_name, qint64 goal_id, bool deposit);
void on_submit_savings_transfer(const SavingsHandlerContext& context, MainWindow& window);

// The result appliers, on the UI thread: the busy flag ends; a failure is shown in the dialog, a success
// closes it and reloads the goals. A superseded ticket (see the dialogs' generations in their state) leaves
// the dialog alone but still reloads.
void apply_savings_goal_created(const SavingsHandlerContext& context, MainWindow& window,
                                LoadGeneration::Ticket ticket,
                                const Result<std::string, api::ApiErrorKind>& result);
void apply_savings_transfer_result(const SavingsHandlerContext& context, MainWindow& window,
                                   LoadGeneration::Ticket ticket,
                                   const Result<std::string, api::ApiErrorKind>& result);

// Installs the five handlers on the window, in the order of its callbacks.
void install_savings_handlers(MainWindow& window, const SavingsHandlerContext& context);

} // namespace tellura::app
