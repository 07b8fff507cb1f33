/*
 * Checks how the session record of tokens, expiry, user id and device id is kept in memory and in
 * a protected file. Many tests change one store and then load a second one from the same path, so
 * that the comparison shows what really reached the disk. Others write the file themselves, with
 * protected JSON or plain bytes, to see what loading accepts and what it leaves alone. The tests
 * of generations and racing threads check that a late renewal cannot bring back a session that has
 * ended.
 */
#include "core/auth/token_store.hpp"
#include "core/platform/data_protection.hpp"
#include "core/platform/private_files.hpp"
#include "core/support/fixed_wall_clock.hpp"
#include "core/support/protected_elsewhere.hpp"
#include "core/support/scratch_folder.hpp"
#include "core/support/start_line.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace tellura::auth {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Milliseconds since 1970, the unit of now_ms(). The value does not fit in 32 bits, so a narrowed
// number would show up in the round trip.
constexpr std::int64_t kExpiry = 1900000000000;

// The framework builds a new fixture for every test, so each one starts with its own scratch
// folder and without a session file.
class TokenStoreTest : public testing::Test {
protected:
    // The folder of the session file does not exist until the first save.
    fs::path session_file() const { return scratch_.path() / "data" / "session.bin"; }

    std::string file_bytes() const { return test::file_content(session_file()); }

    // The JSON text inside the protected file.
    std::string file_json() const
    {
        // The path goes along with the bytes; the tests that protect data for this file pass the
        // same path, so the two calls match.
        auto plain = platform::unprotect_data(file_bytes(), session_file());
        EXPECT_TRUE(plain.ok());
        // After a failed expectation the helper continues with an empty string, since there is no
        // value to take from a failed result.
        return plain.ok() ? plain.value() : std::string();
    }

    // Uses EXPECT because the ASSERT macros return without a value and so cannot be used in a
    // function that returns one. Both tokens end in the same letters, which lets one search of the
    // file look for either.
    std::shared_ptr<TokenStore> signed_in_store() const
    {
        auto store = TokenStore::load_from(session_file());
        EXPECT_TRUE(store->set_tokens("acc-QWMPLRZXV", "ref-QWMPLRZXV", kExpiry, 42).ok());
        return store;
    }

    ScratchFolder scratch_;
};

TEST_F(TokenStoreTest, RoundTripsThroughAPrivateProtectedFile)
{
    auto store = signed_in_store();
    // Asking for the id creates it when there is none and saves it, so this must come before the
    // second store is loaded.
    const std::string device = store->device_id();

    auto again = TokenStore::load_from(session_file());
    EXPECT_EQ(again->access_token(), "acc-QWMPLRZXV");
    EXPECT_EQ(again->refresh_token(), "ref-QWMPLRZXV");
    EXPECT_EQ(again->access_token_exp_ms(), kExpiry);
    EXPECT_EQ(again->has_user(), std::make_pair(true, std::int64_t{42}));
    EXPECT_EQ(again->device_id(), device);
    EXPECT_TRUE(again->has_tokens());
    EXPECT_EQ(again->session(), store->session());

    const std::string bytes = file_bytes();
    // Neither token nor the device id may be readable in the raw file. The JSON check below then
    // shows that they are there once the protection is removed.
    EXPECT_EQ(bytes.find("QWMPLRZXV"), std::string::npos);
    EXPECT_EQ(bytes.find(device), std::string::npos);
#ifndef _WIN32
    EXPECT_TRUE(test::private_to_owner(session_file()));
    EXPECT_TRUE(test::private_to_owner(session_file().parent_path()));
#endif
    // Compares the whole text, so the key names, their order and the compact form without spaces
    // are all fixed. A change in any of them fails here.
    EXPECT_EQ(file_json(), R"({"access_token":"acc-QWMPLRZXV","refresh_token":"ref-QWMPLRZXV",)"
                           R"("access_token_exp_ms":1900000000000,"user_id":42,"device_id":")" +
                               device + R"("})");
}

TEST_F(TokenStoreTest, UnusableFilesLoadEmptyAndStayUntouched)
{
    // Called for its file: it creates the folder and a valid session to start from.
    signed_in_store();
    const std::string good = file_bytes();
    std::string damaged = good;
    // Flipping one bit changes the byte whatever its value was, so the damaged copy surely differs
    // from the good one.
    damaged.back() = static_cast<char>(damaged.back() ^ 0x20);
    // Protects the given text properly, so that a failure of these cases must come from parsing
    // and not from decryption.
    const auto sealed = [&](std::string_view json) {
        return platform::protect_data(json, session_file()).value();
    };
    const std::string other_key = test::protected_for_someone_else("{}");

    struct Case {
        const char* name;
        std::string bytes;
        const char* context;
    };
    // Decryption comes before parsing, and the context tells which of the two failed. A repeated
    // key is refused instead of one value being picked, and 4.0 is refused for user_id although it
    // is a whole number, because it is written as a fraction.
    const Case cases[] = {
        {"damaged byte", damaged, "decrypt session"},
        {"another key", other_key, "decrypt session"},
        {"not JSON", sealed("{\"access_token\":"), "parse session"},
        {"key given twice", sealed(R"({"user_id":1,"user_id":2})"), "parse session"},
        {"text of the wrong kind", sealed(R"({"access_token":5})"), "parse session"},
        {"number of the wrong kind", sealed(R"({"user_id":4.0})"), "parse session"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::write_file_atomically(session_file(), c.bytes).ok());
        // Time and number of entries are taken after the bad file is written, so the checks below
        // notice a rewrite, a deletion or an extra file made by loading.
        const auto written_at = fs::last_write_time(session_file());
        const auto listing = std::distance(fs::directory_iterator(session_file().parent_path()), {});

        // load_from turns any of these failures into an empty record, while read_session_file
        // reports the reason. Both are called, so neither may touch the file.
        auto store = TokenStore::load_from(session_file());
        EXPECT_EQ(store->session(), SessionData{});
        EXPECT_FALSE(store->has_tokens());
        auto read = TokenStore::read_session_file(session_file());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().text(), c.context);
        EXPECT_FALSE(read.error().cause.empty());

        EXPECT_EQ(file_bytes(), c.bytes);
        EXPECT_EQ(fs::last_write_time(session_file()), written_at);
        EXPECT_EQ(std::distance(fs::directory_iterator(session_file().parent_path()), {}), listing);
    }
}

TEST_F(TokenStoreTest, AnOversizedFileIsNotReadAtAll)
{
    ASSERT_TRUE(platform::create_private_directories(session_file().parent_path()).ok());
    // A real session is a few hundred bytes; /dev/zero never ends, and must not make the program grow.
    const std::string huge(std::size_t{4} << 20, 'x');
    ASSERT_TRUE(platform::write_file_atomically(session_file(), huge).ok());
    auto read = TokenStore::read_session_file(session_file());
    ASSERT_FALSE(read.ok());
    // The content is not protected data, so reading it through would have ended in "decrypt
    // session". This text shows that the size stopped it earlier.
    EXPECT_EQ(read.error().text(), "read session file");
    EXPECT_EQ(TokenStore::load_from(session_file())->session(), SessionData{});

#ifndef _WIN32
    if (fs::exists("/dev/zero")) {
        // The link needs the name to be free, so the large file goes first.
        fs::remove(session_file());
        fs::create_symlink("/dev/zero", session_file());
        read = TokenStore::read_session_file(session_file());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().text(), "read session file");
        EXPECT_EQ(TokenStore::load_from(session_file())->session(), SessionData{});
    }
#endif
}

TEST_F(TokenStoreTest, LoadingRemovesWhatInterruptedSavesLeftBehind)
{
    auto store = signed_in_store();
    const SessionData saved = store->session();
    // What a save that was killed between writing its temporary file and renaming it leaves behind.
    const fs::path folder = session_file().parent_path();
    // Both names are a dot, the session file's name, another dot and a suffix, which is the
    // pattern that loading cleans up.
    const std::vector<std::string> leftovers{".session.bin.Ab12Cd", ".session.bin.0123456789abcdef.tmp"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(platform::write_file_atomically(folder / name, file_bytes()).ok());
    // Not ours, or not a leftover: stays.
    const std::vector<std::string> others{"session.bin.bak", ".session.binary", "lang.txt", ".lang.txt.x1"};
    for (const std::string& name : others)
        ASSERT_TRUE(platform::write_file_atomically(folder / name, "x").ok());
    // Fits the pattern but is a folder, so it must survive the cleaning.
    fs::create_directory(folder / ".session.bin.folder");

    EXPECT_EQ(TokenStore::load_from(session_file())->session(), saved);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / ".session.bin.folder"));
    EXPECT_TRUE(fs::exists(session_file()));
}

TEST_F(TokenStoreTest, AMissingFileLoadsEmptyAndCreatesNothing)
{
    auto store = TokenStore::load_from(session_file());
    EXPECT_EQ(store->session(), SessionData{});
    EXPECT_EQ(TokenStore::read_session_file(session_file()).error().text(), "read session file");
    // Not even the folder for the session file may appear; loading alone leaves no trace on disk.
    EXPECT_TRUE(fs::is_empty(scratch_.path()));
}

TEST_F(TokenStoreTest, KeysAndValuesThatMayBeMissingOrNull)
{
    ASSERT_TRUE(platform::create_private_directories(session_file().parent_path()).ok());
    // Covers a null value, keys that are absent and an unknown key with nested content. None of
    // them makes the file unusable; what is missing becomes empty or zero.
    const std::string json = R"({"access_token":"a","refresh_token":null,"extra":[1,{"x":2}]})";
    ASSERT_TRUE(
        platform::write_file_atomically(session_file(), platform::protect_data(json, session_file()).value())
            .ok());
    auto store = TokenStore::load_from(session_file());
    EXPECT_EQ(store->access_token(), "a");
    EXPECT_EQ(store->refresh_token(), std::nullopt);
    EXPECT_EQ(store->access_token_exp_ms(), 0);
    EXPECT_EQ(store->session().device_id, std::nullopt);
    EXPECT_FALSE(store->has_tokens());

    // The first device id is saved at once.
    const std::string device = store->device_id();
    EXPECT_EQ(TokenStore::load_from(session_file())->session().device_id, device);
}

TEST_F(TokenStoreTest, ClearKeepsTheDeviceIdAndWritesNulls)
{
    auto store = signed_in_store();
    const std::string device = store->device_id();
    ASSERT_TRUE(store->clear().ok());
    EXPECT_FALSE(store->has_tokens());
    EXPECT_EQ(store->device_id(), device);
    // The keys stay in the file with null or 0 as their value instead of being left out, and the
    // device id outlives the session.
    EXPECT_EQ(file_json(), R"({"access_token":null,"refresh_token":null,"access_token_exp_ms":0,"user_id":0,)"
                           R"("device_id":")" +
                               device + R"("})");
}

TEST_F(TokenStoreTest, SignedInNeedsTwoNonEmptyTokensAndAPositiveUser)
{
    auto store = TokenStore::load_from(session_file());
    ASSERT_TRUE(store->set_tokens("a", "", 0, 0).ok());
    EXPECT_FALSE(store->has_tokens());
    // The pair holds whether the id is positive and the id itself, so a stored -3 comes back as
    // false and -3 and is not replaced by 0.
    EXPECT_EQ(store->has_user(), std::make_pair(false, std::int64_t{0}));
    ASSERT_TRUE(store->set_tokens("", "r", 0, -3).ok());
    EXPECT_FALSE(store->has_tokens());
    EXPECT_EQ(store->has_user(), std::make_pair(false, std::int64_t{-3}));
    ASSERT_TRUE(store->set_tokens("a", "r", 0, 1).ok());
    EXPECT_TRUE(store->has_tokens());
    EXPECT_TRUE(store->has_user().first);
}

// Requests compare the generation to tell their own session's tokens from a later session's: it moves when a
// session begins or ends, and an outcome of a renewal made for an ended session is not applied, even when the
// session that followed happens to hold the same tokens.
TEST_F(TokenStoreTest, TheGenerationMovesOnlyWhenASessionBeginsOrEnds)
{
    auto store = signed_in_store();
    // Kept for the later steps, which use it as a renewal would that began before the sign-out.
    const SessionGeneration first = store->generation();
    struct Step {
        const char* name;
        std::function<bool(TokenStore&)> act; // whether the step was applied
        bool new_session;
    };
    // The steps build on each other, so their order matters. The renewal leaves acc-2 and ref-2,
    // the sign-out ends that session, and the next sign-in stores the same pair. The two late
    // outcomes then name a refresh token that matches, so the old generation is the sole reason to
    // reject them. The last step uses the current generation and does clear the session.
    const Step steps[] = {
        {"device id", [](TokenStore& s) { return !s.device_id().empty(); }, false},
        {"renewal",
         [](TokenStore& s) {
             return s.set_refreshed_tokens(s.generation(), *s.refresh_token(), "acc-2", kExpiry, "ref-2")
                 .has_value();
         },
         false},
        {"sign-out", [](TokenStore& s) { return s.clear().ok(); }, true},
        {"sign-in with the first session's tokens",
         [](TokenStore& s) { return s.set_tokens("acc-2", "ref-2", kExpiry, 42).ok(); }, true},
        {"renewal made for the first session",
         [first](TokenStore& s) {
             return s.set_refreshed_tokens(first, "ref-2", "acc-3", kExpiry, "ref-3").has_value();
         },
         false},
        {"refused renewal made for the first session",
         [first](TokenStore& s) { return s.clear_if_refresh_token(first, "ref-2"); }, false},
        {"refused renewal", [](TokenStore& s) { return s.clear_if_refresh_token(s.generation(), "ref-2"); },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const SessionGeneration before = store->generation();
        const SessionData record = store->session();
        const bool applied = step.act(*store);
        EXPECT_EQ(store->generation() != before, step.new_session);
        // tokens() gives the generation and both tokens together and must agree with the separate
        // getters after every step.
        const SessionTokens tokens = store->tokens();
        EXPECT_EQ(tokens.generation, store->generation());
        EXPECT_EQ(tokens.access_token, store->access_token());
        EXPECT_EQ(tokens.refresh_token, store->refresh_token());
        if (!applied) {
            // A rejected outcome must leave the whole record as it was, expiry and user id
            // included.
            EXPECT_EQ(store->session(), record);
        }
    }
    EXPECT_FALSE(store->has_tokens());
}

TEST_F(TokenStoreTest, DeviceIdIsAVersion4Uuid)
{
    auto store = TokenStore::load_from(session_file());
    const std::string device = store->device_id();
    // The 4 that opens the third group is the version. The fourth group opens with 8, 9, a or b,
    // the digits whose top two bits are 10, from 8 = 1000 to b = 1011.
    EXPECT_TRUE(std::regex_match(
        device, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << device;
    // A second file gets another id, so the id is not a constant of the program or the machine.
    EXPECT_NE(TokenStore::load_from(scratch_.path() / "other" / "session.bin")->device_id(), device);
}

TEST_F(TokenStoreTest, TwoThreadsAskingForTheDeviceIdGetOneId)
{
    // Every round uses a folder of its own, so the store has no id yet and both threads may try to
    // create one.
    for (int round = 0; round < 50; ++round) {
        const fs::path file = scratch_.path() / std::to_string(round) / "session.bin";
        auto store = TokenStore::load_from(file);
        test::StartLine start(2);
        std::string first, second;
        // The comma makes the thread wait for the other one first and ask for the id afterwards,
        // so that the two requests come close together.
        std::thread a([&] { start.arrive_and_wait(), first = store->device_id(); });
        std::thread b([&] { start.arrive_and_wait(), second = store->device_id(); });
        a.join();
        b.join();
        ASSERT_EQ(first, second) << "round " << round;
        // The file must hold the id that the callers got; otherwise the next start would present a
        // different device.
        ASSERT_EQ(TokenStore::load_from(file)->session().device_id, first) << "round " << round;
    }
}

// A renewal and a sign-out at the same moment, as the client runs them: whichever changes the record last,
// the file ends up holding that record.
TEST_F(TokenStoreTest, RacingSavesNeverLeaveAnOlderRecordOnDisk)
{
    auto store = signed_in_store();
    for (int round = 0; round < 200; ++round) {
        // Signs in again because the previous round ended signed out; the renewal below needs
        // "ref" as the current refresh token.
        ASSERT_TRUE(store->set_tokens("acc", "ref", kExpiry, 42).ok());
        // Read before the threads start, as a request would do. If the sign-out comes first, this
        // generation is outdated and the renewal is ignored; if the renewal comes first, the
        // sign-out clears its result. Either way the record ends without tokens, and a file still
        // holding acc-new would revive the session at the next load.
        const auto session = store->generation();
        test::StartLine start(2);
        std::thread refresh([&] {
            start.arrive_and_wait();
            (void)store->set_refreshed_tokens(session, "ref", "acc-new", kExpiry + 1, "ref-new");
        });
        std::thread sign_out([&] {
            start.arrive_and_wait();
            (void)store->clear();
        });
        refresh.join();
        sign_out.join();
        // Compared after both threads have ended, when no save can still be running.
        ASSERT_EQ(TokenStore::load_from(session_file())->session(), store->session()) << "round " << round;
    }
}

TEST_F(TokenStoreTest, AFailedSaveKeepsTheNewValuesInMemory)
{
    fs::create_directories(session_file()); // a folder where the file should be
    auto store = TokenStore::load_from(session_file());
    auto saved = store->set_tokens("a", "r", 1, 2);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().text(), "write session file");
    // text() is the bare context, so a longer description means that the underlying cause was
    // added to it.
    EXPECT_NE(saved.error().describe(), "write session file") << "the cause stays attached";
    // The failed save is reported but not undone in memory, so the user stays signed in until the
    // program ends.
    EXPECT_EQ(store->access_token(), "a");
    EXPECT_TRUE(store->has_tokens());
}

#ifndef _WIN32 // POSIX modes; Windows protects the session through the user's account
// After a restore from a backup the files may be readable by everyone: loading makes the folder and the two
// session files the owner's alone again, touches nothing else, and the session works as before.
TEST_F(TokenStoreTest, LoadingNarrowsLooseModesOfTheFolderTheSessionAndItsKey)
{
    using fs::perms;
    // Saving the session also creates the key file beside it, which the permission changes below
    // need.
    const SessionData saved = signed_in_store()->session();
    const fs::path folder = session_file().parent_path();
    const fs::path key = folder / "session.key";
    const fs::path other = folder / "lang.txt";
    std::ofstream(other) << "nl";
    const fs::path elsewhere = scratch_.path() / "elsewhere.bin";
    std::ofstream(elsewhere) << "not ours to change";
    // Mode 0644: the owner may read and write, everyone else may read.
    const perms loose_file = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    // Mode 0755 for the folder, so that others can list and enter it.
    fs::permissions(folder, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                                perms::others_exec);
    // Four files get the same loose mode, but just the session file and its key may be narrowed.
    // The other two show that loading does not change neighbours or files elsewhere.
    for (const fs::path& file : {session_file(), key, other, elsewhere})
        fs::permissions(file, loose_file);

    auto loaded = TokenStore::load_from(session_file());
    EXPECT_EQ(test::permissions_of(folder), perms::owner_all);
    EXPECT_EQ(test::permissions_of(session_file()), perms::owner_read | perms::owner_write);
    EXPECT_EQ(test::permissions_of(key), perms::owner_read | perms::owner_write);
    EXPECT_EQ(test::permissions_of(other), loose_file);
    EXPECT_EQ(test::permissions_of(elsewhere), loose_file);
    EXPECT_EQ(loaded->session(), saved);
    // Saving and loading once more shows that the narrowed folder, file and key still work
    // together.
    ASSERT_TRUE(loaded->set_tokens("acc-2", "ref-2", kExpiry, 42).ok());
    EXPECT_EQ(TokenStore::load_from(session_file())->access_token(), "acc-2");

    // A link in the session file's place is followed for reading, but what it points to is not changed.
    fs::remove(session_file());
    // The target holds plain text and not a session, so the load yields nothing useful; what
    // counts is that the mode of the target stays loose.
    fs::create_symlink(elsewhere, session_file());
    (void)TokenStore::load_from(session_file());
    EXPECT_EQ(test::permissions_of(elsewhere), loose_file);
}
#endif

TEST_F(TokenStoreTest, LivesInTheDataFolderOrElseTheWorkingDirectory)
{
    {
        // The replaced user folders last until the end of this block, so the second block starts
        // without them.
        test::ScopedUserFolders folders(scratch_.path() / "user");
        const fs::path expected =
            scratch_.path() / "user" / "data" / "Tellura" / "Tellura" / "data" / "session.bin";
        EXPECT_EQ(TokenStore::default_session_path(), expected);
        auto store = TokenStore::load();
        EXPECT_EQ(store->path(), expected);
        ASSERT_TRUE(store->set_tokens("a", "r", 1, 2).ok());
        EXPECT_TRUE(fs::exists(expected));
    }
    {
        // Without a user folder the path is the bare file name, which the system resolves against
        // the working directory. That directory is therefore moved into the scratch folder before
        // anything is saved.
        test::ScopedNoUserFolders none;
        const fs::path cwd = scratch_.path() / "cwd";
        fs::create_directory(cwd);
        test::ScopedWorkingDirectory in(cwd);
        auto store = TokenStore::load();
        EXPECT_EQ(store->path(), fs::path("session.bin"));
        ASSERT_TRUE(store->set_tokens("a", "r", 1, 2).ok());
        EXPECT_TRUE(fs::exists(cwd / "session.bin"));
        // A new load from the same working directory finds the session again, so the fallback
        // serves for reading as well as for writing.
        EXPECT_EQ(TokenStore::load()->access_token(), "a");
    }
}

TEST(NowMs, IsTheWallClockInMillisecondsAndNeverBefore1970)
{
    {
        // The last three digits, 123, would be lost if the clock were cut to whole seconds.
        const test::FixedWallClock clock(WallTime(std::chrono::milliseconds(1'743'465'600'123)));
        EXPECT_EQ(now_ms(), 1'743'465'600'123);
    }
    {
        // Minus 86,400,000 ms is 24 × 60 × 60 × 1000 before 1970, exactly one day. The result is
        // held at 0 and does not go negative.
        const test::FixedWallClock clock(WallTime(std::chrono::milliseconds(-86'400'000)));
        EXPECT_EQ(now_ms(), 0);
    }
}

} // namespace
} // namespace tellura::auth
