/*
 * Exercises the platform layer on real files and environment variables: sealing data, writing
 * private files, finding the per-user folders and reading variables. Sealing depends on a key file
 * that sits beside the protected file and is made on the first protect, so the path passed to
 * unprotect must be the one used to protect. Each test works in its own scratch folder or under
 * scoped variables. The guarded tests cover behaviour that differs on Windows.
 */
#include "core/platform/data_protection.hpp"
#include "core/platform/environment.hpp"
#include "core/platform/known_folders.hpp"
#include "core/platform/private_files.hpp"
#include "core/support/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::ScratchFolder;

// The protection of Linux, under a key file beside the protected file. Windows protects for the user's
// account instead: its tests are in tests/windows.
#ifndef _WIN32
TEST(DataProtection, RoundTripsAndKeepsTheKeyPrivate)
{
    ScratchFolder scratch;
    // The "nested" folder does not exist yet; protecting has to create it, private to the owner,
    // to have a place for the key.
    const fs::path file = scratch.path() / "nested" / "secret.bin";
    const std::string plain = R"({"access_token":"very-secret-token"})";

    auto sealed = platform::protect_data(plain, file);
    ASSERT_TRUE(sealed.ok()) << sealed.error();
    EXPECT_EQ(sealed->find("very-secret-token"), std::string::npos);
    auto again = platform::protect_data(plain, file);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(sealed.value(), again.value()) << "each sealing draws a fresh nonce";

    // Both sealings used the same key, so the second one did not make the first unreadable.
    auto opened = platform::unprotect_data(sealed.value(), file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.value(), plain);

    // The key takes the protected file's name with its extension replaced: secret.bin gives
    // secret.key.
    const fs::path key = scratch.path() / "nested" / "secret.key";
    ASSERT_TRUE(fs::exists(key));
    EXPECT_EQ(fs::file_size(key), 32u);
    EXPECT_TRUE(test::private_to_owner(key));
    EXPECT_TRUE(test::private_to_owner(scratch.path() / "nested"));
}

TEST(DataProtection, RefusesChangedBytesAndOtherKeys)
{
    ScratchFolder scratch;
    const fs::path mine = scratch.path() / "a" / "secret.bin";
    const fs::path other = scratch.path() / "b" / "secret.bin";
    auto sealed = platform::protect_data("some text", mine);
    ASSERT_TRUE(sealed.ok());
    ASSERT_TRUE(platform::protect_data("anything", other).ok()); // gives `other` a key of its own

    // Flips one bit in each byte in turn. Whatever part of the sealed data it hits, opening must
    // fail instead of returning altered text.
    for (std::size_t i = 0; i < sealed->size(); ++i) {
        std::string damaged = sealed.value();
        damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
        EXPECT_FALSE(platform::unprotect_data(damaged, mine).ok()) << "byte " << i;
    }
    // The other path has a valid key by now, so this fails because the key differs and not because
    // it is missing.
    EXPECT_FALSE(platform::unprotect_data(sealed.value(), other).ok());
    EXPECT_FALSE(platform::unprotect_data(sealed->substr(0, 20), mine).ok());
}

TEST(DataProtection, UnprotectingNeverCreatesAKey)
{
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "secret.bin";
    // There is no key here, so nothing could open these bytes. A key made now would serve no
    // purpose, and its presence would hide that the real one is gone.
    auto opened = platform::unprotect_data(std::string(64, 'x'), file);
    ASSERT_FALSE(opened.ok());
    EXPECT_FALSE(fs::exists(scratch.path() / "secret.key"));
}

TEST(DataProtection, ReplacesADamagedKeyWhenProtecting)
{
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "secret.bin";
    // "short" is 5 bytes where a key has 32. Protecting replaces it instead of failing; data
    // sealed from then on opens with the new key.
    ASSERT_TRUE(platform::write_file_atomically(scratch.path() / "secret.key", "short").ok());
    auto sealed = platform::protect_data("text", file);
    ASSERT_TRUE(sealed.ok()) << sealed.error();
    EXPECT_EQ(fs::file_size(scratch.path() / "secret.key"), 32u);
    auto opened = platform::unprotect_data(sealed.value(), file);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value(), "text");
}
#endif

TEST(PrivateFiles, CreatesOwnerOnlyFoldersAndReplacesFilesWhole)
{
    ScratchFolder scratch;
    const fs::path dir = scratch.path() / "one" / "two";
    ASSERT_TRUE(platform::create_private_directories(dir).ok());
    ASSERT_TRUE(platform::create_private_directories(dir).ok()) << "existing folders are fine";
#ifndef _WIN32
    EXPECT_TRUE(test::private_to_owner(scratch.path() / "one"));
    EXPECT_TRUE(test::private_to_owner(dir));
#endif

    const fs::path file = dir / "f.txt";
    // The first content is the longer one, so overwriting in place without truncating would leave
    // its tail behind "second".
    ASSERT_TRUE(platform::write_file_atomically(file, "first, longer content").ok());
    ASSERT_TRUE(platform::write_file_atomically(file, "second").ok());
    EXPECT_EQ(test::file_content(file), "second");
#ifndef _WIN32
    EXPECT_TRUE(test::private_to_owner(file));
#endif
    // Only f.txt may remain: the temporary file of each write has to be renamed or removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary left";

    // A regular file where a folder is needed makes creation fail; it is not replaced.
    ASSERT_TRUE(platform::write_file_atomically(scratch.path() / "plain", "x").ok());
    EXPECT_FALSE(platform::create_private_directories(scratch.path() / "plain" / "below").ok());
    // Writing does not create the parent folder, so callers have to call
    // create_private_directories first.
    EXPECT_FALSE(platform::write_file_atomically(scratch.path() / "missing" / "f", "x").ok());
}

#ifndef _WIN32 // Windows asks the shell: tests/windows
TEST(KnownFolders, FollowTheXdgVariablesWithHomeDefaults)
{
    // Holds for all the blocks below; each block sets its own XDG values, and its scope keeps them
    // from reaching the next.
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv cache("XDG_CACHE_HOME", "/xdg/cache");
        EXPECT_EQ(platform::known_folder(platform::KnownFolder::RoamingAppData), fs::path("/xdg/data"));
        EXPECT_EQ(platform::known_folder(platform::KnownFolder::LocalAppData), fs::path("/xdg/cache"));
    }
    {
        ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        // The XDG rules accept only absolute paths, so a relative value counts as unset and the
        // default under HOME applies.
        ScopedEnv cache("XDG_CACHE_HOME", "relative/is/ignored");
        EXPECT_EQ(platform::known_folder(platform::KnownFolder::RoamingAppData),
                  fs::path("/home/someone/.local/share"));
        EXPECT_EQ(platform::known_folder(platform::KnownFolder::LocalAppData),
                  fs::path("/home/someone/.cache"));
    }
    {
        // Hides the outer HOME. With neither variable there is no base for a default, so the
        // result is nullopt and not a relative path.
        ScopedEnv no_home("HOME", std::nullopt);
        ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(platform::known_folder(platform::KnownFolder::RoamingAppData), std::nullopt);
    }
}
#endif

TEST(Environment, ReadsSetEmptyAndUnsetValues)
{
    // The euro sign and the two Chinese characters, written as UTF-8 bytes, show that text beyond
    // ASCII comes back unchanged.
    ScopedEnv set("TELLURA_TEST_VARIABLE", "waarde \xE2\x82\xAC \xE6\x9D\xB1\xE4\xBA\xAC");
    ScopedEnv empty("TELLURA_TEST_EMPTY", "");
    ScopedEnv unset("TELLURA_TEST_UNSET", std::nullopt);
    EXPECT_EQ(platform::environment_variable("TELLURA_TEST_VARIABLE"),
              "waarde \xE2\x82\xAC \xE6\x9D\xB1\xE4\xBA\xAC");
    // Set but empty gives an empty text, and only an unset variable gives nullopt, so callers can
    // tell the two apart.
    EXPECT_EQ(platform::environment_variable("TELLURA_TEST_EMPTY"), "");
    EXPECT_EQ(platform::environment_variable("TELLURA_TEST_UNSET"), std::nullopt);
}

#ifndef _WIN32 // Windows values are UTF-16; one that is not valid is tried in tests/windows
TEST(Environment, AValueThatIsNoTextIsNone)
{
    // The bytes FF and FE cannot occur in UTF-8, so the variable is set but reads as if it were
    // not.
    ScopedEnv broken("TELLURA_TEST_BROKEN", "\xFF\xFE");
    EXPECT_EQ(platform::environment_variable("TELLURA_TEST_BROKEN"), std::nullopt);
}
#endif

} // namespace
} // namespace tellura
