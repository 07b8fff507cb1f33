#pragma once

#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tellura::test {

// Makes an existing folder read-only for the life of the object: nothing can be created, replaced or removed
// in it. Its write bits go; for a user whom modes do not bind (root) it is also marked immutable, which binds
// everyone. `holds()` is false when neither can be done here.
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(std::filesystem::path folder)
        : folder_(std::move(folder))
        , mode_(std::filesystem::status(folder_).permissions())
    {
        using std::filesystem::perms;
        std::filesystem::permissions(folder_, perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
        holds_ = ::geteuid() != 0 || set_immutable(true);
    }
    ~ScopedReadOnlyFolder()
    {
        if (::geteuid() == 0)
            set_immutable(false);
        std::error_code ignored;
        std::filesystem::permissions(folder_, mode_, ignored);
    }
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

    bool holds() const { return holds_; }

private:
    bool set_immutable(bool on) const
    {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::filesystem::path folder_;
    std::filesystem::perms mode_;
    bool holds_ = false;
};

} // namespace tellura::test
