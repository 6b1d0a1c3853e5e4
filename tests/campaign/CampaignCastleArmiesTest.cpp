// The world armies as the castles of a campaign see them: a castle counts its own armies, and the
// armies of a nation at war with it within the range in turns that the influence map's move costs
// give.
#include "CampaignFixture.h"

#include "campaign/WrldInfluenceMap.h"

#include <gtest/gtest.h>

namespace
{
struct SNearCase
{
    const char* pName;
    bool bAtWar;
    uint16_t nCost;
    bool bHostileCounts;
};
} // namespace

TEST(CampaignCastleArmiesTest, AnEnemyArmyCountsNearACastleWithinTheRange)
{
    const SNearCase cases[] = {
        {"at war, 10 cells away", true, 10, true},
        {"at war, just within three turns", true, 45, true},
        {"at war, beyond three turns", true, 46, false},
        {"at war, unreached", true, CWrldInfluenceMap::COST_UNREACHED, false},
        {"at peace, 10 cells away", false, 10, false},
    };
    for (const SNearCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CCampaignData data(5);
        FillFixtureCampaign(data);
        ASSERT_TRUE(data.m_InfluenceMap.Init(
            &data.m_PathMapInfo, &data.m_NationList,
            {{101, data.FindCastle(101)->GetMapPoint()}, {102, data.FindCastle(102)->GetMapPoint()}}));
        CWorldArmy* pArmy = data.m_WorldArmyList.GetFirst();
        CPerson* pOfficer = AddFixturePerson(data, 10020, 2, 102, PERSON_JOB_GENERAL);
        pOfficer->SetCampaign(&data);
        pOfficer->m_nUnitType = 0;
        pOfficer->m_nTroops = 300;
        pArmy->AddOfficer(pOfficer, true, false);
        const int32_t nStrength = pArmy->GetStrength(true, true);
        ASSERT_GT(nStrength, 0);
        if (c.bAtWar)
        {
            data.FindNation(1)->m_setAtWar.insert(2);
            data.FindNation(2)->m_setAtWar.insert(1);
        }
        CCastle* pCastle = data.FindCastle(101);
        data.m_InfluenceMap.SetMoveCost(101, data.m_PathMapInfo.WorldToCell(pArmy->m_ptPosition), c.nCost);

        EXPECT_EQ(data.GetArmyStrengthNear(*pCastle, 3, false), c.bHostileCounts ? nStrength : 0);
        EXPECT_EQ(data.GetArmyStrengthNear(*pCastle, 3, true), 0);
        int32_t nHostile = 0;
        int32_t nOwn = 0;
        pCastle->GetStrengthRatio(3, &nHostile, &nOwn);
        EXPECT_EQ(nHostile, 1 + (c.bHostileCounts ? nStrength : 0));
        // The army is its base castle's, whatever its distance.
        const CCastle& base = *data.FindCastle(102);
        EXPECT_EQ(data.GetArmiesStrength(base, false), nStrength);
        EXPECT_EQ(data.GetArmiesStrength(*pCastle, false), 0);
        EXPECT_EQ(data.GetArmiesSoldierTotal(base, false), 300);
        EXPECT_EQ(data.GetArmySupplies(base), pArmy->m_nSupplies);
        EXPECT_EQ(data.GetNationArmyCount(2), 1);
        EXPECT_EQ(data.GetNationArmyCount(1), 0);
    }
}

namespace
{
struct SRangeCase
{
    uint16_t nCost;
    int32_t nMaxTime;
    bool bInRange;
};

// The campaign of the fixture at war: nation 1's castle 101 and nation 2's army, the move cost
// from castle 101's area to the army's cell the case's.
void FillWarCampaign(CCampaignData& data, uint16_t nCost)
{
    FillFixtureCampaign(data);
    ASSERT_TRUE(data.m_InfluenceMap.Init(
        &data.m_PathMapInfo, &data.m_NationList,
        {{101, data.FindCastle(101)->GetMapPoint()}, {102, data.FindCastle(102)->GetMapPoint()}}));
    data.FindNation(1)->m_setAtWar.insert(2);
    data.FindNation(2)->m_setAtWar.insert(1);
    CWorldArmy* pArmy = data.m_WorldArmyList.GetFirst();
    // Each castle's own cell is its area; the army stands in castle 102's, which castle 101 never
    // reaches: the time is measured from the castle, not from the army.
    for (int32_t nCastleID : {101, 102})
        data.m_InfluenceMap.SetMoveCost(nCastleID,
                                        data.m_PathMapInfo.WorldToCell(data.FindCastle(nCastleID)->GetMapPoint()), 0);
    const CPoint2i armyCell = data.m_PathMapInfo.WorldToCell(pArmy->m_ptPosition);
    data.m_InfluenceMap.SetMoveCost(102, armyCell, 0);
    data.m_InfluenceMap.SetMoveCost(101, armyCell, nCost);
    data.m_InfluenceMap.AssignCellOwners();
}
} // namespace

TEST(CampaignCastleArmiesTest, AnArmyIsInRangeWhenTheCastleReachesItInLessThanTheMoveTime)
{
    // A unit of move cost is 60 of move time: cost 3 is 180, cost 4 is 240.
    const SRangeCase cases[] = {
        {3, 194, true},  {3, 195, true},  {3, 196, true}, {4, 194, false},  {4, 195, false}, {4, 196, false},
        {3, 179, false}, {3, 180, false}, {3, 181, true}, {15, 900, false}, {14, 900, true},
    };
    for (const SRangeCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "cost " << c.nCost << " max " << c.nMaxTime);
        CCampaignData data(5);
        FillWarCampaign(data, c.nCost);
        CWorldArmy* pArmy = data.m_WorldArmyList.GetFirst();
        const CPoint2i castle = data.FindCastle(101)->GetMapPoint();
        CWorldArmyList near;
        data.m_WorldArmyList.CollectInRange(&near, 1, data.FindNation(1), CWorldArmy::KIND_LAND, c.nMaxTime, castle);
        EXPECT_EQ(near.Contains(pArmy), c.bInRange);
        // Only at war, only of the kind asked.
        CWorldArmyList none;
        data.m_WorldArmyList.CollectInRange(&none, 16, data.FindNation(1), CWorldArmy::KIND_LAND, c.nMaxTime, castle);
        data.m_WorldArmyList.CollectInRange(&none, 1, data.FindNation(1), CWorldArmy::KIND_FLEET, c.nMaxTime, castle);
        EXPECT_EQ(none.GetCount(), 0);
    }
}

TEST(CampaignCastleArmiesTest, ACastleCountsTheHostileArmiesItReachesInLessThan195)
{
    // With no people to speak of, one hostile soldier within reach besieges the castle.
    for (const SRangeCase& c : {SRangeCase{3, 195, true}, SRangeCase{4, 195, false}})
    {
        SCOPED_TRACE(::testing::Message() << "cost " << c.nCost);
        CCampaignData data(5);
        FillWarCampaign(data, c.nCost);
        CWorldArmy* pArmy = data.m_WorldArmyList.GetFirst();
        CPerson* pOfficer = AddFixturePerson(data, 10020, 2, 102, PERSON_JOB_GENERAL);
        pOfficer->SetCampaign(&data);
        pOfficer->m_nUnitType = 0;
        pOfficer->m_nTroops = 300;
        pArmy->AddOfficer(pOfficer, true, false);
        CCastle* pCastle = data.FindCastle(101);
        pCastle->m_Resource.m_nPopulation = 0;
        CWorldArmyList hostile;
        data.CollectArmiesInRange(1, 1, 195, pCastle->GetMapPoint(), hostile);
        EXPECT_EQ(hostile.GetCount(), c.bInRange ? 1 : 0);
        EXPECT_EQ(pCastle->IsBesieged(), c.bInRange);
    }
}
