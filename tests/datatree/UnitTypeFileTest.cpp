// The data tree's unit-type file, built by its step into a tree of its own and read the way a
// battle army reads it.
#include "BuildContext.h"

#include "support/TempFolder.h"
#include "units/UnitTypeTable.h"
#include "units/UnitTypeValues.h"

#include <gtest/gtest.h>

TEST(UnitTypeFileTest, TreeHoldsEightyOneRecordsTheArmyLoads)
{
    CTempFolder folder;
    CBuildContext context(folder.Path() / "src", std::filesystem::file_time_type::min(), false);
    DT_BuildUnitTypes(context);
    ASSERT_TRUE(context.GetFailures().empty());
    EXPECT_EQ(context.GetWritten(), 1);

    CUnitTypeTable table;
    ASSERT_TRUE(table.Load());
    EXPECT_TRUE(table.IsLoaded());
    for (int32_t nIndex = 0; nIndex < CUnitTypeTable::RECORD_COUNT; ++nIndex)
        EXPECT_EQ(table.GetRecord(nIndex)->m_nID, nIndex);
    // The blocks the battles read carry the built-in values of their civilization.
    for (int32_t nCivilization : {6, 9})
        for (int32_t nType : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        {
            const CUnitType* pRecord = table.Find(nCivilization, nType);
            ASSERT_NE(pRecord, nullptr);
            CUnitType expected;
            ASSERT_TRUE(UNIT_GetBuiltInTypeValues(nCivilization, nType, expected));
            EXPECT_EQ(pRecord->m_nType, nType);
            EXPECT_EQ(pRecord->m_nAttack, expected.m_nAttack) << nCivilization << " " << nType;
            EXPECT_EQ(pRecord->m_fFlankDivisor, expected.m_fFlankDivisor) << nCivilization << " " << nType;
            EXPECT_EQ(pRecord->m_nShotSpeed, expected.m_nShotSpeed);
            EXPECT_EQ(pRecord->m_nDisplayLimit, expected.m_nDisplayLimit);
        }
    EXPECT_EQ(table.Find(9, 9)->m_nShotAttack, 280);
    EXPECT_EQ(table.Find(6, 7)->m_nAttack, 65);
    EXPECT_EQ(table.Find(9, 7)->m_nAttack, 75);

    // A second run finds the file up to date.
    CBuildContext again(folder.Path() / "src", std::filesystem::file_time_type::min(), false);
    DT_BuildUnitTypes(again);
    EXPECT_EQ(again.GetWritten(), 0);
}
