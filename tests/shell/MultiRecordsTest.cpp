/*
 * Checks the multiplayer records by writing them to bytes, reading those into a second object and
 * writing that again, where equal bytes prove the round trip. Expected sizes and some layouts are
 * spelled out by hand, so a change that alters writer and reader alike still fails. Damaged input
 * is made by patching single bytes at known offsets or by cutting off the end, which ties those
 * numbers to the field order of the records. Other checks cover sorted insertion, who keeps a
 * record after a call, and copying between objects without bytes.
 */
#include "shell/MultiBttlFrameData.h"
#include "shell/MultiConnectGameInfo.h"
#include "shell/MultiSetupArmy.h"
#include "shell/MultiSetupInfo.h"
#include "shell/PackedOrderList.h"
#include "support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Appends the low byte first, so 7500 (0x1D4C) becomes 4C 1D 00 00. The cast to unsigned makes the
// shift well defined for negative values; -1 gives four FF bytes.
void Put32(std::vector<BYTE>& v, int32_t n)
{
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<BYTE>(static_cast<uint32_t>(n) >> (8 * i)));
}

// Builds one order as raw bytes: eight 32-bit values, a single byte, then six more values, 32 + 1
// + 24 = 57 in all. The frame test relies on this size and on the order version standing 16 bytes
// in.
CPackedOrderList::SRecord MakeOrder(int32_t nArmy, int32_t nStep)
{
    std::vector<BYTE> v;
    Put32(v, 1);          // record version
    Put32(v, nArmy);      // army
    Put32(v, -1);         // division
    Put32(v, nStep);      // execution step
    Put32(v, 3);          // order version
    Put32(v, 2);          // facing version
    Put32(v, 0x42B40000); // 90.0f
    Put32(v, 7);          // order type
    // One byte only, so the values after it start at offset 33 and are not aligned; the record is
    // handled as bytes for that reason.
    v.push_back(1);       // army-wide
    for (int32_t n : {-1, 100, 200, static_cast<int32_t>(0x80000000u), -1, -1})
        Put32(v, n);
    CPackedOrderList::SRecord record;
    memcpy(record.data(), v.data(), ORDER_RECORD_SIZE);
    return record;
}

// A stand-in for the generals' list: version 1, count, person ids.
class CTestPersonList : public CRecordList
{
public:
    bool Write(CFileStream& stream) override
    {
        bool bOk = stream.WriteValue<int32_t>(1) && stream.WriteValue(static_cast<int32_t>(m_ids.size()));
        // Once a write fails, the && skips the remaining ones and the failure is what gets
        // returned.
        for (int32_t n : m_ids)
            bOk = bOk && stream.WriteValue(n);
        return bOk;
    }
    // Appends to m_ids without emptying it, so whoever reads into a used list has to call Clear
    // first. The army record does, as the last test checks.
    bool Read(CFileStream& stream) override
    {
        int32_t nVersion = 0, nCount = 0;
        // The count is checked before the loop, so a damaged one is refused without reading or
        // storing a single id.
        if (!stream.ReadValue(nVersion) || nVersion != 1 || !stream.ReadValue(nCount) || nCount < 0 || nCount > 1000)
            return false;
        for (int32_t i = 0; i < nCount; ++i)
        {
            int32_t n = 0;
            if (!stream.ReadValue(n))
                return false;
            m_ids.push_back(n);
        }
        return true;
    }
    void Clear(bool) override { m_ids.clear(); }
    int32_t GetCount() const override { return static_cast<int32_t>(m_ids.size()); }
    std::vector<int32_t> m_ids;
};
} // namespace

TEST(MultiRecords, FrameDataHasItsWireLayoutAndRoundTrips)
{
    CMultiBttlFrameData empty;
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(empty);
    ASSERT_EQ(bytes.size(), 40u) << "a frame without orders is 40 bytes";
    std::vector<BYTE> expected;
    // Ten values of 4 bytes. The fifth, at byte 16, is the order count, and orders would follow it
    // at byte 20; the last is m_nSentAtStep, -1 until it is set.
    for (int32_t n : {1, -1, 0, 1, 0, 0, 0, 0, 0, -1})
        Put32(expected, n);
    EXPECT_EQ(bytes, expected) << "the step travels after the three pacing values";

    CMultiBttlFrameData frame;
    frame.m_nFrameNumber = 20;
    frame.m_nRandomCallCount = 1234;
    frame.m_nSentAtStep = 15;
    frame.m_nTargetTimeBetweenFrames = 160;
    frame.m_nFrameProcessingTime = 120;
    frame.m_nFrameLength = 5;
    auto& orders = static_cast<CPackedOrderList&>(frame.GetOrders());
    ASSERT_TRUE(orders.Add(MakeOrder(0, 20)));
    ASSERT_TRUE(orders.Add(MakeOrder(1, 20)));
    bytes = WrittenBytes<std::vector<BYTE>>(frame);
    ASSERT_EQ(bytes.size(), 40u + 2 * 57u);
    // The computed size, the packed buffer and the stream must agree, because a sender sizes its
    // buffer with GetPackedSize before packing.
    EXPECT_EQ(frame.GetPackedSize(), bytes.size());
    std::vector<BYTE> packed(bytes.size());
    frame.PackToBuffer(packed.data(), static_cast<DWORD>(packed.size()));
    EXPECT_EQ(packed, bytes);

    CMultiBttlFrameData copy;
    ASSERT_TRUE(copy.UnpackFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size())));
    EXPECT_EQ(copy.m_nSentAtStep, 15);
    EXPECT_EQ(copy.GetOrders().GetCount(), 2);
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);
    // The lambda builds a new frame whenever it is called, so no attempt starts from what an
    // earlier one left behind.
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CMultiBttlFrameData>(); });

    std::vector<BYTE> wrong = bytes;
    wrong[0] = 2;
    CMultiBttlFrameData refused;
    EXPECT_FALSE(ReadFromBytes(refused, wrong));
    // A refused read leaves version 0, which marks the record as not loaded.
    EXPECT_EQ(refused.m_nVersion, 0);
    wrong = bytes;
    // The two bytes turn the count from 2 into 65535. At 57 bytes each that is over 3.7 million
    // bytes, claimed by a message of 154.
    wrong[16] = 0xFF; // an order count far beyond the message
    wrong[17] = 0xFF;
    EXPECT_FALSE(ReadFromBytes(refused, wrong));
    wrong = bytes;
    // The first order starts at byte 20 and its order version is 16 bytes further on; MakeOrder
    // wrote 3 there.
    wrong[20 + 16] = 4; // an order of another version
    EXPECT_FALSE(ReadFromBytes(refused, wrong));
}

TEST(MultiRecords, FrameListKeepsFramesInOrderOnce)
{
    CMultiBttlFrameDataList list;
    for (int32_t n : {10, 5, 15})
    {
        auto p = std::make_unique<CMultiBttlFrameData>();
        p->m_nFrameNumber = n;
        EXPECT_TRUE(list.InsertSorted(p));
        // InsertSorted takes the caller's pointer by reference and empties it only on success. A
        // frame number already present leaves it untouched, as the twin below shows.
        EXPECT_EQ(p, nullptr);
    }
    auto pTwin = std::make_unique<CMultiBttlFrameData>();
    pTwin->m_nFrameNumber = 10;
    EXPECT_FALSE(list.InsertSorted(pTwin));
    EXPECT_NE(pTwin, nullptr) << "refused: still the caller's";
    std::vector<int32_t> order;
    for (const auto& p : list)
        order.push_back(p->m_nFrameNumber);
    EXPECT_EQ(order, (std::vector<int32_t>{5, 10, 15}));
    EXPECT_NE(list.Find(15), nullptr);
    EXPECT_EQ(list.Find(7), nullptr);
    EXPECT_NE(list.Remove(10), nullptr);
    // Frames 5 and 15 are left at this point; the oldest is the one with the lowest number, so 15
    // stays.
    list.DeleteOldest();
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.begin()->get()->m_nFrameNumber, 15);
}

TEST(MultiRecords, GameInfoVersionsAndRoundTrip)
{
    CMultiplayerGameInfo info;
    EXPECT_EQ(info.m_nGold, 5000);
    EXPECT_EQ(info.GetDate().GetYear(), 1542);
    info.m_mapName.SetText("Hills");
    info.m_nGold = 7500;
    info.m_nWeather = 4;
    info.m_nOption = 1;
    // Differs from the default of 3, so the round trip can't succeed merely because a field was
    // left alone.
    info.m_nAttackTime = 0;
    info.m_versionText.SetText(u"1.2");
    info.SetDate(CDate(1600, 5, 3, 6, 30));
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(info);
    // Version 4, "Hills" with its terminator 6 at one byte a character, three numbers 12, "1.2"
    // with its terminator 8 at two bytes a character, attack time 4 and date 24: 58 bytes.
    ASSERT_EQ(bytes.size(), 4u + 6 + 4 * 3 + 8 + 4 + 24);
    CMultiplayerGameInfo copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(copy.m_nVersion, 2);
    EXPECT_STREQ(copy.m_mapName.GetText(), "Hills");
    EXPECT_EQ(copy.GetDate().GetHour(), 6);
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CMultiplayerGameInfo>(); });

    // Version 1 stops after the version text: attack time and date keep their defaults.
    std::vector<BYTE> v1(bytes.begin(), bytes.end() - 28);
    // The 28 bytes cut off are the attack time (4) and the date (24). The version has to be
    // lowered with them, or the reader would look for both and fail.
    v1[0] = 1;
    CMultiplayerGameInfo old;
    ASSERT_TRUE(ReadFromBytes(old, v1));
    EXPECT_EQ(old.m_nVersion, 1);
    EXPECT_EQ(old.m_nGold, 7500);
    EXPECT_EQ(old.m_nAttackTime, 3);
    EXPECT_EQ(old.GetDate().GetYear(), 1542);
    v1[0] = 3;
    EXPECT_FALSE(ReadFromBytes(old, v1));
    EXPECT_EQ(old.m_nVersion, 0);

    CMultiplayerGameInfo copied;
    copied.CopyFrom(info);
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copied), bytes);
}

TEST(MultiRecords, PlayerListsSortStablyAndRoundTrip)
{
    CMultiPlayerInfoList list;
    for (int32_t nKey : {1, 0, 1, -1})
    {
        auto* p = new CMultiPlayerInfo();
        p->m_nOrderKey = nKey;
        // GetCount is read before the insertion, so the ids run 100, 101, 102, 103 in order of
        // arrival. Sorted by the keys 1, 0, 1, -1 they come out as 103, 101, 100, 102.
        p->m_dpnid = static_cast<DPNID>(100 + list.GetCount());
        list.InsertSorted(p);
    }
    std::vector<DPNID> ids;
    for (CMultiPlayerInfo* p : list)
        ids.push_back(p->m_dpnid);
    EXPECT_EQ(ids, (std::vector<DPNID>{103, 101, 100, 102})) << "equal keys keep their arrival order";

    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(list);
    // Version and count take 8 bytes and a player 37. A version-1 player, as built below, has 33:
    // the nation accounts for the other 4.
    ASSERT_EQ(bytes.size(), 8u + 4 * 37);
    CMultiPlayerInfoList copy;
    ASSERT_TRUE(copy.UnpackFromBuffer(bytes.data(), static_cast<DWORD>(bytes.size())));
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);
    EXPECT_EQ(list.GetPackedSize(), bytes.size());
    ExpectEveryPrefixFails(bytes, [] { return std::make_unique<CMultiPlayerInfoList>(); });

    // A version-1 player has no nation: it keeps 12.
    std::vector<BYTE> one;
    Put32(one, 1);
    for (int32_t n : {7, 9, 1, 4})
        Put32(one, n);
    one.push_back(1);
    for (int32_t n : {0, 1, 1})
        Put32(one, n);
    CMultiPlayerInfo old;
    ASSERT_TRUE(ReadFromBytes(old, one));
    EXPECT_EQ(old.m_nNation, 12);
    EXPECT_EQ(old.m_nColour, 4);
    EXPECT_TRUE(old.m_bFlag);

    std::vector<BYTE> huge;
    Put32(huge, 1);
    // The largest positive count with no player behind it. Multiplied by a record size it no
    // longer fits 32 bits, so it has to be refused without such a product being trusted.
    Put32(huge, 0x7FFFFFFF);
    CMultiPlayerInfoList refused;
    EXPECT_FALSE(ReadFromBytes(refused, huge));
    EXPECT_EQ(refused.GetCount(), 0);
}

TEST(MultiRecords, SetupInfoCopiesTextsAndRefersToPlayers)
{
    // Declared first and so destroyed last: the lists inside from and to only point at its
    // records.
    CMultiPlayerInfoList owner;
    auto* pHost = new CMultiPlayerInfo();
    pHost->m_nOrderKey = 0;
    owner.InsertSorted(pHost);
    CMultiSetupInfo from;
    // The limit of 51 leaves out the terminator: 51 characters survive, and the target needs room
    // for 52.
    MULTI_CopyText(from.m_szSessionName, u"A rather long session name that runs past fifty-one characters", 51);
    MULTI_CopyText(from.m_szPlayerName, u"Arminius", 10);
    from.m_bIsHost = true;
    from.m_firstPlayers.InsertSorted(pHost);
    from.m_reservedPositions.AddTail(1);
    CMultiSetupInfo to;
    to.CopyFrom(from);
    EXPECT_EQ(std::u16string(to.m_szSessionName).size(), 51u);
    EXPECT_EQ(std::u16string(to.m_szPlayerName), u"Arminius");
    EXPECT_TRUE(to.m_bIsHost);
    ASSERT_EQ(to.m_firstPlayers.GetCount(), 1);
    EXPECT_EQ(*to.m_firstPlayers.begin(), pHost);
    // Three lists hold pHost by now, yet the count reads 1, so it does not follow the number of
    // lists.
    EXPECT_EQ(pHost->m_nUseCount, 1);
    EXPECT_TRUE(to.m_reservedPositions.Contains(1));
    to.Clear();
    EXPECT_EQ(to.m_firstPlayers.GetCount(), 0);
    EXPECT_EQ(owner.GetCount(), 1) << "the records stay the owner's";

    CMultiConnectGameInfo connect, connectCopy;
    // The text has 21 characters and the limit is 20, so its last digit is dropped.
    MULTI_CopyText(connect.m_szHostIP, u"192.168.100.200:65535", 20);
    connectCopy.CopyFrom(connect);
    EXPECT_EQ(std::u16string(connectCopy.m_szHostIP), u"192.168.100.200:6553");
}

TEST(MultiRecords, ArmyProfileRoundTripsAndRefusesUnknownVersions)
{
    CMultiSetupArmy army(std::make_unique<CTestPersonList>());
    // GetGenerals returns the base type; the cast is valid because this army was built with a
    // CTestPersonList.
    static_cast<CTestPersonList&>(army.GetGenerals()).m_ids = {31, 32};
    army.m_nNation = 5;
    army.m_otherNations.AddTail(7);
    army.m_nSide = 1;
    army.m_nColour = 4;
    army.m_nGold = 3000;
    army.m_nBonusGold = 250;
    army.m_bBonusGoldPending = true;
    army.m_nChosenGeneral = 31;
    std::vector<BYTE> bytes = WrittenBytes<std::vector<BYTE>>(army);
    CMultiSetupArmy copy(std::make_unique<CTestPersonList>());
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(copy.GetGenerals().GetCount(), 2);
    EXPECT_EQ(copy.m_nBonusGold, 250);
    EXPECT_EQ(WrittenBytes<std::vector<BYTE>>(copy), bytes);
    ExpectEveryPrefixFails(bytes,
                           [] { return std::make_unique<CMultiSetupArmy>(std::make_unique<CTestPersonList>()); });

    // Version 1 has no list of the other side's nations.
    std::vector<BYTE> v1(bytes.begin(), bytes.end() - 12);
    // The 12 bytes cut off are the nations list as written with its single entry. Adding another
    // nation above would change that number.
    v1[0] = 1;
    CMultiSetupArmy old(std::make_unique<CTestPersonList>());
    ASSERT_TRUE(ReadFromBytes(old, v1));
    EXPECT_EQ(old.m_nChosenGeneral, 31);
    EXPECT_TRUE(old.m_otherNations.IsEmpty());

    std::vector<BYTE> v3 = bytes;
    v3[0] = 3;
    // Read into copy on purpose: it still holds two generals from the earlier read, so a count of
    // 0 shows that they were cleared although the version was refused.
    EXPECT_FALSE(ReadFromBytes(copy, v3));
    EXPECT_EQ(copy.GetGenerals().GetCount(), 0) << "the generals' list is emptied first";
}
