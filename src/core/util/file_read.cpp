#include "core/util/file_read.hpp"

#include <cerrno>
#include <charconv>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace tellura {
namespace {

std::string errno_reason(int fallback)
{
    return std::generic_category().message(errno != 0 ? errno : fallback);
}

// Opens and reads `file`; with a cap, at most one byte more than it is read and a longer file is refused.
Result<std::string, std::string> read_file(const std::filesystem::path& file, std::optional<std::size_t> cap)
{
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return fail(errno_reason(ENOENT));
    }
    try {
        // The standard library throws from inside the stream buffer for some read errors (a folder, for
        // one), whatever the stream's exception mask says.
        std::string bytes;
        if (!cap) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            bytes.resize(*cap + 1);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
        }
        if (in.bad()) {
            return fail(errno_reason(EIO));
        }
        if (cap && bytes.size() > *cap) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, *cap).ptr;
            return fail("larger than " + std::string(digits, end) + " bytes");
        }
        return bytes;
    } catch (const std::exception&) {
        return fail(errno_reason(EIO));
    }
}

} // namespace

Result<std::string, std::string> read_whole_file(const std::filesystem::path& file)
{
    return read_file(file, std::nullopt);
}

Result<std::string, std::string> read_small_file(const std::filesystem::path& file, std::size_t max_bytes)
{
    return read_file(file, max_bytes);
}

} // namespace tellura
