#include "army/FieldCentres.h"

#include "battlefield/BattlefieldUnitList.h"

#include <gtest/gtest.h>

// The centres hold only for the list they were recorded from, as long as it is: units joining the
// field (a list grown) or another battlefield's list must be walked again.
TEST(FieldCentres, TheCentresHoldOnlyForTheListRecordedAndItsLength)
{
    CBattlefieldUnitList list;
    list.AddTail(nullptr);
    CBattlefieldUnitList other;
    other.AddTail(nullptr);
    CFieldCentres table;
    EXPECT_EQ(table.BeginRecording(list), nullptr) << "outside a turn";
    table.EndRecording(list);
    EXPECT_EQ(table.GetCentres(list), nullptr);

    table.OpenTurn();
    CPoint2i* pRecord = table.BeginRecording(list);
    ASSERT_NE(pRecord, nullptr);
    pRecord[0] = CPoint2i(5, 7);
    EXPECT_EQ(table.GetCentres(list), nullptr) << "before the recording ends";
    table.EndRecording(list);
    ASSERT_NE(table.GetCentres(list), nullptr);
    EXPECT_EQ(table.GetCentres(list)[0], CPoint2i(5, 7));
    EXPECT_EQ(table.GetCentres(other), nullptr);
    list.AddTail(nullptr);
    EXPECT_EQ(table.GetCentres(list), nullptr);
    table.CloseTurn();
}
