// What a battalion reports: its results at the end of a battle (with seeded draws) and its status
// queries.
#include "BattalionFixtures.h"

#include "divisions/BattleResults.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

namespace
{
// The draws of the default stream after seeding, mirrored.
class CDrawMirror
{
public:
    // Takes the seed the tests give to MATH_SeedRandomStream(0, nSeed), and the same stream number
    // 0, so both yield the same sequence. Each Draw uses up one value, so a test has to ask for
    // its draws in the order and with the ranges it expects of WriteResults, even when it throws a
    // result away; one missing draw shifts all that follow.
    explicit CDrawMirror(DWORD nSeed) : m_stream(nSeed, 0) {}
    int32_t Draw(int32_t nLow, int32_t nHigh) { return MATH_ScaleRandomValue(m_stream.Next(), nLow, nHigh); }

private:
    CRandStream m_stream;
};

// The members point at one another: owners.army and owners.division hold the addresses of the two
// generals, and each battalion made here holds the address of leader. A copy of the struct would
// still point into the original, and a battalion has to go before its setup does, so tests declare
// the setup first.
struct SResultsSetup
{
    // Army general, division general and leader with the given results steadiness.
    explicit SResultsSetup(int8_t nGeneral, int8_t nDivisionGeneral, int8_t nLeader)
        : general(false), divisionGeneral(false), leader(false)
    {
        // m_nBaseValue7 is the attribute these tests use as steadiness. The three values together
        // form the limit a draw is compared with, one of them counting by a third: 60, 60 and 60
        // give 20 + 60 + 60 = 140, while three zeros give 0, so that any draw above zero would
        // lose a unit.
        general.m_tblAttributes.m_nBaseValue7 = nGeneral;
        divisionGeneral.m_tblAttributes.m_nBaseValue7 = nDivisionGeneral;
        leader.m_tblAttributes.m_nBaseValue7 = nLeader;
        owners.army.m_pGeneral = &general;
        owners.division.m_pGeneral = &divisionGeneral;
    }

    // The battalion is of type 2, which FillsTheRewardAndTheRecord later expects to find as
    // m_nUnitKind. Two battalions of one setup share the same leader object.
    std::unique_ptr<CBattalion> MakeBattalion(int32_t nUnits)
    {
        auto pBattalion = owners.MakeBattalion(1, 2, nUnits);
        pBattalion->m_pLeader = &leader;
        return pBattalion;
    }

    // The persons are declared before owners, so they are destroyed after it and the general
    // pointers inside owners stay valid for as long as owners exists.
    CPerson general;
    CPerson divisionGeneral;
    CPerson leader;
    SBattalionOwners owners;
};
} // namespace

TEST(BattalionResultsTest, LossesDrawAgainstTheCommandersSteadiness)
{
    // 60 / 3 + 60 + 60 = 140: the first draw (0..120) never loses a unit; the second (0..180) loses
    // an eliminated unit when above 140.
    int32_t nSecondDrawLosses = 0;
    // A single seed would show only one or two outcomes of the second draw. Forty seeds let the
    // checks after the loop demand that losing and surviving both occurred.
    for (DWORD nSeed = 1; nSeed <= 40; ++nSeed)
    {
        SCOPED_TRACE(nSeed);
        SResultsSetup setup(60, 60, 60);
        auto pBattalion = setup.MakeBattalion(6);
        CUnitList& units = pBattalion->m_Units;
        // Units 0 and 5 stay as they were made and cause no draw. The order of the others fixes
        // the order of the draws: unit 1 the first kind, unit 2 the second kind, unit 3 the first
        // and then the second.
        units.GetAt(1)->m_bActive = false;    // first draw only
        units.GetAt(2)->m_bEliminated = true; // second draw only
        units.GetAt(3)->m_bActive = false;    // both draws
        units.GetAt(3)->m_bEliminated = true;
        units.GetAt(4)->m_bAlive = false; // killed, no draw

        MATH_SeedRandomStream(0, nSeed);
        CDrawMirror mirror(nSeed);
        // Unit 1's draw can reach 120 at most, below the limit of 140, so its result does not
        // matter. It still has to be taken, or the next value would be compared for the wrong
        // unit.
        mirror.Draw(0, 120);
        int32_t nLost = mirror.Draw(0, 180) > 140 ? 1 : 0;
        // Unit 3 passes the first draw in the same way and then meets the second, so it can add a
        // loss of its own; nLost ends between 0 and 2.
        mirror.Draw(0, 120);
        nLost += mirror.Draw(0, 180) > 140 ? 1 : 0;
        nSecondDrawLosses += nLost;

        CBattleResults results;
        pBattalion->WriteResults(results);
        // One draw for unit 1, one for unit 2 and two for unit 3 make four. A higher count would
        // mean that the killed unit or an untouched one had drawn as well.
        EXPECT_EQ(MATH_GetRandomCallCount(), 4);
        EXPECT_EQ(results.m_nKilled, 1);
        EXPECT_EQ(results.m_nLost, nLost);
        // Six units less the killed one leave five, from which the drawn losses are taken. With
        // nLost = 2, for example, three survive.
        EXPECT_EQ(results.m_nSurvivors, 5 - nLost);
        EXPECT_EQ(results.m_bCommanderFallen, 0);
        // The tally covers all six units, the killed one included.
        EXPECT_EQ(pBattalion->m_nUnitsTallied, 6);
    }
    // Both outcomes of the second draw were met.
    EXPECT_GT(nSecondDrawLosses, 0);
    // Forty seeds with two second draws each give 80 chances; a total of 80 would mean that no
    // unit ever survived its draw.
    EXPECT_LT(nSecondDrawLosses, 80);
}

TEST(BattalionResultsTest, WithoutCommandersEveryDrawAboveZeroLoses)
{
    SBattalionOwners owners;
    // No leader or general is set here, so nothing raises the limit above zero. Only a draw of
    // exactly 0 keeps a unit, even for the first kind of draw, which could not lose one at a limit
    // of 140.
    auto pBattalion = owners.MakeBattalion(1, 0, 3);
    pBattalion->m_Units.GetAt(1)->m_bActive = false;
    pBattalion->m_Units.GetAt(2)->m_bEliminated = true;
    MATH_SeedRandomStream(0, 77);
    CDrawMirror mirror(77);
    // The draws are added in one expression, but each advances the mirror and C++ does not fix the
    // order in which the two operands of + are evaluated.
    int32_t nLost = (mirror.Draw(0, 120) > 0 ? 1 : 0) + (mirror.Draw(0, 180) > 0 ? 1 : 0);
    CBattleResults results;
    pBattalion->WriteResults(results);
    EXPECT_EQ(results.m_nLost, nLost);
    EXPECT_EQ(results.m_nSurvivors, 3 - nLost);
}

TEST(BattalionResultsTest, ADeadLeaderFallsAndTheLeaderNeverDraws)
{
    // With all steadiness at zero nearly any draw would cost a unit, so a survivor in this test
    // speaks for a draw that was not made.
    SResultsSetup setup(0, 0, 0);
    auto pBattalion = setup.MakeBattalion(3);
    // The leader's unit is the first of the list, index 0. Its death counts as an ordinary kill
    // and also sets m_bCommanderFallen, leaving two of three as survivors.
    pBattalion->m_Units.GetAt(0)->m_bAlive = false;
    MATH_SeedRandomStream(0, 5);
    CBattleResults results;
    pBattalion->WriteResults(results);
    EXPECT_EQ(results.m_nKilled, 1);
    EXPECT_EQ(results.m_bCommanderFallen, 1);
    EXPECT_EQ(results.m_nSurvivors, 2);

    // A living leader that left the field is a survivor without a draw.
    auto pOther = setup.MakeBattalion(2);
    // Both states that would make another unit draw are set on unit 0, yet the call count stays at
    // 0.
    pOther->m_Units.GetAt(0)->m_bActive = false;
    pOther->m_Units.GetAt(0)->m_bEliminated = true;
    MATH_SeedRandomStream(0, 5);
    CBattleResults other;
    pOther->WriteResults(other);
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
    EXPECT_EQ(other.m_nSurvivors, 2);
    EXPECT_EQ(other.m_bCommanderFallen, 0);
}

TEST(BattalionResultsTest, TheArmysFlagLosesUnitNumberThreeWithoutADraw)
{
    SResultsSetup setup(0, 0, 0);
    // With this flag on the army, the unit at index 3 is lost for certain once it is inactive. The
    // steadiness of zero alone would also lose it on most draws, so the call count of 0 is what
    // tells the two ways apart.
    setup.owners.army.m_bResultsLossFlag = true;
    auto pBattalion = setup.MakeBattalion(5);
    pBattalion->m_Units.GetAt(3)->m_bActive = false;
    MATH_SeedRandomStream(0, 9);
    CBattleResults results;
    pBattalion->WriteResults(results);
    EXPECT_EQ(MATH_GetRandomCallCount(), 0);
    EXPECT_EQ(results.m_nLost, 1);
    EXPECT_EQ(results.m_nSurvivors, 4);
}

TEST(BattalionResultsTest, FillsTheRewardAndTheRecord)
{
    SResultsSetup setup(0, 0, 0);
    auto pBattalion = setup.MakeBattalion(4);
    pBattalion->m_Units.GetAt(1)->m_bAlive = false;
    pBattalion->m_Units.GetAt(2)->m_bAlive = false;
    // Counter 5 holds a value from before the report. Finding 30 in results.m_Reward afterwards
    // shows that the battalion's earlier counters are carried into the results along with the new
    // ones.
    pBattalion->m_Reward.m_anCounters[5] = 30;
    pBattalion->m_Reward.m_anCounters[CBattalion::REWARD_LEADERS_LOST] = 2;
    CBattleResults results;
    pBattalion->WriteResults(results);
    const CReward& reward = pBattalion->m_Reward;
    EXPECT_EQ(reward.m_anCounters[CBattalion::REWARD_UNITS_KILLED], 2);
    EXPECT_EQ(reward.m_anCounters[CBattalion::REWARD_UNITS_LOST], 0);
    EXPECT_EQ(results.m_nRewardValue, 2);
    EXPECT_EQ(results.m_pCommander, &setup.leader);
    EXPECT_EQ(results.m_nUnitKind, 2);
    // The score is worked out from the reward as WriteResults left it, so it has to include the
    // two kills written during that call.
    EXPECT_EQ(results.m_nScore, reward.GetScore(true));
    EXPECT_EQ(results.m_Reward.m_anCounters[5], 30);
    EXPECT_EQ(results.m_Reward.m_anCounters[CBattalion::REWARD_UNITS_KILLED], 2);
    // Each unit falls into exactly one of the three groups: 2 killed + 0 lost + 2 survivors = 4
    // units at the start.
    EXPECT_EQ(results.m_nKilled + results.m_nLost + results.m_nSurvivors, pBattalion->m_nInitialUnitCount);
}

TEST(BattalionStatusTest, FirstUnitIsTheListsFirstOrNone)
{
    struct SCase
    {
        bool bAlive;
        bool bActive;
        bool bEliminated;
        bool bAllowDead;
        bool bActiveOnly;
        bool bAllowEliminated;
        bool bFound;
    };
    // Rows four and five differ only in bActiveOnly: the same living but inactive unit is refused
    // with it and found without it. An eliminated unit is found only in the row where
    // bAllowEliminated is set.
    const SCase cases[] = {
        {true, true, false, false, false, false, true}, {false, true, false, false, false, true, false},
        {false, true, false, true, false, true, true},  {true, false, false, false, true, true, false},
        {true, false, false, false, false, true, true}, {true, true, true, false, false, false, false},
        {true, true, true, false, true, true, true},
    };
    for (const SCase& c : cases)
    {
        SBattalionOwners owners;
        auto pBattalion = owners.MakeBattalion(1, 0, 3);
        CUnit* pFirst = pBattalion->m_Units.GetAt(0);
        pFirst->m_bAlive = c.bAlive;
        pFirst->m_bActive = c.bActive;
        pFirst->m_bEliminated = c.bEliminated;
        // Units 1 and 2 are left untouched, yet a refused first unit gives nullptr. The query does
        // not move on to the next unit that would fit.
        EXPECT_EQ(pBattalion->GetFirstUnit(c.bAllowDead, c.bActiveOnly, c.bAllowEliminated),
                  c.bFound ? pFirst : nullptr);
    }
    CBattalion empty;
    EXPECT_EQ(empty.GetFirstUnit(true, false, true), nullptr);
}

TEST(BattalionStatusTest, MostlyArrivedNeedsAHeldUnitAndHalfInPlace)
{
    struct SCase
    {
        int32_t nHeld;
        int32_t nAtTarget;
        int32_t nFollowing;
        int32_t nEliminated;
        bool bArrived;
    };
    // Seven units not eliminated: at least 7 / 2 = 3 held or arrived, one of them held.
    const SCase cases[] = {
        {1, 2, 0, 0, true}, {1, 1, 0, 0, false}, {1, 1, 1, 0, true}, {0, 7, 0, 0, false},
        {3, 0, 0, 0, true}, {1, 1, 0, 5, false}, {1, 2, 0, 5, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nHeld << " held " << c.nAtTarget << " at target");
        SBattalionOwners owners;
        auto pBattalion = owners.MakeBattalion(1, 0, 7 + c.nEliminated, CPoint2i(0, 0));
        int32_t i = 0;
        for (CUnit* pUnit : pBattalion->m_Units)
        {
            // Units stand 1000 apart with targets 500 away, so none is in place by accident; only
            // the loops below make units count.
            pUnit->SetPosition(CPoint2i(1000 * i, 0), false);
            pUnit->m_NextOrder.m_ptTarget = CPoint2i(1000 * i + 500, 0);
            pUnit->m_bHeld = false;
            ++i;
        }
        // The eliminated ones come last and would count as held if they were counted.
        for (int32_t k = 0; k < c.nEliminated; ++k)
        {
            CUnit* pUnit = pBattalion->m_Units.GetAt(7 + k);
            pUnit->m_bEliminated = true;
            pUnit->m_bHeld = true;
        }
        // k runs on through the three loops, so that the held, the arrived and the following units
        // are different ones and no unit is counted twice.
        int32_t k = 0;
        for (int32_t n = 0; n < c.nHeld; ++n)
            pBattalion->m_Units.GetAt(k++)->m_bHeld = true;
        // The target lies 30 off on both axes, about 42 away from the unit's position at 1000 * k,
        // which still has to count as arrived.
        for (int32_t n = 0; n < c.nAtTarget; ++n, ++k)
            pBattalion->m_Units.GetAt(k)->m_NextOrder.m_ptTarget = CPoint2i(1000 * k + 30, 30);
        for (int32_t n = 0; n < c.nFollowing; ++n)
            pBattalion->m_Units.GetAt(k++)->m_dwState |= CUnit::STATE_FOLLOWS;
        EXPECT_EQ(pBattalion->HasMostlyArrived(), c.bArrived);
        EXPECT_FALSE(pBattalion->m_bNoUnitsLeft);
    }
    SBattalionOwners owners;
    auto pLost = owners.MakeBattalion(1, 0, 2);
    for (CUnit* pUnit : pLost->m_Units)
        pUnit->m_bEliminated = true;
    // The query also records what it finds: with every unit eliminated it answers false and sets
    // m_bNoUnitsLeft, which stayed false in the cases above.
    EXPECT_FALSE(pLost->HasMostlyArrived());
    EXPECT_TRUE(pLost->m_bNoUnitsLeft);
}

TEST(BattalionStatusTest, FightingShareCountsUnitsInCombatActions)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 5);
    CUnitList& units = pBattalion->m_Units;
    units.GetAt(0)->m_Action.m_nType = 7;
    units.GetAt(1)->m_Action.m_nType = 10;
    units.GetAt(2)->m_Action.m_nType = 9;
    units.GetAt(3)->m_Action.m_nType = 8;
    units.GetAt(3)->m_bEliminated = true;
    // The eliminated unit 3 drops out of the total as well, so the share is two fighting units out
    // of four.
    EXPECT_DOUBLE_EQ(pBattalion->GetFightingShare(), 0.5);
    for (CUnit* pUnit : units)
        pUnit->m_bEliminated = true;
    // With no unit left the share is 0.0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(pBattalion->GetFightingShare(), 0.0);
}

TEST(BattalionStatusTest, TypeQueries)
{
    // Both tables are indexed by battalion type, so they need one entry for each value the loop
    // runs through, 0 to 7. Types 3 and 6 are the shooters.
    const bool shooter[] = {false, false, false, true, false, false, true, false};
    const bool type013[] = {true, true, false, true, false, false, false, false};
    for (int32_t nType = 0; nType < 8; ++nType)
    {
        CBattalion battalion;
        battalion.m_nBattalionType = nType;
        EXPECT_EQ(battalion.IsShooterType(), shooter[nType]) << nType;
        EXPECT_EQ(battalion.HasType013(), type013[nType]) << nType;
    }
}

TEST(BattalionStatusTest, CombatAndDefenceValuesDoubleForTypeThree)
{
    for (int32_t nType : {0, 3})
    {
        SBattalionOwners owners;
        auto pBattalion = owners.MakeBattalion(1, nType, 4);
        int32_t nFactor = nType == 3 ? 2 : 1;
        // The doubling is applied by the battalion on top of the sum of its unit list.
        // GetCombatStrength passes the list's value through unchanged, for type 3 too.
        EXPECT_EQ(pBattalion->GetTotalCombatValue(false), nFactor * pBattalion->m_Units.GetTotalCombatValue(false));
        EXPECT_EQ(pBattalion->GetTotalDefenceValue(true), nFactor * pBattalion->m_Units.GetTotalDefenceValue(true));
        EXPECT_EQ(pBattalion->GetCombatStrength(true, true), pBattalion->m_Units.GetCombatStrength(true, true));
    }
}

TEST(BattalionStatusTest, CarriersStateBitsAndSound)
{
    SBattalionOwners owners;
    auto pBattalion = owners.MakeBattalion(1, 0, 3);
    CUnitList& units = pBattalion->m_Units;
    EXPECT_EQ(pBattalion->FindCarrier(), nullptr);
    EXPECT_FALSE(pBattalion->HasFreeCarrier());
    EXPECT_EQ(pBattalion->FindUnitWithStateBit(), nullptr);
    CUnit* pCarrier = units.GetAt(2);
    // Any pointer that is not null makes a unit a carrier, so the unit itself serves as its own
    // load here.
    pCarrier->m_pCarriedObject = pCarrier;
    EXPECT_EQ(pBattalion->FindCarrier(), pCarrier);
    EXPECT_EQ(pBattalion->HasFreeCarrier(), pCarrier->IsFree());
    pCarrier->m_pCarriedObject = nullptr;
    units.GetAt(1)->m_dwState |= CUnit::STATE_PICK_UP_AT_TARGET;
    EXPECT_EQ(pBattalion->FindUnitWithStateBit(), units.GetAt(1));

    int nSound = 0;
    // The address of a local int stands in for a sound object. Only the address is compared:
    // SetSoundVolume has to hand the battalion's m_pSound to each unit as its m_pSoundSource.
    pBattalion->m_pSound = reinterpret_cast<CSoundX*>(&nSound);
    pBattalion->SetSoundVolume(1234);
    EXPECT_EQ(pBattalion->m_nSoundVolume, 1234);
    for (const CUnit* pUnit : units)
        EXPECT_EQ(pUnit->m_pSoundSource, static_cast<void*>(&nSound));
}
