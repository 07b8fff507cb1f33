#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace tellura::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tellura-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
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
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        apply(value);
    }
    ~ScopedEnv() { apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void apply(const std::optional<std::string>& value)
    {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};

// Points the per-user folders into `root` (roaming under root/data, local under root/cache).
class ScopedUserFolders {
public:
    explicit ScopedUserFolders(const std::filesystem::path& root)
        : data_("XDG_DATA_HOME", (root / "data").string())
        , cache_("XDG_CACHE_HOME", (root / "cache").string())
        , home_("HOME", (root / "home").string())
    {
    }

private:
    ScopedEnv data_;
    ScopedEnv cache_;
    ScopedEnv home_;
};

// No per-user folders at all.
class ScopedNoUserFolders {
public:
    ScopedNoUserFolders()
        : data_("XDG_DATA_HOME", std::nullopt)
        , cache_("XDG_CACHE_HOME", std::nullopt)
        , home_("HOME", std::nullopt)
    {
    }

private:
    ScopedEnv data_;
    ScopedEnv cache_;
    ScopedEnv home_;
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

inline std::filesystem::perms permissions_of(const std::filesystem::path& path)
{
    return std::filesystem::status(path).permissions();
}

inline bool private_to_owner(const std::filesystem::path& path)
{
    using std::filesystem::perms;
    return (permissions_of(path) & (perms::group_all | perms::others_all)) == perms::none;
}

} // namespace tellura::test
