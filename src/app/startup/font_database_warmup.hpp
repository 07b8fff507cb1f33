#pragma once

#include <thread>

namespace tellura::app {

// Fills the system's font database on a thread of its own, so that the first text of the first screen
// finds it filled. Filling it (reading the font configuration and listing every installed font) takes the
// better part of the time to the first frame when the first Text does it on the GUI thread; here it runs
// while the QML engine is made and the window's QML is loaded, which mostly waits for the QML loader thread.
// The font database is thread-safe: whoever needs it before the thread is done waits for it.
// Made once the GUI application exists; the thread ends before the object does.
class FontDatabaseWarmup {
public:
    FontDatabaseWarmup();
    ~FontDatabaseWarmup();
    FontDatabaseWarmup(const FontDatabaseWarmup&) = delete;
    FontDatabaseWarmup& operator=(const FontDatabaseWarmup&) = delete;

private:
    std::thread thread_;
};

} // namespace tellura::app
