#pragma once

#include "app/state/shared_cells.hpp"
#include "app/state/user_scope.hpp"
#include "core/records/transaction.hpp"

#include <vector>

namespace tellura::app {

using TransactionCache = LockedCell<std::vector<TransactionDto>>;

// Every transaction of the signed-in user, archived ones included, in the service's order: the costs and
// income pages are searched, filtered and paged from it without a request. Replaced whole by each successful
// load, emptied at sign-out. Any thread; the lock is held for one copy or one replacement.
TransactionCache& transaction_cache();

// Empties the cache whenever the user's scope ends (sign-out), so the next user never sees these entries.
void clear_transaction_cache_on_end(UserScope& scope);

} // namespace tellura::app
