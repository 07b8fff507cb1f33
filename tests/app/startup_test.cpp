// The start-up pieces that decide what runs: the command line, the self-test dispatch, the preview flags,
// the logger style and the check for a window system.
#include "app/startup/command_line.hpp"
#include "app/startup/display_check.hpp"
#include "app/startup/logging.hpp"
#include "app/startup/preview_flags.hpp"
#include "app/startup/self_test_dispatch.hpp"
#include "app/support/app_fixture.hpp"
#include "app/window/main_window.hpp"
#include "core/format/dates.hpp"
#include "core/support/fixed_wall_clock.hpp"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace tellura::app;

namespace {

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
public:
    // An empty optional unsets the variable, which differs from setting it to an empty value.
    // Objects for the same variable may be nested: each puts back what it found, provided they are
    // destroyed in reverse order, as block scope ensures.
    ScopedEnv(const char* name, std::optional<QByteArray> value)
        : name_(name)
    {
        // qgetenv gives an empty array for an unset variable too, so only this test lets the
        // destructor tell "unset" from "set to nothing".
        if (qEnvironmentVariableIsSet(name))
            saved_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (saved_)
            qputenv(name_, *saved_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<QByteArray> saved_;
};

// Puts a program path in front, as in a real argument list, so that tests need to name only the
// flags.
CommandLine command_line(std::vector<std::string> flags)
{
    flags.insert(flags.begin(), "/opt/tellura/tellura-desktop");
    return CommandLine(std::move(flags));
}

TEST(CommandLine, AFlagCountsOnlyAsAWholeArgumentInTheSameCase)
{
    // Each of the first three arguments misses a flag in one way: a letter too many, the wrong
    // case, no leading dashes. A search by prefix or without regard to case would fail the checks
    // below.
    const CommandLine line =
        command_line({"--preview-shellx", "--PREVIEW-LOGIN", "preview-add", "--preview-sparen"});
    EXPECT_TRUE(line.has("--preview-sparen"));
    EXPECT_FALSE(line.has("--preview-shell"));
    EXPECT_FALSE(line.has("--preview-login"));
    EXPECT_FALSE(line.has("--preview-add"));

    const char* argv[] = {"tellura-desktop", "--selftest"};
    EXPECT_TRUE(CommandLine(2, argv).has("--selftest"));
    EXPECT_TRUE(CommandLine(2, argv).has("tellura-desktop")) << "the program's own path is an argument too";
}

TEST(SelfTestDispatch, TheFirstFlagOfTheFixedOrderWinsAndPreviewsDoNotCount)
{
    EXPECT_EQ(requested_self_test(command_line({})), std::nullopt);
    // "--selftest-x" starts with a known flag but is not one itself, so it selects nothing.
    EXPECT_EQ(requested_self_test(command_line({"--preview-shell", "--selftest-x"})), std::nullopt);
    // The langpref flag comes first on the command line, yet the store flag wins: the fixed order
    // decides, not the order of the arguments.
    EXPECT_EQ(
        requested_self_test(command_line({"--preview-shell", "--selftest-langpref", "--selftest-store"})),
        "--selftest-store");
    EXPECT_EQ(requested_self_test(command_line({"--selftest-i18n", "--selftest"})), "--selftest");
    // Given alone, each listed flag must come back as itself.
    for (const std::string_view flag : kSelfTestFlags)
        EXPECT_EQ(requested_self_test(command_line({std::string(flag)})), flag);
}

TEST(LogStyle, OnlyTheTwoWordsChooseAndEverythingElseIsAuto)
{
    EXPECT_EQ(log_style_from("always"), LogStyle::Always);
    EXPECT_EQ(log_style_from("never"), LogStyle::Never);
    EXPECT_EQ(log_style_from("auto"), LogStyle::Auto);
    EXPECT_EQ(log_style_from("Always"), LogStyle::Auto);
    EXPECT_EQ(log_style_from(""), LogStyle::Auto);
    EXPECT_EQ(log_style_from(std::nullopt), LogStyle::Auto);
}

// The test stops the wall clock; the fixture puts it back.
using PreviewFlags = tellura::test::AppFixture;

TEST_F(PreviewFlags, EveryFlagPresentAppliesInTheFixedOrder)
{
    // The counters run on through all three blocks. The last block's totals of 1 therefore also
    // prove that the earlier blocks loaded nothing.
    int savings_loads = 0;
    int insights_loads = 0;
    bool signed_in = false;
    PreviewLoads loads;
    loads.savings_goals = [&] { ++savings_loads; };
    loads.insights = [&] { ++insights_loads; };
    // Captured by reference, so that setting signed_in later changes the answer without a new
    // function.
    const auto is_signed_in = [&] { return signed_in; };

    {
        MainWindow window(nullptr);
        // The argument order does not matter: shell comes before sparen.
        apply_preview_flags(command_line({"--preview-sparen", "--preview-shell"}), window, is_signed_in,
                            loads);
        EXPECT_EQ(window.session()->screen(), QStringLiteral("dashboard"));
        EXPECT_EQ(window.session()->user_name(), QStringLiteral("Voorbeeld-gebruiker"));
        EXPECT_EQ(window.session()->page(), QStringLiteral("sparen"));
        EXPECT_EQ(savings_loads, 0) << "nothing is loaded for a signed-out user";
    }
    {
        // Stops the clock for this block, because the entry date expected below is the current
        // day.
        const tellura::test::FixedWallClock clock(tellura::CivilDate{2025, 3, 7});
        MainWindow window(nullptr);
        apply_preview_flags(command_line({"--preview-login", "--preview-add"}), window, is_signed_in, loads);
        // "--preview-add" comes after "--preview-login" and overwrites the screen.
        EXPECT_EQ(window.session()->screen(), QStringLiteral("dashboard"));
        EXPECT_TRUE(window.entry()->transaction_dialog_open());
        EXPECT_EQ(window.entry()->entry_kind(), QStringLiteral("expense"));
        EXPECT_EQ(window.entry()->entry_date(), QStringLiteral("2025-03-07"));
    }
    {
        MainWindow window(nullptr);
        signed_in = true;
        // Both page flags are applied, sparen before inzicht whatever the argument order: the
        // later one keeps the page, while the counters show that each started its own load once.
        apply_preview_flags(command_line({"--preview-inzicht", "--preview-login", "--preview-sparen"}),
                            window, is_signed_in, loads);
        EXPECT_EQ(window.session()->screen(), QStringLiteral("dashboard"));
        EXPECT_EQ(window.session()->page(), QStringLiteral("inzicht"));
        EXPECT_EQ(savings_loads, 1);
        EXPECT_EQ(insights_loads, 1);
    }
}

// The test changes the environment; the fixture puts it back.
using DisplayCheck = tellura::test::AppFixture;

TEST_F(DisplayCheck, NamesWhatIsMissingAndLetsOtherPlatformsThrough)
{
    // An existing but empty directory, so no Wayland socket of the machine's own session can be
    // found in it. With the variables below unset, the result does not depend on the desktop that
    // runs the test.
    QTemporaryDir runtime;
    ScopedEnv session_type("XDG_SESSION_TYPE", std::nullopt);
    ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv display("DISPLAY", std::nullopt);
    const char* plain[] = {"tellura-desktop"};
    {
        ScopedEnv platform("QT_QPA_PLATFORM", std::nullopt);
        const auto status = check_display_available(1, plain);
        // The error may be read only when the check has failed, so a success must end the test
        // here.
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find("DISPLAY"), std::string::npos) << status.error();
    }
    {
        ScopedEnv platform("QT_QPA_PLATFORM", QByteArray("wayland"));
        const auto status = check_display_available(1, plain);
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find("Wayland"), std::string::npos) << status.error();
    }
    {
        // This platform draws without a window system, so it passes although both display
        // variables are unset.
        ScopedEnv platform("QT_QPA_PLATFORM", QByteArray("offscreen"));
        EXPECT_TRUE(check_display_available(1, plain));
    }
    {
        // A list falls back to the next platform; -platform on the command line comes before the variable.
        ScopedEnv platform("QT_QPA_PLATFORM", QByteArray("xcb;minimal"));
        EXPECT_TRUE(check_display_available(1, plain));
        // The variable still lists minimal, yet the check fails: the argument replaces the whole
        // list instead of adding to it.
        const char* with_platform[] = {"tellura-desktop", "-platform", "xcb"};
        EXPECT_FALSE(check_display_available(3, with_platform));
    }
    {
        ScopedEnv platform("QT_QPA_PLATFORM", QByteArray("xcb"));
        // DISPLAY is now set, but to a number where no server is expected. The failure shows that
        // a set variable is not enough, and the message must quote the value tried.
        ScopedEnv no_server("DISPLAY", QByteArray(":987"));
        const auto status = check_display_available(1, plain);
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find(":987"), std::string::npos) << status.error();
    }
}

} // namespace
