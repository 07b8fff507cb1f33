#pragma once

#include <cstddef>
#include <cstdint>

// The random source behind fill_random_bytes on Windows; not part of the platform interface. Kept free of
// <windows.h> so that tests can include it anywhere.
namespace tellura::platform::windows {

// ProcessPrng of bcryptprimitives.dll: fills `size` bytes and returns nonzero (it is documented never to
// fail). Older Windows and Wine have no such function.
using ProcessPrngFunction = int(__stdcall*)(std::uint8_t* data, std::size_t size);

// The system's ProcessPrng, looked up once; null where there is none.
ProcessPrngFunction system_process_prng();

// The ProcessPrng that fill_random_bytes calls: the system's, until replaced here. Null sends it down the
// other road, BCryptGenRandom with the system-preferred generator, which every supported Windows has. Returns
// the function it replaces. Tests take both roads on one machine this way; the program never calls it.
ProcessPrngFunction replace_process_prng(ProcessPrngFunction function);

} // namespace tellura::platform::windows
