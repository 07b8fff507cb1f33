#include "core/platform/regular_files.hpp"
#include "core/support/scratch_folder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <windows.h>

namespace tellura::platform {
namespace {

namespace fs = std::filesystem;
using Kind = FileReadError::Kind;

constexpr std::uintmax_t kCap = 4096;

TEST(WindowsRegularFiles, ReadsARegularFileUpToItsLimit)
{
    test::ScratchFolder scratch;
    const fs::path file = scratch.path() / L"klein bestand.txt";
    std::ofstream(file, std::ios::binary) << std::string(kCap, 'x');
    EXPECT_EQ(read_regular_file(file, kCap).value(), std::string(kCap, 'x'));
    EXPECT_EQ(read_regular_file(file, kCap - 1).error().kind, Kind::TooLarge);

    const auto missing = read_regular_file(scratch.path() / "absent.txt", kCap);
    EXPECT_EQ(missing.error().kind, Kind::Missing);
}

// What Windows has in place of a plain file: a folder, a device and a named pipe that nobody writes to. Each
// is refused at once; the pipe's reader never waits for a writer.
TEST(WindowsRegularFiles, RefusesEverythingElseAtOnce)
{
    test::ScratchFolder scratch;
    const fs::path folder = scratch.path() / "map";
    fs::create_directory(folder);
    EXPECT_EQ(read_regular_file(folder, kCap).error().kind, Kind::NotRegular);

    EXPECT_EQ(read_regular_file(L"\\\\.\\NUL", kCap).error().kind, Kind::NotRegular);

    const wchar_t* pipe_name = L"\\\\.\\pipe\\tellura-regular-files-test";
    HANDLE pipe = ::CreateNamedPipeW(pipe_name, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096,
                                     0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    EXPECT_EQ(read_regular_file(pipe_name, kCap).error().kind, Kind::NotRegular);
    ::CloseHandle(pipe);
}

} // namespace
} // namespace tellura::platform
