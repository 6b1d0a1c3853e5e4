/*
 * Checks the popup message record and the list that holds such records until their frame comes.
 * The list stores pointers: TakeFirstDue removes a record and hands it to the caller, who deletes
 * it, while AppendAll passes records on to another list.
 */
#include "units/PopupMsgDataSet.h"

#include <gtest/gtest.h>

namespace
{
CPopupMsgDataSet* Message(int32_t nID, int32_t nShowFrame)
{
    return new CPopupMsgDataSet(nID, nullptr, 0, nShowFrame, -1, -1, CPoint2i(), CPoint2i());
}
} // namespace

TEST(PopupMsgDataSetTest, StoresEachArgument)
{
    int nSubject = 0;
    CPopupMsgDataSet record(46, &nSubject, 0, -1, -1, 250, CPoint2i(1, 2), CPoint2i(3, 4));
    EXPECT_EQ(record.m_nMessageID, 46);
    EXPECT_EQ(record.m_pSubject, &nSubject);
    EXPECT_EQ(record.m_nParam0, 0);
    EXPECT_EQ(record.m_nShowFrame, -1);
    EXPECT_EQ(record.m_nParam1, -1);
    EXPECT_EQ(record.m_nParam2, 250);
    EXPECT_EQ(record.m_ptParam0, CPoint2i(1, 2));
    EXPECT_EQ(record.m_ptParam1, CPoint2i(3, 4));
    EXPECT_TRUE(record.IsDue(0)) << "a record shown at once is due at frame 0";
}

TEST(PopupMsgListTest, FutureRecordWaitsWhileLaterDueOnesAreShown)
{
    CPopupMsgList list;
    // At frame 10, record 1 waits for frame 50, so record 2 comes first, because -1 means at once,
    // and then record 3, whose frame is just reached. A waiting record must not hold up those
    // behind it.
    list.Add(Message(1, 50));
    list.Add(Message(2, -1));
    list.Add(Message(3, 10));
    CPopupMsgDataSet* pShown = list.TakeFirstDue(10);
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->m_nMessageID, 2);
    delete pShown;
    pShown = list.TakeFirstDue(10);
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->m_nMessageID, 3);
    delete pShown;
    EXPECT_EQ(list.TakeFirstDue(49), nullptr);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ((*list.begin())->m_nMessageID, 1);
}

TEST(PopupMsgListTest, DrainingMovesEachRecordOnce)
{
    CPopupMsgList screen;
    CPopupMsgList armies[2];
    armies[0].Add(Message(6, -1));
    armies[0].Add(Message(7, -1));
    armies[1].Add(Message(44, -1));
    screen.Add(Message(45, -1));
    for (CPopupMsgList& army : armies)
    {
        screen.AppendAll(army);
        // Both lists point at the same records after AppendAll. Passing false empties the army's
        // list without deleting them; deleting them would leave the screen list with dangling
        // pointers.
        army.DeleteAll(false);
    }
    for (const CPopupMsgList& army : armies)
        EXPECT_TRUE(army.IsEmpty());
    ASSERT_EQ(screen.GetCount(), 4);
    int32_t expected[] = {45, 6, 7, 44};
    int32_t i = 0;
    for (const CPopupMsgDataSet* pRecord : screen)
    {
        EXPECT_EQ(pRecord->m_nMessageID, expected[i++]);
        // Counts by pointer, so a record appended twice would show as 2.
        int32_t nHeld = 0;
        for (const CPopupMsgDataSet* pOther : screen)
            nHeld += pOther == pRecord;
        EXPECT_EQ(nHeld, 1);
    }
}
