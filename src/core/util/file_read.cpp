#include "core/util/file_read.hpp"

#include <cerrno>
#include <charconv>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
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

Result<std::string, std::string> read_small_file(const std::filesystem::path& file, std::size_t max_bytes)
{
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return fail(errno_reason(ENOENT));
    }
    try {
        std::string bytes(max_bytes + 1, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (in.bad()) {
            return fail(errno_reason(EIO));
        }
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > max_bytes) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, max_bytes).ptr;
            return fail("larger than " + std::string(digits, end) + " bytes");
        }
        bytes.resize(got);
        return bytes;
    } catch (const std::exception&) {
        return fail(errno_reason(EIO));
    }
}

} // namespace tellura
