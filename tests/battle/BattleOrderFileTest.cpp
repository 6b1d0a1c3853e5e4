// The runner's order file: what the writer writes reads back into the same records and the same
// bytes, comments and blank lines are skipped, and every field out of its range fails the read with
// the line's number in the log and leaves the list as it was.
#include "battle/BattleOrderFile.h"
#include "foundation/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace
{
struct SRecordValues
{
    int32_t nStep, nArmy, nDivNo, nType, x, y;
    float fFacing;
    int32_t nFormation, nTargetArmy, nTargetDivNo, nActionType;
};

COrderInformation* MakeRecordFromValues(const SRecordValues& v)
{
    auto* pRecord = new COrderInformation;
    pRecord->m_nExecFrame = v.nStep;
    pRecord->m_nArmyIndex = v.nArmy;
    pRecord->m_nDivNo = v.nDivNo;
    COrientation facing;
    facing.SetAngle(v.fFacing);
    auto* pOrder = new COrder(__LINE__, __FILE__, v.nType, CPoint2i(v.x, v.y), v.nFormation, facing);
    pOrder->m_bArmyOrder = v.nDivNo == -1;
    pOrder->m_nTargetArmy = v.nTargetArmy;
    pOrder->m_nTargetDivNo = v.nTargetDivNo;
    pOrder->m_nActionType = v.nActionType;
    pRecord->SetOrder(pOrder);
    return pRecord;
}

SRecordValues ValuesOf(const COrderInformation& record)
{
    const COrder& order = *record.GetOrder();
    return {record.m_nExecFrame, record.m_nArmyIndex,  record.m_nDivNo,           order.m_nType,
            order.m_ptTarget.x,  order.m_ptTarget.y,   order.m_Facing.GetAngle(), order.m_nFormationID,
            order.m_nTargetArmy, order.m_nTargetDivNo, order.m_nActionType};
}

bool operator==(const SRecordValues& a, const SRecordValues& b)
{
    return a.nStep == b.nStep && a.nArmy == b.nArmy && a.nDivNo == b.nDivNo && a.nType == b.nType && a.x == b.x &&
           a.y == b.y && a.fFacing == b.fFacing && a.nFormation == b.nFormation && a.nTargetArmy == b.nTargetArmy &&
           a.nTargetDivNo == b.nTargetDivNo && a.nActionType == b.nActionType;
}

std::vector<SRecordValues> ValuesOf(const COrderInfoList& list)
{
    std::vector<SRecordValues> values;
    for (const COrderInformation* pRecord : list)
        values.push_back(ValuesOf(*pRecord));
    return values;
}

// Every kind of record the battle makes: division orders, army-wide ones, an attack on a division
// with its action type, facings that are not whole degrees, the limits of every range; out of
// step order, as a file may hold them.
const std::vector<SRecordValues> RECORDS = {
    {102, 0, 3, ORDER_MOVE, 4000, 5200, 22.5f, -1, -1, -1, ORDER_NONE},
    {0, 1, -1, 7, 0, 0, 0.0f, -1, -1, -1, ORDER_NONE},
    {40, 2, 24, ORDER_ATTACK, -100000, 100000, 359.75f, 12, 1, 0, ORDER_DEFEND},
    {7, 3, -1, 5, -300, 0, 0.1f, 4, -1, -1, ORDER_NONE},
    {2147483647, 0, 0, ORDER_USE_ABILITY, 100000, -100000, 90.0f, -1, -1, 24, 0x10},
};
} // namespace

TEST(BattleOrderFileTest, WhatIsWrittenReadsBackIntoTheSameRecordsAndBytes)
{
    COrderInfoList list;
    for (const SRecordValues& v : RECORDS)
        list.PushBack(MakeRecordFromValues(v));
    std::string first;
    ASSERT_TRUE(CBattleOrderFile::Format(list, first));
    COrderInfoList read;
    ASSERT_TRUE(CBattleOrderFile::Parse(first, read));
    EXPECT_TRUE(ValuesOf(read) == RECORDS);
    for (const COrderInformation* pRecord : read)
        EXPECT_EQ(pRecord->GetOrder()->m_bArmyOrder, pRecord->m_nDivNo == -1);
    std::string second;
    ASSERT_TRUE(CBattleOrderFile::Format(read, second));
    EXPECT_EQ(first, second);

    // The same through a file.
    CTempFolder folder;
    ASSERT_TRUE(CBattleOrderFile::Write(folder.File("orders.txt").c_str(), list));
    EXPECT_EQ(folder.ReadBytes("orders.txt"), first);
    COrderInfoList fromFile;
    ASSERT_TRUE(CBattleOrderFile::Read(folder.File("orders.txt").c_str(), fromFile));
    EXPECT_TRUE(ValuesOf(fromFile) == RECORDS);
    EXPECT_FALSE(CBattleOrderFile::Read(folder.File("missing.txt").c_str(), fromFile));
    EXPECT_EQ(fromFile.GetCount(), static_cast<int32_t>(RECORDS.size()));

    // Written over an old file, it replaces the file whole: another name of the old file keeps
    // the old bytes, and no half-written file is left beside it.
    folder.WriteBytes("old.txt", "old orders\n");
    std::filesystem::create_hard_link(folder.File("old.txt"), folder.File("kept.txt"));
    ASSERT_TRUE(CBattleOrderFile::Write(folder.File("old.txt").c_str(), list));
    EXPECT_EQ(folder.ReadBytes("old.txt"), first);
    EXPECT_EQ(folder.ReadBytes("kept.txt"), "old orders\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("old.txt.tmp")));
}

TEST(BattleOrderFileTest, CommentsBlankLinesAndLineEndsAreSkipped)
{
    const std::string text = "# opening moves\r\n"
                             "\n"
                             "  \t \r\n"
                             "10 0 4 16 1000 2000 180 -1   # division 4 moves\r\n"
                             "\t12\t1\t-1\t8\t0\t0\t360\t-1\n"
                             "-0 0 0 2 0 0 -0 3 1 5 -2147483648";
    COrderInfoList list;
    ASSERT_TRUE(CBattleOrderFile::Parse(text, list));
    const std::vector<SRecordValues> expected = {
        {10, 0, 4, ORDER_MOVE, 1000, 2000, 180.0f, -1, -1, -1, ORDER_NONE},
        // 360 degrees is north, as 0.
        {12, 1, -1, 8, 0, 0, 0.0f, -1, -1, -1, ORDER_NONE},
        {0, 0, 0, ORDER_ATTACK, 0, 0, 0.0f, 3, 1, 5, ORDER_NONE},
    };
    EXPECT_TRUE(ValuesOf(list) == expected);
    EXPECT_FALSE(std::signbit((*std::prev(list.end()))->GetOrder()->m_Facing.GetAngle()));
    std::string written;
    ASSERT_TRUE(CBattleOrderFile::Format(list, written));
    EXPECT_NE(written.find("\n0 0 0 2 0 0 0 3 1 5 -2147483648\n"), std::string::npos) << written;
}

TEST(BattleOrderFileTest, AFieldOutOfItsRangeFailsTheReadWithItsLineNumber)
{
    const char* badLines[] = {
        "0 4 0 16 0 0 0 -1",          // army
        "0 -1 0 16 0 0 0 -1",         // army
        "0 0 25 16 0 0 0 -1",         // division
        "0 0 -2 16 0 0 0 -1",         // division
        "-1 0 0 16 0 0 0 -1",         // step
        "0 0 0 16 100001 0 0 -1",     // x
        "0 0 0 16 0 -100001 0 -1",    // y
        "0 0 0 16 0 0 360.5 -1",      // facing
        "0 0 0 16 0 0 -0.5 -1",       // facing
        "0 0 0 16 0 0 nan -1",        // facing
        "0 0 0 16 0 0 inf -1",        // facing
        "0 0 0 16 0 0 0 -1 4 0 0",    // target army
        "0 0 0 16 0 0 0 -1 0 25 0",   // target division
        "0 0 0 16 0 0 0",             // 7 fields
        "0 0 0 16 0 0 0 -1 0",        // 9 fields
        "0 0 0 16 0 0 0 -1 0 0 0 0",  // 12 fields
        "0 0 0 move 0 0 0 -1",        // not a number
        "0 0 0 16 0 0 0 1.5",         // a real where a whole number belongs
        "0 0 0 16 0x10 0 0 -1",       // not decimal
        "+5 0 0 16 0 0 0 -1",         // a sign the writer never writes
        "2147483648 0 0 16 0 0 0 -1", // beyond 32 bits
        "0 0 0 16 0 0 1e40 -1",       // beyond a float
        "0 0 0\x01 16 0 0 0 -1",      // a control character
    };
    CTempFolder folder;
    for (const char* szBad : badLines)
    {
        const std::string line(szBad);
        ASSERT_EQ(LOG_Open("result.txt"), S_OK);
        COrderInfoList list;
        list.PushBack(MakeRecordFromValues(RECORDS[0]));
        const std::string text = "# header\n1 0 1 16 0 0 0 -1\n" + line + "\n2 0 1 16 0 0 0 -1\n";
        EXPECT_FALSE(CBattleOrderFile::Parse(text, list)) << line;
        EXPECT_EQ(list.GetCount(), 1) << line;
        LOG_Close();
        EXPECT_NE(folder.ReadBytes("result.txt").find("line 3 "), std::string::npos) << line;
    }
    // A zero byte inside a comment is comment text; in a field it is not a number.
    static const char inComment[] = "0 0 0 16 0 0 0 -1 # a\0b\n";
    static const char inField[] = "0 0 0 16 0\0 0 0 -1\n";
    COrderInfoList list;
    EXPECT_TRUE(CBattleOrderFile::Parse(std::string_view(inComment, sizeof inComment - 1), list));
    EXPECT_FALSE(CBattleOrderFile::Parse(std::string_view(inField, sizeof inField - 1), list));
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(BattleOrderFileTest, OverlongLinesAndFilesAreRefused)
{
    COrderInfoList list;
    const std::string longLine = "0 0 0 16 0 0 0 -1" + std::string(CBattleOrderFile::MAX_LINE_CHARS, ' ') + "\n";
    EXPECT_FALSE(CBattleOrderFile::Parse(longLine, list));
    std::string big;
    while (big.size() <= CBattleOrderFile::MAX_FILE_BYTES)
        big += "# a comment line that fills the file up\n";
    EXPECT_FALSE(CBattleOrderFile::Parse(big, list));
    CTempFolder folder;
    folder.WriteBytes("big.txt", big);
    EXPECT_FALSE(CBattleOrderFile::Read(folder.File("big.txt").c_str(), list));
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(BattleOrderFileTest, TheWriterRefusesWhatTheReaderWouldRefuse)
{
    struct SCase
    {
        const char* szName;
        SRecordValues values;
        bool bFlipArmyOrderFlag;
    };
    const SCase cases[] = {
        {"army 4", {0, 4, 0, 16, 0, 0, 0.0f, -1, -1, -1, ORDER_NONE}, false},
        {"division 25", {0, 0, 25, 16, 0, 0, 0.0f, -1, -1, -1, ORDER_NONE}, false},
        {"step -1", {-1, 0, 0, 16, 0, 0, 0.0f, -1, -1, -1, ORDER_NONE}, false},
        {"target army 4", {0, 0, 0, 16, 0, 0, 0.0f, -1, 4, -1, ORDER_NONE}, false},
        {"a division order flagged army-wide", {0, 0, 3, 16, 0, 0, 0.0f, -1, -1, -1, ORDER_NONE}, true},
        {"an army order not flagged", {0, 0, -1, 7, 0, 0, 0.0f, -1, -1, -1, ORDER_NONE}, true},
    };
    for (const SCase& c : cases)
    {
        COrderInfoList list;
        list.PushBack(MakeRecordFromValues(RECORDS[0]));
        COrderInformation* pRecord = MakeRecordFromValues(c.values);
        if (c.bFlipArmyOrderFlag)
            pRecord->GetOrder()->m_bArmyOrder = !pRecord->GetOrder()->m_bArmyOrder;
        list.PushBack(pRecord);
        std::string text = "left over";
        EXPECT_FALSE(CBattleOrderFile::Format(list, text)) << c.szName;
        EXPECT_TRUE(text.empty()) << c.szName;
    }
    // A facing out of range, and a record without an order.
    COrderInfoList list;
    COrderInformation* pRecord = MakeRecordFromValues(RECORDS[0]);
    pRecord->GetOrder()->m_Facing.SetStored(0, std::nanf(""));
    list.PushBack(pRecord);
    std::string text;
    EXPECT_FALSE(CBattleOrderFile::Format(list, text));
    delete pRecord->TakeOrder();
    EXPECT_FALSE(CBattleOrderFile::Format(list, text));
}
