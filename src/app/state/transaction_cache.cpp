/*
 * Owns the process-wide transaction cache and empties it through set(), so that the revision rises
 * too.
 */
#include "app/state/transaction_cache.hpp"

namespace tellura::app {

TransactionCache& transaction_cache()
{
    static TransactionCache cache;
    return cache;
}

void clear_transaction_cache_on_end(UserScope& scope)
{
    scope.on_end([] { transaction_cache().set({}); });
}

} // namespace tellura::app
