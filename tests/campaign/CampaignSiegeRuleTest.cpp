// The siege castle of the Jusk edition: its fall, while the besieged clan is at war with its enemy,
// turns the clan on that enemy whoever took the castle; other editions know no such castle.
#include "CampaignFixture.h"

#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t SIEGE_CASTLE = 30;
constexpr int32_t BESIEGED = 12;
constexpr int32_t BESIEGER = 22;
constexpr int32_t TAKER = 5;

// The besieged clan holds the siege castle beside its capital, at war with the besiegers.
void FillSiegeCampaign(CCampaignData& campaign)
{
    AddFixtureNation(campaign, BESIEGED, "Besieged", 0, 31, 10012);
    AddFixtureNation(campaign, BESIEGER, "Besieger", 1, 41, 10022);
    AddFixtureNation(campaign, TAKER, "Taker", 2, 51, 10005);
    auto* pSiege = new CCastle();
    pSiege->m_nCastleID = SIEGE_CASTLE;
    pSiege->m_strName = "Siege Keep";
    pSiege->m_nOwnerNationID = BESIEGED;
    pSiege->m_ptMapPosition = CPoint2i(300, 300);
    campaign.AddCastle(pSiege);
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
    campaign.FindNation(BESIEGED)->m_setAtWar.insert(BESIEGER);
    campaign.FindNation(BESIEGER)->m_setAtWar.insert(BESIEGED);
}

TEST(CampaignSiegeRuleTest, TheSiegeCastlesFallTurnsTheBesiegedOnTheirEnemyInTheJuskEditionOnly)
{
    struct SCase
    {
        DWORD dwEdition;
        bool bAtWar;
        int32_t nExpectedTarget;
    };
    const SCase cases[] = {
        {0, true, BESIEGER},
        {0, false, TAKER},
        {EDITION_FLAG_CIRN, true, TAKER},
    };
    for (const SCase& c : cases)
    {
        CEditionScope edition(c.dwEdition);
        CCampaignData campaign;
        FillSiegeCampaign(campaign);
        if (!c.bAtWar)
            campaign.FindNation(BESIEGED)->m_setAtWar.clear();
        CCastle* pSiege = campaign.FindCastle(SIEGE_CASTLE);
        ASSERT_NE(pSiege, nullptr);
        pSiege->ChangeOwnerNation(campaign.FindNation(TAKER), 0.0, true);
        EXPECT_EQ(pSiege->GetNationID(), TAKER);
        EXPECT_EQ(campaign.FindNation(BESIEGED)->m_Intelligence.m_nTargetEnemyID, c.nExpectedTarget)
            << "edition " << c.dwEdition << " at war " << c.bAtWar;
    }
}
} // namespace
