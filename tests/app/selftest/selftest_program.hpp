// Runs tellura-desktop as a child process in a home folder of its own, the way a script runs a self-test.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace tellura::test {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;
    bool finished = false;
};

std::ostream& operator<<(std::ostream& os, const ProgramRun& run);

class SelftestProgram {
public:
    // Every per-user folder lies in a fresh temporary folder; no TELLURA_ variable of the caller leaks in.
    SelftestProgram();

    void set_env(const QString& name, const QString& value) { env_.insert(name, value); }
    void unset_env(const QString& name) { env_.remove(name); }
    void set_base_url(const std::string& url) { set_env("TELLURA_BASE_URL", QString::fromStdString(url)); }

    ProgramRun run(const QStringList& arguments,
                   std::chrono::milliseconds timeout = std::chrono::seconds(60)) const;

    std::filesystem::path home() const;
    std::filesystem::path data_dir() const; // where session.bin and lang.txt live
    std::filesystem::path session_file() const { return data_dir() / "session.bin"; }
    std::filesystem::path language_file() const { return data_dir() / "lang.txt"; }

    // Writes a signed-in session file as a sign-in would have left it.
    // False when the file could not be written.
    bool sign_in(const std::string& access_token, const std::string& refresh_token,
                 std::int64_t user_id) const;

private:
    QTemporaryDir dir_;
    QProcessEnvironment env_;
};

} // namespace tellura::test
