// What goes with a person or a nation that leaves the campaign: the army its last officer held, the
// cell the army stood in, the castle that supported it, and the castle a removed nation still held.
// The sanitizer build runs these to show that nothing is left pointing at what was deleted.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/WorldArmyList.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t KILL_CAUSE_OLD_AGE = 7;

class CampaignCascadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
    }

    // An army of Aldmar Keep in the cell index and the castle's list, its officers the persons given.
    CWorldArmy* RaiseArmy(std::initializer_list<int32_t> officers)
    {
        CCastle* pKeep = m_Campaign.FindCastle(ALDMAR_KEEP);
        CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
        pArmy->Init(ALDMAR_KEEP, pKeep->m_ptMapPosition, -1, CWorldArmy::KIND_LAND);
        for (int32_t nID : officers)
            pArmy->AddOfficer(m_Campaign.FindPerson(nID), false, false);
        pKeep->m_WorldArmyList.Add(pArmy);
        m_Campaign.AddArmyToCellIndex(pArmy, -1);
        return pArmy;
    }

    CCampaignData m_Campaign;
};

TEST_F(CampaignCascadeTest, AnOfficerWhoDiesTakesTheArmyHeAloneHeldFromEveryList)
{
    CWorldArmy* pArmy = RaiseArmy({ALDMAR_GENERAL});
    const int32_t nArmyID = pArmy->GetID();
    const int32_t nCell = m_Campaign.GetArmyCellIndex(pArmy);
    m_Campaign.FindPerson(ALDMAR_GENERAL)->Kill(KILL_CAUSE_OLD_AGE, -1, true);

    EXPECT_EQ(m_Campaign.FindPerson(ALDMAR_GENERAL), nullptr);
    EXPECT_EQ(m_Campaign.m_WorldArmyList.FindByID(nArmyID), nullptr);
    EXPECT_EQ(m_Campaign.FindCastle(ALDMAR_KEEP)->m_WorldArmyList.GetCount(), 0);
    CWorldArmyList inCell;
    EXPECT_FALSE(m_Campaign.GetArmiesInCell(nCell, inCell));
    // The month's checks walk every list the army and the person were in.
    m_Campaign.AdvanceMonth();
}

TEST_F(CampaignCascadeTest, AnOfficerWhoDiesLeavesTheArmyToTheOthers)
{
    CPerson* pSecond = AddFixturePerson(m_Campaign, 10011, ALDMAR, ALDMAR_KEEP, PERSON_JOB_GENERAL);
    CWorldArmy* pArmy = RaiseArmy({ALDMAR_GENERAL, pSecond->GetID()});
    const int32_t nArmyID = pArmy->GetID();
    m_Campaign.FindPerson(ALDMAR_GENERAL)->Kill(KILL_CAUSE_OLD_AGE, -1, true);

    ASSERT_EQ(m_Campaign.m_WorldArmyList.FindByID(nArmyID), pArmy);
    EXPECT_EQ(pArmy->m_Officers.GetCount(), 1);
    EXPECT_EQ(pArmy->m_nCommanderID, pSecond->GetID());
    m_Campaign.AdvanceMonth();
}

TEST_F(CampaignCascadeTest, ANationRemovedWhileItStillHoldsACastleLeavesTheCastleToNobody)
{
    CNation* pBrenn = m_Campaign.FindNation(BRENN);
    m_Campaign.RemoveNation(pBrenn, m_Campaign.FindNation(ALDMAR));

    const CCastle* pKeep = m_Campaign.FindCastle(BRENN_KEEP);
    EXPECT_EQ(pKeep->GetNation(), nullptr);
    EXPECT_EQ(pKeep->GetNationID(), -1);
    // Its ruler, in that castle, belongs to no nation now.
    EXPECT_EQ(m_Campaign.FindPerson(10002)->m_nNationID, -1);
    m_Campaign.VerifyIntegrity();
    m_Campaign.AdvanceMonth();
}
} // namespace
