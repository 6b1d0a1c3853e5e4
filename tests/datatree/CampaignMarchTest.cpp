// The world armies of the data tree's first start campaign at war, over the land's costs: a
// front-line castle raises an army, the army plans its path to the enemy castle and walks it a few
// cells a month, fights there with the castle's garrison, and the castle goes to its nation; the
// war takes every castle of a beaten nation, which then leaves the campaign. The officers who fought
// count the battle won or lost.
#include "StartCampaignTreeTest.h"

#include "CampaignEditionFlags.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// Plays a campaign loaded from the shared bytes, with a fixed seed and one edition's rules, until
// a war between two nations shows its effects. Two tests let whole months run and look at the
// campaign's lists between them, stopping at the first month that brings the result. The other two
// skip the marching: a helper puts a raised army beside the enemy castle and the test calls the
// engagement check itself, once. War has to be declared before either way of fighting, and the
// edition's scope has to stand before the campaign is loaded.
constexpr int32_t MARCH_MONTHS = 120;

class CampaignMarchTest : public CStartCampaignTreeTest
{
};

// Adds both battle counters of everyone who belongs to the nation now. Someone who changes nation
// or leaves the list takes his count along, so two calls compare the nation's present people, not
// a running total.
int32_t CountBattlesFought(const CCampaignData& campaign, int32_t nNationID)
{
    int32_t n = 0;
    for (const CPerson* pPerson : campaign.GetPersonList())
        if (pPerson->m_nNationID == nNationID)
            n += pPerson->GetReward().m_nBattlesA + pPerson->GetReward().m_nBattlesB;
    return n;
}

// A snapshot by castle ID that holds plain numbers, so it stays as it was while the campaign plays
// on and can be compared with a later one.
std::map<int32_t, int32_t> Owners(const CCampaignData& campaign)
{
    std::map<int32_t, int32_t> owners;
    for (const CCastle* pCastle : campaign.m_CastleList)
        owners[pCastle->m_nCastleID] = pCastle->GetNationID();
    return owners;
}
} // namespace

TEST_F(CampaignMarchTest, AnArmyRaisedAtWarMarchesOnAnEnemyCastleAndTakesIt)
{
    // Declared before the sim, so it is also destroyed after it: the edition holds for the
    // campaign's whole life.
    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(m_Bytes, -1, 2026, DOLV_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    CNation* pBelvask = campaign.FindNation(NATION_BELVASK);
    CNation* pKessol = campaign.FindNation(NATION_KESSOL);
    ASSERT_TRUE(pBelvask && pKessol);
    pBelvask->DeclareWar(pKessol, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(pBelvask->IsAtWarWith(NATION_KESSOL));
    const std::map<int32_t, int32_t> before = Owners(campaign);

    // These three only ever turn from false to true, so an army that is gone by a later month
    // still counts.
    bool bRaised = false;
    bool bMarched = false;
    bool bTaken = false;
    std::map<int32_t, CPoint2i> starts;
    for (int32_t nMonth = 0; nMonth < MARCH_MONTHS && !bTaken; ++nMonth)
    {
        sim.RunMonth();
        for (const CWorldArmy* pArmy : campaign.m_WorldArmyList)
        {
            const int32_t nNationID = pArmy->GetNationID();
            if (nNationID != NATION_BELVASK && nNationID != NATION_KESSOL)
                continue;
            // An army of either side will do; the test does not fix which of the two nations
            // attacks.
            bRaised = true;
            // emplace leaves an entry that is already there alone, so the march is measured from
            // where the base castle lay when the army was first seen.
            const auto [it, bNew] = starts.emplace(pArmy->GetID(), pArmy->GetBaseCastle()->m_ptMapPosition);
            // Three cells of plain at least from the castle it was raised at.
            bMarched = bMarched || !MATH_IsWithinDistance(it->second, pArmy->m_ptPosition, 150);
        }
        // Only a castle that passes between the two nations counts. Kessol's castle in Belvask's
        // hands does, and so does the reverse; one lost to a third nation, or won from it, does
        // not.
        for (const auto& [nCastleID, nOwner] : Owners(campaign))
            bTaken = bTaken || ((nOwner == NATION_BELVASK || nOwner == NATION_KESSOL) &&
                                (before.at(nCastleID) == NATION_BELVASK || before.at(nCastleID) == NATION_KESSOL) &&
                                nOwner != before.at(nCastleID));
    }
    EXPECT_TRUE(bRaised);
    EXPECT_TRUE(bMarched);
    EXPECT_TRUE(bTaken);
}

TEST_F(CampaignMarchTest, ANationWhoseLastCastleFallsToAMarchingArmyLeavesTheCampaign)
{
    constexpr int32_t KESSOL_SPIRE = 13;
    constexpr int32_t HIGHCAIRN_ID = 14;
    constexpr int32_t EASTREACH = 15;
    constexpr int32_t NATION_DROVAN = 6;
    CEditionScope edition(DOLV_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(m_Bytes, -1, 2026, DOLV_FLAGS, true));
    sim.StartNewGame();
    CCampaignData& campaign = *sim.GetCampaign();
    // Kessol is left with Highcairn alone, the castle nearest Belvask Keep.
    for (int32_t nCastleID : {KESSOL_SPIRE, EASTREACH})
        campaign.m_CastleList.FindByID(nCastleID)->ChangeOwnerNation(campaign.FindNation(NATION_DROVAN), 0.0, false);
    CCastle* pHighcairn = campaign.m_CastleList.FindByID(HIGHCAIRN_ID);
    // Giving the other castles away must leave Kessol in the campaign with this one, or its later
    // disappearance would prove nothing.
    ASSERT_EQ(pHighcairn->GetNationID(), NATION_KESSOL);
    ASSERT_NE(campaign.FindNation(NATION_KESSOL), nullptr);
    campaign.FindNation(NATION_BELVASK)->DeclareWar(campaign.FindNation(NATION_KESSOL), 0, 0, nullptr, nullptr);
    const int32_t nBattlesBefore = CountBattlesFought(campaign, NATION_BELVASK);

    // Only Belvask's ownership ends the loop early. Should another nation take the castle, the
    // months run out and the assertion below fails.
    for (int32_t nMonth = 0; nMonth < MARCH_MONTHS && pHighcairn->GetNationID() != NATION_BELVASK; ++nMonth)
        sim.RunMonth();
    ASSERT_EQ(pHighcairn->GetNationID(), NATION_BELVASK) << "Highcairn held for " << MARCH_MONTHS << " months";
    EXPECT_EQ(campaign.FindNation(NATION_KESSOL), nullptr) << "a nation without castles stays";
    for (const CPerson* pPerson : campaign.GetPersonList())
        EXPECT_NE(pPerson->m_nNationID, NATION_KESSOL) << "person " << pPerson->GetID();
    // The question is asked by ID, so it still works once the nation itself can no longer be
    // found.
    for (const CNation* pNation : campaign.m_NationList)
        EXPECT_FALSE(pNation->IsAtWarWith(NATION_KESSOL));
    EXPECT_GT(CountBattlesFought(campaign, NATION_BELVASK), nBattlesBefore) << "the castle fell without a fight";
}

namespace
{
// An army of Belvask Keep standing beside Highcairn, the two nations at war.
struct SSiege
{
    CCampaignSim sim;
    // The pointers lead into the campaign that sim holds and are good only while it lives and
    // keeps those objects.
    CCastle* pBelvask = nullptr;
    CCastle* pHighcairn = nullptr;
    CWorldArmy* pArmy = nullptr;
};

constexpr int32_t BELVASK_KEEP = 4;
constexpr int32_t HIGHCAIRN = 14;

// Fills a struct passed in and returns nothing, because gtest's ASSERT macros need a void
// function.
void SetUpSiege(const std::string& bytes, SSiege& siege)
{
    ASSERT_TRUE(siege.sim.Load(bytes, -1, 2026, DOLV_FLAGS, true));
    CCampaignData& campaign = *siege.sim.GetCampaign();
    campaign.FindNation(NATION_BELVASK)->DeclareWar(campaign.FindNation(NATION_KESSOL), 0, 0, nullptr, nullptr);
    siege.pBelvask = campaign.m_CastleList.FindByID(BELVASK_KEEP);
    siege.pHighcairn = campaign.m_CastleList.FindByID(HIGHCAIRN);
    ASSERT_TRUE(siege.pBelvask && siege.pHighcairn);
    CWorldArmyTurn turn(campaign);
    siege.pArmy = turn.RaiseLandArmy(*siege.pBelvask, siege.pBelvask->m_nArmyTypeCode, 3, 24, 0, false);
    ASSERT_NE(siege.pArmy, nullptr);
    // An army without soldiers would make a later comparison of losses meaningless.
    ASSERT_GT(siege.pArmy->GetSoldiers(-1), 0);
    const CPoint2i castle = siege.pHighcairn->m_ptMapPosition;
    // Placed by hand, so no month has to pass: a castle at (500, 300) would put the army at (460,
    // 300).
    siege.pArmy->SetPosition(CPoint2i(castle.x - 40, castle.y));
}

int32_t CountGarrisons(const CCampaignData& campaign)
{
    int32_t n = 0;
    for (const CWorldArmy* pArmy : campaign.m_WorldArmyList)
        n += (pArmy->m_dwUnitFlags & CWorldArmyTurn::UNIT_FLAG_GARRISON) != 0 ? 1 : 0;
    return n;
}
} // namespace

TEST_F(CampaignMarchTest, ACastleWithoutSoldiersOrDefendersFallsWithoutAFight)
{
    CEditionScope edition(DOLV_FLAGS);
    SSiege siege;
    SetUpSiege(m_Bytes, siege);
    CCampaignData& campaign = *siege.sim.GetCampaign();
    // Scaling by zero empties the garrison's source before the engagement is checked.
    siege.pHighcairn->m_Resource.ScaleSoldiers(0.0);
    const int32_t nSoldiers = siege.pArmy->GetSoldiers(-1);
    EXPECT_TRUE(CWorldArmyTurn(campaign).CheckCastleEngagement(*siege.pArmy));
    EXPECT_EQ(siege.pHighcairn->GetNationID(), NATION_BELVASK);
    ASSERT_NE(campaign.m_WorldArmyList.FindByID(siege.pArmy->GetID()), nullptr);
    EXPECT_EQ(siege.pArmy->GetSoldiers(-1), nSoldiers) << "no fight, no losses";
}

TEST_F(CampaignMarchTest, ACastleRaisesItsGarrisonForTheFightAndDisbandsItAfterwards)
{
    CEditionScope edition(DOLV_FLAGS);
    SSiege siege;
    SetUpSiege(m_Bytes, siege);
    CCampaignData& campaign = *siege.sim.GetCampaign();
    const int32_t nArmies = campaign.m_WorldArmyList.GetCount();
    // Kept before the fight, which may disband the army; afterwards it is looked up by this ID and
    // not through the old pointer.
    const int32_t nArmyID = siege.pArmy->GetID();
    EXPECT_TRUE(CWorldArmyTurn(campaign).CheckCastleEngagement(*siege.pArmy));
    EXPECT_EQ(CountGarrisons(campaign), 0);
    // Not an exact count, since the besieging army itself may be gone.
    EXPECT_LE(campaign.m_WorldArmyList.GetCount(), nArmies);
    // Won, the castle changed hands; lost, the castle held and the army fell back out of its sight
    // or was disbanded.
    const CWorldArmy* pArmy = campaign.m_WorldArmyList.FindByID(nArmyID);
    // Either outcome passes. The order of the conditions matters: a missing army is accepted
    // before its position would be read.
    const bool bWon = siege.pHighcairn->GetNationID() == NATION_BELVASK;
    EXPECT_TRUE(bWon || !pArmy ||
                !MATH_IsWithinDistance(pArmy->m_ptPosition, siege.pHighcairn->m_ptMapPosition,
                                       CWorldArmyTurn::CASTLE_ENGAGEMENT_DISTANCE));
}
