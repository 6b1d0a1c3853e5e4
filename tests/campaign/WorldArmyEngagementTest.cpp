// Engagements reckoned on the map, on the small campaign of two nations: each side loses its own
// share of its strength, a defender behind a castle's walls holds better than one in the field,
// and the nations' battle tallies add up the units each side lost.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/BattleReport.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyTurn.h"
#include "foundation/RandStream.h"

#include "nations/Nation.h"
#include "units/UnitType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace
{
constexpr int32_t FULL_DIVISION = 80;
constexpr int32_t SEEDS = 60;

class WorldArmyEngagementTest : public ::testing::Test
{
protected:
    WorldArmyEngagementTest()
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
    }

    // A land army of the castle with officers of full divisions of the light infantry, each of the
    // leadership given, its morale full.
    CWorldArmyList Army(int32_t nCastleID, int32_t nNationID, int32_t nOfficers, int32_t nLeadership)
    {
        CCastle* pCastle = m_Campaign.FindCastle(nCastleID);
        CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
        pArmy->Init(nCastleID, pCastle->m_ptMapPosition, -1, CWorldArmy::KIND_LAND);
        for (int32_t i = 0; i < nOfficers; ++i)
        {
            CPerson* pOfficer = AddFixturePerson(m_Campaign, m_nNextID++, nNationID, nCastleID, PERSON_JOB_GENERAL);
            pOfficer->m_nUnitType = 0;
            pOfficer->m_nTroops = FULL_DIVISION;
            pOfficer->m_nLeadership = static_cast<int8_t>(nLeadership);
            pCastle->AddPerson(pOfficer);
            pArmy->AddOfficer(pOfficer, i == 0, false);
        }
        pArmy->m_nMorale = 100;
        pArmy->m_nSupplies = 1000;
        pCastle->m_WorldArmyList.Add(pArmy);
        m_Campaign.AddArmyToCellIndex(pArmy, -1);
        CWorldArmyList side;
        side.Add(pArmy);
        return side;
    }
    static int32_t Soldiers(const CWorldArmyList& side)
    {
        return side.IsEmpty() ? 0 : side.GetFirst()->GetSoldiers(-1);
    }

    CCampaignData m_Campaign;
    int32_t m_nNextID = 20000;
};

TEST_F(WorldArmyEngagementTest, EachSideLosesItsOwnShare)
{
    // Five divisions against four, from ten seeds: the side that wins the day loses less of its
    // strength than the beaten side (an army destroyed has lost it all), and the attackers who win
    // mostly lose some.
    int32_t nAttackersWon = 0;
    int32_t nAttackersPaid = 0;
    for (uint32_t nSeed = 1; nSeed <= 10; ++nSeed)
    {
        CWorldArmyList attackers = Army(ALDMAR_KEEP, ALDMAR, 5, 50);
        CWorldArmyList defenders = Army(BRENN_KEEP, BRENN, 4, 50);
        const int32_t nAttackersBefore = Soldiers(attackers);
        const int32_t nDefendersBefore = Soldiers(defenders);
        const int32_t nAttackerID = attackers.GetFirst()->GetID();
        const int32_t nDefenderID = defenders.GetFirst()->GetID();
        MATH_SeedRandomStream(0, nSeed);
        const bool bWon = CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0);
        const auto lost = [this](int32_t nArmyID, int32_t nBefore)
        {
            const CWorldArmy* pArmy = m_Campaign.m_WorldArmyList.FindByID(nArmyID);
            return pArmy ? 1.0 - static_cast<double>(pArmy->GetSoldiers(-1)) / nBefore : 1.0;
        };
        const double dWinnerLost = bWon ? lost(nAttackerID, nAttackersBefore) : lost(nDefenderID, nDefendersBefore);
        const double dLoserLost = bWon ? lost(nDefenderID, nDefendersBefore) : lost(nAttackerID, nAttackersBefore);
        EXPECT_LT(dWinnerLost, dLoserLost) << nSeed;
        nAttackersWon += bWon ? 1 : 0;
        nAttackersPaid += bWon && dWinnerLost > 0.0 ? 1 : 0;
    }
    EXPECT_GE(nAttackersWon, 5) << "the stronger side wins most days";
    EXPECT_GE(nAttackersPaid, 3) << "the victors pay for most days too";
}

TEST_F(WorldArmyEngagementTest, ACastlesWallsHoldAgainstAnEqualAttacker)
{
    // Equal armies, fought from many seeds in the field and behind walls that double the
    // defenders' worth: the walls turn most of the days.
    const auto defendersWins = [this](double dCastleFactor)
    {
        int32_t nWins = 0;
        for (uint32_t nSeed = 1; nSeed <= SEEDS; ++nSeed)
        {
            CWorldArmyList attackers = Army(ALDMAR_KEEP, ALDMAR, 4, 50);
            CWorldArmyList defenders = Army(BRENN_KEEP, BRENN, 4, 50);
            MATH_SeedRandomStream(0, nSeed);
            nWins += CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, dCastleFactor) ? 0 : 1;
        }
        return nWins;
    };
    const int32_t nInTheField = defendersWins(1.0);
    const int32_t nBehindWalls = defendersWins(2.0);
    EXPECT_GT(nInTheField, SEEDS / 5) << "equal armies: either side may win in the field";
    EXPECT_LT(nInTheField, SEEDS * 4 / 5);
    EXPECT_GT(nBehindWalls, nInTheField + SEEDS / 6);
}
// The player's reports of the engagements, whose losses are told army by army.
class CReportedLosses : public CEmptyCampaignInterface
{
public:
    explicit CReportedLosses(const CCampaignData& campaign) : m_campaign(campaign) {}
    void OnBattleReport(const SBattleReport& report) override
    {
        ++m_nReports;
        for (const auto& [nArmyID, nSoldiers] : report.losses)
        {
            const CWorldArmy* pArmy = m_campaign.m_WorldArmyList.FindByID(nArmyID);
            ASSERT_NE(pArmy, nullptr) << "the report comes before the armies go";
            m_unitsLost[pArmy->GetNationID()] += static_cast<int32_t>(std::lround(nSoldiers / UNIT_GetDefaultFactor()));
        }
    }
    const CCampaignData& m_campaign;
    int32_t m_nReports = 0;
    std::map<int32_t, int32_t> m_unitsLost;
};

TEST_F(WorldArmyEngagementTest, TheNationsBattleTalliesAddUpTheUnitsEachSideLost)
{
    // Ten engagements from ten seeds, the attackers' size changing: what each nation lost over them
    // all, as the player's reports told it, is its units lost and the other nation's units killed.
    CReportedLosses reports(m_Campaign);
    m_Campaign.m_nPlayerNationID = ALDMAR;
    m_Campaign.SetCampaignInterface(&reports, false);
    for (uint32_t nSeed = 1; nSeed <= 10; ++nSeed)
    {
        CWorldArmyList attackers = Army(ALDMAR_KEEP, ALDMAR, 2 + static_cast<int32_t>(nSeed % 4), 50);
        CWorldArmyList defenders = Army(BRENN_KEEP, BRENN, 4, 50);
        MATH_SeedRandomStream(0, nSeed);
        CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0);
    }
    m_Campaign.SetCampaignInterface(nullptr, false);
    ASSERT_EQ(reports.m_nReports, 10);
    const CNation* pAldmar = m_Campaign.FindNation(ALDMAR);
    const CNation* pBrenn = m_Campaign.FindNation(BRENN);
    ASSERT_GT(reports.m_unitsLost[ALDMAR], 0);
    ASSERT_GT(reports.m_unitsLost[BRENN], 0);
    EXPECT_EQ(pAldmar->m_anBattleTallies[CNation::TALLY_UNITS_LOST], reports.m_unitsLost[ALDMAR]);
    EXPECT_EQ(pBrenn->m_anBattleTallies[CNation::TALLY_UNITS_LOST], reports.m_unitsLost[BRENN]);
    EXPECT_EQ(pAldmar->m_anBattleTallies[CNation::TALLY_UNITS_KILLED], reports.m_unitsLost[BRENN]);
    EXPECT_EQ(pBrenn->m_anBattleTallies[CNation::TALLY_UNITS_KILLED], reports.m_unitsLost[ALDMAR]);
    // A battle reckoned on the map has no special merits to count.
    for (const CNation* pNation : {pAldmar, pBrenn})
    {
        EXPECT_EQ(pNation->m_anBattleTallies[CNation::TALLY_SPECIAL_MERIT], 0);
        EXPECT_EQ(pNation->m_anBattleTallies[CNation::TALLY_SPECIAL_MERITS_AGAINST], 0);
    }
}
} // namespace

namespace
{
// Brenn Keep emptied of soldiers, its nation keeping watch towers or not, is attacked by an army
// of Aldmar at its gates: the soldiers it holds after the day.
class WorldArmyWatchTowerTest : public WorldArmyEngagementTest
{
protected:
    int32_t SoldiersLeftAfterTheAttack(bool bWatchTowers)
    {
        CCastle* pCastle = m_Campaign.FindCastle(BRENN_KEEP);
        for (int32_t nCategory = 0; nCategory <= 4; ++nCategory)
            pCastle->AddResource(-pCastle->GetResourceTotal(nCategory, false, false, false, false), nCategory, false);
        EXPECT_EQ(pCastle->GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, false, false, false, false), 0);
        m_Campaign.FindNation(BRENN)->m_dwLearnedAbilities = bWatchTowers ? NATION_ABILITY_WATCH_TOWER : 0u;
        CWorldArmyList attackers = Army(ALDMAR_KEEP, ALDMAR, 1, 50);
        CWorldArmy* pArmy = attackers.GetFirst();
        m_Campaign.RemoveArmyFromCellIndex(pArmy, -1);
        pArmy->SetPosition(pCastle->m_ptMapPosition);
        m_Campaign.AddArmyToCellIndex(pArmy, -1);
        MATH_SeedRandomStream(0, 5);
        EXPECT_TRUE(CWorldArmyTurn(m_Campaign).HandleCastleEngagement(*pArmy, *pCastle));
        return pCastle->GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, false, false, false, false);
    }
};

TEST_F(WorldArmyWatchTowerTest, AnEmptyCastleFallsToTheFirstArmyAtItsGates)
{
    EXPECT_EQ(SoldiersLeftAfterTheAttack(false), 0);
    EXPECT_EQ(m_Campaign.FindCastle(BRENN_KEEP)->GetNationID(), ALDMAR);
}

TEST_F(WorldArmyWatchTowerTest, WatchTowersFillAnEmptyCastlesRanksWhenAnEnemyComes)
{
    // A thousand soldiers come to the walls; some are left after the day, whoever won it.
    EXPECT_GT(SoldiersLeftAfterTheAttack(true), 0);
}
} // namespace

namespace
{
TEST_F(WorldArmyEngagementTest, WinnersWhoseNationMakesSoldiersOfPrisonersFillTheirRanks)
{
    // The same day reckoned twice from one seed, five half-filled divisions against two full ones:
    // when the attackers win and their nation makes soldiers of its prisoners, they end with more
    // soldiers than the same winners without it.
    int32_t nCompared = 0;
    for (uint32_t nSeed = 1; nSeed <= 6; ++nSeed)
    {
        int32_t anAfter[2] = {0, 0};
        bool abWon[2] = {false, false};
        for (const bool bPrisoners : {false, true})
        {
            m_Campaign.FindNation(ALDMAR)->m_dwActiveAbilities = bPrisoners ? NATION_ABILITY_PRISONER_SOLDIER : 0u;
            CWorldArmyList attackers = Army(ALDMAR_KEEP, ALDMAR, 5, 50);
            CWorldArmyList defenders = Army(BRENN_KEEP, BRENN, 2, 50);
            CWorldArmy* pAttacker = attackers.GetFirst();
            for (CPerson* pOfficer : pAttacker->m_Officers)
                pOfficer->m_nTroops = FULL_DIVISION / 2;
            const int32_t nAttackerID = pAttacker->GetID();
            MATH_SeedRandomStream(0, nSeed);
            abWon[bPrisoners] = CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0);
            const CWorldArmy* pAfter = m_Campaign.m_WorldArmyList.FindByID(nAttackerID);
            anAfter[bPrisoners] = pAfter ? pAfter->GetSoldiers(-1) : 0;
        }
        ASSERT_EQ(abWon[0], abWon[1]) << "the same day, seed " << nSeed;
        if (!abWon[1])
            continue;
        ++nCompared;
        EXPECT_GT(anAfter[1], anAfter[0]) << "seed " << nSeed;
    }
    EXPECT_GE(nCompared, 3) << "the stronger side wins most days";
}
} // namespace

namespace
{
// Brenn Keep, its stock 400 soldiers of the first kind, taken by force by Aldmar, whose army of
// one half-filled division stands in the field: the soldiers the army and the castle hold after.
class WorldArmyPressedSoldiersTest : public WorldArmyEngagementTest
{
protected:
    std::pair<int32_t, int32_t> AfterTheConquest(bool bPrisonerSoldiers, bool bConqueror)
    {
        CCastle* pCastle = m_Campaign.FindCastle(BRENN_KEEP);
        for (int32_t nCategory = 0; nCategory <= 4; ++nCategory)
            pCastle->AddResource(-pCastle->GetResourceTotal(nCategory, false, false, false, false), nCategory, false);
        pCastle->AddResource(CASTLE_STOCK, 1, false);
        m_Campaign.FindNation(ALDMAR)->m_dwActiveAbilities = bPrisonerSoldiers ? NATION_ABILITY_PRISONER_SOLDIER : 0u;
        CWorldArmy* pArmy = Army(ALDMAR_KEEP, ALDMAR, 1, 50).GetFirst();
        pArmy->GetCommander()->m_nTroops = FULL_DIVISION / 2;
        CWorldArmyTurn(m_Campaign)
            .ChangeCityClan(*pCastle, ALDMAR, true, false, bConqueror ? pArmy->GetCommander() : nullptr);
        EXPECT_EQ(pCastle->GetNationID(), ALDMAR);
        return {pArmy->GetSoldiers(-1), pCastle->GetResourceTotal(1, false, false, false, false)};
    }
    static constexpr int32_t CASTLE_STOCK = 400;
};

TEST_F(WorldArmyPressedSoldiersTest, AConquerorWhoMakesSoldiersOfPrisonersTakesTheCitysSoldiersIntoHisArmy)
{
    const auto [nArmy, nCastle] = AfterTheConquest(true, true);
    EXPECT_EQ(nArmy, FULL_DIVISION) << "the division is filled from the city's soldiers";
    EXPECT_EQ(nCastle, 0) << "the city's soldiers went to the army (none left over, the rest lost)";
}

TEST_F(WorldArmyPressedSoldiersTest, WithoutTheConquerorsArmyTheCityLosesAQuarterOfItsSoldiers)
{
    const auto [nArmy, nCastle] = AfterTheConquest(true, false);
    EXPECT_EQ(nArmy, FULL_DIVISION / 2);
    EXPECT_EQ(nCastle, CASTLE_STOCK * 3 / 4);
}

TEST_F(WorldArmyPressedSoldiersTest, AnyOtherConquestLeavesTheCityATwentiethOfItsSoldiers)
{
    const auto [nArmy, nCastle] = AfterTheConquest(false, true);
    EXPECT_EQ(nArmy, FULL_DIVISION / 2);
    EXPECT_EQ(nCastle, CASTLE_STOCK / 20);
}
} // namespace

namespace
{
TEST_F(WorldArmyEngagementTest, ABeatenArmyOfFourHundredAndEightySoldiersRetreatsAndOneFewerIsDisbanded)
{
    // The attackers lost a fought day at their own castle, where nothing watches their retreat:
    // with 480 soldiers left the army falls back (paying a fifth), with 479 it is disbanded.
    struct SCase
    {
        int32_t nLastTroops;
        bool bStands;
    };
    for (const SCase& c : {SCase{FULL_DIVISION, true}, SCase{FULL_DIVISION - 1, false}})
    {
        CWorldArmyList attackers = Army(ALDMAR_KEEP, ALDMAR, 6, 50);
        CWorldArmy* pBeaten = attackers.GetFirst();
        pBeaten->m_Officers.GetAt(6)->m_nTroops = c.nLastTroops;
        ASSERT_EQ(pBeaten->GetSoldiers(-1), 5 * FULL_DIVISION + c.nLastTroops);
        const int32_t nBeatenID = pBeaten->GetID();
        CWorldArmyList defenders = Army(BRENN_KEEP, BRENN, 6, 50);
        SEngagementFigures figures;
        CWorldArmyTurn(m_Campaign).FinishFoughtEngagement(attackers, defenders, false, 0.1, 0.05, 1000, 1000, figures);
        const CWorldArmy* pAfter = m_Campaign.m_WorldArmyList.FindByID(nBeatenID);
        EXPECT_EQ(pAfter != nullptr, c.bStands) << c.nLastTroops;
        if (pAfter)
        {
            EXPECT_LT(pAfter->GetSoldiers(-1), 5 * FULL_DIVISION + c.nLastTroops) << "the retreat costs soldiers";
        }
    }
}
} // namespace

namespace
{
TEST_F(WorldArmyEngagementTest, ADayWithASideThatNoOneLeadsIsNotReckonedButReported)
{
    // The player's army without officers meets Brenn's: nothing is reckoned (no side loses a
    // soldier, no army goes), the attackers lose the day, and the player's report still comes.
    CReportedLosses reports(m_Campaign);
    m_Campaign.m_nPlayerNationID = ALDMAR;
    m_Campaign.SetCampaignInterface(&reports, false);
    CWorldArmyList attackers = Army(ALDMAR_KEEP, ALDMAR, 0, 50);
    CWorldArmyList defenders = Army(BRENN_KEEP, BRENN, 3, 50);
    const int32_t nDefenders = Soldiers(defenders);
    EXPECT_FALSE(CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0));
    EXPECT_EQ(reports.m_nReports, 1);
    EXPECT_EQ(Soldiers(defenders), nDefenders);
    EXPECT_NE(m_Campaign.m_WorldArmyList.FindByID(attackers.GetFirst()->GetID()), nullptr) << "no clean-up";
    m_Campaign.SetCampaignInterface(nullptr, false);
}
} // namespace

namespace
{
// Brenn Keep, emptied of soldiers so that it raises no garrison, is attacked by a small army of
// Aldmar at its gates; a strong army of Corm, Brenn's ally at war with Aldmar, stands beside it.
class WorldArmyAlliedDefenceTest : public WorldArmyEngagementTest
{
protected:
    static constexpr int32_t CORM = 3;
    static constexpr int32_t CORM_KEEP = 103;

    // Whether Brenn still holds its keep after the day, with Corm at war with Aldmar or not.
    bool KeepHeld(bool bAllyAtWar, uint32_t nSeed)
    {
        AddFixtureNation(m_Campaign, CORM, "Corm", 2, CORM_KEEP, 10009);
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        CNation* pCorm = m_Campaign.FindNation(CORM);
        pCorm->m_setMilitaryTreaties.insert(BRENN);
        m_Campaign.FindNation(BRENN)->m_setMilitaryTreaties.insert(CORM);
        if (bAllyAtWar)
        {
            pCorm->m_setAtWar.insert(ALDMAR);
            m_Campaign.FindNation(ALDMAR)->m_setAtWar.insert(CORM);
        }
        CCastle* pKeep = m_Campaign.FindCastle(BRENN_KEEP);
        for (int32_t nCategory = 0; nCategory <= 4; ++nCategory)
            pKeep->AddResource(-pKeep->GetResourceTotal(nCategory, false, false, false, false), nCategory, false);
        CWorldArmy* pAlly = Army(CORM_KEEP, CORM, 6, 80).GetFirst();
        PlaceAt(*pAlly, pKeep->m_ptMapPosition + CPoint2i(20, 0));
        // The ally's march reaches the keep's cell.
        const CPathMapInformation& map = m_Campaign.m_PathMapInfo;
        pAlly->m_ReachMap.Set(static_cast<DWORD>(map.CellToIndex(map.WorldToCell(pKeep->m_ptMapPosition))), 1u);
        CWorldArmy* pAttacker = Army(ALDMAR_KEEP, ALDMAR, 1, 30).GetFirst();
        PlaceAt(*pAttacker, pKeep->m_ptMapPosition);
        m_Campaign.SetOwnerPointers();
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_TRUE(CWorldArmyTurn(m_Campaign).HandleCastleEngagement(*pAttacker, *pKeep));
        return m_Campaign.FindCastle(BRENN_KEEP)->GetNationID() == BRENN;
    }
    void PlaceAt(CWorldArmy& army, const CPoint2i& point)
    {
        m_Campaign.RemoveArmyFromCellIndex(&army, -1);
        army.SetPosition(point);
        m_Campaign.AddArmyToCellIndex(&army, -1);
    }
};

TEST_F(WorldArmyAlliedDefenceTest, AnAllyAtWarWithTheAttackerDefendsTheCastle)
{
    // Six strong divisions against one weak one: the day is the defenders'.
    EXPECT_TRUE(KeepHeld(true, 1));
}

TEST_F(WorldArmyAlliedDefenceTest, AnAllyAtPeaceWithTheAttackerStaysOut)
{
    EXPECT_FALSE(KeepHeld(false, 1)) << "the empty keep falls to the first army at its gates";
}
} // namespace
