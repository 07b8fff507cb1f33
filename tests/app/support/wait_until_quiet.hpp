#pragma once

// Waiting for the evidence that background work is over, rather than for the clock: the worker pool has no
// task left (except those the test holds at the fake service's barrier) and every closure those tasks handed
// to the UI thread has run, so a result that was dropped has been dropped and one that was applied shows.

#include "app/tasks/task_runner.hpp"

#include <QDeadlineTimer>
#include <QTest>
#include <cstddef>
#include <functional>
#include <memory>

namespace tellura::test {

// How long a test waits for evidence. Generous: it only bounds a failure, a passing run never waits for it.
inline constexpr int kEvidenceTimeoutMs = 20000;

// Runs the UI thread's events until `runner` has no task queued or running but the `parked()` ones (tasks
// whose requests the test holds, e.g. the fake service's held_count), and everything posted to the UI thread
// before that moment has run; results that start new tasks are followed as well. False on time-out.
inline bool wait_until_quiet(app::TaskRunner& runner, const std::function<std::size_t()>& parked = {},
                             int timeout_ms = kEvidenceTimeoutMs)
{
    const QDeadlineTimer deadline(timeout_ms);
    const auto left = [&deadline] { return int(deadline.remainingTime()); };
    const auto idle = [&] { return runner.unfinished() <= (parked ? parked() : std::size_t{0}); };
    for (;;) {
        if (!QTest::qWaitFor(idle, left()))
            return false;
        // The hand-over runs closures in posting order: once this one has run, so has every earlier one.
        const auto drained = std::make_shared<bool>(false);
        if (!runner.post([drained] { *drained = true; }))
            return true; // shut down: nothing is handed over any more
        if (!QTest::qWaitFor([&drained] { return *drained; }, left()))
            return false;
        if (idle())
            return true;
    }
}

} // namespace tellura::test
