#include "core/platform/random_bytes.hpp"

#include <windows.h>

namespace tellura::platform {
namespace {

// ProcessPrng has no import library entry in every SDK, so it is looked up at run time, once.
using ProcessPrngFunction = BOOL(WINAPI*)(PBYTE data, SIZE_T size);

ProcessPrngFunction process_prng()
{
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

} // namespace

bool fill_random_bytes(std::span<std::uint8_t> out)
{
    if (out.empty()) {
        return true;
    }
    const ProcessPrngFunction function = process_prng();
    return function != nullptr && function(out.data(), out.size()) != FALSE;
}

} // namespace tellura::platform
