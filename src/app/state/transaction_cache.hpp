#pragma once

#include "app/state/shared_cells.hpp"
#include "app/state/user_scope.hpp"
#include "core/records/transaction.hpp"

#include <atomic>
#include <cstdint>
#include <vector>

namespace tellura::app {

// Every transaction of the signed-in user, archived ones included, in the service's order: the costs and
// income pages are searched, filtered and paged from it without a request. Replaced whole by each successful
// load, emptied at sign-out. Any thread; the lock is held for one copy or one replacement.
//
// Each replacement counts up the revision, so that what is made from the entries knows when to make it again.
class TransactionCache {
public:
    std::vector<TransactionDto> get() const { return records_.get(); }
    void set(std::vector<TransactionDto> records)
    {
        records_.update([&](std::vector<TransactionDto>& held) {
            held = std::move(records);
            revision_.fetch_add(1, std::memory_order_acq_rel);
        });
    }
    // Read before get(), it never claims entries newer than those get() returns.
    std::uint64_t revision() const { return revision_.load(std::memory_order_acquire); }

private:
    LockedCell<std::vector<TransactionDto>> records_;
    std::atomic<std::uint64_t> revision_{0};
};

TransactionCache& transaction_cache();

// Empties the cache whenever the user's scope ends (sign-out), so the next user never sees these entries.
void clear_transaction_cache_on_end(UserScope& scope);

} // namespace tellura::app
