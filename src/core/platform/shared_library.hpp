#pragma once

namespace tellura::platform {

// A library of the system opened at run time, for what the program needs late or rarely rather than at
// every start. Its symbols stay its own (they are not offered to libraries opened later). It is never closed:
// what the program got from it may be in use until the process ends.
//
// Opens the library file `file_name` where the system looks for libraries (on Windows: the program's folder
// and the system's folders only, never the current folder); null when it cannot be opened.
void* open_shared_library(const char* file_name);

// The address of the function or variable `name` in `library`; null when it has none.
void* shared_library_symbol(void* library, const char* name);

} // namespace tellura::platform
