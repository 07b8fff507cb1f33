#pragma once

#include <filesystem>
#include <functional>

// How the Windows files of the platform layer replace a file; not part of the platform interface. Kept free
// of <windows.h> so that tests can include it anywhere.
namespace tellura::platform::windows {

// Asked after each refused attempt, with the number of attempts made so far: true to try once more.
using ReplaceRetry = std::function<bool(int attempts)>;

// Renames `source` over `target` in one step, written through to disk. Windows refuses to replace (or to
// move) a file while another handle has it open, and virus scanners, the search indexer or a second copy of
// this program reading at start-up hold files open for a moment; so a refused attempt is tried again for as
// long as `retry` says. Any other failure ends at once. The Windows error code of the last attempt; 0 once
// replaced. `source` stays where it is when it could not be moved.
unsigned long replace_file(const std::filesystem::path& source, const std::filesystem::path& target,
                           const ReplaceRetry& retry);

// The program's patience with such holders: waits 1, 2, 4, ... 256 ms after refused attempts, about half a
// second in all, then gives up.
bool wait_for_holders(int attempts);

} // namespace tellura::platform::windows
