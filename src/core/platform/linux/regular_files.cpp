#include "core/platform/regular_files.hpp"

#include "core/platform/capped_read.hpp"
#include "core/platform/linux/posix_files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tellura::platform {
namespace {

FileReadError error_for_errno(std::string_view doing, const std::filesystem::path& file)
{
    const auto kind = errno == ENOENT ? FileReadError::Kind::Missing : FileReadError::Kind::Failed;
    return FileReadError{kind, posix::errno_text(doing, file)};
}

FileReadError not_regular(const std::filesystem::path& file)
{
    return FileReadError{FileReadError::Kind::NotRegular, file.string() + " is not a regular file"};
}

// Closes the descriptor when the read ends, however it ends.
struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

} // namespace

Result<std::string, FileReadError> read_regular_file(const std::filesystem::path& file,
                                                     std::uintmax_t max_bytes)
{
    // What is not a regular file is refused before it is even opened: opening a device can do things of its
    // own.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return fail(error_for_errno("inspect", file));
    }
    if (!S_ISREG(info.st_mode)) {
        return fail(not_regular(file));
    }
    // O_NONBLOCK: should the name have become a named pipe since, the open does not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return fail(error_for_errno("open", file));
    }
    const Descriptor guard{fd};
    if (::fstat(fd, &info) != 0) {
        return fail(error_for_errno("inspect", file));
    }
    if (!S_ISREG(info.st_mode)) {
        return fail(not_regular(file));
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > max_bytes) {
        return fail(too_large(file.string(), max_bytes));
    }
    return read_capped(
        size, max_bytes, file.string(),
        [fd](char* buffer, std::size_t count) -> std::optional<std::size_t> {
            for (;;) {
                const ssize_t got = ::read(fd, buffer, count);
                if (got >= 0) {
                    return static_cast<std::size_t>(got);
                }
                if (errno != EINTR) {
                    return std::nullopt;
                }
            }
        },
        [&file] { return error_for_errno("read", file); });
}

} // namespace tellura::platform
