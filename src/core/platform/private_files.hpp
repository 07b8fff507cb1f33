#pragma once

#include "core/util/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace tellura::platform {

// Creates `dir` and every missing ancestor; the folders created are readable by the current user only.
Status<std::string> create_private_directories(const std::filesystem::path& dir);

// Makes `path` the current user's alone when it was found open to others: a folder to owner-only access
// (0700), a regular file to owner read and write (0600). Only a folder or a regular file that belongs to the
// user is changed, never what a link points to; anything else, and any failure, leaves it as it is. Where
// files carry the user's own access rights already (Windows), this does nothing.
void narrow_to_owner(const std::filesystem::path& path);

// Replaces the content of `file` with `bytes` so that a reader (or a crash) sees either the old or the new
// content, never a mix: the bytes go to a temporary file in the same folder, are flushed to disk and the
// temporary file is then renamed over `file`. The file is readable by the current user only.
// The folder must exist.
// The temporary file is named "." + the file's name + "." + something random, beside the file.
Status<std::string> write_file_atomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that saves of `file` left behind when they were cut short (the program killed
// between writing and renaming). Each holds an older copy of the content and nothing ever reads it. Failures
// are ignored: a leftover that stays does no harm beyond its space.
void remove_interrupted_writes(const std::filesystem::path& file);

} // namespace tellura::platform
