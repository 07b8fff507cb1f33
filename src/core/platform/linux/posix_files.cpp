/*
 * Writes bytes to a new owner-only file beside its target and flushes folders to disk. The caller
 * renames or links the returned file into place and then calls sync_folder_of(), so that the new
 * name is flushed too.
 */
#include "core/platform/linux/posix_files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tellura::platform::posix {

// Saves errno first, since building the text may change it; call this right after the failing
// call.
std::string errno_text(std::string_view doing, const std::filesystem::path& path)
{
    const int error = errno;
    std::string text(doing);
    text += " ";
    text += path.string();
    text += ": ";
    text += std::generic_category().message(error);
    return text;
}

Result<std::filesystem::path, std::string> write_temporary_beside(const std::filesystem::path& file,
                                                                  std::string_view bytes)
{
    // "a/s.key" gives "a/.s.key.XXXXXX", whose X's mkostemp replaces in place. Sharing the folder
    // keeps a later rename or link on one file system, and remove_interrupted_writes() looks for
    // this same prefix.
    std::string pattern = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail(errno_text("create temporary file for", file));
    }
    const std::filesystem::path temporary(pattern);
    auto give_up = [&](std::string_view doing) {
        // The text comes before close and unlink, which may overwrite errno.
        std::string text = errno_text(doing, temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return fail(std::move(text));
    };
    // mkostemp already uses 0600; say so explicitly rather than rely on it.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        return give_up("set permissions of");
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return give_up("write");
        }
        // A write may take fewer bytes than asked; the loop goes on from there.
        done += static_cast<std::size_t>(written);
    }
    // Flushed before the caller gives it its final name, so that name does not lead to unwritten
    // content after a crash.
    if (::fsync(fd) != 0) {
        return give_up("flush");
    }
    if (::close(fd) != 0) {
        std::string text = errno_text("close", temporary);
        ::unlink(temporary.c_str());
        return fail(std::move(text));
    }
    return temporary;
}

void sync_folder_of(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace tellura::platform::posix
