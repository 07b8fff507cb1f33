/*
 * Wraps the dynamic loader; RTLD_NOW makes a library with unresolved functions fail at open, not
 * at a later call.
 */
#include "core/platform/shared_library.hpp"

#include <dlfcn.h>

namespace tellura::platform {

void* open_shared_library(const char* file_name)
{
    return ::dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
}

void* shared_library_symbol(void* library, const char* name)
{
    return library != nullptr ? ::dlsym(library, name) : nullptr;
}

} // namespace tellura::platform
