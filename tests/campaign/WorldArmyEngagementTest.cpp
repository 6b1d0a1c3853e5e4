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
