#include "core/util/wall_clock.hpp"

#include <mutex>
#include <utility>

namespace tellura {
namespace {

std::mutex g_clock_mutex;
WallClock g_clock; // empty: the system clock

} // namespace

WallTime wall_clock_now()
{
    WallClock clock;
    {
        std::lock_guard lock(g_clock_mutex);
        clock = g_clock;
    }
    // Asked outside the lock, so that a clock may take its time or read the time itself.
    return clock ? clock() : std::chrono::system_clock::now();
}

void set_wall_clock(WallClock clock)
{
    std::lock_guard lock(g_clock_mutex);
    g_clock = std::move(clock);
}

} // namespace tellura
