#include "foundation/SafeFileWrite.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(SafeFileWrite, ReplacesTheFileOnlyWhenEverythingWasWritten)
{
    CTempFolder folder;
    folder.WriteBytes("Saves/slot.ste", "old");
    auto writeNew = [](CFileStream& stream) { return stream.WriteString("new"); };
    EXPECT_TRUE(STREAM_WriteFileSafely(R"(saves\SLOT.ste)", writeNew)) << "the old file found by any spelling";
    EXPECT_EQ(folder.ReadBytes("Saves/slot.ste"), std::string("new", 4));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Saves/slot.ste.tmp"));

    auto failHalfway = [](CFileStream& stream)
    {
        stream.WriteString("half");
        return false;
    };
    EXPECT_FALSE(STREAM_WriteFileSafely("Saves/slot.ste", failHalfway));
    EXPECT_EQ(folder.ReadBytes("Saves/slot.ste"), std::string("new", 4));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Saves/slot.ste.tmp"));

    EXPECT_FALSE(STREAM_WriteFileSafely("Missing/slot.ste", writeNew));
    EXPECT_FALSE(STREAM_WriteFileSafely("", writeNew));
    EXPECT_FALSE(STREAM_WriteFileSafely(nullptr, writeNew));
    EXPECT_FALSE(STREAM_WriteFileSafely("Saves/other.ste", nullptr));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Saves/other.ste"));
}
