/*
 * Keeps the language index in one atomic, exactly as given: an index out of range is stored
 * unclamped.
 */
#include "core/text/language.hpp"

#include <atomic>

namespace tellura {

namespace {
std::atomic<std::int32_t> g_current_language{kLanguageDutch};
}

std::int32_t current_language()
{
    return g_current_language.load(std::memory_order_relaxed);
}

void set_current_language(std::int32_t index)
{
    g_current_language.store(index, std::memory_order_relaxed);
}

} // namespace tellura
