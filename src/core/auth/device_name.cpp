#include "core/auth/device_name.hpp"

#include "core/platform/environment.hpp"

#include <cstdint>

namespace tellura::auth {
namespace {

constexpr std::size_t kMaxDeviceNameCodePoints = 64;
constexpr std::string_view kFallbackComputerName = "Windows-pc";
constexpr std::string_view kDeviceNameSuffix = " (Tellura Desktop)";

} // namespace

std::string_view first_code_points(std::string_view text, std::size_t limit)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // A code point starts at every byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<std::uint8_t>(text[pos]) & 0xC0) != 0x80) {
            if (count == limit) {
                return text.substr(0, pos);
            }
            ++count;
        }
    }
    return text;
}

std::string device_name_for(const std::optional<std::string>& computer_name)
{
    std::string name(computer_name ? std::string_view(*computer_name) : kFallbackComputerName);
    name += kDeviceNameSuffix;
    return std::string(first_code_points(name, kMaxDeviceNameCodePoints));
}

std::string device_name()
{
    // The environment layer gives nothing for a value that is not valid text, so the cut below always
    // works on whole UTF-8 sequences.
    return device_name_for(platform::environment_variable("COMPUTERNAME"));
}

} // namespace tellura::auth
