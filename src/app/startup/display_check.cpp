/*
 * Finds out whether a GUI application could reach a display before Qt tries, since Qt ends the
 * process when it cannot. The check works out which platforms Qt would be asked for, then probes
 * the X11 or Wayland socket of each in turn until one is usable, collecting the reasons of those
 * that are not. What the probe cannot foresee, such as a plugin that fails to load, is covered by
 * the guard, which turns a fatal Qt message into an error line and status 1 while it lives. On
 * Windows the check passes at once.
 */
#include "app/startup/display_check.hpp"

#include "core/platform/environment.hpp"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#if !defined(_WIN32)
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace tellura::app {

namespace {

#if !defined(_WIN32)

// An unset variable and an empty one look the same to the callers.
std::string env_or_empty(std::string_view name)
{
    return platform::environment_variable(name).value_or(std::string());
}

// Connects to a local stream socket; `abstract` uses Linux's abstract namespace (where X servers listen
// too, so a display inside a container without /tmp/.X11-unix still counts).
bool can_connect(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // One byte must stay free, for the leading zero of an abstract name or the closing zero of a
    // file path. The zero-initialised address supplies either.
    if (path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // In an abstract name every counted byte is part of the name, so no closing zero may be
    // included. "/tmp/.X11-unix/X0" has 17 characters and counts 18 bytes either way: 1 + 17 + 0
    // abstract, 0 + 17 + 1 as a file.
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The connection itself is the test; nothing is sent, and the socket is closed at once.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return connected;
}

Status<std::string> check_x11()
{
    const std::string display = env_or_empty("DISPLAY");
    if (display.empty())
        return fail(std::string("no X11 display: DISPLAY is not set"));
    // With "localhost:10.0" the host is "localhost" and the check passes without a probe. With
    // ":1.0" the host is empty, the screen part is cut from "1.0", and the socket tried is
    // "/tmp/.X11-unix/X1".
    const auto colon = display.rfind(':');
    if (colon == std::string::npos)
        return fail("no X11 display: DISPLAY \"" + display + "\" names no display");
    const std::string host = display.substr(0, colon);
    // A display over the network is left to the X11 library to reach.
    if (!host.empty() && host != "unix")
        return Unit{};
    std::string number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    const std::string socket_path = "/tmp/.X11-unix/X" + number;
    if (can_connect(socket_path, true) || can_connect(socket_path, false))
        return Unit{};
    return fail("cannot open X11 display \"" + display + "\"");
}

Status<std::string> check_wayland()
{
    std::string name = env_or_empty("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    std::string path = name;
    // An absolute name is the socket path itself and needs no runtime folder. A relative one, such
    // as "wayland-1", is looked up inside XDG_RUNTIME_DIR.
    if (name.front() != '/') {
        const std::string runtime_dir = env_or_empty("XDG_RUNTIME_DIR");
        if (runtime_dir.empty())
            return fail(std::string("no Wayland display: XDG_RUNTIME_DIR is not set"));
        path = runtime_dir + "/" + name;
    }
    if (can_connect(path, false))
        return Unit{};
    return fail("cannot open Wayland display \"" + name + "\"");
}

// The platform list the GUI application will try, the way it chooses it.
std::string requested_platforms(int argc, const char* const* argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i] != nullptr ? argv[i] : "";
        if ((argument == "-platform" || argument == "--platform") && argv[i + 1] != nullptr)
            return argv[i + 1];
    }
    // The environment counts only when the command line names no platform, and the session type
    // only when both are silent.
    if (std::string env = env_or_empty("QT_QPA_PLATFORM"); !env.empty())
        return env;
    const std::string session = env_or_empty("XDG_SESSION_TYPE");
    if (session == "wayland") {
        const std::string desktop = env_or_empty("XDG_CURRENT_DESKTOP") + env_or_empty("XDG_SESSION_DESKTOP");
        // Qt ignores a Wayland session on GNOME and stays with X11 there.
        if (desktop.find("GNOME") == std::string::npos && desktop.find("gnome") == std::string::npos)
            return "wayland";
    }
    return "xcb";
}

#endif

// Qt's message handler is a plain function without user data, so the handler to pass messages on
// to has to be kept in a global.
QtMessageHandler g_previous_handler = nullptr;

void fatal_to_error(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Error: %s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        // Ends the process before Qt can abort it. `_Exit` runs no destructors or exit handlers,
        // hence the explicit flush above.
        std::_Exit(1);
    }
    if (g_previous_handler != nullptr)
        g_previous_handler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

Status<std::string> check_display_available(int argc, const char* const* argv)
{
#if defined(_WIN32)
    (void)argc;
    (void)argv;
    return Unit{};
#else
    const std::string platforms = requested_platforms(argc, argv);
    std::string reasons;
    std::size_t start = 0;
    // For "wayland;xcb" the first round takes characters 0 to 6 and moves `start` to 8; the second
    // finds no further semicolon, ends at the size, 11, and sets `start` to 12, which stops the
    // loop.
    while (start <= platforms.size()) {
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        std::string name = platforms.substr(start, end - start);
        name = name.substr(0, name.find(':')); // "offscreen:options"
        start = end + 1;
        if (name.empty())
            continue;
        Status<std::string> status = Unit{};
        if (name == "xcb")
            status = check_x11();
        else if (name == "wayland" || name.rfind("wayland-", 0) == 0)
            status = check_wayland();
        // Every other platform (offscreen, minimal, eglfs, linuxfb, vnc) needs no display server; whether its
        // plugin loads is left to the fatal-message guard.
        if (status)
            return Unit{};
        reasons += (reasons.empty() ? "" : "; ") + status.error();
    }
    // Reached without a reason only when every piece was empty, as in ";".
    if (reasons.empty())
        return fail(std::string("no window system platform is named"));
    return fail(reasons);
#endif
}

// There is one global for the previous handler, so only one guard may live at a time.
FatalMessageGuard::FatalMessageGuard()
{
    g_previous_handler = qInstallMessageHandler(fatal_to_error);
    previous_handler_ = reinterpret_cast<void*>(g_previous_handler);
}

FatalMessageGuard::~FatalMessageGuard()
{
    // The old handler returns before the global is cleared, so `fatal_to_error` is no longer
    // installed when its forwarding target goes.
    qInstallMessageHandler(reinterpret_cast<QtMessageHandler>(previous_handler_));
    g_previous_handler = nullptr;
}

} // namespace tellura::app
