// What the battalion's units share: morale changes, the cost of lost units, casualties by chance and
// the fatigue floor, the values commanders give, the shots taken and the enemy share.
#include "BattalionSurroundingsFixtures.h"
#include "units/UnitFixtures.h"

#include "divisions/Battalion.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "units/Projectile.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// What a morale change does to a unit of the battalion that is not one of its units.
double MoraleAfter(CBattalion& battalion, double dStart, int32_t nDelta)
{
    // Expected values come from CUnit::ChangeMorale itself, so the tests fix which change a
    // battalion passes on, not how a unit turns it into morale. The unit knows the battalion but
    // is not in its list, so battalion-wide changes leave it alone.
    CUnit reference(5, nullptr, CPoint2i(0, 0), COrientation(), 4, &battalion);
    reference.m_fMorale = dStart;
    reference.ChangeMorale(nDelta);
    return reference.m_fMorale;
}

// Writes the field directly, bypassing ChangeMorale, and reaches inactive units too, so every unit
// starts a test from the same known value.
void SetMorale(CBattalion& battalion, double dMorale)
{
    for (CUnit* pUnit : battalion.m_Units)
        pUnit->m_fMorale = dMorale;
}
} // namespace

TEST(BattalionMorale, AdjustMoraleReachesActiveUnitsOnly)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 3);
    SetMorale(*pBattalion, 1000.0);
    pBattalion->m_Units.GetAt(2)->m_bActive = false;
    pBattalion->AdjustMorale(-40);
    EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(0)->m_fMorale, MoraleAfter(*pBattalion, 1000.0, -40));
    EXPECT_LT(pBattalion->m_Units.GetAt(1)->m_fMorale, 1000.0);
    EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(2)->m_fMorale, 1000.0);
}

TEST(BattalionMorale, LosingAUnitCostsMoreForShootersStruckUnderFire)
{
    struct SCase
    {
        int32_t nType;
        int32_t nDamageTaken;
        int32_t nLoss;
    };
    // The base cost is 50. Type 3 raises it to 100 and type 6 to 150, but only when the lost
    // unit's damage taken is above zero; 0 and -1 both leave it at 50. Types 0 and 2 pay 50 even
    // with damage taken.
    const SCase cases[] = {{3, 5, -100}, {6, 5, -150}, {0, 5, -50}, {2, 1, -50}, {3, 0, -50}, {6, -1, -50}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.nType << " damage " << c.nDamageTaken);
        SBattleSide side;
        auto pBattalion = side.MakeBattalion(c.nType, 4);
        SetMorale(*pBattalion, 1000.0);
        CUnit* pLost = pBattalion->m_Units.GetAt(1);
        // Must be set before OnUnitLost, which picks the cost from the damage of the unit handed
        // to it.
        pLost->m_nDamageTaken = c.nDamageTaken;
        pBattalion->OnUnitLost(pLost);
        EXPECT_TRUE(pLost->m_bEliminated);
        EXPECT_EQ(pBattalion->m_nUnitCount, 3);
        EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(0)->m_fMorale, MoraleAfter(*pBattalion, 1000.0, c.nLoss));
        // The lost unit is still active and takes it too; it is numbered after those left.
        EXPECT_DOUBLE_EQ(pLost->m_fMorale, MoraleAfter(*pBattalion, 1000.0, c.nLoss));
        EXPECT_EQ(pLost->m_nUnitNo, 3);
        // With unit 1 lost, the units at positions 0, 2 and 3 close up to the numbers 0, 1 and 2,
        // which leaves 3 for the lost one.
        EXPECT_EQ(pBattalion->m_Units.GetAt(2)->m_nUnitNo, 1);
        EXPECT_TRUE(side.division.m_Eliminated.empty());
        // A second report of the same unit costs nothing more.
        pBattalion->OnUnitLost(pLost);
        EXPECT_EQ(pBattalion->m_nUnitCount, 3);
    }
}

TEST(BattalionMorale, LosingTheLastUnitEliminatesEveryUnitAndReportsTheBattalion)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 2);
    // The first loss leaves one unit in the fight, so nothing is reported to the division yet; the
    // report comes with the second, when the count reaches zero.
    pBattalion->OnUnitLost(pBattalion->m_Units.GetAt(1));
    EXPECT_FALSE(pBattalion->m_Units.GetAt(0)->m_bEliminated);
    pBattalion->OnUnitLost(pBattalion->m_Units.GetAt(0));
    EXPECT_EQ(pBattalion->m_nUnitCount, 0);
    for (const CUnit* pUnit : pBattalion->m_Units)
        EXPECT_TRUE(pUnit->m_bEliminated);
    ASSERT_EQ(side.division.m_Eliminated.size(), 1u);
    EXPECT_EQ(side.division.m_Eliminated[0], pBattalion.get());
    // The units are still alive and active: the battalion is still on the field.
    EXPECT_TRUE(pBattalion->m_bHasLivingUnits);
    EXPECT_TRUE(pBattalion->m_bIsStillInTheBattlefield);
    // OnUnitLost marks a unit as eliminated but does not kill it, so the number alive stays 2
    // while m_nUnitCount is 0. The two counts answer different questions and must not be
    // exchanged.
    EXPECT_EQ(pBattalion->m_nUnitsAlive, 2);
}

TEST(BattalionMorale, TheRecountClearsTheFieldFlagsForGoodAndReportsAgain)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 2);
    // Inactive but still alive: this separates the field flag, which depends on active units, from
    // the flag for living units.
    for (CUnit* pUnit : pBattalion->m_Units)
        pUnit->m_bActive = false;
    pBattalion->OnUnitLost(pBattalion->m_Units.GetAt(1));
    EXPECT_FALSE(pBattalion->m_bIsStillInTheBattlefield);
    EXPECT_TRUE(pBattalion->m_bHasLivingUnits);
    EXPECT_EQ(pBattalion->m_nUnitsActive, 0);
    // The division is told although one unit is still counted in m_nUnitCount: having no active
    // unit on the field is enough for a report.
    EXPECT_EQ(side.division.m_Eliminated.size(), 1u);
    // Not set again when a unit comes back.
    pBattalion->m_Units.GetAt(0)->m_bActive = true;
    // Unit 1 is already eliminated, so the count does not fall again, but the recount still runs.
    // It leaves the field flag cleared although unit 0 is active again, and it adds a second entry
    // for the same battalion, so a receiver must cope with repeats.
    pBattalion->OnUnitLost(pBattalion->m_Units.GetAt(1));
    EXPECT_FALSE(pBattalion->m_bIsStillInTheBattlefield);
    EXPECT_EQ(side.division.m_Eliminated.size(), 2u);
    // A null unit is accepted and leaves the unit count as it was.
    pBattalion->OnUnitLost(nullptr);
    EXPECT_EQ(pBattalion->m_nUnitCount, 1);
}

TEST(BattalionMorale, CasualtiesFollowTheSeededDrawsAndNeverTakeTheLeader)
{
    struct SCase
    {
        double dFraction, dSpread;
    };
    // The limit that a draw r of 1 to 100 must stay below is 100 times the fraction, shifted by up
    // to 100 times the spread either way. For 0.1 and 0.2 it lies between -10 and 30; for 0.1
    // without spread it is 10, so r from 1 to 9 removes the unit. For 2.0 it is 200, above any
    // draw.
    const SCase cases[] = {{0.1, 0.0}, {0.1, 0.2}, {0.5, 0.3}, {2.0, 0.0}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fraction " << c.dFraction << " spread " << c.dSpread);
        SBattleSide side;
        auto pBattalion = side.MakeBattalion(0, 20);
        pBattalion->m_Units.GetAt(3)->m_bAlive = false; // already dead: no draws
        // The same draws, made ahead: three per living unit, a, s and r in this order.
        MATH_SeedRandomStream(0, 1234);
        std::vector<bool> expectRemoved;
        for (const CUnit* pUnit : pBattalion->m_Units)
        {
            if (!pUnit->m_bAlive)
            {
                // A dead unit still gets an entry, so that the index into expectRemoved stays the
                // same as the position in the list.
                expectRemoved.push_back(false);
                continue;
            }
            const int32_t a = MATH_RandomInRange(0, static_cast<int32_t>(c.dSpread * 100), 0, __FILE__, __LINE__);
            const int32_t s = MATH_RandomInRange(-1, 1, 0, __FILE__, __LINE__);
            const int32_t r = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
            // The leader is excluded only after its three draws are made. Skipping it earlier
            // would shift the random stream for every unit behind it.
            expectRemoved.push_back(r < a * s + static_cast<int32_t>(c.dFraction * 100) && !pUnit->IsLeaderUnit());
        }
        // One more draw marks where the stream stands after 19 living units x 3 draws. After the
        // real pass the next draw must give the same number, which shows that ApplyCasualties used
        // exactly as many draws.
        const int32_t nAfter = MATH_RandomInRange(0, 1000000, 0, __FILE__, __LINE__);

        // The stream is set back to the same seed, so that the real pass sees the numbers the
        // prediction was made from.
        MATH_SeedRandomStream(0, 1234);
        pBattalion->ApplyCasualties(c.dFraction, c.dSpread);
        EXPECT_EQ(MATH_RandomInRange(0, 1000000, 0, __FILE__, __LINE__), nAfter);
        int32_t nRemoved = 0;
        for (int32_t i = 0; i < pBattalion->m_Units.GetCount(); ++i)
        {
            const CUnit* pUnit = pBattalion->m_Units.GetAt(i);
            if (i == 3)
                continue;
            EXPECT_EQ(!pUnit->m_bAlive, expectRemoved[i]) << "unit " << i;
            if (expectRemoved[i])
            {
                ++nRemoved;
                // Unlike a unit lost through OnUnitLost alone, a casualty is dead, inactive and
                // without health as well as eliminated, and its regroup delay is -1.
                EXPECT_TRUE(pUnit->m_bEliminated);
                EXPECT_FALSE(pUnit->m_bActive);
                EXPECT_EQ(pUnit->m_nHealth, 0);
                EXPECT_EQ(pUnit->m_nRegroupDelay, -1);
            }
            // Every unit living before the pass is worn down, fallen or not.
            EXPECT_EQ(pUnit->m_nFatigue, std::min(10000, static_cast<int32_t>(c.dFraction * 1000)));
        }
        EXPECT_TRUE(pBattalion->m_Units.GetAt(0)->m_bAlive);
        // Unit 3 was killed only through its alive flag and was never reported as lost, so it is
        // still part of the count. With fraction 2.0 the count ends at 2: the leader and this dead
        // unit.
        EXPECT_EQ(pBattalion->m_nUnitCount, 20 - nRemoved);
        if (c.dFraction >= 1.0)
        {
            // Of the 20 units, the leader is spared and unit 3 was dead before, which leaves 18
            // that must fall.
            EXPECT_EQ(nRemoved, 18);
        }
    }
}

TEST(BattalionMorale, NoCasualtiesDrawNothing)
{
    SBattleSide side;
    auto pBattalion = side.MakeBattalion(0, 5);
    MATH_SeedRandomStream(0, 77);
    const int32_t nNext = MATH_RandomInRange(0, 1000000, 0, __FILE__, __LINE__);
    MATH_SeedRandomStream(0, 77);
    // A fraction of zero ends the pass before any draw, whatever the spread. Without that, a
    // spread of 0.5 could raise the limit to 50 and remove units, and the random stream would move
    // on.
    pBattalion->ApplyCasualties(0.0, 0.5);
    EXPECT_EQ(MATH_RandomInRange(0, 1000000, 0, __FILE__, __LINE__), nNext);
    EXPECT_EQ(pBattalion->m_nUnitCount, 5);
}

TEST(BattalionMorale, FatigueNeverFallsBackBelowItsFloor)
{
    struct SCase
    {
        int32_t nStart, nAmount, nExpected;
    };
    // Which floor applies depends on the fatigue before the change. From 800 or more a fall stops
    // at 800: 10000 - 9500 would be 500 and gives 800. From below 800 it may go down to 0: 799 - 1
    // gives 798, and 500 - 600 gives 0. The top is 10000.
    const SCase cases[] = {{700, 200, 900}, {900, -500, 800},   {800, -1, 800}, {799, -1, 798},
                           {500, -600, 0},  {9900, 500, 10000}, {0, 800, 800},  {10000, -9500, 800}};
    SUnitOwners owners;
    for (const SCase& c : cases)
    {
        auto pUnit = owners.MakeUnit(1, 4);
        pUnit->m_nFatigue = c.nStart;
        pUnit->AddFatigue(c.nAmount);
        EXPECT_EQ(pUnit->m_nFatigue, c.nExpected) << c.nStart << " + " << c.nAmount;
    }
}

namespace
{
// The four table entries get consecutive values and the two leadership values differ by 10, so a
// formula that picks the wrong field gives a different number instead of passing by chance.
SCommanderValues MakeCommanderValues(int32_t nLeadership, int32_t nCombat, int32_t nTypeSkill, double dAffinity,
                                     int32_t nEntries, int32_t nRating)
{
    SCommanderValues v;
    v.m_nLeadershipWithItems = nLeadership;
    v.m_nLeadershipWithoutItems = nLeadership - 10;
    v.m_nCombatSkillWithItems = nCombat;
    v.m_nOwnTypeSkillWithItems = nTypeSkill;
    v.m_dAffinity = dAffinity;
    v.m_nChanceEntry = nEntries;
    v.m_nConditionEntry = nEntries + 1;
    v.m_nAttackEntry = nEntries + 2;
    v.m_nBlockEntry = nEntries + 3;
    v.m_nBattleRating = nRating;
    return v;
}

// Restores the running edition flag word.
struct SEditionFlags
{
    // The old word is saved in the initialiser list, before the body overwrites it. The destructor
    // puts it back at the end of the scope, also when a failed assertion leaves the test early, so
    // the global does not leak into later tests.
    explicit SEditionFlags(DWORD dwFlags) : dwSaved(g_dwEditionFlags) { g_dwEditionFlags = dwFlags; }
    ~SEditionFlags() { g_dwEditionFlags = dwSaved; }
    DWORD dwSaved;
};
} // namespace

TEST(BattalionMorale, CommanderValuesOfTheThreePersons)
{
    const SCommanderValues g = MakeCommanderValues(80, 60, 40, 1.2, 50, 70);
    const SCommanderValues k = MakeCommanderValues(50, 30, 20, 0.8, 20, 40);
    const SCommanderValues a = MakeCommanderValues(90, 70, 10, 1.0, 10, 99);
    for (const bool bOwn : {true, false})
    {
        const double D = bOwn ? 0.1 : 0.5, E = bOwn ? 0.9 : 0.5;
        const CBattalion::SUnitCommandValues v = CBattalion::GetUnitCommandValues(g, k, a, bOwn);
        const double g1 = 1.2 * 50 / 200.0, h1 = (25 * 40 * 0.01 + 35) * 0.01, f1 = D + E * 0.6;
        // The values of k weigh 5 per cent and those of g 95: 0.05 x 0.8 x 20 / 200 = 0.004 and
        // 0.95 x 0.3 = 0.285, together 0.289, times 0.65 = 0.18785.
        EXPECT_DOUBLE_EQ(v.m_dG, 0.65 * (0.05 * 0.8 * 20 / 200.0 + 0.95 * g1));
        EXPECT_DOUBLE_EQ(v.m_dH, 0.65 * (0.05 * 0.8 * 21 / 200.0 + 0.95 * h1));
        EXPECT_DOUBLE_EQ(v.m_dF, 0.65 * (0.05 * 0.8 * 22 / 200.0 + 0.95 * f1));
        EXPECT_DOUBLE_EQ(v.m_dI, 0.65 * (0.95 * f1 + 5));
        EXPECT_DOUBLE_EQ(v.m_dJ, 0.65 * (0.05 * 0.8 * 23 / 200.0 + 0.95 * f1));
        // The two halves are the leadership of g with items (80) and that of a without items (90 -
        // 10 = 80); the 40 is the battle rating of k. The result is (2 + 76) / 100 = 0.78. Nothing
        // else of a enters any of the values.
        EXPECT_DOUBLE_EQ(v.m_dC, (0.05 * 40 + 0.95 * (0.5 * 80 + 0.5 * 80)) / 100);
    }
}

TEST(BattalionMorale, CommandersSetTheUnitsFightingValues)
{
    SEditionFlags editions(EDITION_FLAG_CIRN);
    SBattleSide side;
    // These pointers serve as keys for m_Commanders and stand for no real object, so the values
    // must be reached through the division and the persons never read directly.
    CPerson* pGeneral = reinterpret_cast<CPerson*>(0x1000);
    CPerson* pLeader = reinterpret_cast<CPerson*>(0x2000);
    side.division.m_pGeneral = pGeneral;
    side.division.m_Commanders[pGeneral] = MakeCommanderValues(80, 60, 40, 1.2, 50, 70);
    side.division.m_Commanders[pLeader] = MakeCommanderValues(50, 30, 20, 0.8, 20, 40);
    auto pBattalion = side.MakeBattalion(0, 3);
    pBattalion->m_pLeader = pLeader;
    struct SCase
    {
        double dMorale, dMoraleFactor, dFreshness;
        double dExpectedMorale;
        int32_t nExpectedFatigue;
    };
    // An expected morale of 0 means that the test works the value out itself. Here m_dI is 3.6452,
    // so 100 becomes 364.52 and is raised to 1500, while 2000 x 3.6452 x 0.5 = 3645.2 is held at
    // 3000. The fatigue is 5000 times the missing freshness: 0.5 gives 2500, and 1.7 gives 0
    // rather than a negative value.
    const SCase cases[] = {{100.0, 1.0, 1.0, 1500.0, 0},
                           {9000.0, 1.0, 0.0, 3000.0, 5000},
                           {2000.0, 0.5, 0.5, 0.0, 2500},
                           {2000.0, 1.0, 1.7, 0.0, 0}};
    const CBattalion::SUnitCommandValues v = CBattalion::GetUnitCommandValues(
        side.division.m_Commanders[pGeneral], side.division.m_Commanders[pLeader], SCommanderValues(), true);
    for (const SCase& c : cases)
    {
        // Morale, attack and block are scaled in place by ApplyCommanders, so they are reset for
        // each case; otherwise the factors would pile up from one case to the next.
        for (CUnit* pUnit : pBattalion->m_Units)
        {
            pUnit->m_fMorale = c.dMorale;
            pUnit->m_nAttack = 100;
            pUnit->m_nBlock = 200;
        }
        pBattalion->ApplyCommanders(c.dMoraleFactor, c.dFreshness);
        const double dMorale = c.dExpectedMorale != 0.0
                                   ? c.dExpectedMorale
                                   : std::clamp(c.dMorale * v.m_dI * c.dMoraleFactor, 1500.0, 3000.0);
        for (const CUnit* pUnit : pBattalion->m_Units)
        {
            EXPECT_DOUBLE_EQ(pUnit->m_fMorale, dMorale);
            EXPECT_EQ(pUnit->m_nFatigue, c.nExpectedFatigue);
            // With these commanders the base chance is (0.18785 + 0.35) x 100, cut to 53. In the
            // same way the attack of 100 becomes 74 and the block of 200 becomes 149, both below
            // their cap of 180.
            EXPECT_EQ(pUnit->m_nBaseChance, std::min(100, static_cast<int32_t>((v.m_dG + 0.35) * 100)));
            EXPECT_EQ(pUnit->m_nAttack, std::min(180, static_cast<int32_t>(100 * (v.m_dF + 0.35))));
            EXPECT_EQ(pUnit->m_nBlock, std::min(180, static_cast<int32_t>(200 * (v.m_dJ + 0.35))));
        }
    }
    // Without an army general the command factor takes only half of the leadership.
    EXPECT_DOUBLE_EQ(pBattalion->m_fCommandFactor, v.m_dC);
    // The leader unit gets the general's combat skill on its armour, and its full health.
    CUnit* pLeaderUnit = pBattalion->m_Units.GetAt(0);
    CUnit* pOther = pBattalion->m_Units.GetAt(1);
    // Both units start with the same armour and a health of 1, so any difference afterwards comes
    // from the leader's extra treatment. Comparing with pOther cancels whatever change all units
    // get.
    pLeaderUnit->m_fArmourMax = pOther->m_fArmourMax = 10.0;
    pLeaderUnit->m_nHealth = pOther->m_nHealth = 1;
    pBattalion->ApplyCommanders(1.0, 1.0);
    // The general's combat skill of 60 is divided by 50, so the leader unit ends with 1.2 times
    // the armour of the others.
    EXPECT_DOUBLE_EQ(pLeaderUnit->m_fArmourMax, pOther->m_fArmourMax * 60 / 50);
    EXPECT_EQ(pLeaderUnit->m_nHealth, pLeaderUnit->m_nMaxHealth);
    EXPECT_EQ(pOther->m_nHealth, 1);
}

TEST(BattalionMorale, CommandFactorIsKeptWithinItsBounds)
{
    SEditionFlags editions(EDITION_FLAG_CIRN);
    SBattleSide side;
    CPerson* pLeader = reinterpret_cast<CPerson*>(0x2000);
    CPerson* pArmyGeneral = reinterpret_cast<CPerson*>(0x3000);
    side.army.m_pGeneral = pArmyGeneral;
    auto pBattalion = side.MakeBattalion(0, 1);
    pBattalion->m_pLeader = pLeader;
    struct SCase
    {
        int32_t nRating, nArmyLeadership;
        double dExpected;
    };
    // With no division general only the army general's half counts, on leadership without items.
    // The first row gives 0.95 x 0.5 x -10 / 100 = -0.0475 and is raised to 0.001; the second
    // gives 1.1895 and is cut to 1.0; the third gives 0.2575 and stays as it is.
    const SCase cases[] = {{0, 0, 0.001}, {99, 250, 1.0}, {40, 60, (0.05 * 40 + 0.95 * 0.5 * 50) / 100}};
    for (const SCase& c : cases)
    {
        // One battalion serves all rows, because the command factor is set anew by each call and
        // does not build on the one before.
        side.division.m_Commanders[pLeader] = MakeCommanderValues(0, 0, 0, 1.0, 0, c.nRating);
        side.division.m_Commanders[pArmyGeneral] = MakeCommanderValues(c.nArmyLeadership, 0, 0, 1.0, 0, 0);
        pBattalion->ApplyCommanders(1.0, 1.0);
        EXPECT_DOUBLE_EQ(pBattalion->m_fCommandFactor, c.dExpected) << c.nRating << " " << c.nArmyLeadership;
    }
}

TEST(BattalionMorale, CommandersChangeNothingWithoutALeaderOrInEditionsWithoutThem)
{
    SBattleSide side;
    CPerson* pLeader = reinterpret_cast<CPerson*>(0x2000);
    side.division.m_Commanders[pLeader] = MakeCommanderValues(50, 30, 20, 0.8, 20, 40);
    auto pBattalion = side.MakeBattalion(0, 2);
    SetMorale(*pBattalion, 100.0);
    pBattalion->ApplyCommanders(1.0, 1.0); // no leader
    EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(0)->m_fMorale, 100.0);
    pBattalion->m_pLeader = pLeader;
    {
        // The braces limit this flag word to the one call. After them the previous word is back,
        // and the same call, with the same leader, takes effect: morale 100 is raised to the
        // minimum of 1500.
        SEditionFlags editions(0x40);
        pBattalion->ApplyCommanders(1.0, 1.0);
        EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(0)->m_fMorale, 100.0);
    }
    pBattalion->ApplyCommanders(1.0, 1.0);
    EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(0)->m_fMorale, 1500.0);
}

TEST(BattalionMorale, SurroundingsGiveAndTakeMorale)
{
    // Each row brings one influence into reach and leaves the others out of it: (5000, 5000) is
    // about 5657 from the battalion, beyond every limit tested here. A wrong change can thus be
    // traced to its source.
    struct SCase
    {
        CPoint2i division;
        CPoint2i generalUnit;
        bool bAttackTarget;
        CPoint2i attackTarget;
        int32_t nChange;
    };
    // The battalion stands at (1000, 1000); the general's leadership is 90 (4 with 20 to a point).
    const SCase cases[] = {
        {CPoint2i(1999, 1000), CPoint2i(5000, 5000), false, CPoint2i(), -1},
        {CPoint2i(2000, 1000), CPoint2i(5000, 5000), false, CPoint2i(), 0},
        {CPoint2i(5000, 5000), CPoint2i(1799, 1000), false, CPoint2i(), 4},
        {CPoint2i(5000, 5000), CPoint2i(1800, 1000), false, CPoint2i(), 0},
        {CPoint2i(5000, 5000), CPoint2i(5000, 5000), true, CPoint2i(1000, 1000), 7},
        {CPoint2i(5000, 5000), CPoint2i(5000, 5000), true, CPoint2i(1000, 2900), 1},
        {CPoint2i(5000, 5000), CPoint2i(5000, 5000), true, CPoint2i(1000, 2901), 0},
        {CPoint2i(5000, 5000), CPoint2i(5000, 5000), true, CPoint2i(1000, 3000), 0},
        // No attack target: nothing, even for a battalion near the unset point.
        {CPoint2i(5000, 5000), CPoint2i(5000, 5000), false, CPoint2i(), 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case with change " << c.nChange);
        SBattleSide side;
        CPerson* pGeneral = reinterpret_cast<CPerson*>(0x1000);
        side.army.m_pGeneral = pGeneral;
        side.division.m_Commanders[pGeneral] = MakeCommanderValues(90, 0, 0, 1.0, 0, 0);
        side.division.m_Position = c.division;
        auto pBattalion = side.MakeBattalion(0, 1, CPoint2i(1000, 1000));
        // The general's unit names the battalion as its own but is not in its list, so it only
        // supplies a position and its morale is not part of the check.
        CUnit generalUnit(0, nullptr, c.generalUnit, COrientation(), 0, pBattalion.get());
        side.army.m_pGeneralUnit = &generalUnit;
        // The flag and the point are set separately, and the point counts only while the flag is
        // set; a row with the flag off must give no bonus wherever the point lies.
        side.army.m_bHasAttackTarget = c.bAttackTarget;
        side.army.m_ptAttackTarget = c.attackTarget;
        SetMorale(*pBattalion, 1000.0);
        pBattalion->UpdateMoraleFromSurroundings();
        EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(0)->m_fMorale, MoraleAfter(*pBattalion, 1000.0, c.nChange));
    }
}

TEST(BattalionMorale, AnArmyWithoutAnAttackTargetGivesNoBonusNearTheUnsetPoint)
{
    SBattleSide side;
    // From (0, 0) the point (-1000, -1000) is about 1414 away, less than the 1900 at which a real
    // target still gives a bonus. The flag for a target must therefore be asked before the
    // distance, or battalions in this corner would gain morale from nothing.
    auto pBattalion = side.MakeBattalion(0, 1, CPoint2i(0, 0));
    side.division.m_Position = CPoint2i(5000, 5000);
    SetMorale(*pBattalion, 1000.0);
    pBattalion->UpdateMoraleFromSurroundings();
    EXPECT_DOUBLE_EQ(pBattalion->m_Units.GetAt(0)->m_fMorale, 1000.0);
}

TEST(BattalionMorale, ShotsAreCountedUpTo127AndTheShooterIsKept)
{
    SBattleSide side, enemy(1);
    auto pBattalion = side.MakeBattalion(0, 1);
    auto pShooters = enemy.MakeBattalion(3, 1);
    // The two projectiles differ only in the fifth argument, 127 against 128, which is the border
    // between shots that are counted and shots that are not.
    CProjectile weak(0, 0.0, 10.0, 0, 127, CPoint2i(1, 0), CPoint2i(0, 0), pShooters->m_Units.GetAt(0), nullptr);
    CProjectile strong(0, 0.0, 10.0, 0, 128, CPoint2i(1, 0), CPoint2i(0, 0), pShooters->m_Units.GetAt(0), nullptr);
    // The uncounted shot comes first, while no shooter is recorded, so the check below shows that
    // the shooter is kept even when the counter does not move.
    pBattalion->RecordShot(&strong);
    EXPECT_EQ(pBattalion->m_nRecentMissileHits, 0);
    EXPECT_EQ(pBattalion->m_pLastShooterBattalion, pShooters.get());
    for (int32_t i = 0; i < 130; ++i)
        pBattalion->RecordShot(&weak);
    // The counter stops at 127 although 130 shots were recorded; it neither goes on nor wraps
    // round.
    EXPECT_EQ(pBattalion->m_nRecentMissileHits, 127);
}

TEST(BattalionMorale, EnemyShareOnOwnGround)
{
    struct SCase
    {
        int32_t nAbleUnits, nHostiles, nOnFightingGround, nActionType;
        double dExpected;
    };
    // The share is hostile units over hostile plus able ones, plus 0.1 for each unit on fighting
    // ground: 1 / (3 + 1) = 0.25, and two units on that ground without enemies give 0.2. Action
    // type 4 gives 1.0 even with no enemy near.
    const SCase cases[] = {{3, 1, 0, -1, 0.25},
                           {1, 3, 0, -1, 0.75},
                           {4, 0, 2, -1, 0.2},
                           {4, 0, 0, -1, 0.0},
                           // Nobody able and nobody hostile: 0 out of 0 is 0, then the fighting ground counts.
                           {0, 0, 0, -1, 0.0},
                           {0, 0, 1, -1, 0.1},
                           {3, 0, 0, 4, 1.0}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nAbleUnits << " able, " << c.nHostiles << " hostile");
        SBattleSide side, enemy(1, 2);
        auto pBattalion = side.MakeBattalion(0, 4);
        auto pEnemy = enemy.MakeBattalion(0, 4);
        // Units from the end of the list are eliminated and those at the front are put on fighting
        // ground. In the row with no able unit, unit 0 is both, and still adds its 0.1.
        for (int32_t i = c.nAbleUnits; i < 4; ++i)
            pBattalion->m_Units.GetAt(i)->m_bEliminated = true;
        for (int32_t i = 0; i < c.nOnFightingGround; ++i)
            pBattalion->m_Units.GetAt(i)->m_dwTerrainFlags = 0x4;
        // The hostile units are spread over the three lists of the own-ground perimeter, so the
        // right share and the right number of near enemies come out only if all three are read.
        for (int32_t i = 0; i < c.nHostiles; ++i)
            pBattalion->m_aHostileUnits[CBattalion::PERIMETER_OWN_GROUND][i % 3].AddTail(pEnemy->m_Units.GetAt(i));
        pBattalion->m_Action.m_nType = c.nActionType;
        pBattalion->UpdateEnemyShare();
        EXPECT_NEAR(pBattalion->m_fEnemyShare, c.dExpected, 1e-12);
        if (c.nActionType != 4)
        {
            EXPECT_EQ(pBattalion->m_lstNearEnemies.GetCount(), c.nHostiles);
        }
    }
}
