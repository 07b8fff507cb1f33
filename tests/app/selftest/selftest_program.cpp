/*
 * Starts the desktop program as a child process with a controlled environment and collects its
 * output and exit status. The constructor strips inherited settings and directs the per-user
 * folders into a temporary folder; later changes to the environment apply to the runs that follow.
 * Runs of one object share that folder, so files written by one are seen by the next. The session
 * helper writes into the same folder, and has to be called before the run that should be signed
 * in.
 */
#include "selftest_program.hpp"

#include "core/auth/token_store.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace tellura::test {

std::ostream& operator<<(std::ostream& os, const ProgramRun& run)
{
    return os << "status " << run.status << (run.finished ? "" : " (did not finish)") << "\n--- stdout\n"
              << run.out << "--- stderr\n"
              << run.err << "---";
}

SelftestProgram::SelftestProgram()
    : env_(QProcessEnvironment::systemEnvironment())
{
    // The names are a separate list, so removing entries inside the loop does not disturb the
    // iteration.
    for (const QString& name : env_.keys()) {
        if (name.startsWith(QStringLiteral("TELLURA_")) || name.startsWith(QStringLiteral("XDG_")) ||
            name.startsWith(QStringLiteral("SPDLOG_"))) {
            env_.remove(name);
        }
    }
    env_.remove(QStringLiteral("COMPUTERNAME"));
    const QString root = dir_.path();
    QDir().mkpath(root + "/runtime");
    // Qt expects the runtime folder to be open to its owner alone and otherwise warns on standard
    // error, which the tests compare exactly.
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env_.insert("HOME", root);
    env_.insert("XDG_DATA_HOME", root + "/share");
    env_.insert("XDG_CACHE_HOME", root + "/cache");
    env_.insert("XDG_CONFIG_HOME", root + "/config");
    env_.insert("XDG_RUNTIME_DIR", root + "/runtime");
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    env_.insert("LC_ALL", "C.UTF-8");
    // The logger's own lines (a refused sign-in is logged, for one) are no part of a self-test's result.
    env_.insert("SPDLOG_LEVEL", "off");
}

ProgramRun SelftestProgram::run(const QStringList& arguments, std::chrono::milliseconds timeout) const
{
    QProcess process;
    process.setProcessEnvironment(env_);
    process.setWorkingDirectory(dir_.path());
    process.start(QStringLiteral(TELLURA_DESKTOP_BINARY), arguments);
    ProgramRun run;
    // When the program cannot be started, the reason takes the place of its error output, and
    // status stays -1 with finished false.
    if (!process.waitForStarted()) {
        run.err = process.errorString().toStdString();
        return run;
    }
    run.finished = process.waitForFinished(static_cast<int>(timeout.count()));
    if (!run.finished) {
        process.kill();
        // Waits for the killed process to end, so that what it printed before the timeout can
        // still be read below.
        process.waitForFinished();
    }
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    // After a crash or a timeout the status keeps its initial -1, so it cannot pass for an exit
    // code of 0 or 1.
    if (run.finished && process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    return run;
}

std::filesystem::path SelftestProgram::home() const
{
    return std::filesystem::path(dir_.path().toStdString());
}

std::filesystem::path SelftestProgram::data_dir() const
{
    return home() / "share" / "Tellura" / "Tellura" / "data";
}

bool SelftestProgram::sign_in(const std::string& access_token, const std::string& refresh_token,
                              std::int64_t user_id) const
{
    auto store = auth::TokenStore::load_from(session_file());
    // The access token gets an expiry 900,000 ms, or 15 minutes, from now, so it is still valid
    // when the program starts.
    return store->set_tokens(access_token, refresh_token, auth::now_ms() + 900'000, user_id).ok();
}

} // namespace tellura::test
