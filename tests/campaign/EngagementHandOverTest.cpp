// The engagement the player commands, on the small campaign of two nations (Aldmar is the
// player's): held when the screen is to ask him, described as a battle by slots, and closed with
// the outcome of the battle, or refused when that outcome does not match it.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/CampaignInterface.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmyList.h"
#include "campaign/WorldArmyTurn.h"
#include "foundation/RandStream.h"

#include "nations/Nation.h"
#include "units/UnitType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Troops per officer: with eight and four officers the sides start at 640 and 320 soldiers.
constexpr int32_t FULL_DIVISION = 80;

// The screen's answer: hold every engagement of the player (to ask him), or none.
class CAskingInterface : public CEmptyCampaignInterface
{
public:
    explicit CAskingInterface(bool bAsk) : m_bAsk(bAsk) {}
    bool OnPlayerEngagement(const CWorldArmyList&, const CWorldArmyList&, const CCastle*) override
    {
        // Counted before the answer, so that m_nAsked tells whether the question was put at all,
        // even when the answer is no.
        ++m_nAsked;
        return m_bAsk;
    }
    // The ID is kept and not the pointer, since the tests look at the deaths after the outcome has
    // changed the campaign.
    void OnPersonDeath(CPerson* pPerson, int32_t) override { m_Deaths.push_back(pPerson->m_nID); }
    bool m_bAsk;
    int32_t m_nAsked = 0;
    std::vector<int32_t> m_Deaths;
};

// The player's army of eight divisions at the gates of Brenn's keep, held by four: a campaign of
// its own for each case, since an engagement changes it for good.
class CMeeting
{
public:
    // The map is set up before the armies are made, since Army() enters them in the cell index.
    // The armies are kept by ID: an engagement may disband one, and Find() then returns null where
    // a stored pointer could no longer be used.
    explicit CMeeting(bool bAsk = true, int32_t nPlayerNationID = ALDMAR) : m_Interface(bAsk)
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
        m_Campaign.m_nPlayerNationID = nPlayerNationID;
        m_Campaign.SetCampaignInterface(&m_Interface, false);
        m_nAttackerID = Army(ALDMAR_KEEP, ALDMAR, 8, Keep().m_ptMapPosition)->GetID();
        m_nDefenderID = Army(BRENN_KEEP, BRENN, 4, Keep().m_ptMapPosition)->GetID();
        // The keep keeps no soldiers at home: no garrison sallies, the army in the field holds it.
        for (int32_t* pSoldiers :
             {&Keep().m_Resource.m_nSoldiers0, &Keep().m_Resource.m_nSoldiers1, &Keep().m_Resource.m_nSoldiers2,
              &Keep().m_Resource.m_nSoldiers3, &Keep().m_Resource.m_nSoldiers4, &Keep().m_Resource.m_nSoldiers5,
              &Keep().m_Resource.m_nSoldiers6, &Keep().m_Resource.m_nSoldiers8})
            *pSoldiers = 0;
    }
    ~CMeeting() { m_Campaign.SetCampaignInterface(nullptr, false); }

    // A land army of the castle's nation standing at the point, officers of full divisions.
    CWorldArmy* Army(int32_t nCastleID, int32_t nNationID, int32_t nOfficers, const CPoint2i& at)
    {
        CCastle* pCastle = m_Campaign.FindCastle(nCastleID);
        CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
        pArmy->Init(nCastleID, at, -1, CWorldArmy::KIND_LAND);
        for (int32_t i = 0; i < nOfficers; ++i)
        {
            // The IDs run on from 20000, so that the officers of several armies in one campaign do
            // not share one.
            CPerson* pOfficer = AddFixturePerson(m_Campaign, m_nNextID++, nNationID, nCastleID, PERSON_JOB_GENERAL);
            pOfficer->m_nUnitType = 0;
            pOfficer->m_nTroops = FULL_DIVISION;
            pOfficer->m_nLeadership = 50;
            pCastle->AddPerson(pOfficer);
            // The first officer becomes the commander, whose ID the battle's slot and the outcome
            // name.
            pArmy->AddOfficer(pOfficer, i == 0, false);
        }
        pArmy->m_nMorale = 60;
        pArmy->m_nSupplies = 1000;
        // The campaign's own list, which Find() reads, has the army since CreateWorldArmy; its
        // castle's list and the cell index are filled here.
        pCastle->m_WorldArmyList.Add(pArmy);
        m_Campaign.AddArmyToCellIndex(pArmy, -1);
        return pArmy;
    }
    CCastle& Keep() { return *m_Campaign.FindCastle(BRENN_KEEP); }
    // Runs the castle step of the attacker's turn directly, without a round or a declaration of
    // war. The result is true whether the engagement is held for the player or reckoned at once,
    // so the tests ask HasPendingEngagement() for the difference.
    bool Attack() { return CWorldArmyTurn(m_Campaign).HandleCastleEngagement(*Find(m_nAttackerID), Keep()); }
    CWorldArmy* Find(int32_t nArmyID) const { return m_Campaign.m_WorldArmyList.FindByID(nArmyID); }
    // An army that is gone counts as 0, so sums taken before and after a battle can be compared
    // even when a side was disbanded.
    int32_t Soldiers(int32_t nArmyID) const { return Find(nArmyID) ? Find(nArmyID)->GetSoldiers(-1) : 0; }
    // What the battle leaves in an army: each officer keeps that many troops.
    void LeaveTroops(int32_t nArmyID, int32_t nTroops)
    {
        for (CPerson* pOfficer : Find(nArmyID)->m_Officers)
            pOfficer->m_nTroops = nTroops;
    }
    // Both armies must still exist, since their commanders are read without a null check. Take the
    // outcome before an army is disbanded.
    SEngagementOutcome Outcome(bool bPlayerWon) const
    {
        SEngagementOutcome outcome;
        outcome.bPlayerWon = bPlayerWon;
        outcome.nCastleID = BRENN_KEEP;
        outcome.ownCommanderIDs = {Find(m_nAttackerID)->m_nCommanderID};
        outcome.enemyCommanderIDs = {Find(m_nDefenderID)->m_nCommanderID};
        return outcome;
    }

    // The campaign is given a pointer to it, so it is declared first and outlives the campaign.
    CAskingInterface m_Interface;
    CCampaignData m_Campaign;
    int32_t m_nNextID = 20000;
    int32_t m_nAttackerID = -1;
    int32_t m_nDefenderID = -1;
};

TEST(EngagementHandOverTest, AnEngagementWaitsOnlyWhenThePlayerIsToBeAsked)
{
    struct SCase
    {
        bool bAsk;
        int32_t nPlayerNationID;
        bool bWaits;
    };
    // Asked and his army takes part (attacking or defending): it waits untouched; his army takes
    // no part, or the screen does not ask (the campaign without a player): it is reckoned at once.
    const SCase cases[] = {{true, ALDMAR, true}, {true, BRENN, true}, {true, 7, false}, {false, ALDMAR, false}};
    // The reckoning draws on the random stream, so it is tried with three seeds; the checks below
    // hold whoever wins.
    for (const SCase& c : cases)
        for (uint32_t nSeed = 1; nSeed <= 3; ++nSeed)
        {
            SCOPED_TRACE(testing::Message()
                         << "ask " << c.bAsk << ", player " << c.nPlayerNationID << ", seed " << nSeed);
            CMeeting m(c.bAsk, c.nPlayerNationID);
            const int32_t nBefore = m.Soldiers(m.m_nAttackerID) + m.Soldiers(m.m_nDefenderID);
            MATH_SeedRandomStream(0, nSeed);
            EXPECT_TRUE(m.Attack());
            EXPECT_EQ(m.m_Campaign.HasPendingEngagement(), c.bWaits);
            if (c.bWaits)
            {
                EXPECT_EQ(m.Soldiers(m.m_nAttackerID) + m.Soldiers(m.m_nDefenderID), nBefore);
                EXPECT_EQ(m.Keep().GetNationID(), BRENN);
                EXPECT_EQ(m.m_Campaign.GetPendingEngagement().m_AttackerIDs, std::vector<int32_t>{m.m_nAttackerID});
                EXPECT_EQ(m.m_Campaign.GetPendingEngagement().m_nCastleID, BRENN_KEEP);
            }
            else
                EXPECT_LT(m.Soldiers(m.m_nAttackerID) + m.Soldiers(m.m_nDefenderID), nBefore) << "reckoned on the map";
        }
}

TEST(EngagementHandOverTest, AnEngagementInTheFieldWaitsToo)
{
    // Two armies of nations at war meet far from any castle; the player's walks into the other's
    // reach.
    for (const bool bAsk : {true, false})
    {
        SCOPED_TRACE(bAsk ? "asked" : "not asked");
        CMeeting m(bAsk);
        // Attack() in the other tests goes ahead without this. Here the armies have to meet as
        // enemies in the field, so war is declared on both sides.
        m.m_Campaign.FindNation(ALDMAR)->m_setAtWar.insert(BRENN);
        m.m_Campaign.FindNation(BRENN)->m_setAtWar.insert(ALDMAR);
        // Far from the keep at (1200, 800), where the two armies of CMeeting stand, yet still
        // inside the 6000 by 4000 given to the map. So neither the castle nor those armies join
        // in, and each side has exactly one army.
        const CPoint2i field(5900, 3900);
        CWorldArmy* pAttacker = m.Army(ALDMAR_KEEP, ALDMAR, 6, field);
        CWorldArmy* pDefender = m.Army(BRENN_KEEP, BRENN, 6, field);
        const int32_t nBefore = pAttacker->GetSoldiers(-1) + pDefender->GetSoldiers(-1);
        // The IDs are noted because the reckoning may disband an army, after which the pointers
        // must not be used.
        const int32_t nAttackerID = pAttacker->GetID();
        const int32_t nDefenderID = pDefender->GetID();
        MATH_SeedRandomStream(0, 3);
        EXPECT_TRUE(CWorldArmyTurn(m.m_Campaign).CheckArmyEngagement(*pAttacker));
        EXPECT_EQ(m.m_Campaign.HasPendingEngagement(), bAsk);
        if (bAsk)
        {
            const CPendingEngagement& e = m.m_Campaign.GetPendingEngagement();
            EXPECT_EQ(e.m_AttackerIDs, std::vector<int32_t>{nAttackerID});
            EXPECT_EQ(e.m_DefenderIDs, std::vector<int32_t>{nDefenderID});
            EXPECT_EQ(e.m_nCastleID, -1);
            EXPECT_EQ(m.Soldiers(nAttackerID) + m.Soldiers(nDefenderID), nBefore);
        }
        else
            EXPECT_LT(m.Soldiers(nAttackerID) + m.Soldiers(nDefenderID), nBefore);
    }
}

// No battle is fought at sea: the player is asked to command a meeting his fleet starts never.
TEST(EngagementHandOverTest, AMeetingAFleetStartsIsNeverPutToThePlayer)
{
    for (const int32_t nKind : {CWorldArmy::KIND_LAND, CWorldArmy::KIND_FLEET})
    {
        SCOPED_TRACE(nKind);
        // By CMeeting's defaults the player's own army attacks and the interface says yes, so the
        // kind of the attacker alone decides between the two runs.
        CMeeting m;
        CWorldArmy* pAttacker = m.Find(m.m_nAttackerID);
        pAttacker->m_nKind = nKind;
        CWorldArmyList attackers;
        CWorldArmyList defenders;
        attackers.Add(pAttacker);
        defenders.Add(m.Find(m.m_nDefenderID));
        const bool bHeld = m.m_Campaign.HoldEngagementForPlayer(attackers, defenders, m.m_nAttackerID, nullptr, 1.0);
        EXPECT_EQ(bHeld, nKind == CWorldArmy::KIND_LAND);
        // A fleet's meeting is turned down before the interface is asked: the count stays 0, which
        // a mere answer of no would not give.
        EXPECT_EQ(m.m_Interface.m_nAsked, nKind == CWorldArmy::KIND_LAND ? 1 : 0);
    }
}

TEST(EngagementHandOverTest, TheWaitingEngagementIsReckonedWhenThePlayerDeclines)
{
    for (uint32_t nSeed = 1; nSeed <= 3; ++nSeed)
    {
        CMeeting m;
        ASSERT_TRUE(m.Attack());
        ASSERT_TRUE(m.m_Campaign.HasPendingEngagement());
        const int32_t nBefore = m.Soldiers(m.m_nAttackerID) + m.Soldiers(m.m_nDefenderID);
        // Seeded after the hand-over, so that the reckoning itself starts at a known place in the
        // stream.
        MATH_SeedRandomStream(0, nSeed);
        const bool bWon = m.m_Campaign.ReckonPendingEngagement();
        EXPECT_FALSE(m.m_Campaign.HasPendingEngagement());
        EXPECT_LT(m.Soldiers(m.m_nAttackerID) + m.Soldiers(m.m_nDefenderID), nBefore) << nSeed;
        // True means that Aldmar, attacker and player at once, won and took the keep; false leaves
        // it with Brenn.
        EXPECT_EQ(m.Keep().GetNationID(), bWon ? ALDMAR : BRENN) << nSeed;
    }
}

// The round stands still while the player is asked or fights: no nation takes its place and the
// month does not turn until the engagement is closed.
TEST(EngagementHandOverTest, TheRoundWaitsWhileAnEngagementWaitsForThePlayer)
{
    CMeeting m;
    ASSERT_TRUE(m.Attack());
    CCampaignRound& round = m.m_Campaign.GetRound();
    const int32_t nMonth = m.m_Campaign.GetCurrentDate().GetMonth();
    // Step() is called more than once to show that nothing builds up while it waits: repeated
    // calls neither start the round nor turn the month.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(round.Step(), CCampaignRound::EStep::WaitingForPlayer);
    EXPECT_FALSE(round.IsRunning());
    EXPECT_EQ(m.m_Campaign.m_nCurrentNationID, -1);
    EXPECT_EQ(m.m_Campaign.GetCurrentDate().GetMonth(), nMonth);
    // Won or lost makes no difference here: closing the engagement is what lets the round go on.
    m.m_Campaign.ReckonPendingEngagement();
    EXPECT_NE(round.Step(), CCampaignRound::EStep::WaitingForPlayer);
    EXPECT_TRUE(round.IsRunning());
}

TEST(EngagementHandOverTest, TheBattleTakesTheSidesBySlotAndFacesThemByTheAttackDirection)
{
    struct SCase
    {
        int32_t nPlayerNationID;
        int32_t nDirection;
        int32_t nPlayerSlot;
        int32_t nDefenderFacing, nOthersFacing, nOthersEdge;
    };
    // The rows follow one pattern: edges wrap at 8, facings at 16, and the two sides stand
    // opposite each other. With direction 6 the defender's facing is (2 * 6 + 8) % 16 = 4, the
    // attacker's is 2 * 6 = 12, and the attacker's edge is (6 + 4) % 8 = 2. The defender's edge is
    // the direction itself.
    const SCase cases[] = {
        {ALDMAR, 0, 0, 8, 0, 4}, {ALDMAR, 6, 0, 4, 12, 2}, {BRENN, 4, 1, 0, 8, 0}, {BRENN, 2, 1, 12, 4, 6}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "player " << c.nPlayerNationID << ", direction " << c.nDirection);
        CMeeting m(true, c.nPlayerNationID);
        ASSERT_TRUE(m.Attack());
        CEngagementBattle battle;
        ASSERT_TRUE(m.m_Campaign.DescribeEngagementBattle(battle, c.nDirection));
        EXPECT_EQ(battle.m_nNumArmies, 2);
        EXPECT_EQ(battle.m_nPlayerSlot, c.nPlayerSlot);
        EXPECT_TRUE(battle.m_bCastle);
        EXPECT_EQ(battle.m_nCastleID, BRENN_KEEP);
        // The attacker has slot 0 and the defender slot 1 whichever of them the player commands;
        // the player's side shows in m_nPlayerSlot and bHuman.
        const SEngagementSlot& attacker = battle.m_aSlots[0];
        const SEngagementSlot& defender = battle.m_aSlots[1];
        EXPECT_EQ(attacker.nWorldArmyID, m.m_nAttackerID);
        EXPECT_EQ(defender.nWorldArmyID, m.m_nDefenderID);
        EXPECT_EQ(battle.m_aSlots[2].nWorldArmyID, -1);
        EXPECT_EQ(attacker.nNationID, ALDMAR);
        EXPECT_EQ(defender.nNationID, BRENN);
        EXPECT_EQ(attacker.nLordID, m.Find(m.m_nAttackerID)->m_nCommanderID);
        EXPECT_EQ(attacker.nSoldiers, 8 * FULL_DIVISION);
        EXPECT_EQ(defender.nSoldiers, 4 * FULL_DIVISION);
        EXPECT_EQ(attacker.bHuman, c.nPlayerSlot == 0);
        EXPECT_EQ(defender.bHuman, c.nPlayerSlot == 1);
        // In each row a slot has 1 for itself, 3 for the enemy and 0 for the empty slots.
        EXPECT_EQ(std::vector<int32_t>(attacker.aRelation, attacker.aRelation + 4), (std::vector<int32_t>{1, 3, 0, 0}));
        EXPECT_EQ(std::vector<int32_t>(defender.aRelation, defender.aRelation + 4), (std::vector<int32_t>{3, 1, 0, 0}));
        EXPECT_EQ(defender.nFacing, c.nDefenderFacing);
        EXPECT_EQ(defender.nDeploymentEdge, c.nDirection);
        EXPECT_EQ(attacker.nFacing, c.nOthersFacing);
        EXPECT_EQ(attacker.nDeploymentEdge, c.nOthersEdge);
    }
}

TEST(EngagementHandOverTest, CastleBattlesAreFoughtOnTheCastlesOwnMap)
{
    // The number in the map's name is not the castle's ID: castle 2 fights on C6 and castle 29 on
    // C27. Castles can share a map, as 3 and 28 share C28. The IDs 0 and 30 get C1, the map of
    // castle 1.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "bttl_data_TerrainData_Cirn_C1"},   {2, "bttl_data_TerrainData_Cirn_C6"},
        {3, "bttl_data_TerrainData_Cirn_C28"},  {28, "bttl_data_TerrainData_Cirn_C28"},
        {29, "bttl_data_TerrainData_Cirn_C27"}, {30, "bttl_data_TerrainData_Cirn_C1"},
        {0, "bttl_data_TerrainData_Cirn_C1"}};
    for (const auto& [nCastleID, pName] : cases)
        EXPECT_EQ(CCampaignData::GetCastleBattlefieldName(nCastleID), pName) << nCastleID;
    CMeeting m;
    ASSERT_TRUE(m.Attack());
    EXPECT_EQ(m.m_Campaign.GetEngagementBattlefieldName(), "bttl_data_TerrainData_Cirn_C1");
}

TEST(EngagementHandOverTest, TheBattlesOutcomeDecidesTheCastleAndTheBeatenArmy)
{
    struct SCase
    {
        int32_t nPlayerNationID;
        bool bPlayerWon;
        int32_t nAttackerTroops, nDefenderTroops;
        int32_t nKeepOwner;
        bool bAttackerStays, bDefenderStays;
    };
    // The beaten side keeps fewer than 480 soldiers: it is disbanded; the castle goes to the
    // attackers who won, and stays with its holders who beat them off (the player among either).
    const SCase cases[] = {{ALDMAR, true, 60, 40, ALDMAR, true, false},
                           {ALDMAR, false, 30, 70, BRENN, false, true},
                           {BRENN, true, 30, 70, BRENN, false, true}};
    // The limit counts against the beaten side alone. The holders in the second and third case win
    // with 4 * 70 = 280 soldiers and stay, while the attackers with at most 8 * 30 = 240 go; the
    // beaten holders of the first case have 4 * 40 = 160.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "player " << c.nPlayerNationID << (c.bPlayerWon ? " won" : " lost"));
        CMeeting m(true, c.nPlayerNationID);
        ASSERT_TRUE(m.Attack());
        CEngagementBattle battle;
        ASSERT_TRUE(m.m_Campaign.DescribeEngagementBattle(battle, 0));
        // The battle: each side's officers keep these troops, and the attacker's second officer fell.
        m.LeaveTroops(m.m_nAttackerID, c.nAttackerTroops);
        m.LeaveTroops(m.m_nDefenderID, c.nDefenderTroops);
        std::vector<int32_t> attackerOfficers;
        for (const CPerson* pOfficer : m.Find(m.m_nAttackerID)->m_Officers)
            attackerOfficers.push_back(pOfficer->m_nID);
        // The second officer and not the first, who commands: the commander named in the outcome
        // is then not the one who fell.
        const int32_t nFallenID = attackerOfficers[1];
        // The battle only marks the man as dead. Taking him out of the army and telling the
        // interface is left to ApplyEngagementBattleOutcome, and checked below.
        m.m_Campaign.FindPerson(nFallenID)->m_bAlive = false;
        const int32_t nMoraleBefore = m.Find(m.m_nDefenderID)->GetMorale();
        // Used after the outcome only where the keep stays Brenn's; after a conquest the pointer
        // is not touched again.
        const CNation* pBrenn = m.m_Campaign.FindNation(BRENN);
        const int32_t nFriendliness = m.m_Campaign.FindNation(ALDMAR)->GetFriendliness(pBrenn);
        EXPECT_TRUE(m.m_Campaign.ApplyEngagementBattleOutcome(m.Outcome(c.bPlayerWon)));
        // The attack is remembered (a conquest settles the nations' feelings its own way).
        if (c.nKeepOwner == BRENN)
        {
            EXPECT_LT(m.m_Campaign.FindNation(ALDMAR)->GetFriendliness(pBrenn), nFriendliness);
        }
        EXPECT_FALSE(m.m_Campaign.HasPendingEngagement());
        EXPECT_EQ(m.Keep().GetNationID(), c.nKeepOwner);
        EXPECT_EQ(m.Find(m.m_nAttackerID) != nullptr, c.bAttackerStays);
        EXPECT_EQ(m.Find(m.m_nDefenderID) != nullptr, c.bDefenderStays);
        // Of the attacker's officers the fallen one dies, and he alone.
        std::vector<int32_t> attackerDeaths;
        for (int32_t nID : m.m_Interface.m_Deaths)
            if (std::find(attackerOfficers.begin(), attackerOfficers.end(), nID) != attackerOfficers.end())
                attackerDeaths.push_back(nID);
        EXPECT_EQ(attackerDeaths, std::vector<int32_t>{nFallenID});
        if (const CWorldArmy* pAttacker = m.Find(m.m_nAttackerID))
        {
            EXPECT_EQ(pAttacker->m_Officers.FindByID(nFallenID), nullptr);
        }
        if (const CWorldArmy* pDefender = m.Find(m.m_nDefenderID))
        {
            EXPECT_GT(pDefender->GetMorale(), nMoraleBefore) << "beating off the attack lifts the holders";
        }
    }
}

TEST(EngagementHandOverTest, TheBattlesLossesAndSpecialMeritsGoToBothNationsTallies)
{
    // The player on either side of the battle: the soldiers each side lost since the hand-over are
    // its nation's units lost and the other's units killed; the special merits the after-battle
    // screen brings are each side's nation's own and count against the other.
    struct SCase
    {
        int32_t nPlayerNationID;
        int32_t nAttackerTroops, nDefenderTroops;
        int32_t nPlayerMerit, nEnemyMerit;
    };
    // The first case costs both sides the same 160 troops (8 * 20 and 4 * 40). The second costs 8
    // * 50 = 400 against 4 * 10 = 40, so there a mix-up of lost and killed shows. The merits
    // differ in both cases for the same reason.
    const SCase cases[] = {{ALDMAR, 60, 40, 7, 3}, {BRENN, 30, 70, 11, 2}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "player " << c.nPlayerNationID);
        CMeeting m(true, c.nPlayerNationID);
        ASSERT_TRUE(m.Attack());
        CEngagementBattle battle;
        ASSERT_TRUE(m.m_Campaign.DescribeEngagementBattle(battle, 0));
        const int32_t nAttackersBefore = m.Find(m.m_nAttackerID)->GetSoldiers(-1);
        const int32_t nDefendersBefore = m.Find(m.m_nDefenderID)->GetSoldiers(-1);
        m.LeaveTroops(m.m_nAttackerID, c.nAttackerTroops);
        m.LeaveTroops(m.m_nDefenderID, c.nDefenderTroops);
        const int32_t nAttackersLost = nAttackersBefore - m.Find(m.m_nAttackerID)->GetSoldiers(-1);
        const int32_t nDefendersLost = nDefendersBefore - m.Find(m.m_nDefenderID)->GetSoldiers(-1);
        // Without losses the tallies would be 0, and the checks below would pass without proving
        // anything.
        ASSERT_GT(nAttackersLost, 0);
        ASSERT_GT(nDefendersLost, 0);
        // The holders beat the attack off, so that both nations stand after it.
        SEngagementOutcome outcome = m.Outcome(c.nPlayerNationID == BRENN);
        outcome.nPlayerSpecialMerit = c.nPlayerMerit;
        outcome.nEnemySpecialMerit = c.nEnemyMerit;
        ASSERT_TRUE(m.m_Campaign.ApplyEngagementBattleOutcome(outcome));
        // The tallies count units and not soldiers: a side's whole loss is divided by the default
        // factor and rounded once, to the nearest unit.
        const auto units = [](int32_t nSoldiers)
        { return static_cast<int32_t>(std::lround(nSoldiers / UNIT_GetDefaultFactor())); };
        ASSERT_NE(m.m_Campaign.FindNation(ALDMAR), nullptr);
        ASSERT_NE(m.m_Campaign.FindNation(BRENN), nullptr);
        const int32_t* pAldmar = m.m_Campaign.FindNation(ALDMAR)->m_anBattleTallies;
        const int32_t* pBrenn = m.m_Campaign.FindNation(BRENN)->m_anBattleTallies;
        EXPECT_EQ(pAldmar[CNation::TALLY_UNITS_LOST], units(nAttackersLost));
        EXPECT_EQ(pAldmar[CNation::TALLY_UNITS_KILLED], units(nDefendersLost));
        EXPECT_EQ(pBrenn[CNation::TALLY_UNITS_LOST], units(nDefendersLost));
        EXPECT_EQ(pBrenn[CNation::TALLY_UNITS_KILLED], units(nAttackersLost));
        const int32_t* pPlayer = c.nPlayerNationID == ALDMAR ? pAldmar : pBrenn;
        const int32_t* pEnemy = c.nPlayerNationID == ALDMAR ? pBrenn : pAldmar;
        EXPECT_EQ(pPlayer[CNation::TALLY_SPECIAL_MERIT], c.nPlayerMerit);
        EXPECT_EQ(pPlayer[CNation::TALLY_SPECIAL_MERITS_AGAINST], c.nEnemyMerit);
        EXPECT_EQ(pEnemy[CNation::TALLY_SPECIAL_MERIT], c.nEnemyMerit);
        EXPECT_EQ(pEnemy[CNation::TALLY_SPECIAL_MERITS_AGAINST], c.nPlayerMerit);
    }
}

TEST(EngagementHandOverTest, AnOutcomeThatDoesNotMatchTheEngagementIsRefused)
{
    enum EMismatch
    {
        NO_ENGAGEMENT,
        OTHER_CASTLE,
        UNKNOWN_COMMANDER,
        UNKNOWN_CAPTIVE,
        ARMY_GONE
    };
    // Each case starts from a fresh engagement and an outcome that is right but for the one
    // mismatch, so the refusal can be put down to it.
    for (EMismatch mismatch : {NO_ENGAGEMENT, OTHER_CASTLE, UNKNOWN_COMMANDER, UNKNOWN_CAPTIVE, ARMY_GONE})
    {
        SCOPED_TRACE(mismatch);
        CMeeting m;
        ASSERT_TRUE(m.Attack());
        // Taken before the ARMY_GONE case disbands the defender, since Outcome() reads its
        // commander.
        SEngagementOutcome outcome = m.Outcome(true);
        // Leaves the holders 4 * 10 = 40 soldiers, so that accepting this victory of Aldmar's
        // would cost Brenn the keep.
        m.LeaveTroops(m.m_nDefenderID, 10);
        if (mismatch == NO_ENGAGEMENT)
            m.m_Campaign.m_PendingEngagement.Clear();
        else if (mismatch == OTHER_CASTLE)
            outcome.nCastleID = ALDMAR_KEEP;
        else if (mismatch == UNKNOWN_COMMANDER)
            outcome.enemyCommanderIDs.push_back(987654);
        else if (mismatch == UNKNOWN_CAPTIVE)
            outcome.killedCaptiveIDs.push_back(987654);
        else
            m.Find(m.m_nDefenderID)->Disband(0.0, false, 0, false);
        // Measured after the mismatch is set up, so that the soldiers lost by Disband do not count
        // against the refusal.
        const int32_t nSoldiers = m.Soldiers(m.m_nAttackerID) + m.Soldiers(m.m_nDefenderID);
        const int32_t nMorale = m.Find(m.m_nAttackerID)->GetMorale();
        EXPECT_FALSE(m.m_Campaign.ApplyEngagementBattleOutcome(outcome));
        // A refused outcome closes the engagement all the same, so the round is not held up by it
        // any longer.
        EXPECT_FALSE(m.m_Campaign.HasPendingEngagement());
        EXPECT_EQ(m.Keep().GetNationID(), BRENN);
        EXPECT_EQ(m.Soldiers(m.m_nAttackerID) + m.Soldiers(m.m_nDefenderID), nSoldiers);
        EXPECT_EQ(m.Find(m.m_nAttackerID)->GetMorale(), nMorale);
    }
}
} // namespace
