#include "core/platform/free_memory.hpp"

#include <windows.h>

namespace tellura::platform {

void release_free_memory()
{
    // Coalesces the process heap's free blocks and decommits the large ones.
    ::HeapCompact(::GetProcessHeap(), 0);
}

} // namespace tellura::platform
