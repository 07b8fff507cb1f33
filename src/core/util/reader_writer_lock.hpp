#pragma once

#include <shared_mutex>

namespace tellura::util {

// A std::shared_mutex that is ready for every thread once it is constructed.
//
// With the mingw-w64 POSIX thread model, std::shared_mutex wraps a pthread_rwlock_t set up by its static
// initializer, and the threads library creates the real lock lazily, on first use. Two threads that use a
// fresh lock for the first time at the same moment can each create their own, and then both hold it
// exclusively at once. Taking the lock once while only the constructing thread can see it does that first
// use before the lock is shared. Elsewhere this costs one uncontended lock and unlock.
class ReaderWriterLock : public std::shared_mutex {
public:
    ReaderWriterLock()
    {
        lock();
        unlock();
    }
    ReaderWriterLock(const ReaderWriterLock&) = delete;
    ReaderWriterLock& operator=(const ReaderWriterLock&) = delete;
};

} // namespace tellura::util
