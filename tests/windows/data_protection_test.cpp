/*
 * Seals strings with protect_data, opens them again with unprotect_data, and checks that altered
 * or foreign bytes give an error instead of text. The path passed to both calls is never written
 * by the tests themselves, so a scratch folder that is still empty at the end shows that neither
 * call left anything on disk.
 */
#include "core/platform/data_protection.hpp"
#include "core/support/protected_elsewhere.hpp"
#include "core/support/scratch_folder.hpp"

#include <gtest/gtest.h>
#include <string>

namespace tellura {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Every byte value, a long text and nothing at all come back as they went in.
TEST(WindowsDataProtection, RoundTripsForTheUserWithNothingKeptBesideTheFile)
{
    ScratchFolder scratch;
    // The folder "nested" is never created here, so the emptiness check at the end also catches a
    // call that makes the parent folder.
    const fs::path file = scratch.path() / "nested" / "session.bin";
    std::string every_byte;
    for (int value = 0; value < 256; ++value) {
        every_byte += static_cast<char>(value);
    }
    const std::string cases[] = {R"({"access_token":"very-secret-token"})", every_byte,
                                 std::string(std::size_t{1} << 20, 'x'), std::string()};
    for (const std::string& plain : cases) {
        SCOPED_TRACE(plain.size());
        auto sealed = platform::protect_data(plain, file);
        ASSERT_TRUE(sealed.ok()) << sealed.error();
        // Searching for an empty string succeeds at position 0, so this check would fail for the
        // empty case.
        if (!plain.empty()) {
            EXPECT_EQ(sealed->find(plain), std::string::npos);
        }
        auto opened = platform::unprotect_data(sealed.value(), file);
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(opened.value(), plain);
    }
    auto first = platform::protect_data("same text", file);
    auto second = platform::protect_data("same text", file);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first.value(), second.value()) << "each protection draws a fresh salt";
    // The key material lives in the user's profile: nothing is created beside the file, or its folder.
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

TEST(WindowsDataProtection, RefusesDamagedAndForeignBytes)
{
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "session.bin";
    const std::string sealed = platform::protect_data(R"({"user_id":42})", file).value();
    std::string last_byte_changed = sealed;
    // Flipping the lowest bit changes the byte whatever it held: 0x41 becomes 0x40, and 0x40
    // becomes 0x41.
    last_byte_changed.back() = static_cast<char>(last_byte_changed.back() ^ 0x01);

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"the last byte changed", last_byte_changed},
        {"cut short", sealed.substr(0, sealed.size() / 2)},
        {"empty", ""},
        {"not protected at all", R"({"user_id":42})"},
        {"protected by another program with a secret of its own", test::protected_for_someone_else("{}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto opened = platform::unprotect_data(c.bytes, file);
        // Stops the test here on an unexpected success, before error() is read from a result that
        // holds a value.
        ASSERT_FALSE(opened.ok());
        EXPECT_TRUE(opened.error().starts_with("CryptUnprotectData failed: ")) << opened.error();
        EXPECT_TRUE(opened.error().ends_with(")")) << "the Windows error code follows: " << opened.error();
    }
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

} // namespace
} // namespace tellura
