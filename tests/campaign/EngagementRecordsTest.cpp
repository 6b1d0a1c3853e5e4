// What an engagement leaves besides its losses, on the small campaign of two nations (Aldmar the
// player's, Brenn the computer's): each nation's ruler counts it once as won or lost, a castle
// engagement of the player's counts for the castle in both rulers' reigns, the player is shown a
// report made while the armies are still whole, and an officer with the morale ability lifts the
// beaten army's spirits.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/BattleReport.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyTurn.h"
#include "foundation/RandStream.h"
#include "persons/HistoryRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int32_t RECORDS_FULL_DIVISION = 80;
constexpr int32_t RECORDS_MORALE_TRAIT = 0x20000000;
// A castle of an id the reigns keep counters for, and one beyond them.
constexpr int32_t COUNTED_CASTLE = 7;
constexpr int32_t UNCOUNTED_CASTLE = 40;

// A reign's counters of a castle: changed hands, held, attack failed.
constexpr int32_t COUNT_CHANGED_HANDS = 0;
constexpr int32_t COUNT_HELD = 1;
constexpr int32_t COUNT_ATTACK_FAILED = 2;

// Keeps the reports and boosts, and checks that every army a report names is still in the
// campaign when it is made.
class CEngagementRecordsInterface : public CEmptyCampaignInterface
{
public:
    explicit CEngagementRecordsInterface(const CCampaignData& campaign) : m_Campaign(campaign) {}
    void OnBattleReport(const SBattleReport& report) override
    {
        m_reports.push_back(report);
        for (const std::vector<int32_t>* pSide : {&report.playerSideIDs, &report.otherSideIDs})
            for (int32_t nID : *pSide)
                m_bArmiesWhole = m_bArmiesWhole && m_Campaign.m_WorldArmyList.FindByID(nID) != nullptr;
    }
    void OnMoraleBoost(CWorldArmy* pArmy, CPerson* pBooster) override
    {
        m_boosts.emplace_back(pArmy->GetID(), pBooster->m_nID);
    }

    const CCampaignData& m_Campaign;
    std::vector<SBattleReport> m_reports;
    std::vector<std::pair<int32_t, int32_t>> m_boosts;
    bool m_bArmiesWhole = true;
};

class EngagementRecordsTest : public ::testing::Test
{
protected:
    EngagementRecordsTest() : m_Told(m_Campaign)
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
        for (const auto& [nNationID, nRulerID] : {std::pair{ALDMAR, ALDMAR_RULER}, std::pair{BRENN, BRENN_RULER}})
        {
            auto* pReign = new CHistoryRecord();
            pReign->m_nID = nNationID;
            pReign->m_nNationID = nNationID;
            pReign->m_nPersonID = nRulerID;
            m_Campaign.m_HistoryList.AddFront(pReign);
            m_Campaign.FindPerson(nRulerID)->m_lstHistoryRefs.AddFront(pReign);
            m_Campaign.FindNation(nNationID)->m_pRuler = m_Campaign.FindPerson(nRulerID);
        }
        for (int32_t nCastleID : {COUNTED_CASTLE, UNCOUNTED_CASTLE})
        {
            auto* pCastle = new CCastle();
            pCastle->m_nCastleID = nCastleID;
            pCastle->m_nOwnerNationID = BRENN;
            pCastle->m_pNation = m_Campaign.FindNation(BRENN);
            pCastle->m_ptMapPosition = CPoint2i(3000, 2000);
            m_Campaign.AddCastle(pCastle);
        }
        m_Campaign.SetOwnerPointers();
        m_Campaign.SetCampaignInterface(&m_Told, false);
    }
    ~EngagementRecordsTest() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    // A land army of the castle with officers of full divisions, its morale given.
    CWorldArmy* Army(int32_t nCastleID, int32_t nNationID, int32_t nOfficers, int32_t nMorale = 100)
    {
        CCastle* pCastle = m_Campaign.FindCastle(nCastleID);
        CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
        pArmy->Init(nCastleID, pCastle->m_ptMapPosition, -1, CWorldArmy::KIND_LAND);
        for (int32_t i = 0; i < nOfficers; ++i)
        {
            CPerson* pOfficer = AddFixturePerson(m_Campaign, m_nNextID++, nNationID, nCastleID, PERSON_JOB_GENERAL);
            pOfficer->m_nUnitType = 0;
            pOfficer->m_nTroops = RECORDS_FULL_DIVISION;
            pOfficer->m_nLeadership = 50;
            pCastle->AddPerson(pOfficer);
            pArmy->AddOfficer(pOfficer, i == 0, false);
        }
        pArmy->m_nMorale = nMorale;
        pArmy->m_nSupplies = 1000;
        pCastle->m_WorldArmyList.Add(pArmy);
        m_Campaign.AddArmyToCellIndex(pArmy, -1);
        return pArmy;
    }
    static CWorldArmyList Side(std::initializer_list<CWorldArmy*> armies)
    {
        CWorldArmyList side;
        for (CWorldArmy* pArmy : armies)
            side.Add(pArmy);
        return side;
    }
    CHistoryRecord& Reign(int32_t nNationID)
    {
        // The ruler's latest record for his nation: the reign going on.
        const CPerson* pRuler = m_Campaign.FindPerson(nNationID == ALDMAR ? ALDMAR_RULER : BRENN_RULER);
        return *pRuler->m_lstHistoryRefs.FindLatestForNation(nNationID);
    }

    CCampaignData m_Campaign;
    CEngagementRecordsInterface m_Told;
    int32_t m_nNextID = 20000;
};

TEST_F(EngagementRecordsTest, EachNationCountsTheEngagementOnceAsWonOrLost)
{
    // Two armies of Aldmar against one of Brenn, from several seeds: the winner's ruler counts one
    // engagement won, the loser's one lost, however many armies each nation had in it.
    for (uint32_t nSeed = 1; nSeed <= 6; ++nSeed)
    {
        const int32_t nWonA = Reign(ALDMAR).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_WON];
        const int32_t nLostA = Reign(ALDMAR).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_LOST];
        const int32_t nWonB = Reign(BRENN).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_WON];
        const int32_t nLostB = Reign(BRENN).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_LOST];
        CWorldArmyList attackers = Side({Army(ALDMAR_KEEP, ALDMAR, 2), Army(ALDMAR_KEEP, ALDMAR, 2)});
        CWorldArmyList defenders = Side({Army(BRENN_KEEP, BRENN, 4)});
        MATH_SeedRandomStream(0, nSeed);
        const bool bWon = CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0);
        EXPECT_EQ(Reign(ALDMAR).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_WON], nWonA + (bWon ? 1 : 0)) << nSeed;
        EXPECT_EQ(Reign(ALDMAR).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_LOST], nLostA + (bWon ? 0 : 1)) << nSeed;
        EXPECT_EQ(Reign(BRENN).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_WON], nWonB + (bWon ? 0 : 1)) << nSeed;
        EXPECT_EQ(Reign(BRENN).m_anReign[CHistoryRecord::REIGN_ENGAGEMENTS_LOST], nLostB + (bWon ? 1 : 0)) << nSeed;
    }
}

TEST_F(EngagementRecordsTest, ThePlayerIsShownHisSideOfTheEngagementWhileTheArmiesAreWhole)
{
    // The player attacking and defending, at a castle and in the field; a day with no player's army
    // is reported to nobody.
    const struct
    {
        bool bPlayerAttacks;
        int32_t nCastleID;
        int32_t nPlayerID;
    } cases[] = {{true, -1, ALDMAR},
                 {false, -1, ALDMAR},
                 {true, COUNTED_CASTLE, ALDMAR},
                 {false, COUNTED_CASTLE, ALDMAR},
                 {true, -1, 99}};
    for (uint32_t nSeed = 1; nSeed <= 4; ++nSeed)
        for (const auto& c : cases)
        {
            m_Campaign.m_nPlayerNationID = c.nPlayerID;
            m_Told.m_reports.clear();
            CWorldArmy* pOwn = Army(ALDMAR_KEEP, ALDMAR, 3);
            CWorldArmy* pOther = Army(BRENN_KEEP, BRENN, 3);
            const int32_t nOwnID = pOwn->GetID();
            const int32_t nOtherID = pOther->GetID();
            const int32_t nOwnBefore = pOwn->GetSoldiers(-1);
            CWorldArmyList attackers = Side({c.bPlayerAttacks ? pOwn : pOther});
            CWorldArmyList defenders = Side({c.bPlayerAttacks ? pOther : pOwn});
            MATH_SeedRandomStream(0, nSeed);
            const bool bWon = CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0, c.nCastleID);
            if (c.nPlayerID != ALDMAR)
            {
                EXPECT_TRUE(m_Told.m_reports.empty()) << "nobody of the player's took part";
                continue;
            }
            ASSERT_EQ(m_Told.m_reports.size(), 1u) << nSeed;
            const SBattleReport& r = m_Told.m_reports.front();
            const bool bPlayerWon = bWon == c.bPlayerAttacks;
            EXPECT_EQ(r.bPlayerSideWon, bPlayerWon);
            EXPECT_FALSE(r.bFought);
            EXPECT_EQ(r.playerSideIDs, std::vector<int32_t>{nOwnID});
            EXPECT_EQ(r.otherSideIDs, std::vector<int32_t>{nOtherID});
            EXPECT_EQ(r.nCastleID, c.nCastleID);
            const int32_t nPicture = c.nCastleID != -1 ? (bPlayerWon ? 10104 : 10106) : (bPlayerWon ? 10105 : 10107);
            EXPECT_EQ(r.nPictureFileID, nPicture);
            ASSERT_EQ(r.losses.count(nOwnID), 1u);
            EXPECT_GE(r.losses.at(nOwnID), 0);
            EXPECT_LE(r.losses.at(nOwnID), nOwnBefore);
            // The beaten side ends weaker than it began; the strengths are the player's side's first.
            if (bPlayerWon)
            {
                EXPECT_LT(r.nOtherAfter, r.nOtherBefore);
            }
            else
            {
                EXPECT_LT(r.nPlayerAfter, r.nPlayerBefore);
            }
            EXPECT_TRUE(m_Told.m_bArmiesWhole) << "the report came after an army was disbanded";
        }
}

TEST_F(EngagementRecordsTest, APlayersCastleEngagementCountsForTheCastleInBothReigns)
{
    // Brenn holds castle 7. Aldmar attacks it, or (the castle given to Aldmar) Brenn attacks Aldmar
    // there: whichever side wins, each ruler counts what the day was for him.
    for (bool bPlayerAttacks : {true, false})
        for (uint32_t nSeed = 1; nSeed <= 6; ++nSeed)
        {
            CCastle* pCastle = m_Campaign.FindCastle(COUNTED_CASTLE);
            pCastle->m_nOwnerNationID = bPlayerAttacks ? BRENN : ALDMAR;
            pCastle->m_pNation = m_Campaign.FindNation(pCastle->m_nOwnerNationID);
            const auto counters = [this](int32_t nNationID)
            {
                const int32_t* p = Reign(nNationID).m_anCastleCounters[COUNTED_CASTLE];
                return std::vector<int32_t>(p, p + CHistoryRecord::COUNTERS_PER_CASTLE);
            };
            std::vector<int32_t> aldmar = counters(ALDMAR);
            std::vector<int32_t> brenn = counters(BRENN);
            CWorldArmy* pOwn = Army(ALDMAR_KEEP, ALDMAR, 3);
            CWorldArmy* pOther = Army(BRENN_KEEP, BRENN, 3);
            CWorldArmyList attackers = Side({bPlayerAttacks ? pOwn : pOther});
            CWorldArmyList defenders = Side({bPlayerAttacks ? pOther : pOwn});
            MATH_SeedRandomStream(0, nSeed);
            const bool bAttackersWon =
                CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0, COUNTED_CASTLE);
            // Taken: it changed hands for both; held: the defender held it and the attack failed.
            if (bAttackersWon)
            {
                ++aldmar[COUNT_CHANGED_HANDS];
                ++brenn[COUNT_CHANGED_HANDS];
            }
            else
            {
                ++(bPlayerAttacks ? aldmar : brenn)[COUNT_ATTACK_FAILED];
                ++(bPlayerAttacks ? brenn : aldmar)[COUNT_HELD];
            }
            EXPECT_EQ(counters(ALDMAR), aldmar) << bPlayerAttacks << " seed " << nSeed;
            EXPECT_EQ(counters(BRENN), brenn) << bPlayerAttacks << " seed " << nSeed;
        }
}

TEST_F(EngagementRecordsTest, ACastleBeyondTheReignsTableCountsNothing)
{
    CWorldArmyList attackers = Side({Army(ALDMAR_KEEP, ALDMAR, 3)});
    CWorldArmyList defenders = Side({Army(BRENN_KEEP, BRENN, 3)});
    const CHistoryRecord before = Reign(ALDMAR);
    MATH_SeedRandomStream(0, 3);
    CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0, UNCOUNTED_CASTLE);
    for (int32_t nCastle = 0; nCastle < CHistoryRecord::CASTLES; ++nCastle)
        for (int32_t n = 0; n < CHistoryRecord::COUNTERS_PER_CASTLE; ++n)
            EXPECT_EQ(Reign(ALDMAR).m_anCastleCounters[nCastle][n], before.m_anCastleCounters[nCastle][n]);
    EXPECT_EQ(m_Told.m_reports.size(), 1u) << "the report is shown all the same";
}

TEST_F(EngagementRecordsTest, AReadyMoraleOfficerLiftsALowMoraleByHalfAgainUpToSeventyFive)
{
    const struct
    {
        int32_t nMorale;
        int32_t nCooldown;
        int32_t nExpected;
        bool bBoosted;
    } cases[] = {{44, 0, 75, true},  {20, 0, 50, true}, {30, 0, 75, true},
                 {45, 0, 45, false}, {0, 0, 0, true},   {20, 1, 20, false}};
    for (const auto& c : cases)
    {
        CWorldArmy* pArmy = Army(ALDMAR_KEEP, ALDMAR, 2, c.nMorale);
        CPerson* pFirst = pArmy->m_Officers.GetAt(1);
        pFirst->m_dwTraits |= RECORDS_MORALE_TRAIT;
        pFirst->m_nEventCooldown = c.nCooldown;
        m_Told.m_boosts.clear();
        CWorldArmyTurn(m_Campaign).TryMoraleBoost(pArmy);
        EXPECT_EQ(pArmy->GetMorale(), c.nExpected) << c.nMorale;
        EXPECT_EQ(pFirst->m_nEventCooldown, c.nCooldown + (c.bBoosted ? 10 : 0)) << c.nMorale;
        EXPECT_EQ(m_Told.m_boosts.size(), c.bBoosted ? 1u : 0u) << c.nMorale;
    }
    CWorldArmyTurn(m_Campaign).TryMoraleBoost(nullptr);
}

TEST_F(EngagementRecordsTest, OnlyTheFirstReadyOfficerWithTheAbilityBoosts)
{
    CWorldArmy* pArmy = Army(ALDMAR_KEEP, ALDMAR, 4, 20);
    std::vector<CPerson*> officers(pArmy->m_Officers.begin(), pArmy->m_Officers.end());
    officers[1]->m_dwTraits |= RECORDS_MORALE_TRAIT;
    officers[1]->m_nEventCooldown = 3;
    officers[2]->m_dwTraits |= RECORDS_MORALE_TRAIT;
    officers[3]->m_dwTraits |= RECORDS_MORALE_TRAIT;
    CWorldArmyTurn(m_Campaign).TryMoraleBoost(pArmy);
    EXPECT_EQ(pArmy->GetMorale(), 50);
    EXPECT_EQ(officers[1]->m_nEventCooldown, 3) << "resting";
    EXPECT_EQ(officers[2]->m_nEventCooldown, 10);
    EXPECT_EQ(officers[3]->m_nEventCooldown, 0);
}

TEST_F(EngagementRecordsTest, TheBeatenArmysMoraleOfficerActsAfterTheEngagement)
{
    // Equal armies of low morale, each led by a morale officer, from several seeds: after every
    // engagement whose beaten army is still on the map, its officer has lifted it and rests.
    int32_t nChecked = 0;
    for (uint32_t nSeed = 1; nSeed <= 10; ++nSeed)
    {
        CWorldArmy* pA = Army(ALDMAR_KEEP, ALDMAR, 8, 30);
        CWorldArmy* pD = Army(BRENN_KEEP, BRENN, 8, 30);
        for (CWorldArmy* pArmy : {pA, pD})
            pArmy->m_Officers.GetAt(1)->m_dwTraits |= RECORDS_MORALE_TRAIT;
        const int32_t nAID = pA->GetID();
        const int32_t nDID = pD->GetID();
        const int32_t nABooster = pA->m_Officers.GetAt(1)->m_nID;
        const int32_t nDBooster = pD->m_Officers.GetAt(1)->m_nID;
        m_Told.m_boosts.clear();
        CWorldArmyList attackers = Side({pA});
        CWorldArmyList defenders = Side({pD});
        MATH_SeedRandomStream(0, nSeed);
        const bool bWon = CWorldArmyTurn(m_Campaign).HandleEngagement(attackers, defenders, 1.0);
        const int32_t nLoserID = bWon ? nDID : nAID;
        const CPerson* pBooster = m_Campaign.FindPerson(bWon ? nDBooster : nABooster);
        const CPerson* pWinnersOfficer = m_Campaign.FindPerson(bWon ? nABooster : nDBooster);
        if (pWinnersOfficer)
        {
            EXPECT_EQ(pWinnersOfficer->m_nEventCooldown, 0) << "the victors need no lift";
        }
        if (!m_Campaign.m_WorldArmyList.FindByID(nLoserID) || !pBooster || !pBooster->m_bAlive)
            continue;
        ++nChecked;
        EXPECT_EQ(pBooster->m_nEventCooldown, 10) << nSeed;
        ASSERT_EQ(m_Told.m_boosts.size(), 1u) << nSeed;
        EXPECT_EQ(m_Told.m_boosts.front(), std::make_pair(nLoserID, pBooster->m_nID));
    }
    EXPECT_GT(nChecked, 0) << "some beaten army retreated";
}
} // namespace
