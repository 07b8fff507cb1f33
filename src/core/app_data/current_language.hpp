#pragma once

#include <atomic>
#include <cstdint>

namespace tellura::app_data {

// The language of the running program: 0 Dutch, 1 English, 2 German, 3 French, 4 Chinese.
// Written on the UI thread, read from any thread; relaxed ordering suffices since nothing else is published
// with it.
inline std::atomic<std::int32_t> current_language{0};

} // namespace tellura::app_data
