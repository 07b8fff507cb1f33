// What the Linux platform layer tells about the rasteriser of a window system, against a real X server
// without direct rendering (Xvfb, the display that a machine without a usable GPU gets).
#include "core/platform/window_rasteriser.hpp"
#include "core/support/scratch_folder.hpp"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tellura {
namespace {

using platform::Rasteriser;
using test::ScopedEnv;

// An Xvfb for the test; its display name is ":N".
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        std::string fd_text = std::to_string(fds[1]);
        std::string args[] = {"Xvfb", "-displayfd", fd_text, "-nolisten", "tcp"};
        char* argv[] = {args[0].data(), args[1].data(), args[2].data(),
                        args[3].data(), args[4].data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (spawned == 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (spawned != 0)
            pid_ = -1;
        else if (!number.empty())
            name_ = ":" + number;
    }
    ~VirtualDisplay()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::optional<std::string>& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::optional<std::string> name_;
};

TEST(WindowRasteriser, TellsTheCpuRasteriserOfAnXServerWithoutDirectRendering)
{
    VirtualDisplay xvfb;
    ASSERT_TRUE(xvfb.name()) << "Xvfb did not start";
    const ScopedEnv no_forcing("LIBGL_ALWAYS_SOFTWARE", std::nullopt);
    const ScopedEnv display("DISPLAY", xvfb.name());
    EXPECT_EQ(platform::window_rasteriser("xcb"), Rasteriser::CpuOnly);
}

TEST(WindowRasteriser, AnswersFromWhatItCanTellWithoutADisplay)
{
    struct Case {
        const char* window_system;
        std::optional<std::string> display;
        std::optional<std::string> forced;
        Rasteriser expected;
    };
    const Case cases[] = {
        // Mesa's own switch to its software rasteriser.
        {"xcb", ":65000", "1", Rasteriser::CpuOnly},
        {"xcb", ":65000", "true", Rasteriser::CpuOnly},
        {"wayland", std::nullopt, "yes", Rasteriser::CpuOnly},
        // A display over the network has no direct rendering.
        {"xcb", "build-host.invalid:0", std::nullopt, Rasteriser::CpuOnly},
        // No X server answers: nothing can be told.
        {"xcb", ":65000", "0", Rasteriser::Unknown},
        {"xcb", ":65000", std::nullopt, Rasteriser::Unknown},
        // Window systems the platform layer does not describe.
        {"offscreen", ":65000", "1", Rasteriser::Unknown},
        {"minimal", std::nullopt, std::nullopt, Rasteriser::Unknown},
    };
    for (const Case& c : cases) {
        const ScopedEnv display("DISPLAY", c.display);
        const ScopedEnv forced("LIBGL_ALWAYS_SOFTWARE", c.forced);
        EXPECT_EQ(platform::window_rasteriser(c.window_system), c.expected)
            << c.window_system << " " << c.display.value_or("-") << " " << c.forced.value_or("-");
    }
}

} // namespace
} // namespace tellura
