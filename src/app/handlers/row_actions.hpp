#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"

#include <QString>
#include <cstdint>
#include <memory>

namespace tellura::app {

class MainWindow;

struct RowActionContext {
    LoadContext load;
    std::shared_ptr<YearMonthCell> dashboard_month;
};

// UI thread: reloads the transaction lists, then the dashboard, so both show what the service now holds.
void reload_after_transaction_update(const RowActionContext& context, MainWindow& window);

// Archive or restore an entry; mark one occurrence paid ("paid") or due again ("due"), the date passed on as
// the row gave it. Nothing is asked or shown: whatever the service answers, the lists and the dashboard
// reload. The rows' clicks pass RowActionGate first, which these handlers hold closed while their request
// runs; a call that gets here always sends. UI thread; the request runs on a worker.
void on_set_transaction_archived(const RowActionContext& context, MainWindow& window, std::int64_t id,
                                 bool archived);
void on_set_occurrence_paid(const RowActionContext& context, MainWindow& window, const QString& date,
                            std::int64_t id, bool paid);

void install_set_transaction_archived(MainWindow& window, RowActionContext context);
void install_set_occurrence_paid(MainWindow& window, RowActionContext context);

} // namespace tellura::app
