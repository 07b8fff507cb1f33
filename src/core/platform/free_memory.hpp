#pragma once

namespace tellura::platform {

// Hands memory that the program has freed back to the operating system, where the allocator would otherwise
// keep it for later use: the memory a long list took returns once the list is gone. Takes a few
// milliseconds; call it when the program is at rest.
void release_free_memory();

} // namespace tellura::platform
