// The battle report's army summaries carry their nations' flags over the ground of the nation's
// colour: the flag of each nation of the start campaign, and the common flag for a nation without
// one of its own.
#include "CampaignDialogsFixture.h"

#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgBattleReport.h"

#include <memory>

using namespace cdlg;

namespace
{
struct BattleReportFlagsTest : CampaignDialogsTest
{
    // A world army based at the first castle of a nation, led by the castle's first person.
    CWorldArmy* ArmyOf(CCastle* pCastle, int32_t nArmyID)
    {
        CWorldArmy* pArmy = m_pCampaign->CreateWorldArmy(nArmyID);
        if (!pArmy)
            return nullptr;
        pArmy->m_nBaseCastleID = pCastle->m_nCastleID;
        if (pCastle->m_PersonList.GetCount() > 0)
            pArmy->AddOfficer(pCastle->m_PersonList.GetAt(1), true, false);
        return pArmy;
    }
};
} // namespace

TEST_F(BattleReportFlagsTest, EachSummaryFliesItsNationsFlagOverItsColour)
{
    // Two castles of different nations.
    CCastle* pOwnCastle = nullptr;
    CCastle* pOtherCastle = nullptr;
    for (CCastle* pCastle : m_pCampaign->m_CastleList)
    {
        if (!pCastle->GetNation())
            continue;
        if (!pOwnCastle)
            pOwnCastle = pCastle;
        else if (pCastle->GetNation() != pOwnCastle->GetNation())
        {
            pOtherCastle = pCastle;
            break;
        }
    }
    ASSERT_TRUE(pOwnCastle && pOtherCastle);
    CWorldArmy* pOwn = ArmyOf(pOwnCastle, 7001);
    CWorldArmy* pOther = ArmyOf(pOtherCastle, 7002);
    ASSERT_TRUE(pOwn && pOther);
    CNation* pOtherNation = pOtherCastle->GetNation();
    pOtherNation->m_nNationFlagID = -1;
    CWorldArmyList own, other;
    own.Add(pOwn);
    other.Add(pOther);
    SBattleReportInput input;
    input.bOwnSideWon = true;
    input.pFirstOwnArmy = pOwn;
    input.pOwnArmies = &own;
    input.pOtherArmies = &other;
    input.nBackgroundFileID = 10105;
    CDDDlgBattleReportJusk report(CPoint2i(213, 171), input);

    for (int32_t n = 0; n < 2; ++n)
    {
        SCOPED_TRACE(n);
        const CDDSprite* pFlag =
            report.GetSprite(CDDDlgBattleReportJusk::GetSummaryID(n, CDDDlgBattleReportJusk::PART_FLAG));
        const CDDSprite* pGround =
            report.GetSprite(CDDDlgBattleReportJusk::GetSummaryID(n, CDDDlgBattleReportJusk::PART_FLAG_BACK));
        ASSERT_NE(pFlag, nullptr);
        ASSERT_NE(pGround, nullptr);
        // A real picture (a missing one is a blank of 4 x 4), over the ground at the same place.
        EXPECT_GT(pFlag->m_nWidth, 4);
        EXPECT_GT(pFlag->m_nHeight, 4);
        EXPECT_EQ(pFlag->m_nX, pGround->m_nX);
        EXPECT_EQ(pFlag->m_nY, pGround->m_nY);
        EXPECT_GT(pFlag->m_nDepth, pGround->m_nDepth);
    }
    m_pCampaign->DeleteWorldArmy(*pOwn);
    m_pCampaign->DeleteWorldArmy(*pOther);
}
