#pragma once

// Child processes for the tests and benchmarks that need a real display or a fresh program start: a process
// started with posix_spawn whose first line on a pipe is read back, and an Xvfb of our own built on it.

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tellura::testing {

// Where the child writes the line that is read back: on its standard output, or on the descriptor whose
// number replaces the argument "{fd}" (Xvfb's "-displayfd {fd}").
enum class LineChannel { StandardOutput, DescriptorArgument };

struct SpawnedChild {
    pid_t pid = -1;
    std::optional<std::string> first_line; // nothing when the child could not be started
};

// Starts `args` (the program looked up in PATH) with `environment` (nullptr: this process's), its standard
// error on /dev/null when `quiet`, and reads the first line it writes on the channel. The caller waits for
// the child.
inline SpawnedChild spawn_reading_line(std::vector<std::string> args, LineChannel channel,
                                       const std::vector<std::string>* environment = nullptr,
                                       bool quiet = false)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    if (channel == LineChannel::DescriptorArgument) {
        for (std::string& arg : args)
            if (arg == "{fd}")
                arg = std::to_string(fds[1]);
    }
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment_copy = environment ? *environment : std::vector<std::string>();
    std::vector<char*> envp;
    for (std::string& entry : environment_copy)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (channel == LineChannel::StandardOutput) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    }
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    SpawnedChild child;
    const int spawned = ::posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(),
                                       environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        child.pid = -1;
        ::close(fds[0]);
        return child;
    }
    std::string line;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(fds[0]);
    child.first_line = line;
    return child;
}

// An Xvfb of our own (a display without direct rendering, as a machine without a usable GPU has); it ends
// with this object.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& screen = "1600x1000x24")
    {
        const SpawnedChild xvfb =
            spawn_reading_line({"Xvfb", "-displayfd", "{fd}", "-screen", "0", screen, "-nolisten", "tcp"},
                               LineChannel::DescriptorArgument, nullptr, true);
        pid_ = xvfb.pid;
        if (xvfb.first_line && !xvfb.first_line->empty())
            name_ = ":" + *xvfb.first_line;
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

    // The display name (":N"), or nothing when the server could not be started.
    const std::optional<std::string>& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::optional<std::string> name_;
};

} // namespace tellura::testing
