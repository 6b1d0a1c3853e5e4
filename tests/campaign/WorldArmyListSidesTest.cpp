// The world-army list's operations on a side of a fight and on the armies of a campaign: strength
// sums and order, losses and morale after a battle, the filters by relation, ground and place, the
// nearest army, the check against the base castles; and an army's cell entry and the warrior monks.
#include "CampaignFixture.h"

#include "campaign/WorldArmyList.h"

#include "foundation/FlagWords.h"
#include "foundation/Pt2iList.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The bits under the mask are cleared before one is set, and the other bits of the build's flags
// stay. The two constants therefore differ in nothing but their own edition flag, so a case that
// switches between them changes only that.
constexpr DWORD YARV_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
constexpr DWORD DOLV_FLAGS = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_DOLV;

// The fixture campaign (nations 1 and 2, castles 101 and 102, an army of nation 2 without officers)
// with the two nations at war and a land grid of 10 x 10 cells of cost 1.
class WorldArmyListSidesTest : public ::testing::Test
{
protected:
    // The fixture's own army has id 1.
    static constexpr int32_t FIRST_ARMY_ID = 2;

    WorldArmyListSidesTest()
    {
        // Seeded before the campaign is filled and before an officer is created, so that whatever
        // they draw from this stream comes out the same on every run.
        MATH_SeedRandomStream(0, 11);
        FillFixtureCampaign(m_Data);
        // Each nation keeps its own set of enemies, so the war has to be entered on both sides for
        // a question asked from either one to give the same answer.
        m_Data.FindNation(1)->m_setAtWar.insert(2);
        m_Data.FindNation(2)->m_setAtWar.insert(1);
        CPathMapInformation& map = m_Data.m_PathMapInfo;
        // A map of 2000 x 2000 points in cells of 10 x 10 has 200 cells each way, the range the
        // loops below cover. A point is turned into its cell by dividing by 10: (104, 106) lies in
        // cell (10, 10).
        map.Init(2000, 2000, 10, 10, 1, 1, 36, "", 0.0, 0.0);
        for (int32_t x = 0; x < 200; ++x)
            for (int32_t y = 0; y < 200; ++y)
                map.SetCellCost(CPoint2i(x, y), 1);
    }

    // An army of the castle at the point led by a new general of the castle with the troops.
    CWorldArmy* Army(int32_t nCastleID, const CPoint2i& pt, int32_t nTroops)
    {
        // The castle must exist in the campaign, since it is used without a check. It also decides
        // the army's nation: 101 gives an army of nation 1, 102 one of nation 2.
        CCastle* pCastle = m_Data.FindCastle(nCastleID);
        CWorldArmy* pArmy = m_Data.CreateWorldArmy(-1);
        pArmy->m_nBaseCastleID = nCastleID;
        pArmy->m_ptPosition = pt;
        pArmy->m_pPathMap = &m_Data.m_PathMapInfo;
        // The officer's id is derived from the army's, so army 2 gets person 20002 and no two
        // armies share an officer. The skill copy below relies on this to find the first army's
        // general.
        CPerson* pOfficer =
            AddFixturePerson(m_Data, 20000 + pArmy->GetID(), pCastle->GetNationID(), nCastleID, PERSON_JOB_GENERAL);
        // The tie between officer and castle is made from both ends, his base city here and the
        // castle's person list below. VerifyBaseCastles rejects an army whose officer lacks either
        // one.
        pOfficer->SetCampaign(&m_Data);
        pOfficer->SetBaseCity(pCastle);
        pCastle->m_PersonList.Add(pOfficer);
        pOfficer->m_nUnitType = 0;
        pOfficer->m_nTroops = nTroops;
        // Every officer as skilled as the first: equal troops make equal strength.
        if (CPerson* pFirst = m_Data.FindPerson(20000 + FIRST_ARMY_ID))
        {
            // For the first army the id looked up is that of the officer just made, so he is
            // copied onto himself and nothing changes. Later officers take over his values, which
            // leaves the troops as the difference between them.
            pOfficer->m_tblSkills = pFirst->m_tblSkills;
            pOfficer->m_nLeadership = pFirst->m_nLeadership;
        }
        pArmy->AddOfficer(pOfficer, true, false);
        return pArmy;
    }

    // Keeps the list's order, so comparing the result checks the order as well as the members. Ids
    // can also still be compared once an army has been destroyed, when its pointer can't be used.
    static std::vector<int32_t> IDs(const CWorldArmyList& list)
    {
        std::vector<int32_t> ids;
        for (const CWorldArmy* pArmy : list)
            ids.push_back(pArmy->GetID());
        return ids;
    }

    CCampaignData m_Data{5};
};
} // namespace

TEST_F(WorldArmyListSidesTest, TheStrengthOrderPutsTheStrongestFirstAndKeepsEqualsInTheirOrder)
{
    CWorldArmyList side;
    for (int32_t nTroops : {100, 300, 100, 300})
        side.Add(Army(101, CPoint2i(50, 50), nTroops));
    const std::vector<int32_t> before = IDs(side);
    // List positions count from 1 and the vector from 0, so GetAt(2) and before[1] are the same
    // army. These two checks secure the premise: 300 troops outweigh 100, and the two armies of
    // 300 are exactly equal, without which the order below would say nothing about ties.
    ASSERT_GT(side.GetAt(2)->GetStrength(true, true), side.GetAt(1)->GetStrength(true, true));
    ASSERT_EQ(side.GetAt(2)->GetStrength(true, true), side.GetAt(4)->GetStrength(true, true));
    side.SortByStrength();
    // Troops of 100, 300, 100, 300 become 300, 300, 100, 100, and within each pair the army added
    // earlier stays ahead.
    EXPECT_EQ(IDs(side), (std::vector<int32_t>{before[1], before[3], before[0], before[2]}));
    // Of equal strength, a newcomer goes behind those already there.
    CWorldArmy* pEqual = Army(101, CPoint2i(50, 50), 300);
    // The side must already be sorted. The two armies of 300 hold places 1 and 2, so the newcomer
    // of 300 lands at 3, ahead of both armies of 100.
    side.InsertSortedByStrength(pEqual);
    EXPECT_EQ(side.GetAt(3), pEqual);
    CWorldArmyList empty;
    empty.SortByStrength();
    empty.InsertSortedByStrength(pEqual);
    EXPECT_EQ(IDs(empty), std::vector<int32_t>{pEqual->GetID()});
}

TEST_F(WorldArmyListSidesTest, SumsOfASideCountEveryArmyAndNothingForAnEmptySide)
{
    CWorldArmyList side;
    EXPECT_EQ(side.GetTotalStrength(true, true), 0);
    EXPECT_EQ(side.GetTotalMarchSupplyNeed(), 0);
    // The fixture's army has no officers: no strength and no food for a march.
    side.Add(m_Data.m_WorldArmyList.GetFirst());
    EXPECT_EQ(side.GetTotalStrength(true, true), 0);
    EXPECT_EQ(side.GetTotalMarchSupplyNeed(), 0);
    CWorldArmy* pA = Army(101, CPoint2i(50, 50), 100);
    CWorldArmy* pB = Army(102, CPoint2i(70, 50), 250);
    pB->m_nMorale = 90;
    side.Add(pA);
    side.Add(pB);
    // The sum has to hand both switches on to each army as they are; a switch dropped or swapped
    // on the way would show as a difference in one of these pairs.
    for (const auto& [bMorale, bLeader] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}})
        EXPECT_EQ(side.GetTotalStrength(bMorale, bLeader),
                  pA->GetStrength(bMorale, bLeader) + pB->GetStrength(bMorale, bLeader));
    EXPECT_GT(side.GetTotalMarchSupplyNeed(), 0);
    EXPECT_EQ(side.GetTotalMarchSupplyNeed(), pA->GetMarchSupplyNeed() + pB->GetMarchSupplyNeed());
}

TEST_F(WorldArmyListSidesTest, MoraleAfterABattleFollowsTheForceRatio)
{
    struct SCase
    {
        double dRatio;
        bool bWon;
        int32_t nExpected;
    };
    // From 60: trunc(-10 / 4) = -2, 2 x 4 = 8; a crushed loser loses everything, a winner never
    // passes 100.
    const SCase cases[] = {{4.0, false, 58}, {4.0, true, 68}, {0.0, false, 0}, {0.3, false, 27}, {1.0e12, true, 100}};
    // A ratio of 0.3 costs the loser trunc(-10 / 0.3) = -33, so 60 falls to 27. The extremes guard
    // the arithmetic: 0.0 would divide by zero and has to end at morale 0, and twice 1.0e12 is far
    // beyond a 32-bit integer yet has to end at 100.
    for (const SCase& c : cases)
    {
        // Two fresh armies for each case, because the adjustment changes morale in place and the
        // expected values count from 60. The second army shows that the change reaches the whole
        // side and not just its first member.
        CWorldArmyList side;
        side.Add(Army(101, CPoint2i(50, 50), 100));
        side.Add(Army(101, CPoint2i(50, 50), 100));
        for (CWorldArmy* pArmy : side)
            pArmy->m_nMorale = 60;
        side.AdjustMoraleAfterBattle(c.dRatio, c.bWon);
        for (const CWorldArmy* pArmy : side)
            EXPECT_EQ(pArmy->GetMorale(), c.nExpected) << c.dRatio << (c.bWon ? " won" : " lost");
    }
}

TEST_F(WorldArmyListSidesTest, LossesReachEveryArmyAndAnArmyLostWithItsLastOfficerLeavesTheSide)
{
    CWorldArmyList empty;
    EXPECT_FALSE(empty.TakeLossesAll(0.5, 0));

    CWorldArmy* pA = Army(101, CPoint2i(50, 50), 100);
    CWorldArmy* pB = Army(101, CPoint2i(50, 50), 300);
    pA->m_nSupplies = 40;
    CWorldArmyList side;
    side.Add(pA);
    side.Add(pB);
    EXPECT_TRUE(side.TakeLossesAll(0.5, 0));
    EXPECT_EQ(pA->m_Officers.GetAt(1)->m_nTroops, 50);
    EXPECT_EQ(pB->m_Officers.GetAt(1)->m_nTroops, 150);
    // Supplies shrink along with the soldiers: a share of 0.5 leaves at most half of the 40. Only
    // the upper bound is checked.
    EXPECT_LE(pA->m_nSupplies, 20);

    // A wound that kills: the officer of no luck dies of it, his army goes off the map with him.
    const int32_t nGoneID = pA->GetID();
    CPerson* pDoomed = pA->m_Officers.GetAt(1);
    pDoomed->m_nLuck = -1000;
    pDoomed->m_nTroops = 1;
    // The other officer gets good luck so that he outlives the same call. The side is then left
    // with one army, which shows that removing a member during the walk doesn't disturb the rest.
    pB->m_Officers.GetAt(1)->m_nLuck = 100;
    side.TakeLossesAll(1.0, 1);
    EXPECT_EQ(m_Data.m_WorldArmyList.FindByID(nGoneID), nullptr);
    EXPECT_EQ(IDs(side), std::vector<int32_t>{pB->GetID()});
}

TEST_F(WorldArmyListSidesTest, FiltersAndTheNearestArmyGoByTheRelationTowardTheNation)
{
    CNation* pOne = m_Data.FindNation(1);
    CWorldArmy* pOwnNear = Army(101, CPoint2i(100, 100), 100);
    CWorldArmy* pEnemyFar = Army(102, CPoint2i(400, 100), 100);
    CWorldArmy* pEnemyNear = Army(102, CPoint2i(160, 100), 100);
    CWorldArmy* pEnemyTie = Army(102, CPoint2i(40, 100), 100);
    CWorldArmy* pNoNation = Army(101, CPoint2i(100, 100), 100);
    // No castle has the id 999, so this army belongs to no nation. It stands on the very point the
    // searches below start from, at distance 0, and would win each of them if it weren't passed
    // over.
    pNoNation->m_nBaseCastleID = 999;
    CWorldArmyList all;
    for (CWorldArmy* pArmy : {pOwnNear, pEnemyFar, pEnemyNear, pEnemyTie, pNoNation})
        all.Add(pArmy);

    CWorldArmyList enemies;
    // The second argument is a mask of relations: 1 matches armies at war with the nation, 32 the
    // nation's own. The matches keep the order of the list they come from.
    all.CollectByRelation(&enemies, 1, pOne, CWorldArmy::KIND_LAND);
    EXPECT_EQ(IDs(enemies), (std::vector<int32_t>{pEnemyFar->GetID(), pEnemyNear->GetID(), pEnemyTie->GetID()}));
    CWorldArmyList own;
    // Collecting adds to the target and doesn't clear it. The next two calls, one without a nation
    // and one for fleets, find nothing, and the army from this call must still be there
    // afterwards. A kind of -1 lets every kind through.
    all.CollectByRelation(&own, 32, pOne, -1);
    all.CollectByRelation(&own, 32, nullptr, -1);
    all.CollectByRelation(&own, 32, pOne, CWorldArmy::KIND_FLEET);
    EXPECT_EQ(IDs(own), std::vector<int32_t>{pOwnNear->GetID()});
    // A value no match could produce, to show that the output is left alone when the army has no
    // relation to report.
    int32_t nBits = -5;
    EXPECT_FALSE(pNoNation->MatchesRelation(pOne, 0x7F, &nBits));
    EXPECT_EQ(nBits, -5);
    // The mask 0x21 asks for 32 and 1 together, but only the bit that holds comes back: 1 for an
    // enemy.
    EXPECT_TRUE(pEnemyFar->MatchesRelation(pOne, 0x21, &nBits));
    EXPECT_EQ(nBits, 1);

    EXPECT_TRUE(all.ContainsNation(2));
    EXPECT_FALSE(enemies.ContainsNation(1));
    // Both at 60 from (100, 100): the first of the list wins the tie.
    EXPECT_EQ(all.FindNearestByRelation(CPoint2i(100, 100), 1, pOne, -1), pEnemyNear);
    EXPECT_EQ(all.FindNearestByRelation(CPoint2i(100, 100), 1, nullptr, -1), nullptr);
    EXPECT_EQ(all.FindNearestByRelation(CPoint2i(100, 100), 16, pOne, -1), nullptr);
    // Here the army supplies both the starting point and the nation the relation is judged from,
    // so the answer agrees with the search from (100, 100) for nation 1.
    EXPECT_EQ(all.FindNearestTo(pOwnNear, 1, CWorldArmy::KIND_LAND), pEnemyNear);
    // The army itself is a candidate when it passes the filter.
    EXPECT_EQ(all.FindNearestTo(pOwnNear, 32, -1), pOwnNear);
    EXPECT_EQ(all.FindNearestTo(nullptr, 32, -1), nullptr);
}

TEST_F(WorldArmyListSidesTest, PositionsAreCollectedOnceAndArmiesOnWaterAreFound)
{
    CWorldArmyList all;
    all.Add(Army(101, CPoint2i(100, 100), 100));
    all.Add(Army(101, CPoint2i(104, 106), 100));
    all.Add(Army(102, CPoint2i(100, 100), 100));
    CPt2iList raw;
    // The list already holds the second army's point, so only (100, 100) is new, and it is added
    // once although two armies stand there: 1 + 1 = 2.
    raw.AddTail(CPoint2i(104, 106));
    all.CollectPositions(&raw, true);
    EXPECT_EQ(raw.GetCount(), 2);
    // Both first armies stand in cell (10, 10).
    CPt2iList cells;
    all.CollectPositions(&cells, false);
    ASSERT_EQ(cells.GetCount(), 1);
    EXPECT_EQ(cells.GetFirst(), CPoint2i(10, 10));

    CWorldArmyList onWater;
    all.CollectOnWater(&onWater);
    EXPECT_TRUE(onWater.IsEmpty());
    // Only the kind changes; the army still stands on a land cell of cost 1. Being on water is
    // thus decided by the army's kind and not by the ground under it.
    all.GetAt(2)->m_nKind = CWorldArmy::KIND_FLEET;
    all.CollectOnWater(&onWater);
    EXPECT_EQ(IDs(onWater), std::vector<int32_t>{all.GetAt(2)->GetID()});
}

TEST_F(WorldArmyListSidesTest, AnArmyEntersPassableCellsWhereNoFriendStands)
{
    CWorldArmy* pArmy = Army(101, CPoint2i(105, 105), 100);
    // These two are needed only for where they stand, a friend in cell (12, 10) and an enemy in
    // cell (14, 10), so their pointers aren't kept.
    Army(101, CPoint2i(125, 105), 100);
    Army(102, CPoint2i(145, 105), 100);
    // Takes a cell, not a map point. The case on this cell ignores friends and is still refused,
    // so that switch lifts the bar of friendly armies but not that of the ground.
    m_Data.m_PathMapInfo.SetCellCost(CPoint2i(11, 11), CPathMapInformation::COST_IMPASSABLE);
    struct SCase
    {
        const char* pName;
        CPoint2i cell;
        bool bIgnoreFriends;
        bool bExpected;
    };
    const SCase cases[] = {
        {"its own cell", CPoint2i(10, 10), false, true},
        {"a friend's cell", CPoint2i(12, 10), false, false},
        {"a friend's cell, friends ignored", CPoint2i(12, 10), true, true},
        {"an enemy's cell: a fight, not a wall", CPoint2i(14, 10), false, true},
        {"an impassable cell", CPoint2i(11, 11), true, false},
        {"an empty cell", CPoint2i(11, 10), false, true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(pArmy->CanEnterCell(c.cell, c.bIgnoreFriends), c.bExpected) << c.pName;
}

TEST_F(WorldArmyListSidesTest, ArmiesAreCheckedAgainstTheirBaseCastles)
{
    CWorldArmyList empty;
    EXPECT_TRUE(empty.VerifyBaseCastles());
    struct SCase
    {
        const char* pName;
        // Damages one thing in an otherwise whole army. The lambdas capture nothing, which lets
        // them convert to a plain function pointer, so all they need comes in as arguments.
        void (*pBreak)(CCampaignData&, CWorldArmy&);
        bool bExpected;
    };
    const SCase cases[] = {
        {"whole", [](CCampaignData&, CWorldArmy&) {}, true},
        {"id -1", [](CCampaignData&, CWorldArmy& a) { a.m_nArmyID = -1; }, false},
        {"no soldiers", [](CCampaignData&, CWorldArmy& a) { a.m_Officers.GetAt(1)->m_nTroops = 0; }, false},
        {"commander not an officer", [](CCampaignData&, CWorldArmy& a) { a.m_nCommanderID = 10001; }, false},
        {"officer at another castle",
         [](CCampaignData& d, CWorldArmy& a) { a.m_Officers.GetAt(1)->SetBaseCity(d.FindCastle(102)); }, false},
        {"officer not among the castle's persons",
         [](CCampaignData& d, CWorldArmy& a) { d.FindCastle(101)->m_PersonList.Remove(a.m_Officers.GetAt(1), false); },
         false},
    };
    for (const SCase& c : cases)
    {
        // Each case breaks an army of its own, and the list holds no other, so damage from an
        // earlier case can't reach a later one. The check before the break shows that the refusal
        // afterwards comes from that break alone.
        CWorldArmy* pArmy = Army(101, CPoint2i(50, 50), 100);
        CWorldArmyList list;
        list.Add(pArmy);
        EXPECT_TRUE(list.VerifyBaseCastles()) << c.pName;
        c.pBreak(m_Data, *pArmy);
        EXPECT_EQ(list.VerifyBaseCastles(), c.bExpected) << c.pName;
    }
}

TEST_F(WorldArmyListSidesTest, TheMonksFallOnAnArmyAtWarWithThemNearACastleOfStrongFaith)
{
    struct SCase
    {
        const char* pName;
        DWORD dwEdition;
        bool bAtWar;
        double dFaith;
        DWORD dwTraits;
        bool bAttacks;
    };
    const SCase cases[] = {
        {"Yarv, at war, all faithful", YARV_FLAGS, true, 1.0, 0, true},
        {"an edition without monks", DOLV_FLAGS, true, 1.0, 0, false},
        {"at peace with the monks", YARV_FLAGS, false, 1.0, 0, false},
        {"no faith at the castle", YARV_FLAGS, true, 0.0, 0, false},
        {"a commander the monks spare", YARV_FLAGS, true, 1.0, 0x4000000, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // Declared before the campaign, so the edition is in force while the campaign is built
        // and, as locals are destroyed in reverse order, until it is gone. Each round of the loop
        // then starts from the edition that was set before.
        CEditionScope edition(c.dwEdition);
        // A campaign of its own for each case instead of the shared one, which is already at war
        // and would carry the thinned faith from one case to the next.
        CCampaignData data(5);
        FillFixtureCampaign(data);
        if (c.bAtWar)
        {
            data.FindNation(1)->m_setAtWar.insert(2);
            data.FindNation(2)->m_setAtWar.insert(1);
        }
        CCastle* pMonastery = data.FindCastle(102);
        pMonastery->m_Resource.m_nPopulation = 2000;
        // The two shares are kept adding up to 1: a faith of 1.0 gives 0.0 and 1.0. Index 1 is the
        // share that the monks' attack depends on and later reduces.
        pMonastery->m_adPhilosophyShares[0] = 1.0 - c.dFaith;
        pMonastery->m_adPhilosophyShares[1] = c.dFaith;
        CWorldArmy* pArmy = data.CreateWorldArmy(-1);
        pArmy->m_nBaseCastleID = 101;
        // The army's base is castle 101 but it stands right at castle 102, the other nation's, so
        // distance can't be what keeps the monks away in the cases without an attack.
        pArmy->m_ptPosition = pMonastery->m_ptMapPosition;
        CPerson* pOfficer = AddFixturePerson(data, 20001, 1, 101, PERSON_JOB_GENERAL);
        pOfficer->SetCampaign(&data);
        pOfficer->m_nUnitType = 0;
        pOfficer->m_nTroops = 300;
        pOfficer->m_dwTraits = c.dwTraits;
        pArmy->AddOfficer(pOfficer, true, false);

        // The figures start below their valid ranges, so the lower bounds checked further down
        // also prove that the call has filled them in.
        int32_t nLost = -1;
        double dLoss = -1.0;
        double dFactor = -1.0;
        bool bWon = true;
        // Seeded again after the setup, so that the attack draws the same numbers in each case
        // however many the setup used.
        MATH_SeedRandomStream(0, 3);
        EXPECT_EQ(pArmy->CheckMonkAttack(&nLost, &dLoss, &dFactor, &bWon), c.bAttacks);
        if (!c.bAttacks)
            continue;
        EXPECT_GE(nLost, 0);
        EXPECT_LE(nLost, 300);
        EXPECT_GE(dLoss, 0.0);
        EXPECT_LE(dLoss, 1.0);
        EXPECT_GT(dFactor, 0.0);
        // The monks who fell thin the castle's faith.
        EXPECT_LT(pMonastery->m_adPhilosophyShares[1], c.dFaith);
        // The caller applies the losses: the army is untouched.
        EXPECT_EQ(pOfficer->m_nTroops, 300);
    }
}
