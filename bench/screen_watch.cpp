/*
 * Turns the event stream of a separate X connection into times: damage reports say when watched
 * pixels changed, map notifications when a top-level window appeared. Callers check ok() first,
 * because the other calls use the display untested, and then call watch(), which creates the
 * damage object that take_damage() subtracts from. Both loops that drain the queue pass their
 * events through Connection::handle, so a map met while waiting for damage, or while dropping it,
 * is still recorded. Clicks, keys and wheel notches drop earlier damage before they are sent, so
 * next_damage() can be paired with the time they return.
 */
#include "screen_watch.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

namespace bench {

struct ScreenWatch::Connection {
    Display* display = nullptr;
    int damage_event_base = 0;
    Damage damage = 0;
    // Taken when the event is read from the queue, so a queue left unread makes it late.
    long long map_time = 0;

    // Handles one event of the queue; true when it reports damage.
    bool handle(const XEvent& event)
    {
        // Only the first map after a reset counts: of maps read at 5 ms and 9 ms, the first stays.
        if (event.type == MapNotify && map_time == 0)
            map_time = monotonic_ns();
        return event.type == damage_event_base + XDamageNotify;
    }

    // Drops what was reported so far: the next report is of drawing from now on.
    void forget_damage()
    {
        // The round trip brings in the reports of everything the server has handled so far, so the
        // loop below can drop them.
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
        // The server reports only when the damaged region goes from empty to non-empty. Without
        // emptying it here, the dropped report would have been the last one.
        if (damage != 0) {
            XDamageSubtract(display, damage, None, None);
            XSync(display, False);
        }
    }
};

ScreenWatch::ScreenWatch(const std::string& display)
    : connection_(std::make_unique<Connection>())
{
    Display* opened = XOpenDisplay(display.c_str());
    int error_base = 0;
    int major = 0;
    int minor = 0;
    int test_event_base = 0;
    if (opened == nullptr)
        return;
    // On failure the display member stays null, so ok() is false and the destructor does not close
    // the connection a second time.
    if (!XDamageQueryExtension(opened, &connection_->damage_event_base, &error_base) ||
        !XTestQueryExtension(opened, &test_event_base, &error_base, &major, &minor)) {
        XCloseDisplay(opened);
        return;
    }
    connection_->display = opened;
    // Maps of top-level windows (the programs' windows; no window manager places them).
    XSelectInput(opened, DefaultRootWindow(opened), SubstructureNotifyMask);
    // Once this returns, the server has the event selection, so a program started afterwards
    // cannot map its window unnoticed.
    XSync(opened, False);
}

ScreenWatch::~ScreenWatch()
{
    if (connection_->display != nullptr)
        XCloseDisplay(connection_->display);
}

bool ScreenWatch::ok() const
{
    return connection_->display != nullptr;
}

void ScreenWatch::watch(unsigned long window)
{
    Display* display = connection_->display;
    if (connection_->damage != 0)
        XDamageDestroy(display, connection_->damage);
    connection_->damage =
        XDamageCreate(display, window != 0 ? window : DefaultRootWindow(display), XDamageReportNonEmpty);
    connection_->forget_damage();
}

void ScreenWatch::move_window(unsigned long window, int x, int y)
{
    XMoveWindow(connection_->display, window, x, y);
    XSync(connection_->display, False);
}

std::optional<long long> ScreenWatch::take_damage()
{
    Display* display = connection_->display;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (connection_->handle(event)) {
            const long long at = monotonic_ns();
            // Emptying the region arms the next report. The flush sends this now, as the caller
            // may go on to wait on the socket in its own loop.
            XDamageSubtract(display, connection_->damage, None, None);
            XFlush(display);
            return at;
        }
    }
    return std::nullopt;
}

int ScreenWatch::socket() const
{
    return ConnectionNumber(connection_->display);
}

void ScreenWatch::forget_damage()
{
    connection_->forget_damage();
}

std::optional<long long> ScreenWatch::next_damage(int timeout_ms)
{
    Display* display = connection_->display;
    // The long long factor matters: 10000 ms is 10,000,000,000 ns, too much for a 32-bit int.
    const long long deadline = monotonic_ns() + timeout_ms * 1000000LL;
    while (true) {
        // Looked at before polling, because events Xlib has already read into its queue no longer
        // wake the socket.
        if (const std::optional<long long> at = take_damage())
            return at;
        // Rounds down: with 2.7 ms left this is 2 and the poll waits up to 3 ms; with under 1 ms
        // left the wait ends.
        const long long left_ms = (deadline - monotonic_ns()) / 1000000LL;
        if (left_ms <= 0)
            return std::nullopt;
        pollfd socket{ConnectionNumber(display), POLLIN, 0};
        ::poll(&socket, 1, int(left_ms) + 1);
    }
}

bool ScreenWatch::wait_quiet(int quiet_ms, int timeout_ms)
{
    const long long deadline = monotonic_ns() + timeout_ms * 1000000LL;
    // The deadline is tested only after a change, so with 100 and 10000 a change at 9950 ms still
    // gets its 100 ms of quiet.
    while (next_damage(quiet_ms)) {
        if (monotonic_ns() > deadline)
            return false;
    }
    return true;
}

void ScreenWatch::move_pointer(int x, int y)
{
    XTestFakeMotionEvent(connection_->display, -1, x, y, CurrentTime);
    XFlush(connection_->display);
}

// Presses and releases a button (`key` false) or a key at once, after forgetting what changed before; returns
// when it was sent.
long long ScreenWatch::press_and_release(unsigned int button_or_keycode, bool key)
{
    Display* display = connection_->display;
    connection_->forget_damage();
    // Taken before the events go out, so a delay measured from it includes their delivery.
    const long long sent = monotonic_ns();
    for (const Bool pressed : {True, False}) {
        if (key)
            XTestFakeKeyEvent(display, button_or_keycode, pressed, CurrentTime);
        else
            XTestFakeButtonEvent(display, button_or_keycode, pressed, CurrentTime);
    }
    XFlush(display);
    return sent;
}

long long ScreenWatch::wheel_notch(bool down)
{
    return press_and_release(down ? 5 : 4, false);
}

long long ScreenWatch::click(int x, int y)
{
    // Sent before the sync in press_and_release, so redrawing already reported for the pointer's
    // move is dropped, not taken for the click's.
    XTestFakeMotionEvent(connection_->display, -1, x, y, CurrentTime);
    return press_and_release(1, false);
}

long long ScreenWatch::key(unsigned long keysym)
{
    return press_and_release(XKeysymToKeycode(connection_->display, keysym), true);
}

long long ScreenWatch::map_time() const
{
    return connection_->map_time;
}

void ScreenWatch::reset_map_time()
{
    connection_->map_time = 0;
}

} // namespace bench
