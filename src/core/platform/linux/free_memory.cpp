#include "core/platform/free_memory.hpp"

#include <malloc.h>

namespace tellura::platform {

void release_free_memory()
{
    // glibc keeps freed blocks in its arenas (one per thread that allocated); trimming returns the unused
    // pages of every arena.
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace tellura::platform
