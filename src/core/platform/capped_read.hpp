#pragma once

#include "core/platform/regular_files.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

// The reading half of read_regular_file, shared by the platform files; not part of the platform interface.
namespace tellura::platform {

// The refusal of a file larger than `max_bytes`.
inline FileReadError too_large(const std::string& name, std::uintmax_t max_bytes)
{
    return FileReadError{FileReadError::Kind::TooLarge,
                         name + " is larger than " + std::to_string(max_bytes) + " bytes"};
}

// Reads an opened regular file that had `size` bytes when it was inspected (already checked against
// `max_bytes`). `read_some(buffer, count)` reads at most `count` bytes: the number read, 0 at the end, or
// nothing on a failure, whose error it gives back through `failed()`. A file that grew past `max_bytes`
// meanwhile is refused after one byte beyond the limit.
template <typename ReadSome, typename Failed>
Result<std::string, FileReadError> read_capped(std::uintmax_t size, std::uintmax_t max_bytes,
                                               const std::string& name, ReadSome read_some, Failed failed)
{
    // Room for one byte more than the file had, to notice that it grew; more only as far as the limit allows.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > max_bytes) {
                return fail(too_large(name, max_bytes));
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(max_bytes + 1, done * 2 + 4096)));
        }
        const std::optional<std::size_t> got = read_some(bytes.data() + done, bytes.size() - done);
        if (!got) {
            return fail(failed());
        }
        if (*got == 0) {
            break;
        }
        done += *got;
    }
    bytes.resize(done);
    return bytes;
}

} // namespace tellura::platform
