#include "core/platform/environment.hpp"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace tellura {
namespace {

// Windows keeps variables as UTF-16: a lone surrogate is no text, and a value longer than the first guess of
// its size is read whole.
TEST(WindowsEnvironment, ReadsLongValuesAndRefusesValuesThatAreNoText)
{
    const std::wstring long_value = std::wstring(300, L'\u00EB') + L"\u6771\u4EAC";
    ASSERT_TRUE(::SetEnvironmentVariableW(L"TELLURA_TEST_LONG", long_value.c_str()));
    ASSERT_TRUE(::SetEnvironmentVariableW(L"TELLURA_TEST_BROKEN", L"ab\xD800"));

    std::string expected;
    for (int i = 0; i < 300; ++i) {
        expected += "\xC3\xAB";
    }
    expected += "\xE6\x9D\xB1\xE4\xBA\xAC";
    EXPECT_EQ(platform::environment_variable("TELLURA_TEST_LONG"), expected);
    EXPECT_EQ(platform::environment_variable("TELLURA_TEST_BROKEN"), std::nullopt);
    EXPECT_EQ(platform::environment_variable("TELLURA_TEST_\xFF"), std::nullopt) << "a name that is no text";

    ::SetEnvironmentVariableW(L"TELLURA_TEST_LONG", nullptr);
    ::SetEnvironmentVariableW(L"TELLURA_TEST_BROKEN", nullptr);
}

} // namespace
} // namespace tellura
