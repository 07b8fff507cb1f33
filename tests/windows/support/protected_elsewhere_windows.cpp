// The Windows part of core/support/protected_elsewhere.hpp.
#include "core/support/protected_elsewhere.hpp"

#include <cstdlib>
#include <windows.h>
// Builds on <windows.h>.
#include <wincrypt.h>

namespace tellura::test {

std::string protected_for_someone_else(std::string_view plain)
{
    // Another program that keeps its data apart from every other program of the same user passes a secret of
    // its own; without it the data does not come back.
    static char secret[] = "another program's own secret";
    DATA_BLOB entropy{sizeof secret - 1, reinterpret_cast<BYTE*>(secret)};
    DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE*>(const_cast<char*>(plain.data()))};
    DATA_BLOB out{};
    if (!::CryptProtectData(&in, nullptr, &entropy, nullptr, nullptr, 0, &out)) {
        std::abort();
    }
    std::string bytes(reinterpret_cast<const char*>(out.pbData), out.cbData);
    ::LocalFree(out.pbData);
    return bytes;
}

} // namespace tellura::test
