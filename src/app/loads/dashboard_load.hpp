#pragma once

#include "app/loads/load_context.hpp"
#include "app/state/shared_cells.hpp"
#include "core/api/api_error.hpp"
#include "core/records/transaction.hpp"
#include "core/records/user.hpp"
#include "core/util/result.hpp"

#include <QImage>
#include <memory>
#include <optional>
#include <string>

namespace tellura::app {

class DashboardState;

// What one dashboard load brings back to the UI thread.
struct DashboardLoadResult {
    Result<UserDetails, api::ApiErrorKind> user_details = fail(api::ApiErrorKind::unauthorized());
    std::optional<QImage> avatar;
    Result<TransactionListResponse, api::ApiErrorKind> month = fail(api::ApiErrorKind::unauthorized());
};

// Whether an avatar text names a picture worth fetching: present, not empty, and not one of the service's
// stock pictures ("user-1" anywhere in it, which also covers user-12 and the like).
bool avatar_worth_fetching(const std::optional<std::string>& avatar);

// Puts the dashboard header on the budget month of the cell, then loads the user's details and picture and
// the month's entries. A load supersedes every dashboard load still running for this window: only the
// newest result is shown. UI thread; the requests run on a worker.
void start_dashboard_load(const LoadContext& context, MainWindow& window,
                          std::shared_ptr<YearMonthCell> dashboard_month);

// UI thread: writes what arrived. A failed request leaves what the window showed (the picture is hidden).
void apply_dashboard(MainWindow& window, const DashboardLoadResult& result);

// UI thread: composes the rows of the month the dashboard shows again, in the current language, without a
// request; nothing before a month has arrived.
void retranslate_dashboard_month(DashboardState& dashboard);

} // namespace tellura::app
