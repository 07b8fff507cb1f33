#include "core/util/file_read.hpp"

#include <cerrno>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tellura {
namespace {

std::string errno_reason(int fallback)
{
    return std::generic_category().message(errno != 0 ? errno : fallback);
}

} // namespace

Result<std::string, std::string> read_whole_file(const std::filesystem::path& file)
{
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return fail(errno_reason(ENOENT));
    }
    try {
        // The standard library throws from inside the stream buffer for some read errors (a folder, for
        // one), whatever the stream's exception mask says.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            return fail(errno_reason(EIO));
        }
        return bytes;
    } catch (const std::exception&) {
        return fail(errno_reason(EIO));
    }
}

} // namespace tellura
