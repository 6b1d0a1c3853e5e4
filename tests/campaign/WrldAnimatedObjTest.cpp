// The animated objects of the world map: their record in both versions and their list.
#include "campaign/WrldAnimatedObj.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <memory>

TEST(WrldAnimatedObjTest, AVersion1RecordHasADroppedWordInPlaceOfTheImageFile)
{
    // A version 1 record of 21 bytes: the version word, x, y, a word the reader drops (77), one
    // byte for the left view flag and the alpha.
    const std::string bytes = Le32({1}) + F32(12.5f) + F32(-3.0f) + Le32({77}) + std::string(1, '\1') + F32(0.5f);
    ASSERT_EQ(bytes.size(), 4u + 17u);
    CWrldAnimatedObj obj;
    CFileStream in;
    in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    ASSERT_TRUE(obj.Read(in));
    // Only a read that steps over the word 77 ends exactly here and finds the flag and the alpha
    // in their places.
    EXPECT_EQ(in.GetPosition(), bytes.size());
    EXPECT_EQ(obj.m_fX, 12.5f);
    EXPECT_EQ(obj.m_fY, -3.0f);
    EXPECT_STREQ(obj.m_strImageFile.GetText(), "");
    EXPECT_TRUE(obj.m_bLeftView);
    EXPECT_EQ(obj.m_fAlpha, 0.5f);
}

TEST(WrldAnimatedObjTest, Version2RoundTripsAndOtherRecordsAreRefused)
{
    CWrldAnimatedObj obj;
    obj.m_fX = 400.25f;
    obj.m_fY = 80.0f;
    obj.m_strImageFile.SetText("wrld_cloud3.bmp");
    obj.m_fAlpha = 0.75f;
    const std::string bytes = WrittenBytes(obj);
    EXPECT_EQ(bytes, Le32({2}) + F32(400.25f) + F32(80.0f) + Sz("wrld_cloud3.bmp") + std::string(1, '\0') + F32(0.75f));
    ExpectFileRoundTrip(obj);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CWrldAnimatedObj>(); });
    for (int32_t v : {0, 3})
    {
        CWrldAnimatedObj other;
        std::string changed = bytes;
        // Only the first four bytes change, so the rest is still a good version 2 record and the
        // refusal can come from the version alone: 0 lies below the known versions, 3 above them.
        changed.replace(0, 4, Le32({v}));
        EXPECT_FALSE(ReadFromBytes(other, changed)) << v;
    }
    // An image file name longer than any file name is refused.
    CWrldAnimatedObj longName;
    // All but the 300 letter name is well formed, which leaves its length as the only reason to
    // refuse the record.
    const std::string tooLong =
        Le32({2}) + F32(1.0f) + F32(1.0f) + Sz(std::string(300, 'a')) + std::string(1, '\0') + F32(1.0f);
    EXPECT_FALSE(ReadFromBytes(longName, tooLong));
}

TEST(WrldAnimatedObjListTest, TheListRoundTripsAndAnEmptyOneIsTwoWords)
{
    CWrldAnimatedObjList empty;
    CFileStream in;
    // Version 1, then a count of 0.
    const std::string two = Le32({1, 0});
    in.OpenMemoryForRead(two.data(), 8);
    ASSERT_TRUE(empty.Read(in));
    EXPECT_EQ(in.GetPosition(), 8u);
    EXPECT_EQ(empty.GetCount(), 0);

    CWrldAnimatedObjList list;
    for (float x : {1.0f, 2.0f})
    {
        auto* pObj = new CWrldAnimatedObj();
        pObj->m_fX = x;
        list.Add(pObj);
    }
    ExpectFileRoundTrip(list);
    const std::string bytes = WrittenBytes(list);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CWrldAnimatedObjList>(); });
    CWrldAnimatedObjList badVersion;
    // The objects behind the changed version word are intact, yet none may be left in the list
    // after the refusal.
    EXPECT_FALSE(ReadFromBytes(badVersion, Le32({2}) + bytes.substr(4)));
    EXPECT_EQ(badVersion.GetCount(), 0);
}

TEST(WrldAnimatedObjListTest, RemovingAnObjectListedTwiceTakesBothEntriesAndDeletesItOnce)
{
    CWrldAnimatedObjList list;
    auto* pObj = new CWrldAnimatedObj();
    auto* pKept = new CWrldAnimatedObj();
    list.Add(pObj);
    list.Add(pKept);
    // The list is now pObj, pKept, pObj. If Remove took only the first entry, the last would point
    // to an object already deleted, because true asks for the deletion as well.
    list.Add(pObj);
    list.Remove(pObj, true);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(*list.begin(), pKept);
}

TEST(WrldNoticeObjTest, StartsWithItsDefaults)
{
    CWrldNoticeObj notice;
    EXPECT_EQ(notice.m_nFlag, 1);
    // The word at index 10 stands for the array here: it must start at zero.
    EXPECT_EQ(notice.m_anWords[10], 0);
    EXPECT_EQ(notice.m_pNationSprite, nullptr);
    EXPECT_TRUE(notice.m_TextBlocks.empty());
}
