#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace tellura::app {

class MainWindow;

// Gives freed memory back to the system a moment after the window has let go of a lot of it: a page was left
// (its items are gone by then), or a new list of entries or a new dashboard month replaced the old one. The
// allocator would otherwise keep what a long list took. Requests within the moment give one release.
class MemoryRelease : public QObject {
    Q_OBJECT

public:
    explicit MemoryRelease(std::chrono::milliseconds delay, QObject* parent = nullptr);

    void request();

private:
    QTimer timer_;
};

// Releases memory after every page change and after every list or dashboard load; the releaser lives as long
// as the window.
void release_memory_after_big_changes(MainWindow& window);

} // namespace tellura::app
