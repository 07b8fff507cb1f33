#include "core/platform/private_files.hpp"
#include "core/platform/regular_files.hpp"
#include "core/platform/windows/file_replace.hpp"
#include "core/platform/windows/windows_text.hpp"
#include "core/support/scratch_folder.hpp"

#include <gtest/gtest.h>
#include <windows.h>

namespace tellura {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// A handle on `file` as another program holds it; the C runtime opens files for reading with
// FILE_SHARE_READ | FILE_SHARE_WRITE (fopen, std::ifstream).
HANDLE hold_open(const fs::path& file, DWORD share)
{
    HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE) << file;
    return handle;
}

std::string read(const fs::path& file)
{
    auto bytes = platform::read_regular_file(file, 1 << 20);
    EXPECT_TRUE(bytes.ok()) << file;
    return bytes.ok() ? bytes.value() : std::string();
}

std::size_t files_in(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A holder that lets go while the replace waits: the replace goes through once it can.
TEST(WindowsAtomicSave, AReplaceWaitsForAHolderThatLetsGo)
{
    struct Case {
        const char* name;
        bool holds_the_new_file; // a virus scanner looking at the file just written, say
        DWORD share;
    };
    const Case cases[] = {
        {"a reader of the old file", false, FILE_SHARE_READ | FILE_SHARE_WRITE},
        {"a reader of the old file that shares deletion", false,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
        {"a reader of the new file", true, FILE_SHARE_READ | FILE_SHARE_WRITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const fs::path file = scratch.path() / "session.bin";
        const fs::path fresh = scratch.path() / ".session.bin.0123456789abcdef.tmp";
        ASSERT_TRUE(platform::write_file_atomically(file, "old").ok());
        ASSERT_TRUE(platform::write_file_atomically(fresh, "new").ok());
        HANDLE holder = hold_open(c.holds_the_new_file ? fresh : file, c.share);

        int refusals = 0;
        const unsigned long error = platform::windows::replace_file(fresh, file, [&](int attempts) {
            EXPECT_EQ(attempts, ++refusals);
            ::CloseHandle(holder);
            return true;
        });
        EXPECT_EQ(error, 0u) << platform::windows::error_text(error);
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(read(file), "new");
        EXPECT_EQ(files_in(scratch.path()), 1u);
    }
}

// A holder that stays past the patience: the replace fails, and both files are as they were.
TEST(WindowsAtomicSave, AReplaceGivesUpOnAHolderThatStays)
{
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "session.bin";
    const fs::path fresh = scratch.path() / ".session.bin.0123456789abcdef.tmp";
    ASSERT_TRUE(platform::write_file_atomically(file, "old").ok());
    ASSERT_TRUE(platform::write_file_atomically(fresh, "new").ok());
    HANDLE holder = hold_open(file, FILE_SHARE_READ | FILE_SHARE_WRITE);

    int attempts_made = 0;
    const unsigned long error = platform::windows::replace_file(fresh, file, [&](int attempts) {
        attempts_made = attempts;
        return attempts < 3;
    });
    EXPECT_TRUE(error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
        << platform::windows::error_text(error);
    EXPECT_EQ(attempts_made, 3);
    ::CloseHandle(holder);
    EXPECT_EQ(read(file), "old");
    EXPECT_EQ(read(fresh), "new");
}

// The save as the session store and the language file use it, with the program's own patience: a reader that
// keeps the file longer makes the save fail with the reason, the file whole and nothing left behind; once
// the reader is gone, saving works again.
TEST(WindowsAtomicSave, ASaveOverAFileHeldOpenFailsCleanlyAndWorksOnceItIsFree)
{
    ScratchFolder scratch;
    const fs::path file = scratch.path() / u8"Zoë 東京" / "lang.txt";
    ASSERT_TRUE(platform::create_private_directories(file.parent_path()).ok());
    ASSERT_TRUE(platform::write_file_atomically(file, "nl").ok());

    HANDLE reader = hold_open(file, FILE_SHARE_READ | FILE_SHARE_WRITE);
    auto saved = platform::write_file_atomically(file, "de");
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("replace " + platform::windows::to_utf8(file.native()).value()),
              std::string::npos)
        << saved.error();
    EXPECT_NE(saved.error().find("(os error "), std::string::npos) << saved.error();
    ::CloseHandle(reader);
    EXPECT_EQ(read(file), "nl");
    EXPECT_EQ(files_in(file.parent_path()), 1u) << "the new content's file is removed";

    ASSERT_TRUE(platform::write_file_atomically(file, "de").ok());
    EXPECT_EQ(read(file), "de");
}

} // namespace
} // namespace tellura
