#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <cstdlib>
#include <unistd.h>
#endif

// Folders, environment variables and per-user folders for the tests, set up for one test and put back after
// it. The core's tests run on Linux and, cross-compiled, on Windows (tests/windows): the few parts that
// differ are declared here and defined below for Linux, in tests/windows/support for Windows.
namespace tellura::test {

// A fresh, empty folder under the system's temporary folder. On Windows its name holds letters from outside
// ASCII ("Zoë 東京"), so everything the tests keep in it goes through the wide-character file functions.
std::filesystem::path make_scratch_folder();

// The variable's value as UTF-8; none when it is unset.
std::optional<std::string> environment_value(const std::string& name);
// Sets the variable to `value` (UTF-8), or unsets it with none.
void set_environment_value(const std::string& name, const std::optional<std::string>& value);

// A fresh folder (make_scratch_folder), removed with everything in it at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(make_scratch_folder())
    {
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets (or, with none, unsets) an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value)
        : name_(name)
        , old_(environment_value(name_))
    {
        set_environment_value(name_, value);
    }
    ~ScopedEnv() { set_environment_value(name_, old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Points the per-user folders (the roaming and the local application-data folder) elsewhere for the life of
// the object. On Linux the XDG variables tell them; on Windows the user's shell folders are redirected for
// this process, and as Windows only reports a folder that exists, the folders given are created.
class ScopedUserFolders {
public:
    // The roaming folder at root/data, the local one at root/cache.
    explicit ScopedUserFolders(const std::filesystem::path& root);
    // A folder given as none cannot be told by the platform.
    ScopedUserFolders(const std::optional<std::filesystem::path>& roaming,
                      const std::optional<std::filesystem::path>& local);
    ~ScopedUserFolders();
    ScopedUserFolders(const ScopedUserFolders&) = delete;
    ScopedUserFolders& operator=(const ScopedUserFolders&) = delete;

private:
#ifdef _WIN32
    std::wstring override_key_; // the registry key that stands in for the user's own
    void* stand_in_ = nullptr;  // open while it stands in
#else
    ScopedUserFolders(const std::optional<std::filesystem::path>& roaming,
                      const std::optional<std::filesystem::path>& local,
                      const std::optional<std::filesystem::path>& home);

    ScopedEnv data_;
    ScopedEnv cache_;
    ScopedEnv home_;
#endif
};

// No per-user folders at all.
class ScopedNoUserFolders : public ScopedUserFolders {
public:
    ScopedNoUserFolders()
        : ScopedUserFolders(std::nullopt, std::nullopt)
    {
    }
};

// Runs the test body with `dir` as the working directory and restores the old one afterwards.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& dir)
        : old_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~ScopedWorkingDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(old_, ignored);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path old_;
};

// The whole content of a file the test wrote or expects to find ("" when there is none).
inline std::string file_content(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

#ifndef _WIN32

inline std::filesystem::path make_scratch_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tellura-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern;
}

inline std::optional<std::string> environment_value(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

inline void set_environment_value(const std::string& name, const std::optional<std::string>& value)
{
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

inline ScopedUserFolders::ScopedUserFolders(const std::filesystem::path& root)
    : ScopedUserFolders(root / "data", root / "cache", root / "home")
{
}

inline ScopedUserFolders::ScopedUserFolders(const std::optional<std::filesystem::path>& roaming,
                                            const std::optional<std::filesystem::path>& local)
    : ScopedUserFolders(roaming, local, std::nullopt)
{
}

inline ScopedUserFolders::ScopedUserFolders(const std::optional<std::filesystem::path>& roaming,
                                            const std::optional<std::filesystem::path>& local,
                                            const std::optional<std::filesystem::path>& home)
    : data_("XDG_DATA_HOME", roaming ? std::optional(roaming->string()) : std::nullopt)
    , cache_("XDG_CACHE_HOME", local ? std::optional(local->string()) : std::nullopt)
    , home_("HOME", home ? std::optional(home->string()) : std::nullopt)
{
}

inline ScopedUserFolders::~ScopedUserFolders() = default;

inline std::filesystem::perms permissions_of(const std::filesystem::path& path)
{
    return std::filesystem::status(path).permissions();
}

// Only the owner may use `path`, by its POSIX mode. (On Windows the program's files and folders inherit the
// access rights of the user's profile, which it leaves as they are.)
inline bool private_to_owner(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    return (permissions_of(path) & (perms::group_all | perms::others_all)) == perms::none;
}

#endif

} // namespace tellura::test
