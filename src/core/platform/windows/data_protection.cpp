#include "core/platform/data_protection.hpp"

#include "core/platform/windows/windows_text.hpp"

#include <climits>
#include <windows.h>
// Builds on <windows.h>; declares the data-protection functions.
#include <wincrypt.h>

// Protection bound to the current Windows user; the key material lives in the user's profile, so the
// location of the protected file plays no part here.
namespace tellura::platform {
namespace {

Result<std::string, std::string> run(std::string_view input, bool protect)
{
    if (input.size() > static_cast<std::size_t>(ULONG_MAX)) {
        return fail(std::string(protect ? "CryptProtectData failed: " : "CryptUnprotectData failed: ") +
                    windows::error_text(ERROR_INVALID_PARAMETER));
    }
    DATA_BLOB in{};
    in.cbData = static_cast<DWORD>(input.size());
    in.pbData = reinterpret_cast<BYTE*>(const_cast<char*>(input.data()));
    DATA_BLOB out{};
    const BOOL done = protect ? ::CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out)
                              : ::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, 0, &out);
    if (!done) {
        const DWORD error = ::GetLastError();
        return fail(std::string(protect ? "CryptProtectData failed: " : "CryptUnprotectData failed: ") +
                    windows::error_text(error));
    }
    std::string bytes(reinterpret_cast<const char*>(out.pbData), out.cbData);
    if (!protect) {
        ::SecureZeroMemory(out.pbData, out.cbData);
    }
    ::LocalFree(out.pbData);
    return bytes;
}

} // namespace

Result<std::string, std::string> protect_data(std::string_view plain, const std::filesystem::path&)
{
    return run(plain, true);
}

// The key material lives in the user's profile, which only that user can read.
void narrow_protection_key(const std::filesystem::path&) {}

Result<std::string, std::string> unprotect_data(std::string_view protected_bytes,
                                                const std::filesystem::path&)
{
    return run(protected_bytes, false);
}

} // namespace tellura::platform
