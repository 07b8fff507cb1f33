#pragma once

// Stops the wall clock that "today" and token expiry times are read from, for as long as it lives, so that a
// test expects literal dates whatever the day (or the moment around midnight) it runs.

#include "core/format/dates.hpp"
#include "core/util/wall_clock.hpp"

#include <chrono>

namespace tellura::test {

class FixedWallClock {
public:
    explicit FixedWallClock(WallTime moment)
    {
        set_wall_clock([moment] { return moment; });
    }
    // Noon (UTC) of that day.
    explicit FixedWallClock(const CivilDate& day)
        : FixedWallClock(WallTime(std::chrono::days(days_from_civil(day)) + std::chrono::hours(12)))
    {
    }
    ~FixedWallClock() { set_wall_clock({}); }
    FixedWallClock(const FixedWallClock&) = delete;
    FixedWallClock& operator=(const FixedWallClock&) = delete;
};

} // namespace tellura::test
