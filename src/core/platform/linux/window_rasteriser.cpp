#include "core/platform/window_rasteriser.hpp"

#include "core/platform/environment.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace tellura::platform {

namespace {

// Mesa's switch to its software rasteriser, read the way Mesa reads a yes/no variable.
bool software_rendering_forced()
{
    std::string value = environment_variable("LIBGL_ALWAYS_SOFTWARE").value_or(std::string());
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "1" || value == "true" || value == "yes" || value == "y";
}

// A display reached over the network ("host:0", also ssh's forwarded "localhost:10") gives the client no
// direct rendering: Mesa draws on the client's CPU and sends the pixels.
bool display_is_remote(std::string_view display)
{
    const auto colon = display.rfind(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::string_view host = display.substr(0, colon);
    return !host.empty() && host != "unix";
}

struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Mesa draws an X window on a GPU only through direct rendering, which the X server offers with DRI3 or
// DRI2; NVIDIA's own driver brings NV-GLX instead. An X server with none of them (Xvfb, Xvnc, Xorg on a
// framebuffer without acceleration) leaves Mesa its software rasteriser. One round trip, no GL library.
Rasteriser x_server_rasteriser()
{
    const std::string display = environment_variable("DISPLAY").value_or(std::string());
    if (display_is_remote(display)) {
        return Rasteriser::CpuOnly;
    }
    std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, nullptr));
    if (!connection || xcb_connection_has_error(connection.get()) != 0) {
        return Rasteriser::Unknown;
    }
    constexpr std::array<std::string_view, 3> direct_rendering = {"DRI3", "DRI2", "NV-GLX"};
    std::array<xcb_query_extension_cookie_t, direct_rendering.size()> cookies{};
    for (std::size_t i = 0; i < direct_rendering.size(); ++i) {
        cookies[i] = xcb_query_extension(connection.get(), static_cast<uint16_t>(direct_rendering[i].size()),
                                         direct_rendering[i].data());
    }
    bool answered = true;
    bool direct = false;
    for (const auto cookie : cookies) {
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection.get(), cookie, nullptr);
        if (reply == nullptr) {
            answered = false;
            continue;
        }
        direct = direct || reply->present != 0;
        std::free(reply);
    }
    if (direct) {
        return Rasteriser::Gpu;
    }
    return answered ? Rasteriser::CpuOnly : Rasteriser::Unknown;
}

// A Wayland compositor hands a client no device of its own: Mesa opens a render node, and where the
// machine has none it draws with its software rasteriser.
Rasteriser render_node_rasteriser()
{
    std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir("/dev/dri"), ::closedir);
    if (!folder) {
        return Rasteriser::CpuOnly;
    }
    while (const dirent* entry = ::readdir(folder.get())) {
        if (std::string_view(entry->d_name).rfind("renderD", 0) == 0) {
            return Rasteriser::Gpu;
        }
    }
    return Rasteriser::CpuOnly;
}

} // namespace

Rasteriser window_rasteriser(std::string_view window_system)
{
    const bool x11 = window_system == "xcb";
    const bool wayland = window_system.rfind("wayland", 0) == 0;
    if (!x11 && !wayland) {
        return Rasteriser::Unknown;
    }
    if (software_rendering_forced()) {
        return Rasteriser::CpuOnly;
    }
    return x11 ? x_server_rasteriser() : render_node_rasteriser();
}

} // namespace tellura::platform
