/*
 * Checks how work moves from the UI thread to the runner's workers and back: run() takes a task,
 * the task posts closures through a weak window handle, and these run only when the UI thread
 * processes its events. The tests therefore pump events themselves and use promises or atomics to
 * know how far a worker has got. Shutdown is checked with tasks that block until the abort hook
 * frees them, so a hook that failed to wake them would show as a delay or a hang. The last test
 * covers the generation tokens that decide whether a finished load may still apply its result.
 */
#include "app/tasks/load_generation.hpp"
#include "app/tasks/task_runner.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

using namespace tellura::app;
using namespace std::chrono_literals;

namespace {

// Runs the UI thread's event loop until done() holds (or a generous limit passes).
template <typename Done> bool pump_until(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    // Asked once more after the loop, so a condition that came true during the last round still
    // counts and only a real time-out gives false.
    return done();
}

// Stands in for the window: a QObject on the UI thread that results are written to.
struct FakeWindow : QObject {
    QStringList results;
};

} // namespace

TEST(TaskRunner, RunsTasksOnItsOwnWorkersAndHandsResultsBackInOrder)
{
    TaskRunner runner;
    EXPECT_GE(runner.thread_count(), 4u);
    EXPECT_LE(runner.thread_count(), 8u);

    FakeWindow window;
    const auto ui_thread = QThread::currentThread();
    std::atomic<int> on_ui_thread{0};
    std::promise<void> ran;
    // Starts as true, the failing value, so the check below also fails if the task never stored
    // its answer.
    std::atomic<bool> worker_was_ui_thread{true};
    runner.run([&, handle = runner.weak(&window)] {
        worker_was_ui_thread = QThread::currentThread() == ui_thread;
        // Each closure runs after the loop has moved on, so it needs its own copy of i; the
        // expected order 0 to 4 is the order of posting.
        for (int i = 0; i < 5; ++i)
            handle.post([&, i](FakeWindow& w) {
                on_ui_thread += QThread::currentThread() == ui_thread;
                w.results << QString::number(i);
            });
    });
    ASSERT_TRUE(pump_until([&] { return window.results.size() == 5; }));
    EXPECT_FALSE(worker_was_ui_thread);
    EXPECT_EQ(on_ui_thread, 5);
    EXPECT_EQ(window.results, (QStringList{"0", "1", "2", "3", "4"}));
}

TEST(TaskRunner, ClosuresPostedBeforeTheLoopRunsWaitForIt)
{
    TaskRunner runner(4);
    FakeWindow window;
    // Posted from the UI thread itself, and still queued rather than run on the spot: the list
    // stays empty until events are processed.
    runner.weak(&window).post([](FakeWindow& w) { w.results << QStringLiteral("loaded"); });
    EXPECT_TRUE(window.results.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.results, QStringList{QStringLiteral("loaded")});
}

TEST(TaskRunner, NothingReachesAWindowThatIsGone)
{
    TaskRunner runner(4);
    bool reached = false;

    // Queued while the window existed, window destroyed before the loop got to it.
    auto window = std::make_unique<FakeWindow>();
    const WeakWindow<FakeWindow> handle = runner.weak(window.get());
    handle.post([&](FakeWindow&) { reached = true; });
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(reached);

    // Posted by a task after the window is gone.
    std::atomic<bool> posted{false};
    // post() returning true says only that the runner took the closure, not that the window
    // exists. The flag is set after post() has returned, so the closure is already queued when the
    // wait below ends.
    runner.run([&, handle] { posted = handle.post([&](FakeWindow&) { reached = true; }); });
    ASSERT_TRUE(pump_until([&] { return posted.load(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(reached);
}

TEST(TaskRunner, ShutdownAbortsABlockedTaskAndJoinsPromptly)
{
    auto runner = std::make_unique<TaskRunner>(4);

    // A task that waits like a transfer does: until it is aborted (or a long time-out passes).
    std::mutex mutex;
    std::condition_variable wake;
    bool aborted = false;
    std::promise<void> started;
    std::atomic<bool> finished{false};
    // The flag changes under the task's mutex; otherwise the change and the notification could
    // fall between the task's check of the flag and its going to sleep, and the wake-up would be
    // lost.
    runner->set_abort_hook([&] {
        std::lock_guard lock(mutex);
        aborted = true;
        wake.notify_all();
    });
    runner->run([&] {
        started.set_value();
        std::unique_lock lock(mutex);
        wake.wait_for(lock, 30s, [&] { return aborted; });
        finished = true;
    });
    // The task must be running before shutdown, which drops tasks that have not started; finished
    // would then stay false.
    started.get_future().wait();

    QElapsedTimer timer;
    timer.start();
    runner->shutdown();
    // The task would sleep for up to 30 s by itself, so a shutdown within one second shows that
    // the hook woke it.
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(runner->run([] {})) << "no tasks after shutdown";
    runner.reset(); // a second shutdown by the destructor is harmless
}

TEST(TaskRunner, ShutdownDropsTasksNotStartedAndResultsNotDelivered)
{
    TaskRunner runner(4);
    FakeWindow window;

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> blocked{0};
    // One blocking task for each of the four workers, so that the task added afterwards has to
    // stay in the queue.
    for (int i = 0; i < 4; ++i)
        runner.run([&blocked, released] {
            ++blocked;
            released.wait();
        });
    ASSERT_TRUE(pump_until([&] { return blocked == 4; }));

    std::atomic<bool> late_task_ran{false};
    runner.run([&] { late_task_ran = true; });
    runner.weak(&window).post([](FakeWindow& w) { w.results << QStringLiteral("queued before shutdown"); });
    // Shutdown frees the blocked workers through this hook while the late task is still queued, so
    // that task must be dropped, not picked up. The hook may run only once, since a second
    // set_value() would throw.
    runner.set_abort_hook([&] { release.set_value(); });
    runner.shutdown();

    QCoreApplication::processEvents();
    EXPECT_FALSE(late_task_ran);
    EXPECT_TRUE(window.results.isEmpty());
    EXPECT_FALSE(runner.weak(&window).post([](FakeWindow&) {}));
}

TEST(TaskRunner, CountsTheTasksQueuedOrRunningUntilEachHasEnded)
{
    // With a single worker the second task cannot start while the first one blocks, which makes
    // the count of two exact.
    TaskRunner runner(1);
    EXPECT_EQ(runner.unfinished(), 0u);

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    runner.run([&started, released] {
        started.set_value();
        released.wait();
    });
    started.get_future().wait();
    std::atomic<bool> second_ran{false};
    runner.run([&] { second_ran = true; });
    EXPECT_EQ(runner.unfinished(), 2u) << "one running, one queued behind it";

    release.set_value();
    ASSERT_TRUE(pump_until([&] { return runner.unfinished() == 0; }));
    EXPECT_TRUE(second_ran) << "counted as finished only once it has run";
}

TEST(LoadGeneration, DropsSupersededResultsButAlwaysClearsTheBusyFlag)
{
    LoadGeneration generation;
    bool busy = true;
    QStringList applied;
    const auto first = generation.begin();
    const auto second = generation.begin();

    // The first closure runs whatever the token, the second only for the current one. Here the
    // second begin() has superseded the first token, so busy is cleared and nothing is applied.
    EXPECT_FALSE(generation.finish(
        first, [&] { busy = false; }, [&] { applied << QStringLiteral("first"); }));
    EXPECT_FALSE(busy);

    busy = true;
    EXPECT_TRUE(generation.finish(
        second, [&] { busy = false; }, [&] { applied << QStringLiteral("second"); }));
    EXPECT_FALSE(busy);
    EXPECT_EQ(applied, QStringList{QStringLiteral("second")});

    const auto third = generation.begin();
    // Makes the latest token stale without starting a new load.
    generation.invalidate();
    EXPECT_FALSE(generation.is_current(third)) << "sign-out supersedes every running load";
}
