// The campaign list files: the index by campaign id, reading only the wanted campaigns, the
// unindexed version 200, and damaged indexes refused.
#include "CampaignFixture.h"

#include "campaign/CampaignDataList.h"

#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// Writes small campaign lists to memory or to a file, reads them back and checks the layout, the
// filter by id and the refusal of bad input. A version 201 list is a version, a count, one pair of
// id and offset per campaign, then the records. The helpers turn a list into bytes and bytes into
// the names read, so that tests can compare order and content or patch single fields at known
// positions. Campaigns are made on the heap and handed to a list, which holds them from then on.
CCampaignData* SmallCampaign(int32_t nID, const char* pName)
{
    auto* pCampaign = new CCampaignData(nID);
    pCampaign->m_strCampaignName = pName;
    pCampaign->m_nRandomSeed = nID;
    return pCampaign;
}

// The list's bytes, written after nLead bytes of something else.
std::string WrittenList(CCampaignDataList& list, size_t nLead = 0)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    stream.Write(std::string(nLead, 'x').data(), static_cast<DWORD>(nLead));
    EXPECT_TRUE(list.Write(stream));
    EXPECT_EQ(stream.GetPosition(), stream.GetMemory().size()) << "left at the list's end";
    return std::string(stream.GetMemory().begin(), stream.GetMemory().end());
}

// A null pWanted reads every campaign. The read must succeed, so damaged lists are tested without
// this helper.
std::vector<std::string> NamesRead(const std::string& bytes, const CIntSet* pWanted, size_t nLead = 0)
{
    CFileStream stream;
    stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
    stream.Seek(static_cast<DWORD>(nLead));
    CCampaignDataList list;
    EXPECT_TRUE(list.Read(stream, pWanted));
    std::vector<std::string> names;
    for (const CCampaignData* pCampaign : list)
        names.push_back(pCampaign->m_strCampaignName.GetText());
    return names;
}

CIntSet IdSet(std::initializer_list<int32_t> ids)
{
    CIntSet set;
    for (int32_t nID : ids)
        set.insert(nID);
    return set;
}

// Copies the four bytes because n need not be aligned; n + 4 must lie within the bytes, as nothing
// checks it.
int32_t At(const std::string& bytes, size_t n)
{
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + n, 4);
    return v;
}
} // namespace

TEST(CampaignDataListTest, TheIndexNamesEachCampaignsOffsetAndAFilteredReadTakesOnlyThose)
{
    CCampaignDataList list;
    // The ids are added out of order so that file order and ascending order give different results
    // below.
    list.Add(SmallCampaign(5, "five"));
    list.Add(SmallCampaign(2, "two"));
    list.Add(SmallCampaign(9, "nine"));
    const std::string bytes = WrittenList(list);
    EXPECT_EQ(bytes.substr(0, 12), Le32({201, 3, 5}));
    // Version and count take 8 bytes and three entries 8 each: 8 + 24 = 32.
    EXPECT_EQ(At(bytes, 12), 32) << "the first record follows the three index entries";
    EXPECT_EQ(At(bytes, 16), 2);
    EXPECT_EQ(At(bytes, 24), 9);
    // Byte 20 holds the second entry's offset. A record starts with its version, so its id is 4
    // bytes further on.
    EXPECT_EQ(At(bytes, At(bytes, 20) + 4), 2) << "the offset of campaign 2 finds its record";
    const CIntSet wanted = IdSet({9, 2});
    EXPECT_EQ(NamesRead(bytes, &wanted), (std::vector<std::string>{"two", "nine"})) << "ascending ids";
    EXPECT_EQ(NamesRead(bytes, nullptr), (std::vector<std::string>{"five", "two", "nine"})) << "file order";
    // An id the list lacks is no error: the read succeeds and gives an empty list.
    const CIntSet missing = IdSet({4});
    EXPECT_TRUE(NamesRead(bytes, &missing).empty());
    // The list written after 13 other bytes reads from there.
    EXPECT_EQ(NamesRead(WrittenList(list, 13), &wanted, 13), (std::vector<std::string>{"two", "nine"}));
    CCampaignData* pTwo = list.Find(2);
    ASSERT_NE(pTwo, nullptr);
    // With false the list only lets go of the campaign, which the test must then delete itself.
    list.Remove(2, false);
    EXPECT_EQ(list.Find(2), nullptr);
    delete pTwo;
}

TEST(CampaignDataListTest, SameIdsShareTheLaterOffsetAndVersion200HasNoIndex)
{
    CCampaignDataList list;
    list.Add(SmallCampaign(2, "first"));
    list.Add(SmallCampaign(2, "second"));
    const std::string bytes = WrittenList(list);
    // Bytes 12 and 20 are the offsets of the two entries. Both name the later record, so a
    // filtered read finds "second" and never "first".
    EXPECT_EQ(At(bytes, 12), At(bytes, 20));
    const CIntSet two = IdSet({2});
    EXPECT_EQ(NamesRead(bytes, &two), std::vector<std::string>{"second"});
    // Version 200: the records one after another; a filter keeps only its campaigns.
    CCampaignDataList unindexed;
    unindexed.Add(SmallCampaign(5, "five"));
    unindexed.Add(SmallCampaign(2, "two"));
    // Cuts off the 8 bytes of version and count and two index entries of 8, leaving the bare
    // records to put behind a version 200 head.
    std::string records = WrittenList(unindexed).substr(8 + 2 * 8);
    EXPECT_EQ(NamesRead(Le32({200, 2}) + records, &two), std::vector<std::string>{"two"});
    EXPECT_EQ(NamesRead(Le32({200, 2}) + records, nullptr), (std::vector<std::string>{"five", "two"}));
}

TEST(CampaignDataListTest, DamagedListsAreRefusedAndLeaveTheListEmpty)
{
    CCampaignDataList list;
    list.Add(SmallCampaign(5, "five"));
    list.Add(SmallCampaign(2, "two"));
    const std::string good = WrittenList(list);
    std::string beyond = good;
    beyond.replace(12, 4, Le32({static_cast<int32_t>(good.size()) + 100}));
    std::string intoIndex = good;
    // With two campaigns the records start at byte 24, so offset 8 points into the index itself.
    intoIndex.replace(20, 4, Le32({8}));
    std::string negative = good;
    negative.replace(12, 4, Le32({-4}));
    std::string version = good;
    version.replace(0, 4, Le32({202}));
    std::string count = good;
    count.replace(4, 4, Le32({1000000}));
    const CIntSet wanted = IdSet({2, 5});
    // The last two cuts lose the final byte of the last record and, at 20 bytes, the second
    // entry's offset. Each damage is tried with and without a filter, since both ways of reading
    // must refuse it.
    for (const std::string& bytes :
         {beyond, intoIndex, negative, version, count, good.substr(0, good.size() - 1), good.substr(0, 20)})
        for (const CIntSet* pWanted : {static_cast<const CIntSet*>(nullptr), &wanted})
        {
            CFileStream stream;
            stream.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(bytes.size()));
            CCampaignDataList read;
            // A campaign already in the list shows that a failed read empties it, even when the
            // version alone is wrong.
            read.Add(SmallCampaign(1, "held"));
            EXPECT_FALSE(read.Read(stream, pWanted)) << bytes.size();
            EXPECT_EQ(read.GetCount(), 0);
        }
}

TEST(CampaignDataListTest, AListFileIsReplacedWholeOrNotAtAll)
{
    CTempFolder folder;
    CCampaignDataList list;
    list.Add(SmallCampaign(1, "first save"));
    ASSERT_TRUE(list.WriteFile("save.ste"));
    list.Find(1)->m_strCampaignName = "second save";
    ASSERT_TRUE(list.WriteFile("save.ste"));
    CCampaignDataList read;
    ASSERT_TRUE(read.ReadFile("save.ste"));
    // One campaign with the second name shows that the second write replaced the file instead of
    // adding to it.
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_STREQ(read.Find(1)->m_strCampaignName.GetText(), "second save");
    // A folder in the way of the file: the write fails and the folder stays as it was.
    std::filesystem::create_directory(folder.Path() / "blocked.ste");
    EXPECT_FALSE(list.WriteFile("blocked.ste"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "blocked.ste"));
    EXPECT_FALSE(read.ReadFile("missing.ste"));
    // The list still held the campaign read above, so a missing file empties it too.
    EXPECT_EQ(read.GetCount(), 0);
}
