/*
 * Checks where fill_random_bytes gets its bytes by swapping the ProcessPrng function it uses, and
 * follows those bytes into the device id of a TokenStore. Each swap lasts for one inner block and
 * is undone at its end. The fake source writes a fixed pattern and counts its calls, so a test can
 * tell its output from real random bytes.
 */
#include "core/auth/token_store.hpp"
#include "core/platform/random_bytes.hpp"
#include "core/platform/windows/process_prng.hpp"
#include "core/support/scratch_folder.hpp"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <regex>

namespace tellura {
namespace {

using platform::windows::ProcessPrngFunction;

// Puts `function` in place of the system's ProcessPrng (null: as where the system has none) for one test.
class ScopedProcessPrng {
public:
    explicit ScopedProcessPrng(ProcessPrngFunction function)
        : previous_(platform::windows::replace_process_prng(function))
    {
    }
    // Runs on an early return from a failed ASSERT too, so a replacement does not leak into later
    // tests.
    ~ScopedProcessPrng() { platform::windows::replace_process_prng(previous_); }
    // A copy would put the old function back a second time, perhaps over a newer replacement.
    ScopedProcessPrng(const ScopedProcessPrng&) = delete;
    ScopedProcessPrng& operator=(const ScopedProcessPrng&) = delete;

private:
    ProcessPrngFunction previous_;
};

// Shared by the tests of this process, so a test that compares the count sets it to zero first.
std::atomic<int> fake_calls{0};

// A stand-in for ProcessPrng that shows where bytes came from.
int __stdcall fake_process_prng(std::uint8_t* data, std::size_t size)
{
    ++fake_calls;
    std::fill(data, data + size, std::uint8_t{0xA5});
    return 1;
}

bool is_version4_uuid(const std::string& text)
{
    // The whole text must match, in lowercase: the third group starts with the version digit 4,
    // the fourth with 8, 9, a or b for the variant bits.
    return std::regex_match(
        text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

// Whatever the system offers (Wine and older Windows have no ProcessPrng), its own source gives the bytes.
TEST(WindowsRandomBytes, TheSystemsSourceGivesThem)
{
    std::array<std::uint8_t, 32> first{};
    std::array<std::uint8_t, 32> second{};
    ASSERT_TRUE(platform::fill_random_bytes(first));
    ASSERT_TRUE(platform::fill_random_bytes(second));
    EXPECT_NE(first, second);
    // The array starts zeroed, so this catches a call that reports success without writing.
    EXPECT_NE(first, decltype(first){});
}

TEST(WindowsRandomBytes, ProcessPrngWhereTheSystemHasItAndElseTheSystemPreferredRng)
{
    fake_calls = 0;
    {
        ScopedProcessPrng present(&fake_process_prng);
        std::array<std::uint8_t, 16> bytes{};
        ASSERT_TRUE(platform::fill_random_bytes(bytes));
        EXPECT_EQ(fake_calls, 1);
        EXPECT_EQ(bytes, (std::array<std::uint8_t, 16>{0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5,
                                                       0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5}));
    }
    {
        ScopedProcessPrng missing(nullptr);
        std::array<std::uint8_t, 16> first{};
        std::array<std::uint8_t, 16> second{};
        ASSERT_TRUE(platform::fill_random_bytes(first));
        ASSERT_TRUE(platform::fill_random_bytes(second));
        EXPECT_NE(first, second);
        // The count is still 1 from the block above.
        EXPECT_EQ(fake_calls, 1) << "ProcessPrng is not asked where it is missing";
    }
    if (const ProcessPrngFunction system = platform::windows::system_process_prng()) {
        ScopedProcessPrng real(system);
        std::array<std::uint8_t, 16> bytes{};
        EXPECT_TRUE(platform::fill_random_bytes(bytes));
    }
}

// The device id is made from whichever road the system offers.
TEST(WindowsRandomBytes, TheDeviceIdComesFromEitherRoad)
{
    test::ScratchFolder scratch;
    {
        ScopedProcessPrng present(&fake_process_prng);
        // Sixteen bytes of 0xA5 show the two fixed fields: the version turns the seventh byte into
        // 0x45, while the ninth already starts with the variant bits 10 and stays 0xA5.
        EXPECT_EQ(auth::TokenStore::load_from(scratch.path() / "a" / "session.bin")->device_id(),
                  "a5a5a5a5-a5a5-45a5-a5a5-a5a5a5a5a5a5");
    }
    {
        ScopedProcessPrng missing(nullptr);
        const std::string first =
            auth::TokenStore::load_from(scratch.path() / "b" / "session.bin")->device_id();
        const std::string second =
            auth::TokenStore::load_from(scratch.path() / "c" / "session.bin")->device_id();
        EXPECT_TRUE(is_version4_uuid(first)) << first;
        EXPECT_TRUE(is_version4_uuid(second)) << second;
        EXPECT_NE(first, second);
        // Loading from "b" again must give the same id, so the first load has to have kept it; a
        // newly drawn one would differ.
        EXPECT_EQ(auth::TokenStore::load_from(scratch.path() / "b" / "session.bin")->device_id(), first);
    }
}

} // namespace
} // namespace tellura
