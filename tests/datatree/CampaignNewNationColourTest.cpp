// A nation a rebel founds on the first start campaign: small and weak, it is drawn white and
// announced by the old nation's notice; once it holds three castles the round's end gives it a free
// colour of its own, which no other nation wears.
#include "StartCampaignTreeTest.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include "foundation/FlagWords.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CNewNationListener : public CEmptyCampaignInterface
{
public:
    void OnNewNation(CNation* pNation, CNation*) override { m_NewNationIDs.push_back(pNation ? pNation->GetID() : -1); }
    std::vector<int32_t> m_NewNationIDs;
};

class CampaignNewNationColourTest : public CStartCampaignTreeTest
{
};
} // namespace

TEST_F(CampaignNewNationColourTest, AFoundedNationIsWhiteUntilItHoldsThreeCastlesThenTakesAFreeColour)
{
    for (const int32_t nRebelCastle : {THIRD_CASTLE, SECOND_CASTLE})
    {
        CCampaignDataList list;
        ASSERT_TRUE(ReadStartList(list));
        CCampaignData& campaign = *list.Find(0);
        CNewNationListener listener;
        campaign.SetCampaignInterface(&listener, false);
        CPerson* pRebel = campaign.FindCastle(nRebelCastle)->FindBestLeader();
        ASSERT_NE(pRebel, nullptr);

        CNation* pFounded = campaign.CreateANewNationWithRuler(*pRebel);

        ASSERT_NE(pFounded, nullptr);
        const int32_t nFoundedID = pFounded->GetID();
        EXPECT_EQ(listener.m_NewNationIDs, std::vector<int32_t>{nFoundedID});
        ASSERT_LT(campaign.GetCastleCount(nFoundedID), 3);
        EXPECT_EQ(pFounded->m_nColorIndex, NATION_COLOR_WHITE);
        // Two castles of other nations go over to it.
        for (CCastle* pCastle : campaign.m_CastleList)
            if (campaign.GetCastleCount(nFoundedID) < 3 && pCastle->GetNationID() != nFoundedID &&
                campaign.GetCastleCount(pCastle->GetNationID()) > 1 && !pCastle->IsCapital())
                CWorldArmyTurn(campaign).ChangeCityClan(*pCastle, nFoundedID, false, true);
        ASSERT_EQ(campaign.GetCastleCount(nFoundedID), 3);

        campaign.PlayRound();

        pFounded = campaign.FindNation(nFoundedID);
        ASSERT_NE(pFounded, nullptr);
        EXPECT_NE(pFounded->m_nColorIndex, NATION_COLOR_WHITE) << nRebelCastle;
        EXPECT_NE(pFounded->m_nColorIndex, -1) << nRebelCastle;
        for (const CNation* pOther : campaign.m_NationList)
        {
            if (pOther != pFounded)
            {
                EXPECT_NE(pOther->m_nColorIndex, pFounded->m_nColorIndex) << nRebelCastle;
            }
        }
        campaign.SetCampaignInterface(nullptr, false);
    }
}
