#include "core/platform/private_files.hpp"

#include "core/platform/linux/posix_files.hpp"

#include <cerrno>
#include <cstdio>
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
