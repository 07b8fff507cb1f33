/*
 * Keeps one process-wide flag that threads set, clear and poll without a lock; each release store
 * pairs with the acquire load.
 */
#include "core/net/abort.hpp"

#include <atomic>

namespace tellura::net {

namespace {
std::atomic<bool> g_aborted{false};
}

void abort_all_transfers()
{
    g_aborted.store(true, std::memory_order_release);
}

bool transfers_aborted()
{
    return g_aborted.load(std::memory_order_acquire);
}

void reset_transfer_abort()
{
    g_aborted.store(false, std::memory_order_release);
}

} // namespace tellura::net
