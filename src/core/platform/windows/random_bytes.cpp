#include "core/platform/random_bytes.hpp"

#include "core/platform/windows/process_prng.hpp"

#include <algorithm>
#include <atomic>
#include <climits>
#include <windows.h>
// Builds on <windows.h>.
#include <bcrypt.h>

namespace tellura::platform {
namespace windows {
namespace {

std::atomic<ProcessPrngFunction>& chosen_process_prng()
{
    static std::atomic<ProcessPrngFunction> function{system_process_prng()};
    return function;
}

// The system-preferred generator of the CNG API: the same source as ProcessPrng, reached through a function
// that every supported Windows exports. It takes at most ULONG_MAX bytes at a time.
bool fill_from_system_preferred_rng(std::span<std::uint8_t> out)
{
    while (!out.empty()) {
        const std::size_t chunk = std::min<std::size_t>(out.size(), ULONG_MAX);
        if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(chunk),
                                              BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            return false;
        }
        out = out.subspan(chunk);
    }
    return true;
}

} // namespace

ProcessPrngFunction system_process_prng()
{
    // ProcessPrng has no import library entry in every SDK, so it is looked up at run time, once.
    static const ProcessPrngFunction function = [] {
        HMODULE module = ::LoadLibraryExW(L"bcryptprimitives.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module == nullptr) {
            return ProcessPrngFunction{nullptr};
        }
        // The module stays loaded for the life of the process. The detour through void(*)() is the
        // documented way to convert FARPROC without a function-type cast warning.
        const FARPROC address = ::GetProcAddress(module, "ProcessPrng");
        return reinterpret_cast<ProcessPrngFunction>(reinterpret_cast<void (*)()>(address));
    }();
    return function;
}

ProcessPrngFunction replace_process_prng(ProcessPrngFunction function)
{
    return chosen_process_prng().exchange(function);
}

} // namespace windows

bool fill_random_bytes(std::span<std::uint8_t> out)
{
    if (out.empty()) {
        return true;
    }
    // Where ProcessPrng is missing (older Windows, Wine) the device id still needs the system's source.
    if (const windows::ProcessPrngFunction process_prng = windows::chosen_process_prng().load()) {
        return process_prng(out.data(), out.size()) != FALSE;
    }
    return windows::fill_from_system_preferred_rng(out);
}

} // namespace tellura::platform
