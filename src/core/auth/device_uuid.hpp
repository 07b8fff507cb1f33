#pragma once

#include <string>

namespace tellura::auth {

// A new random version-4 UUID (RFC 9562) as 36 lower-case characters: 8-4-4-4-12 hexadecimal digits.
std::string new_device_uuid();

} // namespace tellura::auth
