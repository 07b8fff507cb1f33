#include "core/util/file_read.hpp"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tellura {

Result<std::string, std::string> read_whole_file(const std::filesystem::path& file)
{
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const int error = errno != 0 ? errno : ENOENT;
        return fail(std::generic_category().message(error));
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return fail(std::generic_category().message(errno != 0 ? errno : EIO));
    }
    return bytes;
}

} // namespace tellura
