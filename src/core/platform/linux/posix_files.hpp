#pragma once

#include "core/util/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>

// Building blocks of the Linux platform files; not part of the platform interface.
namespace tellura::platform::posix {

// Readable text for the current errno, prefixed with what was being done.
std::string errno_text(std::string_view doing, const std::filesystem::path& path);

// Writes `bytes` to a new owner-only temporary file in the folder of `file` and flushes it to disk.
// Returns the temporary file's path; the caller renames or links it into place (or removes it).
Result<std::filesystem::path, std::string> write_temporary_beside(const std::filesystem::path& file,
                                                                  std::string_view bytes);

// Flushes the folder entry of `file` (a rename or link inside it) to disk. Best effort.
void sync_folder_of(const std::filesystem::path& file);

} // namespace tellura::platform::posix
