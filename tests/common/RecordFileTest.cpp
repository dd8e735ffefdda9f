/*
 * Tests writeRecord and readRecord on files of fixed-length records counted from 1, ten bytes long
 * unless a length is given. Short text is padded with blanks, long text is cut, and a gap before a
 * record is filled with blanks. Faults are checked through expectFault for both the file name and
 * the cause.
 */
#include "common/RecordFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "common/FileError.h"
#include "tests/common/FileFixture.h"

namespace {

namespace fs = std::filesystem;

using RecordFileTest = fixtures::FileTest;

TEST_F(RecordFileTest, WritesRecordFiveAndLeavesEveryOtherByte) {
    const std::string file = path("extra.txt");
    std::string original;
    for (int i = 0; i < 80; ++i) original += char('A' + i % 26);
    original[3] = '\0';  // binary bytes are kept too
    put(file, original);

    common::writeRecord(file, 5, "15");

    std::string expected = original;
    // Record 5 of length 10 starts at byte (5 - 1) * 10 = 40, so only bytes 40 to 49 change.
    expected.replace(40, 10, "15        ");
    EXPECT_EQ(contents(file), expected);
    EXPECT_EQ(common::readRecord(file, 5), "15        ");
    EXPECT_EQ(common::readRecord(file, 1), original.substr(0, 10));
}

TEST_F(RecordFileTest, PadsShortTextAndCutsLongText) {
    const std::string file = path("extra.txt");
    common::writeRecord(file, 2, "7");
    EXPECT_EQ(common::readRecord(file, 2), "7         ");
    common::writeRecord(file, 2, "0123456789ABC");
    EXPECT_EQ(common::readRecord(file, 2), "0123456789");
    // The 13 characters were cut to 10, so the file still holds two records, 20 bytes.
    EXPECT_EQ(contents(file).size(), 20u);
    common::writeRecord(file, 1, "xy", 4);
    // With length 4, record 1 covers bytes 0 to 3, and bytes 4 to 9 keep the blanks that filled
    // the gap earlier.
    EXPECT_EQ(contents(file), "xy  " + std::string(6, ' ') + "0123456789");
}

TEST_F(RecordFileTest, CreatesAMissingFileAndFillsTheGapWithBlanks) {
    const std::string file = path("extra.txt");
    common::writeRecord(file, 5, "9");
    // Bytes 0 to 39 are the blank gap in front of record 5.
    EXPECT_EQ(contents(file), std::string(40, ' ') + "9" + std::string(9, ' '));
}

TEST_F(RecordFileTest, ExtendsAShortFileKeepingItsBytes) {
    const std::string file = path("extra.txt");
    put(file, "abc");
    common::writeRecord(file, 5, "15");
    // The three old bytes stay, and bytes 3 to 39 are blanks: 37 of them.
    EXPECT_EQ(contents(file), "abc" + std::string(37, ' ') + "15" + std::string(8, ' '));
}

TEST_F(RecordFileTest, ARecordBeyondTheEndCannotBeRead) {
    const std::string file = path("extra.txt");
    put(file, std::string(45, 'x'));  // record 5 only half there
    // Record 5 needs bytes 40 to 49, but the file ends at byte 45.
    expectFault([&] { common::readRecord(file, 5); }, file, "beyond the end");
    // The failed read neither trimmed nor extended the file.
    EXPECT_EQ(contents(file).size(), 45u);

    const std::string missing = path("missing.txt");
    expectFault([&] { common::readRecord(missing, 5); }, missing, "beyond the end");
    EXPECT_TRUE(fs::exists(missing));  // opening created it, empty
    EXPECT_EQ(fs::file_size(missing), 0u);
}

TEST_F(RecordFileTest, FaultsNameTheFileAndTheCause) {
    const std::string folder = path("extra.txt");
    fs::create_directory(folder);
    expectFault([&] { common::writeRecord(folder, 5, "15"); }, folder, "directory");
    expectFault([&] { common::readRecord(folder, 5); }, folder, "directory");

    const std::string plain = path("plain");
    put(plain, "x");
    const std::string through = plain + "/extra.txt";
    // A path that passes through a regular file gets the system's ENOTDIR message.
    expectFault([&] { common::writeRecord(through, 5, "15"); }, through, "Not a directory");
    expectFault([&] { common::readRecord(through, 5); }, through, "Not a directory");

    const std::string noFolder = path("gone/extra.txt");
    expectFault([&] { common::writeRecord(noFolder, 5, "15"); }, noFolder, "No such file");
}

TEST_F(RecordFileTest, RefusesRecordNumbersBelowOne) {
    EXPECT_THROW(common::writeRecord(path("extra.txt"), 0, "1"), std::invalid_argument);
    // A third argument of 0 is refused as well.
    EXPECT_THROW(common::readRecord(path("extra.txt"), 1, 0), std::invalid_argument);
    // Neither refused call created the file, so the check comes before any open, unlike the read
    // of a missing file above.
    EXPECT_FALSE(fs::exists(path("extra.txt")));
}

}  // namespace
