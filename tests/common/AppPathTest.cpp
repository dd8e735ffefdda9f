/*
 * Checks that a folder gets exactly one trailing slash and that file names are joined onto it with
 * slashes and their spelling unchanged.
 */
#include "common/AppPath.h"

#include <gtest/gtest.h>

namespace {

TEST(AppPath, FolderGetsExactlyOneTrailingSeparator) {
    EXPECT_EQ(common::withTrailingSeparator("/opt/korvane"), "/opt/korvane/");
    EXPECT_EQ(common::withTrailingSeparator("/opt/korvane/"), "/opt/korvane/");
    EXPECT_EQ(common::withTrailingSeparator("/"), "/");
    // An empty folder stands for the current one.
    EXPECT_EQ(common::withTrailingSeparator(""), "./");
}

TEST(AppPath, FileNamesUseSlashesAndKeepTheirSpelling) {
    // Backslashes become slashes; case and characters such as ~ stay as written.
    EXPECT_EQ(common::appFile("/opt/k/", "Graphics\\Profile3.bmp"), "/opt/k/Graphics/Profile3.bmp");
    EXPECT_EQ(common::appFile("/opt/k/", "Help\\Rules.rtf"), "/opt/k/Help/Rules.rtf");
    EXPECT_EQ(common::appFile("/opt/k/", "bombex~2.wav"), "/opt/k/bombex~2.wav");
    EXPECT_EQ(common::appFile("/opt/k", "Masters.txt"), "/opt/k/Masters.txt");
    EXPECT_EQ(common::appFile("/opt/k/", "Help/Code.rtf"), "/opt/k/Help/Code.rtf");
}

}  // namespace
