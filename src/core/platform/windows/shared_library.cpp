#include "core/platform/shared_library.hpp"

#include <windows.h>

namespace tellura::platform {

void* open_shared_library(const char* file_name)
{
    // The program's folder and the system's only: a library planted in the current folder is never loaded.
    return static_cast<void*>(::LoadLibraryExA(
        file_name, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
}

void* shared_library_symbol(void* library, const char* name)
{
    if (library == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

} // namespace tellura::platform
