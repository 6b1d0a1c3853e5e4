/*
 * Checks how reign records, and lists of them, are read, written, searched and sorted. One helper
 * builds the stored bytes of a record for a chosen version; the record tests read those bytes
 * back, compare fields and try versions outside the accepted range. The list tests mostly build
 * records in memory instead, with one maker that fills the reign fields and another that fills the
 * details the sorts compare. Lists that hold records made with new sit in an owning wrapper, which
 * clears them when the test ends.
 */
#include "persons/HistoryList.h"

#include "support/RecordBytes.h"
#include "support/RecordFieldBytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A record of the version: id 4, person 5, nation 6, reign values 1..22, castle counters 1000 + i,
// and details named "Kor" of nation "Vask".
std::string HistoryRecordBytes(int32_t nVersion)
{
    std::string s = Le32({nVersion, 4, 5, 6}) + Date(1550, 2) + Date(1560, 3);
    for (int i = 1; i <= 22; ++i)
        s += Le32({i});
    // The counters come in rows of three: version 3 holds 36 rows (108 values), later versions 37
    // (111) and version 2 none. Row r, column c holds 1000 + 3r + c.
    const int nCounters = nVersion == 2 ? 0 : (nVersion == 3 ? 108 : 111);
    for (int i = 0; i < nCounters; ++i)
        s += Le32({1000 + i});
    // Only version 5 carries this block; a version 4 record ends with its counters. A reader that
    // took the filler for details would show it in their fields.
    if (nVersion == 5)
        s += std::string(224, '\x5A');
    if (nVersion >= 6)
        s += Date(1555, 7) + Le32({3, 12, 30}) + Sz("Vask") + Sz("extra") + Sz("p.bmp") + Wide(u"Kor");
    if (nVersion >= 7)
        s += Wide(u"Kor Text") + Le32({8, 9});
    return s;
}

// The day is fixed at 1, so two reigns made for the same year and month start on equal dates.
CHistoryRecord* MakeReign(int32_t nID, int32_t nNation, int32_t nYear, int32_t nMonth)
{
    auto* pRecord = new CHistoryRecord;
    pRecord->m_nID = nID;
    pRecord->m_nNationID = nNation;
    pRecord->m_dateStart = CDate(nYear, nMonth, 1, 0, 0);
    return pRecord;
}

// The start date stays as constructed, so a date order seen in these records can come only from
// the date of death.
CHistoryRecord* MakeHead(int32_t nID, const char16_t* pName, int32_t nYear, int32_t nTitle, const char* pNation)
{
    auto* pRecord = new CHistoryRecord;
    pRecord->m_nID = nID;
    pRecord->m_Details.m_wstrName.SetText(pName);
    pRecord->m_Details.m_dateDeath = CDate(nYear, 0, 1, 0, 0);
    pRecord->m_Details.m_nTitle = nTitle;
    pRecord->m_Details.m_strNationName.SetText(pNation);
    return pRecord;
}

std::vector<int32_t> RecordIds(const CHistoryList& list)
{
    std::vector<int32_t> ids;
    // Entries count from 1, and a null entry shows as 0.
    for (int32_t n = 1; n <= list.GetCount(); ++n)
        ids.push_back(list.GetAt(n) ? list.GetAt(n)->m_nID : 0);
    return ids;
}

// Owns the records of a list for the length of a test.
struct SOwnedList
{
    CHistoryList list;
    // This also runs when a failed ASSERT leaves the test early. A list that merely refers to
    // records owned elsewhere must not be wrapped, or they would be deleted twice.
    ~SOwnedList() { list.Clear(true); }
};
} // namespace

TEST(HistoryRecordTest, VersionSevenRoundTrips)
{
    CHistoryRecord record;
    ASSERT_TRUE(ReadFromBytes(record, HistoryRecordBytes(7)));
    EXPECT_EQ(WrittenBytes(record), HistoryRecordBytes(7));
    EXPECT_EQ(record.m_Details.m_wstrNameText.GetStdString(), u"Kor Text");
    // This is the last counter: 1000 + 36 * 3 + 2 = 1110.
    EXPECT_EQ(record.m_anCastleCounters[36][2], 1110);
    ExpectFileRoundTrip(record);
}

TEST(HistoryRecordTest, OlderVersionsKeepWhatTheyDoNotHold)
{
    CHistoryRecord v2;
    ASSERT_TRUE(ReadFromBytes(v2, HistoryRecordBytes(2)));
    EXPECT_EQ(v2.m_anReign[21], 22);
    EXPECT_EQ(v2.m_anCastleCounters[0][0], 0);
    CHistoryRecord v3;
    ASSERT_TRUE(ReadFromBytes(v3, HistoryRecordBytes(3)));
    // Row 35 is the last that version 3 stores, ending at 1000 + 35 * 3 + 2 = 1107. Row 36 has no
    // bytes there and stays 0.
    EXPECT_EQ(v3.m_anCastleCounters[35][2], 1107);
    EXPECT_EQ(v3.m_anCastleCounters[36][0], 0);
    EXPECT_EQ(v3.m_anCastleCounters[36][2], 0);
    CHistoryRecord v5;
    ASSERT_TRUE(ReadFromBytes(v5, HistoryRecordBytes(5)));
    EXPECT_EQ(v5.m_Details.m_nTitle, 47) << "the old details block is passed over";
    CHistoryRecord v6;
    ASSERT_TRUE(ReadFromBytes(v6, HistoryRecordBytes(6)));
    EXPECT_EQ(v6.m_Details.m_wstrName.GetStdString(), u"Kor");
    EXPECT_TRUE(v6.m_Details.m_wstrNameText.GetStdString().empty());
    // The two numbers after the name text begin with version 7, so a version 6 record leaves these
    // ids at -1.
    EXPECT_EQ(v6.m_Details.m_nDeadNationID, -1);
    EXPECT_EQ(v6.m_Details.m_nDeadPersonID, -1);
    for (int32_t nVersion = 2; nVersion <= 7; ++nVersion)
        ExpectEveryPrefixFails(HistoryRecordBytes(nVersion), [] { return CHistoryRecord(); });
    for (int32_t nVersion : {1, 8})
    {
        // The version is the first four bytes, so replacing them leaves an otherwise good record.
        // 1 and 8 lie just outside the accepted range of 2 to 7.
        std::string bytes = HistoryRecordBytes(7);
        bytes.replace(0, 4, Le32({nVersion}));
        CHistoryRecord record;
        EXPECT_FALSE(ReadFromBytes(record, bytes));
    }
}

TEST(HistoryRecordTest, ResetKeepsTheDateOfDeath)
{
    CHistoryRecord record;
    record.m_Details.m_dateDeath = CDate(1560, 4, 2, 0, 0);
    record.m_nID = 9;
    // Code that reuses a record after this call must set the date of death itself, since the old
    // one survives.
    record.Reset();
    EXPECT_EQ(record.m_nID, -1);
    EXPECT_EQ(record.m_dateStart.GetYear(), 0);
    EXPECT_EQ(record.m_Details.m_dateDeath.GetYear(), 1560);
}

TEST(HistoryListTest, WholeAndIdFormsRoundTrip)
{
    SOwnedList owned;
    owned.list.AddTail(MakeReign(3, 1, 1550, 0));
    // Added at the front, so 8 precedes 3 although it was made later; the order must survive the
    // round trip.
    owned.list.AddFront(MakeReign(8, 2, 1551, 0));
    CFileStream out;
    out.OpenMemoryForWrite();
    owned.list.Write(out, false);
    const std::vector<BYTE> wholeBytes = out.GetMemory();
    SOwnedList copy;
    CFileStream in;
    in.OpenMemoryForRead(wholeBytes.data(), static_cast<DWORD>(wholeBytes.size()));
    ASSERT_TRUE(copy.list.Read(in, false));
    EXPECT_EQ(RecordIds(copy.list), (std::vector<int32_t>{8, 3}));
    EXPECT_EQ(copy.list.GetHighestID(), 8);

    // Ids: 0 is an entry like any other; an id the map lacks becomes a null entry.
    std::string ids = Le32({1, 3, 8, 0, 99});
    // A plain list, not the owning wrapper: after the conversion its first entry is a record that
    // copy owns.
    CHistoryList refs;
    in.OpenMemoryForRead(ids.data(), static_cast<DWORD>(ids.size()));
    ASSERT_TRUE(refs.Read(in, true));
    EXPECT_EQ(refs.GetIDs(), (std::vector<int32_t>{8, 0, 99}));
    CFileStream idsOut;
    idsOut.OpenMemoryForWrite();
    // Written before the conversion, while the unknown id 99 is still held, so the bytes equal the
    // input: form version 1, count 3, then the ids.
    refs.Write(idsOut, true);
    EXPECT_EQ(std::string(idsOut.GetMemory().begin(), idsOut.GetMemory().end()), ids);
    refs.ConvertLinkIDsToRealPointers({{8, copy.list.GetAt(1)}, {3, copy.list.GetAt(2)}});
    ASSERT_EQ(refs.GetCount(), 3);
    EXPECT_EQ(refs.GetAt(1), copy.list.GetAt(1));
    EXPECT_EQ(refs.GetAt(2), nullptr);
    EXPECT_EQ(refs.GetAt(3), nullptr);
}

TEST(HistoryListTest, DamagedListsAreRefusedWhole)
{
    std::string bytes = Le32({1, 2}) + HistoryRecordBytes(7) + HistoryRecordBytes(4);
    // The cut falls at every length short of the whole. When it falls in the second record, the
    // first has been read in full, yet the list must end up empty.
    for (size_t n = 0; n < bytes.size(); ++n)
    {
        CHistoryList list;
        CFileStream in;
        in.OpenMemoryForRead(bytes.data(), static_cast<DWORD>(n));
        EXPECT_FALSE(list.Read(in, false)) << n;
        EXPECT_EQ(list.GetCount(), 0) << n;
    }
    CHistoryList list;
    std::string wrongVersion = Le32({2, 0});
    CFileStream in;
    in.OpenMemoryForRead(wrongVersion.data(), static_cast<DWORD>(wrongVersion.size()));
    EXPECT_FALSE(list.Read(in, false));
    std::string tooMany = Le32({1, 1000}) + HistoryRecordBytes(7);
    in.OpenMemoryForRead(tooMany.data(), static_cast<DWORD>(tooMany.size()));
    EXPECT_FALSE(list.Read(in, false));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(HistoryListTest, LatestReignOfANation)
{
    SOwnedList owned;
    EXPECT_EQ(owned.list.GetHighestID(), -1);
    EXPECT_EQ(owned.list.FindLatestForNation(1), nullptr);
    // The leading null entry must be stepped over both by the search for a nation and by the
    // highest id.
    owned.list.AddTail(nullptr);
    owned.list.AddTail(MakeReign(1, 1, 1550, 3));
    owned.list.AddTail(MakeReign(2, 1, 1550, 3));
    owned.list.AddTail(MakeReign(3, 2, 1570, 0));
    ASSERT_NE(owned.list.FindLatestForNation(1), nullptr);
    EXPECT_EQ(owned.list.FindLatestForNation(1)->m_nID, 1) << "the same month keeps the earlier entry";
    owned.list.AddTail(MakeReign(4, 1, 1550, 4));
    // Month 11 of 1549 is earlier than month 4 of 1550, so the year has to weigh before the month.
    owned.list.AddTail(MakeReign(5, 1, 1549, 11));
    EXPECT_EQ(owned.list.FindLatestForNation(1)->m_nID, 4);
    EXPECT_EQ(owned.list.FindLatestForNation(3), nullptr);
    EXPECT_EQ(owned.list.GetHighestID(), 5);
}

TEST(HistoryListTest, TheHeadsCutOrders)
{
    SOwnedList owned;
    owned.list.AddTail(MakeHead(1, u"Bel", 1550, 5, "Zor"));
    owned.list.AddTail(MakeHead(2, u"Ado", 1552, 3, "Ami"));
    owned.list.AddTail(MakeHead(3, u"\u00c9m", 1550, 5, "\xc9ry"));
    owned.list.AddTail(MakeHead(4, u"Ado", 1549, 9, "Ami"));
    CHistoryList& list = owned.list;
    // The sorts run one after another on the same list and equal keys keep their places, so each
    // expectation depends on the sort before it. Name descending leaves 3 before 1, which the date
    // sort then keeps for their shared 1550.
    list.SortByNameAsc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{2, 4, 1, 3}));
    list.SortByNameDesc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{3, 1, 2, 4}));
    list.SortByDateAsc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{4, 3, 1, 2})) << "equal dates keep their order";
    list.SortByDateDesc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{2, 3, 1, 4}));
    list.SortByTitleAsc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{2, 3, 1, 4}));
    list.SortByTitleDesc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{4, 3, 1, 2}));
    // The byte 0xC9 is 201 unsigned and follows 'Z' (90); as a signed char it would be -55 and
    // record 3 would come first.
    list.SortByNationAsc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{4, 2, 1, 3})) << "bytes compare unsigned";
    list.SortByNationDesc();
    EXPECT_EQ(RecordIds(list), (std::vector<int32_t>{3, 1, 4, 2}));
}
