#pragma once

#include <string>
#include <string_view>

#ifndef _WIN32
#include "core/platform/data_protection.hpp"
#include "core/support/scratch_folder.hpp"
#endif

namespace tellura::test {

// `plain`, protected by the platform's data protection for someone other than this program, so that
// unprotecting it here fails: under the key of another folder on Linux, and with another program's own secret
// (the optional entropy, which this program never passes) on Windows. Defined in tests/windows for Windows.
std::string protected_for_someone_else(std::string_view plain);

#ifndef _WIN32
inline std::string protected_for_someone_else(std::string_view plain)
{
    ScratchFolder elsewhere;
    return platform::protect_data(plain, elsewhere.path() / "session.bin").value();
}
#endif

} // namespace tellura::test
