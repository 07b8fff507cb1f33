#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "app/tasks/load_generation.hpp"
#include "core/api/api_error.hpp"
#include "core/records/transaction.hpp"
#include "core/util/result.hpp"

#include <QString>
#include <functional>
#include <memory>

namespace tellura::app {

// What the entry dialog's handlers share with their tasks.
struct EntryHandlerContext {
    LoadContext load;
    // The categories the dialog's choices show, in the same order.
    std::shared_ptr<CategoryListCell> category_list;
    // What a saved or deleted entry changes: the costs and income lists, then the dashboard. UI thread; an
    // empty hook reloads nothing.
    std::function<void(MainWindow&)> reload_transactions;
    std::function<void(MainWindow&)> reload_dashboard;
};

// The handlers of open_new_entry_form, edit_transaction, save_transaction and delete_transaction. UI thread.
// A save or delete while one is under way (transaction_saving) is ignored.
void on_open_new_entry_form(const EntryHandlerContext& context, MainWindow& window, const QString& kind);
void on_edit_transaction(const EntryHandlerContext& context, MainWindow& window, qint64 transaction_id);
void on_save_transaction(const EntryHandlerContext& context, MainWindow& window);
void on_delete_transaction(const EntryHandlerContext& context, MainWindow& window);

// The result appliers, on the UI thread. A ticket that is no longer the dialog's newest (its state's
// entry_generation) changes no field of the dialog, but the busy flag is cleared and a successful change
// still reloads what it changed.
void apply_loaded_transaction(const EntryHandlerContext& context, MainWindow& window,
                              LoadGeneration::Ticket ticket, const TransactionDto& entry);
void apply_transaction_change(const EntryHandlerContext& context, MainWindow& window,
                              LoadGeneration::Ticket ticket, const Status<api::ApiErrorKind>& result);

// Installs the four handlers on the window, in the order of its callbacks.
void install_entry_dialog_handlers(MainWindow& window, const EntryHandlerContext& context);

} // namespace tellura::app
