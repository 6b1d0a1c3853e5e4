// Raids on the castles' buildings, the stone army's stone and the land's gates and villages, on the small
// campaign of two nations (CampaignFixture.h): an army of Aldmar halts beside a building of Brenn's
// keep. A raid takes 91 of a building's substance: a fresh one (100) keeps 9 and burns, the next
// raid takes it from its castle; a large one (500) burns on; the round's end puts out the fire of
// one with almost nothing left. No raid without war, beyond reach, or on one's own building.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/CampaignInterface.h"
#include "campaign/GatePoints.h"
#include "castles/CastleDevelopmentTypes.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// The raider's halt: the test buildings are placed by their distance from this point, and Brenn's
// keep at (1200, 800) lies about 141 away.
const CPoint2i RAIDED_AT(1300, 900);

struct SBurnNotice
{
    int32_t nTerritoryID;
    int32_t nCastleID;
    bool bDestroyed;
};

// Keeps the notices in the order they came, so that notices[0] belongs to the first raid and
// notices[1] to the second.
struct SToldOfFires : CEmptyCampaignInterface
{
    void OnDevelopmentBurnt(int32_t nTerritoryID, int32_t nCastleID, bool bDestroyed) override
    {
        notices.push_back({nTerritoryID, nCastleID, bDestroyed});
    }
    std::vector<SBurnNotice> notices;
};

// The edition scope is declared before the campaign, so the edition is set when the campaign is
// built and lasts until it is destroyed. m_Told is destroyed before m_Campaign, which is why the
// destructor takes the interface away first.
class DevelopmentFireTest : public ::testing::Test
{
protected:
    DevelopmentFireTest()
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.SetCampaignInterface(&m_Told, false);
        m_pRaider = m_Campaign.CreateWorldArmy(-1);
        // The raider is tied to Aldmar by its base castle's ID, which is why the owner pointers
        // and links are set up again after it. It gets no officers here: a raid does not need
        // them, and the stone tests add their own.
        m_pRaider->m_nBaseCastleID = ALDMAR_KEEP;
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        m_pRaider->SetPosition(RAIDED_AT);
    }
    ~DevelopmentFireTest() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    // Each nation keeps its own set of enemies, so the war is entered on both sides.
    void DeclareWar()
    {
        m_Campaign.FindNation(ALDMAR)->m_setAtWar.insert(BRENN);
        m_Campaign.FindNation(BRENN)->m_setAtWar.insert(ALDMAR);
    }
    // A finished barrack of the castle, its centre the given distance east of the raider.
    CTerritory* Building(int32_t nCastleID, int32_t nDistance, int32_t nAmount, int32_t nSlot = 0)
    {
        CCastle& castle = *m_Campaign.FindCastle(nCastleID);
        CTerritory* pBuilding = castle.StartDevelopment(DEVELOPMENT_BARRACK, m_Campaign.GetCurrentDate(), 0, nSlot);
        pBuilding->m_bUnderConstruction = false;
        pBuilding->m_nProgress = DEVELOPMENT_FINISHED;
        // StartDevelopment counted the building as pending. Since the lines above finish it by
        // hand, the count has to move from pending to built by hand too, or the counts checked
        // after a raid would be wrong.
        --castle.m_Resource.m_anPending[DEVELOPMENT_BARRACK];
        ++castle.m_Resource.m_anBuilt[DEVELOPMENT_BARRACK];
        pBuilding->m_ptCenter = CPoint2i(RAIDED_AT.x + nDistance, RAIDED_AT.y);
        pBuilding->m_nAmount = nAmount;
        return pBuilding;
    }
    int32_t Buildings(int32_t nCastleID) { return m_Campaign.FindCastle(nCastleID)->m_lstDevelopments.GetCount(); }

    CEditionScope m_Edition{EDITION_FLAG_CIRN};
    CCampaignData m_Campaign{3};
    SToldOfFires m_Told;
    CWorldArmy* m_pRaider = nullptr;
};

TEST_F(DevelopmentFireTest, AFreshBuildingBurnsOnTheFirstRaidAndIsGoneFromItsCastleOnTheSecond)
{
    DeclareWar();
    CTerritory* pBarrack = Building(BRENN_KEEP, 30, 100);
    // The ID is noted now, because the second raid takes the territory out of the campaign's list
    // and pBarrack must not be used after it.
    const int32_t nID = pBarrack->m_nTerritoryID;
    ASSERT_TRUE(m_Campaign.BurnNearestDevelopment(*m_pRaider));
    EXPECT_EQ(9, pBarrack->m_nAmount);
    EXPECT_TRUE(pBarrack->m_bBurning);
    EXPECT_EQ(1, Buildings(BRENN_KEEP));
    ASSERT_TRUE(m_Campaign.BurnNearestDevelopment(*m_pRaider));
    EXPECT_EQ(0, Buildings(BRENN_KEEP));
    EXPECT_EQ(nullptr, m_Campaign.GetTerritoryList().FindByID(nID));
    EXPECT_EQ(0, m_Campaign.FindCastle(BRENN_KEEP)->m_Resource.m_anBuilt[DEVELOPMENT_BARRACK]);
    ASSERT_EQ(2u, m_Told.notices.size());
    EXPECT_FALSE(m_Told.notices[0].bDestroyed);
    EXPECT_TRUE(m_Told.notices[1].bDestroyed);
    EXPECT_EQ(BRENN_KEEP, m_Told.notices[1].nCastleID);
    EXPECT_EQ(nID, m_Told.notices[1].nTerritoryID);
}

TEST_F(DevelopmentFireTest, ALargeBuildingBurnsOnAndTheRoundsEndPutsOutOnlyTheFireOfOneBurntLow)
{
    DeclareWar();
    CTerritory* pLarge = Building(BRENN_KEEP, 10, 500, 0);
    // The large one, 10 away, is the nearest and takes the raid (500 - 91 = 409). This one, 200
    // away, keeps its 9, which is what a fresh building has left after one raid.
    CTerritory* pLow = Building(BRENN_KEEP, 200, 9, 1);
    pLow->m_bBurning = true;
    ASSERT_TRUE(m_Campaign.BurnNearestDevelopment(*m_pRaider));
    EXPECT_EQ(409, pLarge->m_nAmount);
    m_Campaign.BurnDownDevelopments();
    EXPECT_TRUE(pLarge->m_bBurning);
    EXPECT_EQ(409, pLarge->m_nAmount);
    // Burnt down, yet standing: only a raid takes a building from its castle.
    EXPECT_FALSE(pLow->m_bBurning);
    EXPECT_EQ(0, pLow->m_nAmount);
    EXPECT_EQ(2, Buildings(BRENN_KEEP));
}

TEST_F(DevelopmentFireTest, NoRaidWithoutWarBeyondReachOrOnTheArmysOwnBuildings)
{
    CTerritory* pNear = Building(BRENN_KEEP, 30, 100);
    // The building is well within reach here, so the refusal can only come from the missing war.
    EXPECT_FALSE(m_Campaign.BurnNearestDevelopment(*m_pRaider));
    DeclareWar();
    // The limit is exclusive: a centre exactly DEVELOPMENT_RAID_RANGE away is already out of
    // reach.
    pNear->m_ptCenter.x = RAIDED_AT.x + CCampaignData::DEVELOPMENT_RAID_RANGE;
    EXPECT_FALSE(m_Campaign.BurnNearestDevelopment(*m_pRaider));
    pNear->m_ptCenter.x = RAIDED_AT.x + 60;
    // The own building, 5 away, is nearer than Brenn's at 60. The raid passes over it and takes
    // the enemy's instead of failing on the nearest.
    CTerritory* pOwn = Building(ALDMAR_KEEP, 5, 100);
    ASSERT_TRUE(m_Campaign.BurnNearestDevelopment(*m_pRaider));
    EXPECT_EQ(100, pOwn->m_nAmount);
    EXPECT_FALSE(pOwn->m_bBurning);
    EXPECT_EQ(9, pNear->m_nAmount);
}

TEST_F(DevelopmentFireTest, ABuildingGoingUpBurntToNothingIsNoLongerPendingAndWasNeverBuilt)
{
    DeclareWar();
    CCastle& keep = *m_Campaign.FindCastle(BRENN_KEEP);
    // Not made with Building(), so that it stays under construction and counts as pending. Its 50
    // is less than the 91 a raid takes, so one raid destroys it.
    CTerritory* pSite = keep.StartDevelopment(DEVELOPMENT_FARM, m_Campaign.GetCurrentDate(), 0, 0);
    pSite->m_ptCenter = RAIDED_AT;
    pSite->m_nAmount = 50;
    ASSERT_EQ(1, keep.m_Resource.m_anPending[DEVELOPMENT_FARM]);
    ASSERT_TRUE(m_Campaign.BurnNearestDevelopment(*m_pRaider));
    EXPECT_EQ(0, Buildings(BRENN_KEEP));
    EXPECT_EQ(0, keep.m_Resource.m_anPending[DEVELOPMENT_FARM]);
    // Destroying a site lowers the pending count alone; lowering the built count as well would
    // leave -1 here.
    EXPECT_EQ(0, keep.m_Resource.m_anBuilt[DEVELOPMENT_FARM]);
}

TEST_F(DevelopmentFireTest, TheRulersArmySetsTheStoneOnceAwayFromTheCastles)
{
    CNation& aldmar = *m_Campaign.FindNation(ALDMAR);
    // No war is declared in this test: setting the stone does not depend on one.
    m_pRaider->AddOfficer(m_Campaign.FindPerson(ALDMAR_RULER), true, false);
    EXPECT_FALSE(m_Campaign.CanArmySetStone(*m_pRaider));
    aldmar.m_dwLearnedAbilities |= NATION_ABILITY_STONE_ARMY;
    ASSERT_TRUE(m_Campaign.CanArmySetStone(*m_pRaider));
    // Brenn's keep stands at (1200, 800): too near from 60 away, free from 65.
    m_pRaider->SetPosition(CPoint2i(1260, 800));
    EXPECT_EQ(CCampaignData::EStonePlacing::TooNearAPlace, m_Campaign.SetArmyStone(*m_pRaider));
    // The refusal above cost nothing: the ability is still unused, and the same army succeeds 5
    // further on.
    m_pRaider->SetPosition(CPoint2i(1265, 800));
    CTerritory* pStone = nullptr;
    ASSERT_EQ(CCampaignData::EStonePlacing::Placed, m_Campaign.SetArmyStone(*m_pRaider, &pStone));
    ASSERT_NE(nullptr, pStone);
    EXPECT_TRUE(pStone->MatchesKind(TERRITORY_KIND_STONE));
    EXPECT_EQ(CPoint2i(1265, 800), pStone->m_ptCenter);
    EXPECT_NE(0u, aldmar.m_dwActiveAbilities & NATION_ABILITY_STONE_ARMY);
    // The ability is now active, and the army cannot set a second stone.
    EXPECT_FALSE(m_Campaign.CanArmySetStone(*m_pRaider));
    EXPECT_EQ(CCampaignData::EStonePlacing::NotReady, m_Campaign.SetArmyStone(*m_pRaider));
}

TEST_F(DevelopmentFireTest, OnlyTheRulerLeadsTheStoneArmy)
{
    m_Campaign.FindNation(ALDMAR)->m_dwLearnedAbilities |= NATION_ABILITY_STONE_ARMY;
    m_pRaider->AddOfficer(m_Campaign.FindPerson(ALDMAR_GENERAL), true, false);
    EXPECT_FALSE(m_Campaign.CanArmySetStone(*m_pRaider));
    // Far from Brenn's keep, so NotReady comes from the general in command and not from the place.
    m_pRaider->SetPosition(CPoint2i(3000, 3000));
    EXPECT_EQ(CCampaignData::EStonePlacing::NotReady, m_Campaign.SetArmyStone(*m_pRaider));
}

TEST_F(DevelopmentFireTest, ANewCampaignGetsTheTenGatesOnceInTheEditionsWhoseLandHasThem)
{
    auto gates = [this]
    {
        int32_t n = 0;
        for (const CTerritory* pTerritory : m_Campaign.GetTerritoryList())
            n += pTerritory->MatchesKind(TERRITORY_KIND_GATE) ? 1 : 0;
        return n;
    };
    {
        // The edition without an edition flag.
        CEditionScope jusk(0);
        m_Campaign.CreateGateTerritories();
        EXPECT_EQ(0, gates());
    }
    // The inner scope has ended, and the fixture's edition holds again.
    m_Campaign.CreateGateTerritories();
    EXPECT_EQ(10, gates());
    m_Campaign.CreateGateTerritories();
    EXPECT_EQ(10, gates());
    // The check relies on new territories getting rising IDs: the highest one is the gate made
    // last.
    const CTerritory* pLast = m_Campaign.GetTerritoryList().FindByID(m_Campaign.GetTerritoryList().GetHighestID());
    ASSERT_NE(nullptr, pLast);
    EXPECT_EQ(CPoint2i(6640, 2959), pLast->m_ptCenter);
}

TEST_F(DevelopmentFireTest, ANewCampaignOfBexaOrCirnGetsItsVillagesOnceEachInTheCareOfTheNearestCastle)
{
    const auto villages = [this]
    {
        std::vector<const CTerritory*> found;
        for (const CTerritory* pTerritory : m_Campaign.GetTerritoryList())
            if (pTerritory->MatchesKind(TERRITORY_KIND_VILLAGE))
                found.push_back(pTerritory);
        return found;
    };
    for (const DWORD dwEdition : {DWORD{0}, DWORD{EDITION_FLAG_YARV}, DWORD{EDITION_FLAG_DOLV}})
    {
        CEditionScope other(dwEdition);
        m_Campaign.CreateCastleTerritories();
        EXPECT_TRUE(villages().empty()) << dwEdition;
    }
    const int32_t nBuildingsBefore = m_Campaign.FindCastle(BRENN_KEEP)->CountDevelopments(-1, 0);
    m_Campaign.CreateCastleTerritories();
    m_Campaign.CreateCastleTerritories();
    const std::vector<const CTerritory*> made = villages();
    ASSERT_EQ(25u, made.size()) << "made once";
    // On the centre of the land grid's cell (60 by 40) that holds the village's point.
    EXPECT_EQ(CPoint2i(1230, 5980), made.front()->m_ptCenter);
    // This one is in cell 130 by 52: 130 * 60 + 30 = 7830 and 52 * 40 + 20 = 2100. The first
    // village is in cell 20 by 149.
    EXPECT_EQ(CPoint2i(7830, 2100), made.back()->m_ptCenter);
    for (const CTerritory* pVillage : made)
    {
        const CCastle* pCastle = pVillage->GetCastle();
        ASSERT_NE(nullptr, pCastle);
        EXPECT_EQ(m_Campaign.GetCastleList().FindNearest(pVillage->m_ptCenter), pCastle);
        // The link goes both ways: the village knows its castle, and the castle lists the village
        // among its developments.
        EXPECT_NE(pCastle->m_lstDevelopments.end(),
                  std::find(pCastle->m_lstDevelopments.begin(), pCastle->m_lstDevelopments.end(), pVillage));
    }
    // A village takes none of its castle's building slots.
    EXPECT_EQ(nBuildingsBefore, m_Campaign.FindCastle(BRENN_KEEP)->CountDevelopments(-1, 0));
    CEditionScope bexa(EDITION_FLAG_BEXA);
    m_Campaign.CreateCastleTerritories();
    EXPECT_EQ(25u, villages().size()) << "a campaign that has its villages keeps them";
}
} // namespace
