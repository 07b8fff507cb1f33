#pragma once

#include "app/loads/load_context.hpp"
#include "core/api/api_error.hpp"
#include "core/records/transaction.hpp"
#include "core/util/result.hpp"

#include <vector>

namespace tellura::app {

class MainWindow;

// Loads every transaction of the user into the transaction cache, then rebuilds the costs page and the income
// page from it. Sets transactions_loading until the answer arrives. UI thread; the request runs on a worker.
// Call it after anything that changes the user's entries.
void start_transactions_load(const LoadContext& context, MainWindow& window);

// UI thread: clears transactions_loading; a list replaces the cache and rebuilds both pages, a failure keeps
// what both pages show. The answer of a load that a newer one has superseded only clears the flag.
void apply_transactions(MainWindow& window,
                        const Result<std::vector<TransactionDto>, api::ApiErrorKind>& result);

// UI thread: the view of one page from the cache and the page's list controls, without a request.
// Writes the counts and totals of the three list modes, their rows, the page count, the page number (made
// valid) and whether the pagination bar shows.
void build_transaction_list_view(MainWindow& window, bool is_income_page);

// UI thread: builds again each page that shows rows composed in another language than the current one, from
// the cache and without a request.
void retranslate_transaction_lists(MainWindow& window);

// UI thread: lets go of what the pages were built from (sign-out), which a rebuild would otherwise make again
// from the cache only when it is next needed.
void forget_transaction_groups();

// Installs the handler of refresh_transaction_list, which rebuilds one page from the cache.
void install_refresh_transaction_list(MainWindow& window);

} // namespace tellura::app
