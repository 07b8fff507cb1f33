#pragma once

#include <chrono>
#include <functional>

namespace tellura {

using WallTime = std::chrono::system_clock::time_point;
// Says what time it is now.
using WallClock = std::function<WallTime()>;

// The moment that "today" and the expiry times of tokens are taken from: the system clock, unless a clock was
// handed in (tests stop it at a moment of their choosing, so that what they expect does not depend on the
// day they run). Process-wide; any thread.
WallTime wall_clock_now();

// Hands in the clock that wall_clock_now() asks from now on; an empty one gives the system clock back.
void set_wall_clock(WallClock clock);

} // namespace tellura
