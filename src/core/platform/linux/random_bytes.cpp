/*
 * Fills the caller's buffer from the kernel's random generator, asking again for the rest when a
 * call delivers fewer bytes.
 */
#include "core/platform/random_bytes.hpp"

#include <cerrno>
#include <sys/random.h>

namespace tellura::platform {

bool fill_random_bytes(std::span<std::uint8_t> out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Bytes before `done` are already overwritten, so the buffer may be partly filled.
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace tellura::platform
