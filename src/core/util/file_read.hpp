#pragma once

#include "core/util/result.hpp"

#include <cstddef>
#include <filesystem>
#include <string>

namespace tellura {

// The whole content of `file` as bytes; the error is the reason as readable text.
Result<std::string, std::string> read_whole_file(const std::filesystem::path& file);

// The same for a file that is only ever small: one longer than `max_bytes` (or endless, like /dev/zero) is
// refused after reading at most one byte more than that.
Result<std::string, std::string> read_small_file(const std::filesystem::path& file, std::size_t max_bytes);

} // namespace tellura
