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
