// The base height map: neutral answers, the five-byte saved form, and unknown versions refused.
#include "ui/AltitudeMap.h"

#include "foundation/FileStream.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

TEST(AltitudeMapTest, BaseAnswersAndLoading)
{
    CAltitudeMap map;
    EXPECT_FALSE(map.IsLoaded());
    // The base map takes a name with no file behind it and still counts as loaded, so a test needs
    // no picture on disk.
    EXPECT_TRUE(map.LoadData("terrain\\no such file.bmp"));
    EXPECT_TRUE(map.IsLoaded());
    EXPECT_EQ(map.GetAltitude(CPoint2i(123, -7), true), 0.0f);
    EXPECT_EQ(map.GetCellSize(), 10.0f);
    EXPECT_FALSE(map.TestPoint(CPoint2i(0, 0)));
    EXPECT_FALSE(map.TestPoint2(CPoint2i(0, 0)));
    map.Clear();
    EXPECT_FALSE(map.IsLoaded());
}

TEST(AltitudeMapTest, WriteThenReadKeepsLoadedInFiveBytes)
{
    CAltitudeMap map;
    map.LoadData("x");
    const std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(map);
    // Version 1 as a little-endian 32-bit word, then one byte for the loaded flag.
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 0, 0, 1}));

    CAltitudeMap copy;
    EXPECT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_TRUE(copy.IsLoaded());
}

TEST(AltitudeMapTest, UnknownVersionFailsAfterItsVersionWord)
{
    const BYTE aVersion2[] = {2, 0, 0, 0, 0};
    CFileStream in;
    ASSERT_TRUE(in.OpenMemoryForRead(aVersion2, sizeof(aVersion2)));
    CAltitudeMap map;
    // Loaded beforehand, because the stream's flag byte is 0: a refused read that still took it
    // would show as unloaded below.
    map.LoadData("x");
    EXPECT_FALSE(map.Read(in));
    EXPECT_TRUE(map.IsLoaded());
    // Only the version word is consumed; the flag byte stays unread.
    EXPECT_EQ(in.GetPosition(), 4u);

    // A known version whose flag byte is missing must fail too.
    const BYTE aShort[] = {1, 0, 0, 0};
    CFileStream shortIn;
    ASSERT_TRUE(shortIn.OpenMemoryForRead(aShort, sizeof(aShort)));
    EXPECT_FALSE(map.Read(shortIn));
}
