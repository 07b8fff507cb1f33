/*
 * Checks how the chosen interface language is kept as a short code in lang.txt inside the per-user
 * data folder. Saving turns an index into a code and writes it; loading reads the file, trims it
 * and turns it back into an index. Nullopt means that no preference exists, which differs from
 * index 0, Dutch. Tests that touch files redirect the per-user folders to a scratch folder first,
 * so the real preference is left alone.
 */
#include "core/app_data/data_dir.hpp"
#include "core/app_data/language_preference.hpp"
#include "core/platform/private_files.hpp"
#include "core/support/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace tellura::app_data {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

TEST(LanguagePreference, CodesOfTheIndexes)
{
    EXPECT_EQ(language_code(0), "nl");
    EXPECT_EQ(language_code(1), "en");
    EXPECT_EQ(language_code(2), "de");
    EXPECT_EQ(language_code(3), "fr");
    EXPECT_EQ(language_code(4), "zh");
    // Indexes on either side of 0 to 4 fall back to Dutch.
    EXPECT_EQ(language_code(5), "nl");
    EXPECT_EQ(language_code(-1), "nl");
}

TEST(LanguagePreference, ReadsTheFileContent)
{
    struct Case {
        std::string_view bytes;
        std::optional<std::int32_t> expected;
    };
    // Surrounding white space is trimmed, including the ideographic space U+3000, and the rest
    // must equal a code exactly. Text that is no code gives 0, whereas blank content or invalid
    // UTF-8 gives nullopt.
    const Case cases[] = {
        {"en", 1},
        {"de", 2},
        {"fr", 3},
        {"zh", 4},
        {"nl", 0},
        {" de\n", 2},
        {"\xEF\xBB\xBF"
         "de",
         0}, // a byte-order mark is no white space: not an exact code
        {"\xE3\x80\x80zh\r\n", 4},
        {"DE", 0},
        {"english", 0},
        {"d e", 0},
        {"", std::nullopt},
        {" \n\t\r\n ", std::nullopt},
        {"de\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(language_from_file_content(c.bytes), c.expected)
            << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(LanguagePreference, LivesInTheProjectFolderOfTheRoamingFolder)
{
    ScratchFolder scratch;
    test::ScopedUserFolders folders(scratch.path());
    const fs::path data_dir = scratch.path() / "data" / "Tellura" / "Tellura" / "data";
    auto dirs = project_directories();
    ASSERT_TRUE(dirs.has_value());
    EXPECT_EQ(dirs->data_dir, data_dir);
    // Has to be checked before the first save, which creates the folder.
    EXPECT_FALSE(fs::exists(data_dir)) << "finding the folder does not create it";
    EXPECT_EQ(language_file_path(), data_dir / "lang.txt");
    EXPECT_EQ(load_language_preference(), std::nullopt);

    save_language(3);
    EXPECT_EQ(test::file_content(data_dir / "lang.txt"), "fr");
#ifndef _WIN32
    EXPECT_TRUE(test::private_to_owner(data_dir));
    EXPECT_TRUE(test::private_to_owner(scratch.path() / "data" / "Tellura"));
    EXPECT_TRUE(test::private_to_owner(data_dir / "lang.txt"));
#endif
    EXPECT_EQ(load_language_preference(), 3);

    save_language(0);
    EXPECT_EQ(test::file_content(data_dir / "lang.txt"), "nl");
    EXPECT_EQ(load_language_preference(), 0);

    // A file that exists but holds only blanks counts as no preference, not as Dutch.
    ASSERT_TRUE(platform::write_file_atomically(data_dir / "lang.txt", "  \n").ok());
    EXPECT_EQ(load_language_preference(), std::nullopt);
}

TEST(LanguagePreference, AnOversizedFileIsNoPreferenceAndLeftoversOfSavesGo)
{
    ScratchFolder scratch;
    test::ScopedUserFolders folders(scratch.path());
    save_language(2);
    const fs::path file = *language_file_path();
    // Shaped like the temporary file of a save that never reached its rename: hidden, beside the
    // target and with a random ending.
    const fs::path leftover = file.parent_path() / ".lang.txt.Zx81Qp";
    ASSERT_TRUE(platform::write_file_atomically(leftover, "fr").ok());
    // Loading is what clears the leftover; its "fr" must not replace the saved "de".
    EXPECT_EQ(load_language_preference(), 2);
    EXPECT_FALSE(fs::exists(leftover)) << "what an interrupted save left behind";

    // Blanks around a code are fine, but the file is only ever a few bytes: a huge one is not read.
    ASSERT_TRUE(platform::write_file_atomically(file, "de" + std::string(std::size_t{1} << 20, ' ')).ok());
    EXPECT_EQ(load_language_preference(), std::nullopt);
#ifndef _WIN32
    // /dev/zero never ends and reports no useful size, so a size check before reading is not
    // enough: the read itself must be bounded.
    if (fs::exists("/dev/zero")) {
        // A symlink cannot be created over an existing name.
        fs::remove(file);
        fs::create_symlink("/dev/zero", file);
        EXPECT_EQ(load_language_preference(), std::nullopt);
    }
#endif
}

TEST(LanguagePreference, NeedsBothPerUserFolders)
{
    ScratchFolder scratch;
    // Only the roaming folder is set. One missing folder is enough to give no directories at all,
    // not a half-filled result.
    test::ScopedUserFolders roaming_only(scratch.path() / "data", std::nullopt);
    EXPECT_EQ(project_directories(), std::nullopt);
}

TEST(LanguagePreference, WithoutADataFolderNothingIsReadOrWritten)
{
    ScratchFolder scratch;
    test::ScopedNoUserFolders none;
    test::ScopedWorkingDirectory cwd(scratch.path());
    // A decoy in the working directory: if a missing folder were treated as an empty path,
    // "lang.txt" would resolve to this file.
    ASSERT_TRUE(platform::write_file_atomically(scratch.path() / "lang.txt", "de").ok());

    EXPECT_EQ(language_file_path(), std::nullopt);
    EXPECT_EQ(load_language_preference(), std::nullopt);
    save_language(2);
    EXPECT_EQ(test::file_content(scratch.path() / "lang.txt"), "de");
    // Still one entry, so the save left no new file or folder here either.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace tellura::app_data
