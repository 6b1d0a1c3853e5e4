// Combat resolution of units: hits taken (divisors, block and armour), kill credits, projectile hits
// with friendly fire, the charge's end and impact, the back-off of a shooter, and the final death
// with its morale costs. The default stream is seeded so that the draws that matter fall as the
// case needs.
#include "UnitFixtures.h"

#include "battlefield/BattlefieldTerrain.h"
#include "battlefield/Terrain.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"
#include "units/Projectile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// One draw of the default stream: its bounds and what the case needs of it.
struct SDraw
{
    // The bounds have to be the ones the tested code passes for the same draw, because the raw
    // random value is scaled by them. A draw of 1 to 100 and one of 0 to 100 give different
    // results from the same seed.
    int32_t m_nLow;
    int32_t m_nHigh;
    std::function<bool(int32_t)> m_Accept;
};

// Seeds the default stream so that its next draws are accepted, in order.
void SeedForCombatDraws(const std::vector<SDraw>& draws)
{
    // Plain search for the first seed that fits. One exact value of 1 to 100 needs about 100
    // tries, and two exact values of 0 to 100 about 101 x 101 = 10,201, so the limit leaves ample
    // room. Each further exact draw multiplies the work by about a hundred.
    for (DWORD nSeed = 1; nSeed < 2000000; ++nSeed)
    {
        // The trials run on a stream of their own. The default stream is seeded only once a seed
        // fits, so the very next draw there must be the first one in the list. An unexpected draw
        // ahead of it would shift all the others.
        CRandStream stream(nSeed, 0);
        bool bGood = true;
        for (const SDraw& draw : draws)
            if (!draw.m_Accept(MATH_ScaleRandomValue(stream.Next(), draw.m_nLow, draw.m_nHigh)))
            {
                bGood = false;
                break;
            }
        if (bGood)
        {
            MATH_SeedRandomStream(0, nSeed);
            return;
        }
    }
    // FAIL leaves this function only. The calling test is marked as failed but goes on, with the
    // default stream in its earlier state.
    FAIL() << "no seed gives these draws";
}

SDraw DrawEqual(int32_t nLow, int32_t nHigh, int32_t nValue)
{
    // The value is captured by copy, because the lambda is called long after this function has
    // returned.
    return {nLow, nHigh, [nValue](int32_t n) { return n == nValue; }};
}

class CPopularCommander : public CTestCommander
{
public:
    // Lets a test choose the popularity, which weighs on the morale lost when the commander falls.
    int32_t GetPopularity() const override { return m_nPopularity; }
    int32_t m_nPopularity = 1;
};

class CCountingBattalion : public CTestBattalionOfUnits
{
public:
    // The getters hand out this class's own lists: SSide::MakeUnit fills m_Units, while
    // m_NearEnemies stays empty unless a test fills it. The other overrides only note that they
    // were called, so a test can see which side was credited.
    const CUnitList* GetUnitList() const override { return &m_Units; }
    const CUnitList* GetNearEnemies() const override { return &m_NearEnemies; }
    void RecordShot(CProjectile*) override { ++m_nShots; }
    void CountKill() override { ++m_nKills; }
    void CountGeneralKilled() override { ++m_nGenerals; }
    void CountDivisionLeaderKilled() override { ++m_nDivisionLeaders; }
    void CountBattalionLeaderKilled() override { ++m_nBattalionLeaders; }
    void CountLeaderLost() override { ++m_nLeadersLost; }
    void SetFirstLeaderKill() override { m_bFirstLeaderKill = true; }

    CUnitList m_Units;
    CUnitList m_NearEnemies;
    int32_t m_nShots = 0;
    int32_t m_nKills = 0;
    int32_t m_nGenerals = 0;
    int32_t m_nDivisionLeaders = 0;
    int32_t m_nBattalionLeaders = 0;
    int32_t m_nLeadersLost = 0;
    bool m_bFirstLeaderKill = false;
};

class CCountingDivision : public CTestDivisionOfUnits
{
public:
    void KillCommander() override { m_bCommanderKilled = true; }
    // Keeps the address and not a copy, so that a test can check exactly which division was
    // reported.
    void RecordFallenCommander(const CUnitDivision& fallen) override { m_lstFallen.push_back(&fallen); }

    bool m_bCommanderKilled = false;
    std::vector<const CUnitDivision*> m_lstFallen;
};

class CCountingArmy : public CTestArmyOfUnits
{
public:
    // Answers from the flag that SetLeaderKill sets, so a second leader kill in the same army sees
    // the first. Setting the flag by hand gives a test an army that already has one.
    bool HasLeaderKill() const override { return m_bLeaderKill; }
    void SetLeaderKill() override { m_bLeaderKill = true; }
    void PostPopupMessage(int32_t nMessageID, const CUnitDivision*) override { m_lstPopups.push_back(nMessageID); }
    CUnit* GetEnemyGeneralUnit() const override { return m_pEnemyGeneral; }
    // The position and facing asked for are ignored: the test decides which division counts as
    // nearest, and null stands for none.
    CUnitDivision* GetNearestEnemyDivision(const CPoint2i&, const COrientation&) const override
    {
        return m_pNearestEnemyDivision;
    }

    bool m_bLeaderKill = false;
    std::vector<int32_t> m_lstPopups;
    CUnit* m_pEnemyGeneral = nullptr;
    CUnitDivision* m_pNearestEnemyDivision = nullptr;
};

// One side: an army of the index with one division and one battalion of the given numbers.
struct SSide
{
    // Links the chain from battalion to division to army, and gives the division a commander. The
    // tests rely on number 0 for rank: unit 0 of battalion 0 in division 0 is the general, unit 0
    // of battalion 0 elsewhere leads its division, and unit 0 of another battalion leads that
    // battalion.
    SSide(int32_t nArmy, int32_t nDivisionNo, int32_t nBattalionNo)
    {
        army.m_nIndex = nArmy;
        division.m_nNo = nDivisionNo;
        division.m_pArmy = &army;
        division.m_pCommander = &commander;
        battalion.m_nNo = nBattalionNo;
        battalion.m_pDivision = &division;
    }
    // The members point at each other, so a copy would still be linked to the division and army of
    // the original.
    SSide(const SSide&) = delete;
    SSide& operator=(const SSide&) = delete;

    std::unique_ptr<CUnit> MakeUnit(int32_t nUnitNo, int32_t nType, CPoint2i pt = CPoint2i(100, 100))
    {
        // The unit gets no battlefield. These tests exercise combat rules that work without one.
        auto pUnit = std::make_unique<CUnit>(nUnitNo, nullptr, pt, COrientation(), nType, &battalion);
        // The battalion keeps a plain pointer, while the caller owns the unit. The units are
        // declared after their side and so are destroyed before it.
        battalion.m_Units.AddTail(pUnit.get());
        return pUnit;
    }

    CTestCommander commander;
    CCountingArmy army;
    CCountingDivision division;
    CCountingBattalion battalion;
};

class UnitCombatTest : public ::testing::Test
{
protected:
    void SetUp() override { MATH_SeedRandomStream(0, 1); }
    // A test leaves the default stream at whatever seed it searched for; this puts it back so that
    // nothing depends on the order of the tests.
    void TearDown() override { MATH_SeedRandomStream(0, 1); }

    // Plain values for a unit in a fight: no armour, the given divisors.
    static void PrepareVictim(CUnit& unit, double dFront, double dFlank, double dRear)
    {
        // The damage is divided by the value of the side that is hit, so a large divisor protects:
        // 10 against a divisor of 4.0 costs 2, against 0.5 it costs 20.
        unit.m_fFrontDivisor = dFront;
        unit.m_fFlankDivisor = dFlank;
        unit.m_fRearDivisor = dRear;
        unit.m_fArmour = 0.0;
        unit.m_fArmourMax = 0.0;
        unit.m_nHealth = 100;
        // High enough that any loss of heart shows as a value below 1000.
        unit.m_fMorale = 1000.0;
        // Falling units do not answer their attacker: only the hit's own draws are made.
        unit.m_dwState = CUnit::STATE_FALLS;
    }
};

// --- Taking a hit ---

TEST_F(UnitCombatTest, AMeleeHitIsDividedByTheSideItComesFrom)
{
    // Facings are in sixteenths of a turn, and the angle between attacker and victim picks the
    // divisor. Up to two steps off the same direction (14 to 2) is the rear: 10 / 0.5 = 20. Around
    // the opposite direction (7, 8, 10) is the front: 10 / 4 = 2.5, cut to 2. The rest are flanks:
    // 10 / 1 = 10.
    struct SCase
    {
        int32_t nAttackerSixteenths;
        int32_t nHealthLost;
    };
    // The victim faces north; an attacker facing the same way strikes from behind (rear divisor 0.5),
    // one facing it strikes the front (4.0), one across strikes a flank (1.0).
    const SCase aCases[] = {{0, 20}, {1, 20}, {2, 20}, {14, 20}, {15, 20}, {8, 2},
                            {7, 2},  {10, 2}, {4, 10}, {12, 10}, {3, 10},  {11, 10}};
    for (const SCase& c : aCases)
    {
        SSide own(0, 1, 1);
        SSide enemy(1, 1, 1);
        auto pVictim = own.MakeUnit(3, 4);
        auto pAttacker = enemy.MakeUnit(3, 4);
        PrepareVictim(*pVictim, 4.0, 1.0, 0.5);
        pAttacker->SetFacing(COrientation(16, c.nAttackerSixteenths));
        EXPECT_EQ(1, pVictim->TakeHit(10.0, pAttacker.get(), true, false));
        EXPECT_EQ(c.nHealthLost, 100 - pVictim->m_nHealth) << "attacker facing " << c.nAttackerSixteenths;
        // The running total of damage equals the health lost, after the divisor and the rounding,
        // not the 10 that was dealt.
        EXPECT_EQ(c.nHealthLost, pVictim->m_nDamageTaken);
    }
}

TEST_F(UnitCombatTest, AFrontalHitCanBeBlockedByArmourAndAHitFromBehindCannot)
{
    SSide own(0, 1, 1);
    SSide enemy(1, 1, 1);
    auto pVictim = own.MakeUnit(3, 4);
    auto pAttacker = enemy.MakeUnit(3, 4);
    PrepareVictim(*pVictim, 2.0, 1.0, 0.5);
    pVictim->m_Action.SetType(7);
    pVictim->m_fCombatFactor = 1.0;
    // The draw of 1 below stands for a block, which works only if the chance is above 1. Action 7
    // and the combat factor are set to give such a chance, and the ASSERT makes sure of it.
    ASSERT_GT(pVictim->GetActionDefenceChance(), 1);

    // Front, draw 1: blocked; armour 3 x divisor 2 absorbs the 5 left of 10, and wears by 5.
    pVictim->m_fArmour = 3.0;
    pAttacker->SetFacing(COrientation(16, 8));
    SeedForCombatDraws({DrawEqual(1, 100, 1)});
    pVictim->TakeHit(10.0, pAttacker.get(), false, false);
    EXPECT_EQ(100, pVictim->m_nHealth);
    // The hit is 10 / 2 = 5, and wearing by 5 would take the armour from 3 to -2; it stops at 0.
    EXPECT_DOUBLE_EQ(0.0, pVictim->m_fArmour);

    // Front, the same draw but too little armour: the rest gets through.
    pVictim->m_fArmour = 1.0;
    SeedForCombatDraws({DrawEqual(1, 100, 1)});
    // Armour 1 x divisor 2 takes 2 of the 5, and the other 3 reach the health: 100 - 3 = 97. The
    // seed is set anew because the first hit used up its draw.
    pVictim->TakeHit(10.0, pAttacker.get(), false, false);
    EXPECT_EQ(97, pVictim->m_nHealth);

    // From behind: no block chance, so the same draw blocks nothing and armour is untouched.
    pVictim->m_fArmour = 100.0;
    pAttacker->SetFacing(COrientation(16, 0));
    SeedForCombatDraws({DrawEqual(1, 100, 1)});
    pVictim->TakeHit(10.0, pAttacker.get(), false, false);
    // 10 / 0.5 = 20, taken from the 97 left by the hit before. Even 100 points of armour do not
    // help, because armour acts only on a blocked hit.
    EXPECT_EQ(77, pVictim->m_nHealth);
    EXPECT_DOUBLE_EQ(100.0, pVictim->m_fArmour);
}

TEST_F(UnitCombatTest, AShooterHitInAnyWayLosesHeartAndIsShaken)
{
    SSide own(0, 1, 1);
    SSide enemy(1, 1, 1);
    auto pVictim = own.MakeUnit(3, 6);
    auto pAttacker = enemy.MakeUnit(3, 4);
    PrepareVictim(*pVictim, 1.0, 1.0, 1.0);
    // Read before the hit, so that the test checks the added 50 and does not depend on the shock a
    // new unit starts with.
    const double dShock = pVictim->m_fShock;
    pVictim->TakeHit(1.0, pAttacker.get(), true, true);
    EXPECT_LT(pVictim->m_fMorale, 1000.0);
    EXPECT_DOUBLE_EQ(dShock + 50.0, pVictim->m_fShock);
}

TEST_F(UnitCombatTest, TakeHitOnAUnitWithoutHealthChangesNothing)
{
    SSide own(0, 1, 1);
    SSide enemy(1, 1, 1);
    auto pVictim = own.MakeUnit(3, 4);
    auto pAttacker = enemy.MakeUnit(3, 4);
    PrepareVictim(*pVictim, 1.0, 1.0, 1.0);
    // Set after PrepareVictim, which gives 100 health. The hit returns 1 just as for a living
    // unit, so the return value does not tell whether anything changed. No second kill is counted
    // for a unit that was already down.
    pVictim->m_nHealth = 0;
    EXPECT_EQ(1, pVictim->TakeHit(50.0, pAttacker.get(), true, false));
    EXPECT_EQ(0, pVictim->m_nHealth);
    EXPECT_EQ(0, enemy.battalion.m_nKills);
}

// --- Strikes ---

TEST_F(UnitCombatTest, AStrikeAgainstAGateDealsATwentiethOfTheCombatValueButAtLeastTwo)
{
    // The twentieth is cut to a whole number before the minimum applies. Attack 0 is raised to 14,
    // and 14 / 20 gives 0, so 2 is dealt. 59 / 20 = 2.95 is still 2, 60 gives 3 and 200 gives 10.
    struct SCase
    {
        int32_t nAttack;
        int32_t nDamage;
    };
    // The combat value is the attack times the condition and combat factors, at least 14.
    const SCase aCases[] = {{0, 2}, {14, 2}, {59, 2}, {60, 3}, {200, 10}};
    for (const SCase& c : aCases)
    {
        SSide own(0, 1, 1);
        auto pUnit = own.MakeUnit(3, 4);
        pUnit->m_nAttack = c.nAttack;
        // With both factors at 1.0 the combat value is the attack itself, so the table can be read
        // directly.
        pUnit->m_fConditionFactor = 1.0;
        pUnit->m_fCombatFactor = 1.0;
        auto pGate = std::make_unique<CTerrain>(TERRAIN_BUILT_IN_TYPE, 1, COrientation(), CPoint2i(500, 500),
                                                CPoint2i(-1000, -1000));
        pGate->m_dwTypeFlags = TERRAIN_GATE_A;
        pGate->LoadStates(nullptr, nullptr);
        pGate->m_bDestructible = 1;
        pGate->m_nHitPoints = 100;
        // The count of draws must be the same after the strike: a gate is hit without a roll. An
        // extra draw here would shift every later result taken from the same stream.
        const int32_t nCalls = MATH_GetRandomCallCount();
        EXPECT_TRUE(pUnit->Strike(pGate.get()));
        EXPECT_EQ(100 - c.nDamage, pGate->m_nHitPoints) << "attack " << c.nAttack;
        EXPECT_EQ(nCalls, MATH_GetRandomCallCount());
    }
}

TEST_F(UnitCombatTest, AClimbingOrFallingUnitDoesNotStrike)
{
    SSide own(0, 1, 1);
    SSide enemy(1, 1, 1);
    auto pUnit = own.MakeUnit(3, 4);
    auto pTarget = enemy.MakeUnit(3, 4);
    for (const DWORD dwState : {CUnit::STATE_CLIMBS, CUnit::STATE_FALLS})
    {
        pUnit->m_dwState = dwState;
        EXPECT_FALSE(pUnit->Strike(pTarget.get()));
        // The target is not drawn into a fight either. A strike that is carried out sets this lock
        // to 16 even when it misses.
        EXPECT_EQ(0, pTarget->m_nCombatLock);
    }
}

TEST_F(UnitCombatTest, AStrikeThatMissesStillLetsTheTargetAnswer)
{
    SSide own(0, 1, 1);
    SSide enemy(1, 1, 1);
    auto pUnit = own.MakeUnit(3, 4);
    auto pTarget = enemy.MakeUnit(3, 4);
    PrepareVictim(*pTarget, 1.0, 1.0, 1.0);
    const int32_t nChance = pUnit->GetHitChance(pTarget.get());
    // With a chance of 100 no draw from 1 to 100 could miss, and the search for a seed would fail.
    ASSERT_LT(nChance, 100);
    // The strike hits when the draw is at most the chance, so any draw above it is a miss.
    SeedForCombatDraws({{1, 100, [nChance](int32_t n) { return n > nChance; }}});
    EXPECT_FALSE(pUnit->Strike(pTarget.get()));
    EXPECT_EQ(100, pTarget->m_nHealth);
    // The lock is set on both units although no damage was done, so a miss still binds striker and
    // target to each other.
    EXPECT_EQ(16, pTarget->m_nCombatLock);
    EXPECT_EQ(16, pUnit->m_nCombatLock);
    EXPECT_TRUE(pUnit->m_bThinkRequested);
    // With a chance of 0 even the lowest draw misses, so the hit is tried only when one is
    // possible.
    if (nChance >= 1)
    {
        SeedForCombatDraws({DrawEqual(1, 100, 1)});
        EXPECT_TRUE(pUnit->Strike(pTarget.get()));
        EXPECT_LT(pTarget->m_nHealth, 100);
    }
}

// --- Kill credits ---

TEST_F(UnitCombatTest, AMeleeKillCreditsTheKillerByTheRankOfTheFallen)
{
    struct SCase
    {
        int32_t nDivisionNo;
        int32_t nBattalionNo;
        int32_t nUnitNo;
        int32_t nGenerals, nDivisionLeaders, nBattalionLeaders, nLeadersLost;
        bool bLeaderKill;
        std::vector<int32_t> lstPopups;
        double dMorale;
    };
    // The ranks fall from general to common soldier. General and division leader count as leaders
    // lost for their own side and bring a pop-up, 45 or 44. A battalion leader is counted for the
    // killer only and brings none. The morale gain drops from 500 to 15.
    const SCase aCases[] = {
        {0, 0, 0, 1, 0, 0, 1, true, {45}, 500.0},
        {3, 0, 0, 0, 1, 0, 1, true, {44}, 300.0},
        {3, 2, 0, 0, 0, 1, 0, false, {}, 100.0},
        {3, 2, 4, 0, 0, 0, 0, false, {}, 15.0},
    };
    for (const SCase& c : aCases)
    {
        SSide own(0, c.nDivisionNo, c.nBattalionNo);
        SSide enemy(1, 1, 1);
        auto pVictim = own.MakeUnit(c.nUnitNo, 4);
        auto pKiller = enemy.MakeUnit(3, 4);
        // A second unit of the same type and battalion serves as the measure for morale. It starts
        // at the same 100 and gets the table's amount through ChangeMorale, so the test holds
        // whatever that method does with the amount.
        auto pTwin = enemy.MakeUnit(5, 4);
        PrepareVictim(*pVictim, 1.0, 1.0, 1.0);
        // 5 health against a hit of 50 with divisor 1.0 and no armour: the unit falls at once.
        pVictim->m_nHealth = 5;
        pKiller->m_fMorale = pTwin->m_fMorale = 100.0;
        pTwin->ChangeMorale(c.dMorale);
        pVictim->TakeHit(50.0, pKiller.get(), true, false);

        EXPECT_LE(pVictim->m_nHealth, 0);
        EXPECT_TRUE(pVictim->m_bDeathCounted);
        EXPECT_EQ(1, enemy.battalion.m_nKills);
        EXPECT_EQ(c.nGenerals, enemy.battalion.m_nGenerals);
        EXPECT_EQ(c.nDivisionLeaders, enemy.battalion.m_nDivisionLeaders);
        EXPECT_EQ(c.nBattalionLeaders, enemy.battalion.m_nBattalionLeaders);
        EXPECT_EQ(c.nLeadersLost, own.battalion.m_nLeadersLost);
        EXPECT_EQ(c.bLeaderKill, enemy.army.m_bLeaderKill);
        // The battalion is marked only because its army had no leader kill before. A battalion
        // leader does not count for this, which is why the flag stays false in the third case.
        EXPECT_EQ(c.bLeaderKill, enemy.battalion.m_bFirstLeaderKill);
        EXPECT_EQ(c.lstPopups, enemy.army.m_lstPopups);
        EXPECT_DOUBLE_EQ(pTwin->m_fMorale, pKiller->m_fMorale);
        // The killer's commander hears of a fallen commander.
        EXPECT_EQ(c.bLeaderKill ? 1u : 0u, enemy.division.m_lstFallen.size());
    }
}

TEST_F(UnitCombatTest, TheFirstLeaderKillIsMarkedOncePerArmy)
{
    SSide own(0, 3, 0);
    SSide enemy(1, 1, 1);
    // The army already has its leader kill. The fallen division leader is still counted for the
    // battalion, but the mark for the first one is not given again.
    enemy.army.m_bLeaderKill = true;
    auto pVictim = own.MakeUnit(0, 4);
    auto pKiller = enemy.MakeUnit(3, 4);
    PrepareVictim(*pVictim, 1.0, 1.0, 1.0);
    pVictim->TakeHit(500.0, pKiller.get(), true, false);
    EXPECT_EQ(1, enemy.battalion.m_nDivisionLeaders);
    EXPECT_FALSE(enemy.battalion.m_bFirstLeaderKill);
}

TEST_F(UnitCombatTest, AnAllyGetsNoCreditButTheWoundedUnitLosesHeart)
{
    SSide own(0, 1, 1);
    auto pVictim = own.MakeUnit(3, 4);
    auto pFriend = own.MakeUnit(4, 4);
    PrepareVictim(*pVictim, 1.0, 1.0, 1.0);
    // The first hit leaves 30 - 10 = 20, so the victim lives and its loss of morale can be
    // checked; the second, of 50, kills it.
    pVictim->m_nHealth = 30;
    pFriend->m_fMorale = 100.0;
    pVictim->TakeHit(10.0, pFriend.get(), true, false);
    EXPECT_EQ(20, pVictim->m_nHealth);
    EXPECT_LT(pVictim->m_fMorale, 1000.0);
    pVictim->TakeHit(50.0, pFriend.get(), true, false);
    // The flag stays false for a unit killed by its own side. It marks a death that has been
    // credited, and here nobody is credited: no kill is counted and the friend's morale stays at
    // 100.
    EXPECT_FALSE(pVictim->m_bDeathCounted);
    EXPECT_EQ(0, own.battalion.m_nKills);
    EXPECT_DOUBLE_EQ(100.0, pFriend->m_fMorale);
}

// --- Projectiles ---

// A terrain object that fires missiles (a tower), owned by no army.
class CTowerTerrain : public CBattlefieldTerrain
{
public:
    // The type bits are the one answer that carries content; the other overrides return zero,
    // false or empty values, just enough to make the class usable as the source of a shot.
    DWORD GetTypeBits() const override { return 0x100; }
    int32_t GetCurrentState() const override { return 0; }
    void GetFootprintRects(CRect2iList*, int32_t, int32_t) const override {}
    const CRect2iList& GetWalkwayRects() const override { return m_Walkways; }
    bool IsGateRoof() const override { return false; }
    bool IsClosedGate() const override { return false; }
    bool IsSiegeStructure() const override { return false; }
    bool BlocksLines() const override { return false; }
    bool IsOriented() const override { return false; }
    COrientation GetFacing() const override { return COrientation(); }
    CPoint2i GetPosition() const override { return CPoint2i(0, 0); }
    double GetHeightAt(const CPoint2i&) const override { return 0.0; }
    int32_t GetObjectHeight() const override { return 0; }
    double GetTopHeight() const override { return 0.0; }
    CPoint2i GetDefensePoint() const override { return CPoint2i(0, 0); }
    void SetDefensePoint(const CPoint2i&) override {}
    CPt2iList& GetDefensePointList() override { return m_Points; }
    const char* GetRecordName() const override { return ""; }
    bool GetWaveListExtent(int32_t, CRect2i*) const override { return false; }
    bool FootprintsOverlap(const CBattlefieldTerrain&) const override { return false; }

private:
    // Members and not temporaries, because two of the getters return references to these lists.
    CRect2iList m_Walkways;
    CPt2iList m_Points;
};

TEST_F(UnitCombatTest, FriendlyFireHitsByTheTargetsPlaceInTheShootersArmy)
{
    // Edition flags of 0 keep the damage at the plain 7. With another edition set, an arrow may
    // hit three times as hard.
    CEditionScope edition(0);
    // The values index apSides below, so the two must keep the same order.
    enum EPlace
    {
        OWN_BATTALION,
        OWN_DIVISION,
        OTHER_DIVISION,
        ENEMY,
    };
    struct SCase
    {
        EPlace ePlace;
        int32_t nDraw;
        bool bHit;
    };
    // An archer in full condition against a foot unit without armour: 0.95 against an enemy; half
    // that against a friend in daylight; a hundredth of it in its own division; never its own
    // battalion.
    const SCase aCases[] = {
        {ENEMY, 95, true},       {ENEMY, 96, false},       {OTHER_DIVISION, 47, true}, {OTHER_DIVISION, 48, false},
        {OWN_DIVISION, 0, true}, {OWN_DIVISION, 1, false}, {OWN_BATTALION, 0, false},  {OWN_BATTALION, 50, false},
    };
    // The chance is compared in hundredths with a draw of 0 to 100. For an enemy 95 hits and 96
    // misses. For another division 0.95 / 2 = 0.475, so 47 hits and 48 misses. In the same
    // division 0.0095 leaves only the draw of 0. In the own battalion even 0 misses.
    for (const SCase& c : aCases)
    {
        SSide shooters(0, 1, 1);
        SSide sameDivision(0, 1, 2);
        // Moves this battalion into the shooter's division, so that target and shooter share it.
        // Otherwise the unit would belong to a separate division object with the same number.
        sameDivision.battalion.m_pDivision = &shooters.division;
        SSide otherDivision(0, 2, 1);
        SSide enemy(1, 1, 1);
        // Full light on each of the three friendly sides, since the halved chance of a friend
        // holds for daylight.
        shooters.army.m_dLight = otherDivision.army.m_dLight = sameDivision.army.m_dLight = 1.0;
        SSide* apSides[] = {&shooters, &sameDivision, &otherDivision, &enemy};
        auto pShooter = shooters.MakeUnit(3, 6);
        auto pTarget = apSides[c.ePlace]->MakeUnit(4, 4);
        pShooter->m_fConditionFactor = 1.0;
        pTarget->m_dwState = CUnit::STATE_FALLS;
        CProjectile shot(CProjectile::KIND_ARROW, 0.0, 50.0, 10, 7, CPoint2i(1, 0), CPoint2i(0, 0), pShooter.get(),
                         nullptr);
        SeedForCombatDraws({DrawEqual(0, 100, c.nDraw)});
        const int32_t nHealth = pTarget->m_nHealth;
        pTarget->OnProjectileHit(7, &shot);
        EXPECT_EQ(c.bHit ? nHealth - 7 : nHealth, pTarget->m_nHealth) << "place " << c.ePlace << " draw " << c.nDraw;
    }
}

TEST_F(UnitCombatTest, FriendlyFireSparesLeadersAndShooters)
{
    CEditionScope edition(0);
    // Type 4 is made as unit 0 and so is a battalion leader. Types 6 and 9 are made as unit 3, so
    // it is their type alone that spares them.
    for (const int32_t nType : {4, 6, 9})
    {
        SSide shooters(0, 1, 1);
        SSide friends(0, 2, 1);
        auto pShooter = shooters.MakeUnit(3, 6);
        auto pTarget = friends.MakeUnit(nType == 4 ? 0 : 3, nType);
        pShooter->m_fConditionFactor = 1.0;
        pTarget->m_dwState = CUnit::STATE_FALLS;
        CProjectile shot(CProjectile::KIND_BULLET, 0.0, 50.0, 10, 7, CPoint2i(1, 0), CPoint2i(0, 0), pShooter.get(),
                         nullptr);
        // A draw of 0 would hit with any chance above none, as it does in the shooter's own
        // division. No loss of health therefore means that the target is left out altogether.
        SeedForCombatDraws({DrawEqual(0, 100, 0)});
        const int32_t nHealth = pTarget->m_nHealth;
        pTarget->OnProjectileHit(7, &shot);
        EXPECT_EQ(nHealth, pTarget->m_nHealth) << "type " << nType;
    }
}

TEST_F(UnitCombatTest, ArrowsAndBulletsOfUnitsHitThreeTimesHarderInTheOwnEditions)
{
    for (const DWORD dwEdition : {DWORD(0), DWORD(EDITION_FLAG_CIRN)})
    {
        // The scope lives for one pass of the loop, so each pass runs under its own edition and
        // leaves none behind.
        CEditionScope edition(dwEdition);
        SSide shooters(0, 1, 1);
        SSide enemy(1, 1, 1);
        auto pShooter = shooters.MakeUnit(3, 6);
        auto pTarget = enemy.MakeUnit(3, 4);
        pShooter->m_fConditionFactor = 1.0;
        pTarget->m_dwState = CUnit::STATE_FALLS;
        CProjectile shot(CProjectile::KIND_ARROW, 0.0, 50.0, 10, 7, CPoint2i(1, 0), CPoint2i(0, 0), pShooter.get(),
                         nullptr);
        SeedForCombatDraws({DrawEqual(0, 100, 0)});
        const int32_t nHealth = pTarget->m_nHealth;
        pTarget->OnProjectileHit(7, &shot);
        // 7 points normally and 7 x 3 = 21 with the edition flag set.
        EXPECT_EQ(dwEdition ? 21 : 7, nHealth - pTarget->m_nHealth);
        // The shot is recorded by the battalion that was hit, not by the one that fired.
        EXPECT_EQ(1, enemy.battalion.m_nShots);
    }
}

TEST_F(UnitCombatTest, AKillByAProjectileCreditsTheShooter)
{
    CEditionScope edition(0);
    SSide shooters(0, 1, 1);
    // Division 0 and battalion 0 make unit 0 the general. His 3 health are less than the 7 of the
    // shot, so one hit kills.
    SSide enemy(1, 0, 0);
    auto pShooter = shooters.MakeUnit(3, 6);
    auto pGeneral = enemy.MakeUnit(0, 4);
    pShooter->m_fConditionFactor = 1.0;
    pShooter->m_fMorale = 100.0;
    pGeneral->m_dwState = CUnit::STATE_FALLS;
    pGeneral->m_nHealth = 3;
    CProjectile shot(CProjectile::KIND_BULLET, 0.0, 50.0, 10, 7, CPoint2i(1, 0), CPoint2i(0, 0), pShooter.get(),
                     nullptr);
    SeedForCombatDraws({DrawEqual(0, 100, 0)});
    pGeneral->OnProjectileHit(7, &shot);
    EXPECT_TRUE(pGeneral->m_bDeathCounted);
    EXPECT_EQ(1, shooters.battalion.m_nKills);
    EXPECT_EQ(1, shooters.battalion.m_nGenerals);
    EXPECT_EQ(1, enemy.battalion.m_nLeadersLost);
    EXPECT_TRUE(shooters.army.m_bLeaderKill);
    // Only the direction is checked here; the exact gains by rank are the subject of the melee
    // test.
    EXPECT_GT(pShooter->m_fMorale, 100.0);
    // No pop-up for a shot.
    EXPECT_TRUE(shooters.army.m_lstPopups.empty());
}

TEST_F(UnitCombatTest, AKillByATowerGivesNoMoraleAndNoCount)
{
    CEditionScope edition(0);
    SSide enemy(1, 1, 1);
    auto pTarget = enemy.MakeUnit(3, 4);
    // A comrade in the victim's battalion, there to show that the death by a tower does not change
    // the morale of those around it.
    auto pComrade = enemy.MakeUnit(4, 4);
    pTarget->m_nHealth = 3;
    pComrade->m_fMorale = 100.0;
    CTowerTerrain tower;
    // The shooter is null and the tower is given as the source. With no unit behind the shot there
    // is nobody to credit, and the shot is not recorded by the battalion either.
    CProjectile shot(CProjectile::KIND_ARROW, 0.0, 50.0, 10, 7, CPoint2i(1, 0), CPoint2i(0, 0), nullptr, &tower);
    SeedForCombatDraws({DrawEqual(0, 100, 0)});
    pTarget->OnProjectileHit(7, &shot);
    EXPECT_LE(pTarget->m_nHealth, 0);
    EXPECT_FALSE(pTarget->m_bDeathCounted);
    EXPECT_EQ(0, enemy.battalion.m_nShots);
    EXPECT_DOUBLE_EQ(100.0, pComrade->m_fMorale);
}

// --- Charge ---

TEST_F(UnitCombatTest, AChargeEndsByFatigueOnlyWhenTheDrawFallsBelowIt)
{
    struct SCase
    {
        int32_t nFatigue;
        int32_t nDraw;
        bool bEnds;
    };
    // The charge ends when a draw of 7000 to 10000 is strictly below the fatigue. At 7000 that
    // cannot happen, because no draw is lower. At 10000 a draw of 9999 ends it and one of 10000
    // does not.
    const SCase aCases[] = {{7000, 7000, false}, {10000, 9999, true}, {10000, 10000, false}, {8000, 7999, true}};
    for (const SCase& c : aCases)
    {
        SSide own(0, 1, 1);
        // Kind 9 goes no further than the momentum and the morale, so only the fatigue draw is made.
        auto pUnit = own.MakeUnit(3, 9);
        pUnit->m_nFatigue = c.nFatigue;
        pUnit->m_Action.SetType(2);
        SeedForCombatDraws({DrawEqual(7000, 10000, c.nDraw)});
        pUnit->BHVR_Charge();
        EXPECT_EQ(c.bEnds, pUnit->m_bThinkRequested) << c.nFatigue << " " << c.nDraw;
        // A charge that goes on has gained 2 momentum in this think, and one that ends has none.
        // The action turns to 11 or stays 2 to match.
        EXPECT_EQ(c.bEnds ? 0 : 2, pUnit->m_nMomentum);
        EXPECT_EQ(c.bEnds ? 11 : 2, pUnit->GetActionType());
    }
}

TEST_F(UnitCombatTest, AUnitOfAShooterBattalionHoldsInsteadOfCharging)
{
    SSide own(0, 1, 1);
    // The battalion decides, not the unit: type 4 is no shooter, yet it stops running and holds
    // because it belongs to a battalion of shooters.
    own.battalion.m_bShooters = true;
    auto pUnit = own.MakeUnit(3, 4);
    pUnit->m_Action.SetType(2);
    pUnit->m_bRunning = true;
    pUnit->BHVR_Charge();
    EXPECT_EQ(11, pUnit->GetActionType());
    EXPECT_FALSE(pUnit->m_bRunning);
    EXPECT_EQ(0, pUnit->m_nMomentum);
}

TEST_F(UnitCombatTest, AChargerThatStrikesLosesAQuarterOfItsMomentum)
{
    SSide own(0, 1, 1);
    SSide enemy(1, 1, 1);
    auto pCharger = own.MakeUnit(3, 0, CPoint2i(100, 100));
    auto pVictim = enemy.MakeUnit(3, 4, CPoint2i(105, 100));
    // The victim is 5 away and so within the reach of 10. Moving it to x 150 later puts it 50 away
    // and out of reach.
    pCharger->m_nReach = 10;
    pCharger->m_nMomentum = 400;
    pCharger->m_fSpeed = 10.0;
    pVictim->SetFacing(COrientation(16, 4));
    PrepareVictim(*pVictim, 1.0, 1.0, 1.0);
    int32_t nDamage = 0;
    // Also fills nDamage, which is used below for the expected health. The chance must be above 0,
    // or the first draw could not be a hit.
    ASSERT_GT(pCharger->GetChargeImpactChance(pVictim.get(), &nDamage), 0);
    // A hit (0 is below any chance), then a draw that lets the charge go on.
    SeedForCombatDraws({DrawEqual(0, 100, 0), DrawEqual(0, 100, 80)});
    EXPECT_FALSE(pCharger->ChargeImpact(*pVictim, false));
    // 400 less a quarter is 300. The speed falls by a twentieth in the same impact, from 10.0 to
    // 9.5.
    EXPECT_EQ(300, pCharger->m_nMomentum);
    EXPECT_DOUBLE_EQ(9.5, pCharger->m_fSpeed);
    // With divisors of 1.0 and no armour the victim loses exactly the damage foreseen.
    EXPECT_EQ(100 - nDamage, pVictim->m_nHealth);
    // Out of reach: no strike, only the stop draw (below 45 ends the charge).
    pVictim->m_ptPosition = CPoint2i(150, 100);
    SeedForCombatDraws({DrawEqual(0, 100, 44)});
    // The draw of 44 is just below 45, so the charge ends and true is returned; the 80 used before
    // let it go on. Without a strike the momentum stays at 300.
    EXPECT_TRUE(pCharger->ChargeImpact(*pVictim, false));
    EXPECT_EQ(300, pCharger->m_nMomentum);
}

// --- Shooters back off ---

TEST_F(UnitCombatTest, AShooterBacksOffFromAnEnemyIn336Units)
{
    SSide own(0, 1, 1);
    SSide enemy(1, 1, 1);
    auto pShooter = own.MakeUnit(3, 6, CPoint2i(100, 100));
    auto pEnemy = enemy.MakeUnit(3, 4, CPoint2i(110, 100));
    pShooter->BackOffFrom(*pEnemy);
    EXPECT_EQ(4, pShooter->GetActionType());
    EXPECT_TRUE(pShooter->m_bHalted);
    EXPECT_TRUE(pShooter->m_bThinkRequested);
    // The enemy stands 10 to the east, so the shooter is sent 34 to the west, from 100 to 66, on
    // the line through both. Their distance at the start does not set how far it goes.
    EXPECT_EQ(CPoint2i(66, 100), pShooter->m_Action.GetTargetPoint());
}

TEST_F(UnitCombatTest, AShooterWithAnEnemyWithinReachBacksOffBeforeShooting)
{
    struct SCase
    {
        int32_t nEnemyX;
        bool bBacksOff;
    };
    // Reach 10: an enemy within reach + 15 (the list's nearest-unit test counts the edge) drives the
    // shooter back; one farther does not.
    const SCase aCases[] = {{110, true}, {125, true}, {126, false}, {140, false}};
    // The shooter stands at x 100, so the limit is 100 + 10 + 15 = 125: an enemy there still
    // drives it back, and one at 126 does not.
    for (const SCase& c : aCases)
    {
        SSide own(0, 1, 1);
        SSide enemy(1, 1, 1);
        auto pShooter = own.MakeUnit(3, 6, CPoint2i(100, 100));
        auto pEnemy = enemy.MakeUnit(3, 4, CPoint2i(c.nEnemyX, 100));
        // The enemy is seen only through the battalion's list. These units have no field on which
        // the shooter could look for it.
        own.battalion.m_NearEnemies.AddTail(pEnemy.get());
        pShooter->m_nReach = 10;
        pShooter->m_Action.SetType(8);
        pShooter->m_Action.SetTargetPoint(CPoint2i(100, 100));
        pShooter->BHVR_Shoot();
        EXPECT_EQ(c.bBacksOff, pShooter->GetActionType() == 4) << c.nEnemyX;
        if (c.bBacksOff)
        {
            EXPECT_EQ(CPoint2i(66, 100), pShooter->m_Action.GetTargetPoint());
        }
    }
}

// --- Death ---

TEST_F(UnitCombatTest, TheFinalDeathCostsMoraleByRank)
{
    struct SCase
    {
        int32_t nDivisionNo;
        int32_t nBattalionNo;
        int32_t nUnitNo;
        int32_t nPopularity;
        int32_t nBattalion, nDivision, nArmy;
    };
    // For a general or division leader the battalion loses 100 plus a tenth of the popularity, and
    // the division three times that: 5000 gives 600 and 1800, 1000 gives 200 and 600, no commander
    // 100 and 300. The army loses 2000 for the general alone. A battalion leader costs a flat 200,
    // and a common unit nothing.
    const SCase aCases[] = {
        {0, 0, 0, 5000, -600, -1800, -2000}, {0, 0, 0, 0, -100, -300, -2000}, {2, 0, 0, 5000, -600, -1800, 0},
        {2, 0, 0, 1000, -200, -600, 0},      {2, 1, 0, 5000, -200, 0, 0},     {2, 1, 3, 5000, 0, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SSide own(0, c.nDivisionNo, c.nBattalionNo);
        CPopularCommander commander;
        commander.m_nPopularity = c.nPopularity;
        // A popularity of 0 in the table stands for a division without a commander, so the null
        // pointer is covered too.
        own.division.m_pCommander = c.nPopularity ? &commander : nullptr;
        auto pUnit = own.MakeUnit(c.nUnitNo, 4);
        pUnit->m_nHealth = 0;
        pUnit->m_bAlive = false;
        pUnit->m_aAnimRanges[9][0] = 40;
        pUnit->m_aAnimRanges[9][1] = 47;
        // The unit has fallen and its animation is on the last frame of range 9, so this think is
        // the one that makes the death final.
        pUnit->m_nAnimFrame = 47;
        EXPECT_TRUE(pUnit->BHVR_Die());
        EXPECT_FALSE(pUnit->m_bActive);
        EXPECT_EQ(-1, pUnit->m_nRegroupDelay);
        EXPECT_EQ(1, own.battalion.m_nLost);
        EXPECT_EQ(c.nBattalion, own.battalion.m_nMoraleChange);
        EXPECT_EQ(c.nDivision, own.division.m_nMoraleChange);
        EXPECT_EQ(c.nArmy, own.army.m_nMoraleChange);
        // Once inactive the death is not booked again.
        pUnit->BHVR_Die();
        EXPECT_EQ(1, own.battalion.m_nLost);
    }
}

// The dead stay dead once their death is final (the battle's results count them among the slain);
// a unit brought back to health lives again.
TEST_F(UnitCombatTest, AUnitWhoseDeathIsFinalStaysDead)
{
    SSide own(0, 1, 1);
    auto pUnit = own.MakeUnit(3, 4);
    pUnit->m_aAnimRanges[9][0] = 40;
    pUnit->m_aAnimRanges[9][1] = 47;
    pUnit->m_nAnimFrame = 47;
    pUnit->m_nHealth = 0;
    pUnit->m_bAlive = false;
    pUnit->m_bActive = false;
    // The state after a final death is written by hand: inactive and eliminated. Another think
    // must not wake the unit while its health is 0; with 5 health the same call sets it alive
    // again.
    pUnit->m_bEliminated = true;
    pUnit->BHVR_Die();
    EXPECT_FALSE(pUnit->m_bAlive);
    pUnit->m_nHealth = 5;
    pUnit->BHVR_Die();
    EXPECT_TRUE(pUnit->m_bAlive);
}

TEST_F(UnitCombatTest, ADeathAnimationNotYetBegunJumpsToItsLastFrame)
{
    SSide own(0, 1, 1);
    auto pUnit = own.MakeUnit(3, 4);
    pUnit->m_nHealth = 0;
    pUnit->m_bAlive = false;
    pUnit->m_aAnimRanges[9][0] = 40;
    pUnit->m_aAnimRanges[9][1] = 47;
    pUnit->m_aAnimRanges[10][0] = 50;
    pUnit->m_aAnimRanges[10][1] = 55;
    // Frame 3 lies outside both range 9 (40 to 47) and range 10 (50 to 55), so neither animation
    // is running. The first think only jumps to frame 47 and leaves the unit active; the second
    // finds the last frame and ends it.
    pUnit->m_nAnimFrame = 3;
    pUnit->BHVR_Die();
    EXPECT_EQ(47, pUnit->m_nAnimFrame);
    EXPECT_TRUE(pUnit->m_bActive);
    pUnit->BHVR_Die();
    EXPECT_FALSE(pUnit->m_bActive);
}

TEST_F(UnitCombatTest, ADivisionLeaderWithoutAKillerCreditsTheNearestEnemyDivision)
{
    SSide own(0, 3, 0);
    SSide enemy(1, 1, 1);
    auto pEnemyGeneral = enemy.MakeUnit(0, 4);
    // The enemy army is reached through its general's unit, and this is how the pop-up gets there
    // although no killer is known.
    own.army.m_pEnemyGeneral = pEnemyGeneral.get();
    enemy.army.m_bHuman = true;
    // A division apart from the enemy's own one, so the test can tell which of the two was given
    // the credit.
    CCountingDivision nearest;
    CTestCommander nearestCommander;
    nearest.m_pCommander = &nearestCommander;
    own.army.m_pNearestEnemyDivision = &nearest;
    auto pLeader = own.MakeUnit(0, 4);
    pLeader->m_nHealth = 0;
    // An empty list accepts the first seed tried, so the stream simply starts from seed 1.
    SeedForCombatDraws({});
    pLeader->BHVR_Die();
    EXPECT_FALSE(pLeader->m_bAlive);
    // The death is counted here without a killer, so a later think cannot count it again.
    EXPECT_TRUE(pLeader->m_bDeathCounted);
    EXPECT_EQ(1, own.battalion.m_nLeadersLost);
    ASSERT_EQ(1u, nearest.m_lstFallen.size());
    EXPECT_EQ(&own.division, nearest.m_lstFallen[0]);
    // The general's own division gets nothing as long as a nearest one is known; it is only the
    // fallback, tried below.
    EXPECT_TRUE(enemy.division.m_lstFallen.empty());
    EXPECT_EQ(std::vector<int32_t>{44}, enemy.army.m_lstPopups);
    EXPECT_TRUE(own.division.m_bCommanderKilled);

    // Without a nearest division the enemy general's division takes the credit.
    SSide own2(0, 4, 0);
    own2.army.m_pEnemyGeneral = pEnemyGeneral.get();
    auto pLeader2 = own2.MakeUnit(0, 4);
    pLeader2->m_nHealth = 0;
    pLeader2->BHVR_Die();
    EXPECT_EQ(1u, enemy.division.m_lstFallen.size());
}

TEST_F(UnitCombatTest, AClimberWhoDiesFallsWithAScreamDrawnWhetherOrNotSoundPlays)
{
    SSide own(0, 1, 1);
    auto pUnit = own.MakeUnit(3, 4);
    auto pSame = own.MakeUnit(4, 4);
    // Both climbers start from equal values, so any difference in their falls could come only from
    // the draws.
    for (CUnit* p : {pUnit.get(), pSame.get()})
    {
        p->m_nHealth = 0;
        p->m_dwState = CUnit::STATE_CLIMBS;
        p->m_fMaxSpeed = 10.0;
    }
    MATH_SeedRandomStream(0, 77);
    pUnit->BHVR_Die();
    // Seeding starts the count of draws anew, so this is the number made by this one death, and
    // the second run can be compared with it directly.
    const int32_t nDraws = MATH_GetRandomCallCount();
    EXPECT_EQ(CUnit::STATE_FALLS, pUnit->m_dwState);
    // Half the maximum speed of 10, in a direction that is drawn. The small tolerance covers
    // rounding when the angle is turned into x and y.
    EXPECT_NEAR(5.0, pUnit->m_vVelocity.GetLength(), 1e-9);
    EXPECT_EQ(pUnit->m_aAnimRanges[10][0], pUnit->m_Action.m_nAnimFirst);
    // The angle, the scream's chance (and its choice when it sounds) and the facing: the same seed
    // gives the same fall.
    EXPECT_GE(nDraws, 3);
    EXPECT_LE(nDraws, 4);
    MATH_SeedRandomStream(0, 77);
    pSame->BHVR_Die();
    // An equal number of draws matters as much as an equal fall: one draw more or less would shift
    // everything that follows in the stream.
    EXPECT_EQ(nDraws, MATH_GetRandomCallCount());
    EXPECT_DOUBLE_EQ(pUnit->m_vVelocity.x, pSame->m_vVelocity.x);
    EXPECT_FLOAT_EQ(pUnit->m_Facing.GetAngle(), pSame->m_Facing.GetAngle());
}
} // namespace
