#include "common/WholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/FileError.h"
#include "tests/common/FileFixture.h"

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public fixtures::FileTest {
protected:
    std::size_t entries() const { return std::size_t(std::distance(fs::directory_iterator(dir_), {})); }
};

TEST_F(WholeFileTest, ReadsBytesOrNothingForAMissingFile) {
    const std::string bytes("a\r\nb\0c\r", 7);
    put(path("list.txt"), bytes);
    EXPECT_EQ(common::readWholeFile(path("list.txt")), bytes);
    EXPECT_EQ(common::readWholeFile(path("missing.txt")), std::nullopt);
}

// Faults root meets too: a folder in the file's place, a path through a regular file.
TEST_F(WholeFileTest, ReadFaultsNameTheFile) {
    fs::create_directory(path("list.txt"));
    put(path("plain"), "x");
    expectFault([&] { common::readWholeFile(path("list.txt")); }, path("list.txt"), "Is a directory");
    expectFault([&] { common::readWholeFile(path("plain") + "/list.txt"); }, path("plain") + "/list.txt",
                "Not a directory");
}

TEST_F(WholeFileTest, ReplacesWholeKeepingPermissionsAndLeavesNothingBeside) {
    const std::string p = path("list.txt");
    common::replaceWholeFile(p, "first\r\n");
    EXPECT_EQ(contents(p), "first\r\n");
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    common::replaceWholeFile(p, "");
    EXPECT_EQ(contents(p), "");
    EXPECT_EQ(fs::file_size(p), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(WholeFileTest, AFailedReplaceLeavesWhatStoodThere) {
    // A folder with contents where the file should be: the rename cannot replace it.
    const std::string p = path("list.txt");
    fs::create_directory(p);
    put(p + "/inside", "keep");
    expectFault([&] { common::replaceWholeFile(p, "new\r\n"); }, p, "cannot replace");
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_EQ(contents(p + "/inside"), "keep");
    EXPECT_EQ(entries(), 1u);  // no temporary file left behind
    // A folder that is a regular file: nothing can be created in it.
    put(path("plain"), "x");
    expectFault([&] { common::replaceWholeFile(path("plain") + "/list.txt", "new"); }, path("plain") + "/list.txt",
                "Not a directory");
    EXPECT_EQ(contents(path("plain")), "x");
}

}  // namespace
