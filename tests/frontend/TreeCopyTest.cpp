// The tests' copies of the data tree share its pictures, sounds and movies; a test that replaces
// one in its copy must leave the built tree, and every other test's copy, as they were.
#include "support/TreeCopy.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
TEST(TreeCopyTest, MediaFilesAreLinkedTheRestCopiedAndAReplacedPictureLeavesTheSourceAlone)
{
    CTempFolder source;
    source.WriteBytes("images/menu/Back.bmp", "source picture");
    source.WriteBytes("Sound/Click.WAV", "source sound");
    source.WriteBytes("data/table.txt", "source table");
    source.WriteBytes("empty/.keep", "");
    CTempFolder target;
    // A file the copy replaces, as a test's earlier copy or write would leave it.
    target.WriteBytes("data/table.txt", "stale");

    std::error_code ec;
    TEST_CopyTreeSharingMedia(source.Path(), target.Path(), ec);
    ASSERT_FALSE(ec) << ec.message();

    EXPECT_TRUE(std::filesystem::equivalent(source.File("images/menu/Back.bmp"), target.File("images/menu/Back.bmp")));
    EXPECT_TRUE(std::filesystem::equivalent(source.File("Sound/Click.WAV"), target.File("Sound/Click.WAV")));
    EXPECT_FALSE(std::filesystem::equivalent(source.File("data/table.txt"), target.File("data/table.txt")));
    EXPECT_EQ(target.ReadBytes("data/table.txt"), "source table");
    EXPECT_TRUE(std::filesystem::exists(target.File("empty/.keep")));

    // Writing over the picture and the table in the copy changes neither original.
    target.WriteBytes("images/menu/Back.bmp", "the test's own picture");
    target.WriteBytes("data/table.txt", "the test's own table");
    EXPECT_EQ(target.ReadBytes("images/menu/Back.bmp"), "the test's own picture");
    EXPECT_EQ(source.ReadBytes("images/menu/Back.bmp"), "source picture");
    EXPECT_EQ(source.ReadBytes("data/table.txt"), "source table");
}

TEST(TreeCopyTest, AMissingSourceIsAFailure)
{
    CTempFolder target;
    std::error_code ec;
    TEST_CopyTreeSharingMedia(target.Path() / "no such tree", target.Path() / "copy", ec);
    EXPECT_TRUE(ec);
}

} // namespace
