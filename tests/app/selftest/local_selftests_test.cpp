// The self-tests that need no service: the flag order, the session store, the language file and the
// window's translations; and the connection check, whose built-in endpoint cannot be reached here.
#include "app/startup/self_test_dispatch.hpp"
#include "core/auth/token_store.hpp"
#include "core/support/scratch_folder.hpp"
#include "fake_service/fake_service.hpp"
#include "selftest_program.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace tellura::test {
namespace {

namespace fs = std::filesystem;

TEST(SelftestDispatch, EveryFlagLeadsToItsTest)
{
    // Walks the program's own flag list, so a flag added there without a matching test function
    // fails here with its name.
    for (const std::string_view flag : app::kSelfTestFlags) {
        EXPECT_NE(app::self_test_mode(flag), nullptr) << flag;
    }
}

TEST(SelftestDispatch, OnlyTheFirstFlagPresentRunsInTheProgram)
{
    const SelftestProgram program;
    // The store flag comes last on this command line and still wins, so the choice follows the
    // program's own order of flags and not their position among the arguments.
    const ProgramRun run = program.run({"--selftest-langpref", "--preview-shell", "--selftest-store"});
    EXPECT_TRUE(run.out.starts_with("SELFTEST-STORE OK: ")) << run;
    // A second self-test would print lines of its own, so a single newline shows that one test
    // ran.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run;
    EXPECT_FALSE(std::filesystem::exists(program.language_file())) << "the language test did not run";
}

TEST(StoreSelftest, TwoRunsShowTheSameDeviceIdAndSignTheUserOut)
{
    const SelftestProgram program;
    const ProgramRun first = program.run({"--selftest-store"});
    // The plus sign and the parentheses are escaped because they are literal text here. The group
    // takes 36 characters, enough for 32 hex digits and 4 hyphens, without checking where the
    // hyphens stand.
    const std::regex ok_line(
        "SELFTEST-STORE OK: DPAPI round-trip \\+ stabiel deviceId \\(([0-9a-f-]{36})\\)\n");
    std::smatch match;
    // The whole output must match, so an extra line before or after fails. The match keeps
    // iterators into first.out, which therefore has to stay alive and unchanged until the id is
    // copied out.
    ASSERT_TRUE(std::regex_match(first.out, match, ok_line)) << first;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.status, 0);
    const std::string device_id = match[1];

    // Uses the same program object and so the same home folder; the second run finds the session
    // file of the first, which is what makes an equal device id meaningful.
    const ProgramRun second = program.run({"--selftest-store"});
    EXPECT_EQ(second.out, first.out) << second;
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(second.status, 0);

    // Reads the file from the test process itself, independent of what the program printed: the
    // tokens are gone, but the device id outlives signing out.
    const auto store = auth::TokenStore::load_from(program.session_file());
    EXPECT_FALSE(store->access_token().has_value());
    EXPECT_FALSE(store->refresh_token().has_value());
    EXPECT_EQ(store->session().device_id, device_id);
}

TEST(StoreSelftest, ASessionFileThatCannotBeWrittenEndsWithAnErrorLine)
{
    const SelftestProgram program;
    // A plain file where the data folder belongs: no save can succeed.
    fs::create_directories(program.data_dir().parent_path());
    // The temporary stream closes at the end of this statement, so the blocking file is complete
    // before the program starts.
    std::ofstream(program.data_dir()) << "not a folder";

    const ProgramRun run = program.run({"--selftest-store"});
    EXPECT_EQ(run.out, "") << run;
    EXPECT_TRUE(run.err.starts_with("Error: ")) << run;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run;
    EXPECT_EQ(run.status, 1);
}

TEST(LanguagePreferenceSelftest, RoundTripsThreeLanguagesAndLeavesTheFileAsItWas)
{
    const std::string all_ok = "  save idx=2 (de) -> load Some(2)  OK\n"
                               "  save idx=4 (zh) -> load Some(4)  OK\n"
                               "  save idx=0 (nl) -> load Some(0)  OK\n"
                               "SELFTEST-LANGPREF done\n";
    // Without a data folder nothing can be saved, so each load gives None. The run still ends with
    // status 0 and an empty standard error, which means a script has to read the lines to notice
    // the FAIL.
    const std::string no_folder = "  save idx=2 (de) -> load None  FAIL\n"
                                  "  save idx=4 (zh) -> load None  FAIL\n"
                                  "  save idx=0 (nl) -> load None  FAIL\n"
                                  "SELFTEST-LANGPREF done\n";
    struct Case {
        const char* name;
        // An empty string is not the same as none: it creates a file of zero bytes, which must
        // still be there, and still empty, after the run.
        std::optional<std::string> before; // lang.txt before the run; none: no file
        bool data_folder_known;
        std::string expected;
    };
    const Case cases[] = {
        {"no language file", std::nullopt, true, all_ok},
        {"French chosen before", "fr", true, all_ok},
        {"empty language file", "", true, all_ok},
        {"no per-user folders", std::nullopt, false, no_folder},
    };
    for (const Case& c : cases) {
        // A new home folder for each case keeps one case's language file and removed variables
        // from reaching the next.
        SelftestProgram program;
        if (c.before) {
            fs::create_directories(program.data_dir());
            std::ofstream(program.language_file(), std::ios::binary) << *c.before;
        }
        // All three variables have to go: the constructor sets each of them, and any one left
        // could still lead to a folder.
        if (!c.data_folder_known) {
            program.unset_env("HOME");
            program.unset_env("XDG_DATA_HOME");
            program.unset_env("XDG_CACHE_HOME");
        }
        const ProgramRun run = program.run({"--selftest-langpref"});
        EXPECT_EQ(run.out, c.expected) << c.name << "\n" << run;
        EXPECT_EQ(run.err, "") << c.name;
        EXPECT_EQ(run.status, 0) << c.name;
        if (c.before) {
            // The self-test overwrites the choice three times, ending with nl, so finding the
            // earlier content, such as fr, proves that it was put back.
            EXPECT_EQ(file_content(program.language_file()), *c.before) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(program.language_file())) << c.name;
            EXPECT_FALSE(fs::exists(program.home() / "Tellura")) << c.name << ": nothing written elsewhere";
        }
    }
}

TEST(I18nSelftest, ReadsTheProbeTextsOfAHiddenWindowInEachLanguage)
{
    const SelftestProgram program;
    const ProgramRun run = program.run({"--selftest-i18n"});
    // The lines come in the order nl, en, de, fr, zh, which agrees with the indexes of the
    // language test above: nl is 0, de is 2 and zh is 4.
    EXPECT_EQ(run.out, "  nl: Inkomsten=\"Inkomsten\"  KostToevoegen=\"gem. € 100 / maand\"\n"
                       "  en: Inkomsten=\"Income\"  KostToevoegen=\"avg. € 100 / month\"\n"
                       "  de: Inkomsten=\"Einnahmen\"  KostToevoegen=\"Ø € 100 / Monat\"\n"
                       "  fr: Inkomsten=\"Revenus\"  KostToevoegen=\"moy. € 100 / mois\"\n"
                       "  zh: Inkomsten=\"收入\"  KostToevoegen=\"均值 € 100 / 月\"\n"
                       "SELFTEST-I18N done\n")
        << run;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(I18nSelftest, WithoutAWindowSystemEndsLikeAFailedStartUp)
{
    SelftestProgram program;
    // Replaces the offscreen platform chosen by the constructor. With both display variables
    // removed, the xcb platform has no server to connect to.
    program.set_env("QT_QPA_PLATFORM", "xcb");
    program.unset_env("DISPLAY");
    program.unset_env("WAYLAND_DISPLAY");
    const ProgramRun run = program.run({"--selftest-i18n"});
    EXPECT_EQ(run.out, "") << run;
    EXPECT_TRUE(run.err.starts_with("Error: ")) << run;
    // Status 1 means an orderly exit; a crash would leave the status at -1.
    EXPECT_EQ(run.status, 1);
}

TEST(ConnectionSelftest, AsksTheBuiltInEndpointEvenWhenAnotherIsConfiguredAndFailsWhenItIsUnreachable)
{
    tellura::testing::FakeService service;
    SelftestProgram program;
    program.set_base_url(service.base_url());

    // Two flags are given, and the prefix expected below, without -LISTS, shows that the
    // connection check is the one that ran.
    const ProgramRun run = program.run({"--selftest", "--selftest-lists"});
    EXPECT_EQ(run.out, "") << run;
    EXPECT_TRUE(run.err.starts_with("SELFTEST FAIL: ")) << run;
    EXPECT_TRUE(run.err.ends_with("\n")) << run;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run;
    EXPECT_EQ(run.status, 1);
    // The fake service is up and configured, so an empty request log shows that the address was
    // ignored, not that it was unavailable.
    EXPECT_TRUE(service.requests().empty()) << "TELLURA_BASE_URL must not be asked";
}

} // namespace
} // namespace tellura::test
