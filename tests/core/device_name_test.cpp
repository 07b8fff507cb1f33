/*
 * Pins the device name text: the value of COMPUTERNAME, or a fixed name when that is unset,
 * followed by a suffix, with the whole text cut to 64 code points. The first two tests set or
 * remove the variable through ScopedEnv, while the last passes names straight to device_name_for.
 */
#include "core/auth/device_name.hpp"
#include "core/support/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace tellura::auth {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é" give
// 1.
std::size_t code_points(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

TEST(DeviceName, FallsBackToTheFixedComputerName)
{
    test::ScopedEnv unset("COMPUTERNAME", std::nullopt);
    EXPECT_EQ(device_name(), "Windows-pc (Tellura Desktop)");
}

TEST(DeviceName, UsesTheComputerNameFromTheEnvironment)
{
    test::ScopedEnv name("COMPUTERNAME", "KANTOOR-7");
    EXPECT_EQ(device_name(), "KANTOOR-7 (Tellura Desktop)");
}

TEST(DeviceName, CutsTheWholeTextToSixtyFourCodePoints)
{
    // 46 characters keep the whole 18-character suffix; 50 keep its first 14.
    EXPECT_EQ(device_name_for(std::string(46, 'x')), std::string(46, 'x') + " (Tellura Desktop)");
    EXPECT_EQ(device_name_for(std::string(50, 'x')), std::string(50, 'x') + " (Tellura Desk");

    // Two-byte and four-byte letters: counted as one each and never split.
    std::string wide;
    for (int i = 0; i < 40; ++i) {
        wide += "é";
    }
    for (int i = 0; i < 30; ++i) {
        wide += "😀";
    }
    const std::string cut = device_name_for(wide);
    // 40 + 30 letters and the 18 of the suffix make 88, so the cut leaves 40 and 24 and no suffix.
    EXPECT_EQ(code_points(cut), 64u);
    EXPECT_TRUE(cut.ends_with("😀"));
    EXPECT_EQ(cut.size(), 40u * 2 + 24u * 4);
}

} // namespace
} // namespace tellura::auth
