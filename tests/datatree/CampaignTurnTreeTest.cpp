// The campaign's turn on the data tree's first start campaign: ten years of one seed end in the
// campaign pinned here (any change to the turn's rules or draws moves it, and is re-pinned on
// purpose), a new campaign opens with its villages, and a beaten army falls back out of its
// enemy's land.
#include "SharedTreeTest.h"

#include "CampaignTreeFiles.h"

#include "CampaignSim.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <vector>

namespace
{
constexpr DWORD TURN_CIRN_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
constexpr uint32_t PINNED_SEED = 2026;
constexpr int32_t PINNED_MONTHS = 120;
// campaign_sim --seed 2026 --months 120 prints the same hash.
constexpr uint64_t PINNED_HASH = 0x42d681c36f6cf6d0ull;
constexpr int32_t RETREAT_DIVISIONS = 24;
// The beaten army stands at least this far from the enemy castle, out of its walls' watch.
constexpr int32_t RETREAT_OFFSET = 150;
constexpr uint32_t RETREAT_SEED = 7;
// The search for a border: steps along a line out from the castle, how many at most, and how many
// steps inside the border the beaten army stands.
constexpr int32_t BORDER_STEP = 20;
constexpr int32_t BORDER_SEARCH_STEPS = 150;
constexpr int32_t BORDER_INSIDE_STEPS = 2;

class CampaignTurnTreeTest : public CSharedTreeTest
{
protected:
    static std::string StartList() { return FileBytes(PLAT_ResolvePath(FILE_GetFileName(FILEID_START_LIST))); }
};

// An army of the nation's capital, raised from its generals, standing at the point.
CWorldArmy* RaiseArmyAt(CCampaignData& campaign, CNation& nation, const CPoint2i& pt)
{
    CCastle* pCapital = nation.GetCapital();
    if (!pCapital)
        return nullptr;
    CPersonList ranks;
    pCapital->SelectGeneralsForArmy(&ranks, true, RETREAT_DIVISIONS, false, false, 0, nullptr);
    ranks.Clear(false);
    CWorldArmy* pArmy = pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, pCapital->m_nArmyTypeCode, 8,
                                                  RETREAT_DIVISIONS, false, 0, true, -1, 0, false, false, nullptr);
    if (!pArmy)
        return nullptr;
    campaign.RemoveArmyFromCellIndex(pArmy, -1);
    pArmy->SetPosition(pt);
    campaign.AddArmyToCellIndex(pArmy, -1);
    // Its move points for the turn: the reach it falls back within.
    pArmy->StartTurn();
    return pArmy;
}

// A point of the castle's nation's land a little inside its border, found along a line out from
// the castle; false when no line of the four leaves the nation's land onto other land in reach.
bool PointNearBorder(const CCampaignData& campaign, const CCastle& castle, CPoint2i& pt)
{
    const auto ownerAt = [&campaign](const CPoint2i& p)
    {
        const CCastle* pOwner = campaign.FindCastle(campaign.GetCastleAt(p));
        return pOwner ? pOwner->GetNationID() : -1;
    };
    const CPoint2i c = castle.m_ptMapPosition;
    for (const CPoint2i& step :
         {CPoint2i(BORDER_STEP, 0), CPoint2i(-BORDER_STEP, 0), CPoint2i(0, BORDER_STEP), CPoint2i(0, -BORDER_STEP)})
        for (int32_t n = RETREAT_OFFSET / BORDER_STEP; n < BORDER_SEARCH_STEPS; ++n)
        {
            const CPoint2i p(c.x + step.x * n, c.y + step.y * n);
            const int32_t nOwner = ownerAt(p);
            if (nOwner == castle.GetNationID())
                continue;
            if (nOwner == -1 || campaign.m_InfluenceMap.IsWaterAt(campaign.m_PathMapInfo.WorldToCell(p)))
                break;
            pt = CPoint2i(p.x - step.x * BORDER_INSIDE_STEPS, p.y - step.y * BORDER_INSIDE_STEPS);
            return ownerAt(pt) == castle.GetNationID();
        }
    return false;
}
} // namespace

TEST_F(CampaignTurnTreeTest, TenYearsOfOneSeedEndInThePinnedCampaign)
{
    const std::string bytes = StartList();
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(TURN_CIRN_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, PINNED_SEED, TURN_CIRN_FLAGS, true));
    sim.StartNewGame();
    for (int32_t nMonth = 0; nMonth < PINNED_MONTHS; ++nMonth)
        sim.RunMonth();
    char acHash[32];
    std::snprintf(acHash, sizeof(acHash), "%016llx", static_cast<unsigned long long>(sim.Hash()));
    EXPECT_EQ(sim.Hash(), PINNED_HASH) << "ten years now end in " << acHash;
}

TEST_F(CampaignTurnTreeTest, ANewCampaignOpensWithItsVillagesOnTheLandEachWithTheWayFromItsCastle)
{
    // Cirn's start list brings no village: the new campaign sets the land's 25, every one on land
    // an army can enter, in the care of a castle that keeps the way there (a point of the land's
    // table on ground no army enters moves to the nearest cell an army can).
    const std::string bytes = StartList();
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(TURN_CIRN_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, PINNED_SEED, TURN_CIRN_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    const auto villages = [&campaign]
    {
        std::vector<const CTerritory*> found;
        for (const CTerritory* pTerritory : campaign.GetTerritoryList())
            if (pTerritory->MatchesKind(TERRITORY_KIND_VILLAGE))
                found.push_back(pTerritory);
        return found;
    };
    ASSERT_TRUE(villages().empty());
    sim.StartNewGame();
    const std::vector<const CTerritory*> made = villages();
    ASSERT_EQ(25u, made.size());
    size_t nWays = 0;
    for (const CTerritory* pVillage : made)
    {
        SCOPED_TRACE(pVillage->m_nTerritoryID);
        EXPECT_TRUE(campaign.m_PathMapInfo.IsPassableWorld(pVillage->m_ptCenter));
        ASSERT_NE(nullptr, pVillage->GetCastle());
        if (pVillage->m_ptList.IsEmpty())
            continue;
        ++nWays;
        EXPECT_EQ(pVillage->m_ptCenter, pVillage->m_ptList.GetLast());
    }
    // The search's budget is the world map's (500 cells): a village far from its castle, or round
    // the mountains, keeps no way; the near ones do.
    EXPECT_GT(nWays, made.size() / 2);
}

TEST_F(CampaignTurnTreeTest, ABeatenArmyFallsBackOutOfItsEnemysLand)
{
    // For every castle of the start campaign: the army of the nation whose castle is the nearest
    // other nation's, at war with the castle's, beaten in the castle's land a little inside its
    // border, falls back over the border
    // (or, with nowhere to go, is disbanded). The army's own cell costs nothing to reach: without
    // the rule it would stay where it was beaten.
    const std::string bytes = StartList();
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(TURN_CIRN_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, RETREAT_SEED, TURN_CIRN_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    int32_t nCases = 0;
    int32_t nFellBack = 0;
    for (CCastle* pCastle : campaign.m_CastleList)
    {
        CNation* pEnemy = pCastle->GetNation();
        CPoint2i pt;
        if (!pEnemy || !PointNearBorder(campaign, *pCastle, pt))
            continue;
        CNation* pNation = nullptr;
        int32_t nNearest = INT_MAX;
        for (const CCastle* pOther : campaign.m_CastleList)
        {
            CNation* p = pOther->GetNation();
            const int32_t nTime = campaign.GetMoveTimeBetweenCastles(pCastle->m_nCastleID, pOther->m_nCastleID);
            if (p && p != pEnemy && p->GetCapital() && nTime < nNearest)
            {
                pNation = p;
                nNearest = nTime;
            }
        }
        ASSERT_NE(pNation, nullptr);
        pNation->DeclareWar(pEnemy, 0, 0, nullptr, pNation);
        ASSERT_TRUE(pNation->IsAtWarWithNation(pEnemy));
        CWorldArmy* pArmy = RaiseArmyAt(campaign, *pNation, pt);
        ASSERT_NE(pArmy, nullptr);
        const int32_t nArmyID = pArmy->GetID();
        CWorldArmyTurn(campaign).RetreatArmy(*pArmy);
        ++nCases;
        CWorldArmy* pAfter = campaign.m_WorldArmyList.FindByID(nArmyID);
        if (!pAfter)
            continue;
        const CCastle* pOwner = campaign.FindCastle(campaign.GetCastleAt(pAfter->m_ptPosition));
        EXPECT_FALSE(pOwner && pOwner->GetNation() == pEnemy)
            << "the army beaten in the land of castle " << pCastle->m_nCastleID << " stays in its enemy's land";
        nFellBack += pAfter->m_ptPosition != pt ? 1 : 0;
        // Its generals go home for the next case.
        pAfter->Disband(0.0, false, 0, false);
    }
    EXPECT_GE(nCases, 10);
    EXPECT_GE(nFellBack, nCases / 2) << "most beaten armies near the border fall back over it";
}

TEST_F(CampaignTurnTreeTest, ANewCirnCampaignOpensWithBuildingsStandingAndItsCourtRanked)
{
    const std::string bytes = StartList();
    ASSERT_FALSE(bytes.empty());
    CEditionScope edition(TURN_CIRN_FLAGS);
    CCampaignSim sim;
    ASSERT_TRUE(sim.Load(bytes, -1, PINNED_SEED, TURN_CIRN_FLAGS, true));
    CCampaignData& campaign = *sim.GetCampaign();
    // The sample's castles all have buildings from the start list; two of them are left bare.
    std::vector<int32_t> bare{1, 2};
    for (int32_t nCastleID : bare)
    {
        CCastle* pCastle = campaign.FindCastle(nCastleID);
        ASSERT_NE(pCastle, nullptr);
        for (int32_t nSlot = 0; nSlot < pCastle->GetMaxDevelopments(); ++nSlot)
            pCastle->DestroyDevelopment(nSlot);
        ASSERT_TRUE(pCastle->HasNoDevelopments());
    }
    std::vector<int32_t> kept;
    for (const CTerritory* pDevelopment : campaign.FindCastle(4)->m_lstDevelopments)
        kept.push_back(pDevelopment->m_nTerritoryID);
    ASSERT_FALSE(kept.empty());
    sim.StartNewGame();
    int32_t nFinished = 0;
    for (int32_t nCastleID : bare)
        for (const CTerritory* pDevelopment : campaign.FindCastle(nCastleID)->m_lstDevelopments)
            if (!pDevelopment->m_bUnderConstruction && pDevelopment->m_nProgress >= 100)
                ++nFinished;
    EXPECT_GT(nFinished, 0) << "castles without buildings in the start list begin with finished ones";
    for (int32_t nKeptID : kept)
        EXPECT_TRUE(campaign.FindCastle(4)->m_lstDevelopments.Contains(nKeptID)) << "the others keep the start list's";
    for (const CNation* pNation : campaign.m_NationList)
    {
        const CPerson* pRuler = pNation->GetRulerNoCheck();
        EXPECT_EQ(pRuler ? pRuler->m_nTitleRank : 32, pNation->GetID() == 14 ? 0 : 32) << pNation->GetID();
    }
}
