#pragma once

// Files that are not what a reader expects: a named pipe nobody writes to, a folder, a device, a link to a
// device and a (sparse) file far too large. For tests of readers that must refuse them at once and leave
// them as they are.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace tellura::testing {

enum class SpecialFile { Pipe, Folder, Device, LinkToDevice, Oversized };

inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Pipe, SpecialFile::Folder, SpecialFile::Device,
                                                SpecialFile::LinkToDevice, SpecialFile::Oversized};

inline std::string_view special_file_name(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Pipe:
        return "named pipe";
    case SpecialFile::Folder:
        return "folder";
    case SpecialFile::Device:
        return "device";
    case SpecialFile::LinkToDevice:
        return "link to a device";
    case SpecialFile::Oversized:
        return "oversized file";
    }
    return "?";
}

// Makes `path` (which must not exist yet; its folder must) into that kind of file. An oversized file is a
// sparse regular file of `oversized_bytes`, which costs no disk space. The device is the endless zero
// device; making one needs privileges, so false means that this kind cannot be made here.
inline bool make_special_file(const std::filesystem::path& path, SpecialFile kind,
                              std::uintmax_t oversized_bytes)
{
    switch (kind) {
    case SpecialFile::Pipe:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case SpecialFile::Folder:
        return ::mkdir(path.c_str(), 0700) == 0;
    case SpecialFile::Device:
        return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    case SpecialFile::LinkToDevice:
        return ::symlink("/dev/zero", path.c_str()) == 0;
    case SpecialFile::Oversized: {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const bool sized = ::ftruncate(fd, static_cast<off_t>(oversized_bytes)) == 0;
        ::close(fd);
        return sized;
    }
    }
    return false;
}

// What a file is, without following a link and without reading it: its type, mode, size, device numbers or
// link target, and modification time. Equal before and after means that nothing touched it.
inline std::string file_identity(const std::filesystem::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    std::string text = "mode " + std::to_string(info.st_mode) + " size " + std::to_string(info.st_size) +
                       " rdev " + std::to_string(info.st_rdev) + " mtime " +
                       std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) +
                       " inode " + std::to_string(info.st_ino);
    if (S_ISLNK(info.st_mode)) {
        std::error_code error;
        text += " -> " + std::filesystem::read_symlink(path, error).string();
    }
    return text;
}

// Frees a reader that blocks opening a named pipe for reading: once `patience` has passed, and then every
// tenth of a second, it opens the pipe for writing without waiting and closes it again, which ends the
// reader's wait (it then reads an empty pipe). Such an open only succeeds while a reader waits, so
// `rescues()` counts the readers that were stuck. Stops when destroyed.
class PipeRescue {
public:
    PipeRescue(std::filesystem::path pipe, std::chrono::milliseconds patience)
        : pipe_(std::move(pipe))
        , thread_([this, patience] { run(patience); })
    {
    }
    ~PipeRescue()
    {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

    int rescues() const { return rescues_; }

private:
    void run(std::chrono::milliseconds patience)
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return stopped_; }))
            return;
        do {
            const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++rescues_;
                ::close(fd);
            }
        } while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopped_; }));
    }

    const std::filesystem::path pipe_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::atomic<int> rescues_{0};
    std::thread thread_;
};

} // namespace tellura::testing
