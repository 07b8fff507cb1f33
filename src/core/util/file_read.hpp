#pragma once

#include "core/util/result.hpp"

#include <filesystem>
#include <string>

namespace tellura {

// The whole content of `file` as bytes; the error is the reason as readable text.
Result<std::string, std::string> read_whole_file(const std::filesystem::path& file);

} // namespace tellura
