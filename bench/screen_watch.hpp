#pragma once

// What reaches the screen, seen from outside the program: a second client of the X server that drives the
// pointer and the wheel through XTEST, as a user's hand would, and notices through DAMAGE the moment a
// window's pixels change. Times are taken on the steady clock (the system's monotonic clock), as the
// children's are. (Xlib stays inside screen_watch.cpp: its macros clash with Qt's names.)

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace bench {

inline long long monotonic_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class ScreenWatch {
public:
    explicit ScreenWatch(const std::string& display);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // False when the display cannot be opened or lacks DAMAGE or XTEST.
    bool ok() const;

    // Watches `window` (a window id as the program reports it; 0: the whole screen, every window on it)
    // from now on; drawing before this call does not count.
    void watch(unsigned long window = 0);

    // Places a top-level window (there is no window manager to do it).
    void move_window(unsigned long window, int x, int y);

    // The moment the watched pixels next change after the call, or nothing within `timeout_ms`.
    std::optional<long long> next_damage(int timeout_ms);

    // Waits until the watched pixels have not changed for `quiet_ms` (animations, a hover fading in);
    // false when they still change after `timeout_ms`.
    bool wait_quiet(int quiet_ms, int timeout_ms = 10000);

    // Puts the pointer at (x, y) of the screen.
    void move_pointer(int x, int y);

    // One notch of the mouse wheel (button 5 down, button 4 up) at the pointer; returns when it was sent.
    long long wheel_notch(bool down);

    // A click of the left button at (x, y) of the screen; returns when it was sent.
    long long click(int x, int y);

    // A press and release of the key that types `keysym` (an X keysym: Latin-1 characters are their own);
    // returns when it was sent.
    long long key(unsigned long keysym);

    // From now on: what changed on the screen before this call does not count.
    void forget_damage();

    // For a caller that runs an event loop of its own: the connection's socket, and whether the watched
    // pixels changed since the last look (without waiting), with the moment it was noticed.
    int socket() const;
    std::optional<long long> take_damage();

    // When a top-level window was first mapped since the last call of `reset_map_time`, 0 if none was.
    long long map_time() const;
    void reset_map_time();

private:
    long long press_and_release(unsigned int button_or_keycode, bool key);

    struct Connection;
    std::unique_ptr<Connection> connection_;
};

} // namespace bench
