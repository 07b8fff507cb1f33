#include "core/platform/environment.hpp"
#include "core/platform/known_folders.hpp"
#include "core/support/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace tellura {
namespace {

namespace fs = std::filesystem;
using platform::known_folder;
using platform::KnownFolder;

// The user's own folders, in the profile that carries the user's name; under the test runner that name is
// "Zoë 東京", so the paths hold letters from outside ASCII.
TEST(WindowsKnownFolders, AreTheApplicationDataFoldersOfTheUsersProfile)
{
    const auto profile = platform::environment_variable("USERPROFILE");
    ASSERT_TRUE(profile.has_value());
    const fs::path profile_folder(std::u8string(profile->begin(), profile->end()));
    const auto roaming = known_folder(KnownFolder::RoamingAppData);
    const auto local = known_folder(KnownFolder::LocalAppData);
    ASSERT_TRUE(roaming.has_value());
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*roaming, profile_folder / "AppData" / "Roaming");
    EXPECT_EQ(*local, profile_folder / "AppData" / "Local");
    EXPECT_TRUE(fs::is_directory(*roaming));
    EXPECT_TRUE(fs::is_directory(*local));

    if (const auto expected_user = platform::environment_variable("TELLURA_WINE_USER")) {
        EXPECT_EQ(profile_folder.filename().u8string(),
                  std::u8string(expected_user->begin(), expected_user->end()));
    }
}

TEST(WindowsKnownFolders, FollowTheUsersRedirectedFolders)
{
    test::ScratchFolder scratch;
    {
        test::ScopedUserFolders folders(scratch.path());
        EXPECT_EQ(known_folder(KnownFolder::RoamingAppData), scratch.path() / "data");
        EXPECT_EQ(known_folder(KnownFolder::LocalAppData), scratch.path() / "cache");
    }
    {
        // Windows reports no folder that is not there (a redirection to a share that is gone, say).
        test::ScopedNoUserFolders none;
        EXPECT_EQ(known_folder(KnownFolder::RoamingAppData), std::nullopt);
        EXPECT_EQ(known_folder(KnownFolder::LocalAppData), std::nullopt);
    }
    EXPECT_NE(known_folder(KnownFolder::RoamingAppData), scratch.path() / "data") << "put back";
}

} // namespace
} // namespace tellura
