// The program as a process: what it does when it cannot start.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    // The defaults describe a failed run, so a program that never finishes fails the tests'
    // `crashed` check without a separate flag.
    int exit_code = -1;
    bool crashed = true;
    QString error_output;
};

ProgramRun run_program(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TELLURA_DESKTOP_BINARY), arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000)) {
        // The second wait lets the killed process end before the QProcess object is destroyed.
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    // The exit code means something only after a normal exit, which is why `crashed` is recorded
    // beside it.
    run.exit_code = process.exitCode();
    run.error_output = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The child would otherwise inherit this test program's own environment, where main() sets
// QT_QPA_PLATFORM to "offscreen" if it is empty, and could then start without any display.
QProcessEnvironment without_display()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

TEST(ProgramExit, WithoutADisplayItSaysSoAndEndsWithStatusOne)
{
    const ProgramRun run = run_program({}, without_display());
    EXPECT_FALSE(run.crashed) << "no abort";
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.error_output.startsWith(QStringLiteral("Error: "))) << run.error_output.toStdString();
}

TEST(ProgramExit, APlatformThatCannotLoadEndsWithErrorInsteadOfAnAbort)
{
    QProcessEnvironment environment = without_display();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const ProgramRun run = run_program({}, environment);
    EXPECT_FALSE(run.crashed) << "no abort";
    EXPECT_EQ(run.exit_code, 1);
    // Looks anywhere in the output, unlike the test above, so other lines may come before the
    // program's own message.
    EXPECT_TRUE(run.error_output.contains(QStringLiteral("Error: "))) << run.error_output.toStdString();
}

} // namespace
