#include "core/support/start_line.hpp"
#include "core/util/reader_writer_lock.hpp"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tellura::util {
namespace {

// Threads that take a lock exclusively for the very first time at the same moment must still take it one
// after the other. (A plain std::shared_mutex of the mingw-w64 POSIX thread model lets most of them in at
// once on Windows.)
TEST(ReaderWriterLock, ExcludesFromItsFirstUse)
{
    constexpr int kThreads = 4;
    int rounds_with_two_inside = 0;
    for (int round = 0; round < 500; ++round) {
        auto lock = std::make_unique<ReaderWriterLock>();
        test::StartLine start(kThreads);
        std::atomic<int> inside{0};
        std::atomic<bool> together{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                std::unique_lock guard(*lock);
                if (inside.fetch_add(1) != 0)
                    together = true;
                std::this_thread::yield();
                inside.fetch_sub(1);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        rounds_with_two_inside += together ? 1 : 0;
    }
    EXPECT_EQ(rounds_with_two_inside, 0);
}

} // namespace
} // namespace tellura::util
