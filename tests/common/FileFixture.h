/*
 * Each test gets its own folder under the system temporary directory, named by process id and test
 * name, so two processes running the same test never share one. SetUp empties and recreates it and
 * TearDown removes it. The helpers build paths inside it, read and write whole files as raw bytes,
 * and check that an action fails with a FileError.
 */
#pragma once
// A fresh temporary folder per test for the file helpers, with small file utilities.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/FileError.h"

namespace fixtures {

class FileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("korvane-files-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run with the same process id and test name left there.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void put(const std::string& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // put returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Runs `action`, which must throw a FileError naming `file` and containing `fault`.
    template <class F>
    static void expectFault(F action, const std::string& file, const std::string& fault) {
        try {
            action();
            // Reached only when the action returned without throwing.
            ADD_FAILURE() << "no FileError for " << file;
        } catch (const common::FileError& e) {
            EXPECT_EQ(e.path(), file);
            EXPECT_NE(e.fault().find(fault), std::string::npos) << e.fault();
            // The message itself must name the file too, not just path().
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }

    std::filesystem::path dir_;
};

}  // namespace fixtures
