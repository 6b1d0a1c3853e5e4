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

    // A writer that goes back to fill in a value it could not know at first.
    auto patchBack = [](CFileStream& stream)
    { return stream.WriteString("abc") && stream.Seek(1) == 1 && stream.WriteValue<BYTE>('X'); };
    EXPECT_TRUE(STREAM_WriteFileSafely("Saves/slot.ste", patchBack));
    EXPECT_EQ(folder.ReadBytes("Saves/slot.ste"), std::string("aXc", 4));

    EXPECT_FALSE(STREAM_WriteFileSafely("Missing/slot.ste", writeNew));
    EXPECT_FALSE(STREAM_WriteFileSafely("", writeNew));
    EXPECT_FALSE(STREAM_WriteFileSafely(nullptr, writeNew));
    EXPECT_FALSE(STREAM_WriteFileSafely("Saves/other.ste", nullptr));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Saves/other.ste"));
}

TEST(SafeFileWrite, ATemporaryFileThatCannotReachTheDiskFailsTheSave)
{
    // The temporary name leads to a device: every write and the close succeed, but what was
    // written can never be flushed to a disk, so the save must not replace the file.
    CTempFolder folder;
    folder.WriteBytes("Saves/slot.ste", "old");
    std::filesystem::create_symlink("/dev/null", folder.Path() / "Saves/slot.ste.tmp");
    EXPECT_FALSE(
        STREAM_WriteFileSafely("Saves/slot.ste", [](CFileStream& stream) { return stream.WriteString("new"); }));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.Path() / "Saves/slot.ste")));
    EXPECT_EQ(folder.ReadBytes("Saves/slot.ste"), "old");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "Saves/slot.ste.tmp")));

    CFileStream stream;
    EXPECT_FALSE(stream.Flush()) << "nothing open";
    ASSERT_TRUE(stream.Open("Saves/new.ste", "wb"));
    ASSERT_TRUE(stream.WriteString("new"));
    EXPECT_TRUE(stream.Flush());
    stream.Close();
    ASSERT_TRUE(stream.OpenMemoryForWrite());
    EXPECT_FALSE(stream.Flush()) << "a record in memory has no disk";
}

TEST(SafeFileWrite, WritersOfASharedFileEachUseTheirOwnTemporaryName)
{
    // Two writers of the same cache at once: the second opens its temporary file while the first
    // still writes, and each renames only its own whole file over the cache.
    CTempFolder folder;
    folder.WriteBytes("Cache/table.tbl", "old");
    bool bInner = false;
    auto writeOuter = [&bInner](CFileStream& stream)
    {
        bInner = STREAM_WriteSharedFileSafely("Cache/table.tbl",
                                              [](CFileStream& inner) { return inner.WriteString("same"); });
        return stream.WriteString("same");
    };
    EXPECT_TRUE(STREAM_WriteSharedFileSafely("Cache/table.tbl", writeOuter));
    EXPECT_TRUE(bInner);
    EXPECT_EQ(folder.ReadBytes("Cache/table.tbl"), std::string("same", 5));
    auto failHalfway = [](CFileStream& stream)
    {
        stream.WriteString("half");
        return false;
    };
    EXPECT_FALSE(STREAM_WriteSharedFileSafely("Cache/table.tbl", failHalfway));
    EXPECT_FALSE(STREAM_WriteSharedFileSafely("", failHalfway));
    EXPECT_EQ(folder.ReadBytes("Cache/table.tbl"), std::string("same", 5));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Cache"))
        EXPECT_EQ(entry.path().filename(), "table.tbl") << "no temporary file is left";
}
