// The files read at start-up (session, its key, the language) are read only when they are regular files of a
// sane size: a named pipe, a folder, a device, a link to a device or a huge file in their place starts the
// program at once, signed out and in Dutch, and stays as it was.
#include "core/auth/token_store.hpp"
#include "program_fixture.hpp"
#include "support/special_files.hpp"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tellura::testing::SpecialFile;

class SpecialFilesAtStart : public ProgramFixture {
protected:
    fs::path key_file() const { return session_file().parent_path() / "session.key"; }

    // A session as a sign-in leaves it: the program would start signed in from it.
    void store_signed_in_session()
    {
        const auto store = tellura::auth::TokenStore::load_from(session_file());
        ASSERT_TRUE(store->set_tokens("access", "refresh", 1, 42).ok());
    }
};

TEST_F(SpecialFilesAtStart, StartsSignedOutInDutchAtOnceAndLeavesTheFileAsItWas)
{
    const fs::path data_dir = session_file().parent_path();
    for (const char* name : {"session.bin", "session.key", "lang.txt"}) {
        for (const SpecialFile kind : tellura::testing::kSpecialFiles) {
            SCOPED_TRACE(std::string(name) + " as a " +
                         std::string(tellura::testing::special_file_name(kind)));
            fs::remove_all(data_dir);
            fs::create_directories(data_dir);
            const fs::path file = data_dir / name;
            if (std::string_view(name) == "session.key") {
                store_signed_in_session();
                fs::remove(file);
            }
            if (!tellura::testing::make_special_file(file, kind, std::uintmax_t{1} << 30)) {
                ASSERT_EQ(kind, SpecialFile::Device) << "only a device needs privileges";
                continue;
            }
            const std::string before = tellura::testing::file_identity(file);
            {
                const tellura::testing::PipeRescue rescue(file, 5s);
                start();
                EXPECT_EQ(rescue.rescues(), 0) << "start-up waited for a writer of the pipe";
            }
            EXPECT_EQ(session().screen(), QStringLiteral("login"));
            EXPECT_EQ(session().language_index(), 0);
            EXPECT_NE(item("LoginScreen"), nullptr);
            stop();
            EXPECT_EQ(tellura::testing::file_identity(file), before);
        }
    }
}

} // namespace
