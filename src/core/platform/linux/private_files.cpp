#include "core/platform/private_files.hpp"

#include "core/platform/linux/posix_files.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tellura::platform {

Status<std::string> create_private_directories(const std::filesystem::path& dir)
{
    std::filesystem::path current;
    for (const auto& part : dir) {
        current /= part;
        if (::mkdir(current.c_str(), S_IRWXU) == 0) {
            continue;
        }
        if (errno != EEXIST) {
            return fail(posix::errno_text("create folder", current));
        }
        struct stat info {};
        if (::stat(current.c_str(), &info) != 0) {
            return fail(posix::errno_text("inspect folder", current));
        }
        if (!S_ISDIR(info.st_mode)) {
            errno = ENOTDIR;
            return fail(posix::errno_text("create folder", current));
        }
    }
    return Unit{};
}

void narrow_to_owner(const std::filesystem::path& path)
{
    // Looked at first without following a link, and without opening a device or a named pipe at all.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) ||
        info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        return;
    }
    // The change goes through a descriptor of what was looked at, so it cannot land on something put in its
    // place meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == info.st_dev && opened.st_ino == info.st_ino) {
        ::fchmod(fd, S_ISDIR(opened.st_mode) ? S_IRWXU : (S_IRUSR | S_IWUSR));
    }
    ::close(fd);
}

Status<std::string> write_file_atomically(const std::filesystem::path& file, std::string_view bytes)
{
    auto temporary = posix::write_temporary_beside(file, bytes);
    if (!temporary) {
        return fail(temporary.error());
    }
    if (::rename(temporary->c_str(), file.c_str()) != 0) {
        std::string text = posix::errno_text("replace", file);
        ::unlink(temporary->c_str());
        return fail(std::move(text));
    }
    posix::sync_folder_of(file);
    return Unit{};
}

} // namespace tellura::platform
