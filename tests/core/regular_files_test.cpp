#include "core/platform/regular_files.hpp"
#include "core/support/scratch_folder.hpp"
#include "support/special_files.hpp"

#include <gtest/gtest.h>

namespace tellura::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::SpecialFile;
using Kind = FileReadError::Kind;

constexpr std::uintmax_t kCap = 4096;

TEST(RegularFiles, ReadsARegularFileUpToItsLimit)
{
    test::ScratchFolder scratch;
    const fs::path file = scratch.path() / "small.txt";
    std::ofstream(file, std::ios::binary) << std::string(kCap, 'x');
    EXPECT_EQ(read_regular_file(file, kCap).value(), std::string(kCap, 'x'));
    EXPECT_EQ(read_regular_file(file, kCap - 1).error().kind, Kind::TooLarge);
    std::ofstream(file, std::ios::binary).flush();
    EXPECT_EQ(read_regular_file(file, kCap).value(), "");

    // A link to a regular file is followed.
    fs::create_symlink(file, scratch.path() / "link.txt");
    EXPECT_EQ(read_regular_file(scratch.path() / "link.txt", kCap).value(), "");

    const auto missing = read_regular_file(scratch.path() / "absent.txt", kCap);
    EXPECT_EQ(missing.error().kind, Kind::Missing);
    EXPECT_NE(missing.error().reason.find("absent.txt"), std::string::npos);
}

// Only a regular file is read: anything else is refused at once, without waiting for a writer that never
// comes and without reading what never ends, and is left as it was.
TEST(RegularFiles, RefusesEverythingElseAtOnceAndLeavesItAsItWas)
{
    for (const SpecialFile kind : testing::kSpecialFiles) {
        SCOPED_TRACE(testing::special_file_name(kind));
        test::ScratchFolder scratch;
        const fs::path file = scratch.path() / "file";
        if (!testing::make_special_file(file, kind, std::uintmax_t{1} << 30)) {
            ASSERT_EQ(kind, SpecialFile::Device) << "only a device needs privileges";
            continue;
        }
        const std::string before = testing::file_identity(file);
        {
            const testing::PipeRescue rescue(file, 5s);
            const auto read = read_regular_file(file, kCap);
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error().kind, kind == SpecialFile::Oversized ? Kind::TooLarge : Kind::NotRegular);
            EXPECT_EQ(rescue.rescues(), 0) << "the reader waited for a writer";
        }
        EXPECT_EQ(testing::file_identity(file), before);
    }
}

} // namespace
} // namespace tellura::platform
