#pragma once

#include "core/util/result.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace tellura::platform {

// Why a file gave no content.
struct FileReadError {
    enum class Kind {
        Missing,    // there is no such file
        NotRegular, // a folder, a named pipe, a device: anything but a plain file
        TooLarge,   // larger than the reader's limit
        Failed,     // it could not be opened or read (no permission, an I/O error)
    };
    Kind kind = Kind::Failed;
    std::string reason; // readable text, for the logs
};

// The whole content of `file` when it is a regular file (links followed) of at most `max_bytes` bytes.
// Opening never waits (for the writer of a named pipe, say), nothing is read from anything but a regular
// file, and the size is checked before reading: a larger file is refused unread, and one that grows while it
// is read is refused after one byte beyond the limit.
Result<std::string, FileReadError> read_regular_file(const std::filesystem::path& file,
                                                     std::uintmax_t max_bytes);

} // namespace tellura::platform
