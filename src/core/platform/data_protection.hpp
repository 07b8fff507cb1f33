#pragma once

#include "core/util/result.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace tellura::platform {

// Protection that binds data to the current user account: only that user can turn the protected bytes back
// into the original ones, and a changed byte makes unprotecting fail. `stored_at` is the file the protected
// bytes live in; an implementation that needs key material on disk keeps it beside that file (creating it
// when protecting, only ever reading it when unprotecting). Errors are the cause as readable text.
Result<std::string, std::string> protect_data(std::string_view plain, const std::filesystem::path& stored_at);
Result<std::string, std::string> unprotect_data(std::string_view protected_bytes,
                                                const std::filesystem::path& stored_at);

// Narrows the key material kept beside `stored_at`, if any, to the current user (see narrow_to_owner).
void narrow_protection_key(const std::filesystem::path& stored_at);

} // namespace tellura::platform
