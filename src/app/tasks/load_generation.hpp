#pragma once

#include <cstdint>

namespace tellura::app {

// Keeps a reloadable view (a list, a month, a dialog) from showing a superseded result: each request takes a
// ticket when it starts, and its result is applied only while the ticket is still the newest. The busy flag a
// request set is cleared in any case, so a dropped result never leaves the view spinning.
// UI thread only.
class LoadGeneration {
public:
    using Ticket = std::uint64_t;

    Ticket begin() { return ++current_; }

    // Supersedes every request started so far (sign-out, for example).
    void invalidate() { ++current_; }

    bool is_current(Ticket ticket) const { return ticket == current_; }

    // Calls clear_busy, then apply when the ticket is still the newest. Returns whether apply ran.
    template <typename ClearBusy, typename Apply>
    bool finish(Ticket ticket, ClearBusy&& clear_busy, Apply&& apply) const
    {
        clear_busy();
        if (!is_current(ticket))
            return false;
        apply();
        return true;
    }

private:
    Ticket current_ = 0;
};

} // namespace tellura::app
