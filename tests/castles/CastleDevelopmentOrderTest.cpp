// Buildings ordered in a castle's plots and pulled down again, and the castle's policy, as the
// player's panel and the computer's castles both set them.
#include "castles/Castle.h"

#include "CastleFixtures.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// Orders run against a campaign that creates and owns the territory records, while the castle's
// list just points at them.
class CastleDevelopmentOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pCastle = MakeCastle(1);
        m_campaign.Nation(1);
        m_campaign.AddCastle(*m_pCastle, 1);
        // New orders are stamped with this date, and building progress is measured from it.
        m_campaign.m_Date = CDate(1602, 4, 1, 0, 0);
    }
    // The records belong to the campaign's m_Territories, so the castle's list is emptied without
    // deleting them.
    void TearDown() override { m_pCastle->m_lstDevelopments.DeleteAll(false); }

    // Castle 1 has nine plots, 0 to 8.
    CEditionScope m_cirn{EDITION_FLAG_CIRN};
    // The edition scope above is declared first, so it is in force before the campaign and castle
    // are built and until both are gone.
    CTestCastleCampaign m_campaign;
    std::unique_ptr<CCastle> m_pCastle;
};

TEST_F(CastleDevelopmentOrderTest, AnOrderTakesAFreePlotAndItsPrice)
{
    struct SCase
    {
        const char* pName;
        int32_t nSupplies;
        int32_t nType;
        int32_t nSlot;
        bool bFree;
        bool bSlotTaken;
        bool bOrdered;
        int32_t nSuppliesLeft;
    };
    // A type 1, 3, 4 or 8 building costs 3000, so 3500 leaves 500 and 2999 is refused untouched.
    // In the last row the first order takes 3000 of the 9000, and the refused second one takes
    // nothing, which leaves 6000.
    const SCase cases[] = {
        {"paid in full", 3500, 1, 0, false, false, true, 500},
        {"one short", 2999, 8, 0, false, false, false, 2999},
        {"free costs nothing", 0, 12, 3, true, false, true, 0},
        {"a kind without price", 0, 2, 3, false, false, true, 0},
        {"the last plot", 3000, 4, 8, false, false, true, 0},
        {"past the last plot", 9000, 4, 9, false, false, false, 9000},
        {"no plot", 9000, 4, -1, false, false, false, 9000},
        {"a taken plot", 9000, 3, 2, false, true, false, 6000},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // The list has to be emptied before the campaign frees the records, or it would hold
        // pointers to dead objects.
        m_pCastle->m_lstDevelopments.DeleteAll(false);
        m_campaign.m_Territories.clear();
        m_pCastle->m_Resource.m_nSupplies = c.nSupplies;
        if (c.bSlotTaken)
        {
            ASSERT_NE(m_pCastle->OrderDevelopment(1, c.nSlot, false), nullptr);
        }
        const CTerritory* pDevelopment = m_pCastle->OrderDevelopment(c.nType, c.nSlot, c.bFree);
        EXPECT_EQ(pDevelopment != nullptr, c.bOrdered);
        EXPECT_EQ(m_pCastle->m_Resource.m_nSupplies, c.nSuppliesLeft);
        if (!pDevelopment)
            continue;
        EXPECT_EQ(pDevelopment->m_nDevelopmentType, c.nType);
        EXPECT_EQ(pDevelopment->m_nSubID, c.nSlot);
        EXPECT_EQ(pDevelopment->m_Date.GetYear(), 1602);
        EXPECT_EQ(pDevelopment->m_Date.GetMonth(), 4);
        EXPECT_EQ(m_pCastle->FindDevelopmentInSlot(c.nSlot), pDevelopment);
    }
}

TEST_F(CastleDevelopmentOrderTest, PullingDownTakesOffWhatTheBuildingCounted)
{
    // This pays for exactly two buildings at 3000 each.
    m_pCastle->m_Resource.m_nSupplies = 6000;
    ASSERT_NE(m_pCastle->OrderDevelopment(1, 0, false), nullptr);
    CTerritory* pFarm = m_pCastle->OrderDevelopment(8, 1, false);
    ASSERT_NE(pFarm, nullptr);
    EXPECT_EQ(m_pCastle->m_Resource.m_anPending[1], 1);
    // The farm is finished; the barracks are still being built.
    for (int32_t i = 0; i < 6; ++i)
        m_campaign.m_Date.IncrementMonth();
    // Moving the start of the barracks to today leaves them with no elapsed months, while the farm
    // has its full six.
    m_pCastle->FindDevelopmentInSlot(0)->m_Date = m_campaign.m_Date;
    m_pCastle->UpdateDevelopments();
    ASSERT_FALSE(pFarm->m_bUnderConstruction);
    ASSERT_EQ(m_pCastle->m_Resource.m_anBuilt[8], 1);

    // Plot 5 is empty, so nothing is pulled down and the answer is false.
    EXPECT_FALSE(m_pCastle->DestroyDevelopment(5));
    EXPECT_TRUE(m_pCastle->DestroyDevelopment(0));
    // An unfinished building is taken off the pending count, a finished one off the built count.
    EXPECT_EQ(m_pCastle->m_Resource.m_anPending[1], 0);
    EXPECT_EQ(m_pCastle->m_Resource.m_anBuilt[1], 0);
    EXPECT_EQ(m_pCastle->FindDevelopmentInSlot(0), nullptr);
    EXPECT_TRUE(m_pCastle->DestroyDevelopment(1));
    EXPECT_EQ(m_pCastle->m_Resource.m_anBuilt[8], 0);
    EXPECT_TRUE(m_pCastle->HasNoDevelopments());
    EXPECT_TRUE(m_campaign.m_Territories.empty());
    // The freed plot takes a new building.
    m_pCastle->m_Resource.m_nSupplies = 3000;
    EXPECT_NE(m_pCastle->OrderDevelopment(3, 0, false), nullptr);
}

TEST_F(CastleDevelopmentOrderTest, APolicyReplacesTheRoleAndComputerBitsOnly)
{
    struct SCase
    {
        DWORD dwBefore;
        DWORD dwPolicy;
        DWORD dwAfter;
        bool bManual;
    };
    // A policy clears the bits 0x180007 before setting its own and keeps the others: 0x80207 with
    // policy 0x100001 becomes 0x100201. Policy 0 leaves no role bits, which is what HasNoRole
    // reports.
    const SCase cases[] = {
        {0x0, 0x100001, 0x100001, false},
        {0x180006, 0x100002, 0x100002, false},
        {0x100001 | 0x40, 0x0, 0x40, true},
        {0x7 | 0x80000 | 0x200, 0x100001, 0x100201, false},
    };
    for (const SCase& c : cases)
    {
        m_pCastle->m_dwFlags = c.dwBefore;
        m_pCastle->SetPolicy(c.dwPolicy);
        EXPECT_EQ(m_pCastle->m_dwFlags, c.dwAfter) << std::hex << c.dwBefore << " " << c.dwPolicy;
        EXPECT_EQ(m_pCastle->HasNoRole(), c.bManual);
    }
}
} // namespace
