/*
 * Builds armies from a shared fixture, runs one step or one calculation and compares the resulting
 * state with hand-worked numbers. The step tests set the global counter g_nFrame, which decides
 * whether an army's AI runs, and reseed random stream 0 to foresee the keys that order the think
 * queue. The other tests place divisions, units, tables or flags directly and call one
 * calculation. The zone tests compare the army's own lists with a plain walk over the whole field.
 * Where ownership or a global is touched, the test puts it back before it ends.
 */
#include "ArmyFixtures.h"

#include "army/ArmyList.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Copies the numbers out, front of the queue first, so a test can keep a snapshot while later
// steps shorten the queue.
std::vector<int32_t> QueueNumbers(const CArmy& army)
{
    std::vector<int32_t> numbers;
    for (const CDivision* pDivision : army.m_ThinkQueue)
        numbers.push_back(pDivision->m_nDivNo);
    return numbers;
}

// Divisions' current orders aimed at the points, each division standing at its own point.
void AimDivision(CDivision* pDivision, CPoint2i position, CPoint2i target)
{
    pDivision->m_Position = position;
    pDivision->m_Order.m_ptTarget = target;
}

// The units a zone list of the owner should hold after the army's intelligence pass: every living
// unit of the field not eliminated whose centre lies in the zone, of the side, in the field's order.
template <class TOwner>
std::vector<const CUnit*> ExpectedZoneUnits(const CArmy& army, const TOwner& owner, int32_t k, int32_t p, bool bAllied)
{
    std::vector<const CUnit*> units;
    const CRect2i& zone = owner.m_aPerimeters[k][p];
    for (const CBattlefieldUnit* pFieldUnit : army.m_pBattlefield->GetUnitList())
    {
        // Field units for which CUnit::From gives null are passed over, as are dead and eliminated
        // ones.
        const CUnit* pUnit = CUnit::From(pFieldUnit);
        if (!pUnit || !pUnit->IsAlive() || pUnit->IsEliminated())
            continue;
        // One point decides membership, so a unit that straddles a zone's edge is judged by its
        // centre alone.
        const CPoint2i centre = pUnit->GetOccupiedRect().GetCenter();
        // A zone without width or height holds nobody; it is ruled out before Contains is asked.
        if (zone.left >= zone.right || zone.top >= zone.bottom || !zone.Contains(centre))
            continue;
        // Two-way split: a unit without an army, or with a relation other than allied, is expected
        // in the hostile list.
        const bool bUnitAllied =
            pUnit->GetArmy() && pUnit->GetArmy()->GetRelation(army.m_nArmyIndex) == CBattlefieldArmy::RELATION_ALLIED;
        if (bUnitAllied == bAllied)
            units.push_back(pUnit);
    }
    return units;
}

// Works for divisions and battalions alike, as both carry the same perimeter constants, zones and
// unit lists.
template <class TOwner> void ExpectZoneListsAsWalked(const CArmy& army, const TOwner& owner)
{
    for (int32_t k = 0; k < TOwner::PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < TOwner::PERIMETER_PARTS; ++p)
        {
            // Copied into vectors so that EXPECT_EQ compares length, members and order at once. A
            // right set of units in the wrong order fails too.
            const std::vector<const CUnit*> friendly(owner.m_aFriendlyUnits[k][p].begin(),
                                                     owner.m_aFriendlyUnits[k][p].end());
            const std::vector<const CUnit*> hostile(owner.m_aHostileUnits[k][p].begin(),
                                                    owner.m_aHostileUnits[k][p].end());
            EXPECT_EQ(friendly, ExpectedZoneUnits(army, owner, k, p, true)) << "zone " << k << "." << p;
            EXPECT_EQ(hostile, ExpectedZoneUnits(army, owner, k, p, false)) << "zone " << k << "." << p;
        }
}

// Restores the battle step counter a test moves.
struct SFrameScope
{
    // Tests declare this before they change g_nFrame. The destructor also runs when an ASSERT
    // leaves the test early, so the next test finds the old step.
    SFrameScope() : m_nSaved(g_nFrame) {}
    ~SFrameScope() { g_nFrame = m_nSaved; }
    int32_t m_nSaved;
};
// Two armies of three generals each on the field, the enemy's at (3000, 2600); false when either
// could not take the field.
bool BuildOwnAndEnemyArmies(SArmyOnField& setup, CArmy** ppOwn, CArmy** ppEnemy)
{
    // Added once; both builds below draw on the same three generals.
    setup.AddGenerals({0, 1, 2});
    SArmyOnField::SetRelations(setup.info, 0, {});
    *ppOwn = setup.BuildOnField(0);
    // Moved only after the first army is built, so that one keeps the fixture's own position.
    setup.info.m_ptPosition = CPoint2i(3000, 2600);
    SArmyOnField::SetRelations(setup.info, 1, {});
    *ppEnemy = setup.BuildOnField(1);
    // Callers must check the result before they dereference either pointer.
    return *ppOwn && *ppEnemy;
}

} // namespace

// Army 0 acts on 0, 16 and 32, army 2 on 2, 18 and 34, which spreads the AI work of the armies
// over different steps.
TEST(ArmyAction, EachArmyRunsItsAIOnTheStepsWhoseNumberModulo16IsItsIndex)
{
    SArmyOnField setup;
    auto pArmy0 = setup.Build(0);
    auto pArmy2 = setup.Build(2);
    for (int32_t nStep : {0, 16, 32, -16})
    {
        EXPECT_TRUE(pArmy0->IsAIStep(nStep)) << nStep;
        EXPECT_FALSE(pArmy2->IsAIStep(nStep)) << nStep;
    }
    for (int32_t nStep : {2, 18, 34})
    {
        EXPECT_TRUE(pArmy2->IsAIStep(nStep)) << nStep;
        EXPECT_FALSE(pArmy0->IsAIStep(nStep)) << nStep;
    }
    // In C++ -14 % 16 is -14, not 2, so army 2 stays idle there, whereas -16 % 16 is 0 and suits
    // army 0 above. Masking with 15 instead would turn -14 into 2 and fail here.
    for (int32_t nStep : {1, 4, 6, 8, 14, 20, -14})
        EXPECT_FALSE(pArmy2->IsAIStep(nStep)) << nStep;
}

TEST(ArmyAction, TheAITickCountsTheArmysOwnSteps)
{
    SFrameScope frame;
    SArmyOnField setup;
    setup.AddGenerals({0});
    auto pArmy = setup.Build(2);
    // The global itself is the loop variable, since Action takes the current step from it. The
    // army's next own step would be 50, beyond the loop.
    for (g_nFrame = 0; g_nFrame < 40; ++g_nFrame)
        EXPECT_TRUE(pArmy->Action());
    EXPECT_EQ(pArmy->m_nAITick, 3); // steps 2, 18 and 34
}

TEST(ArmyAction, ARefillDrawsOneKeyPerLivingDivisionInListOrderAndNoDivisionThinks)
{
    SFrameScope frame;
    g_nFrame = 1; // not an AI step of army 0
    SArmyOnField setup;
    setup.AddGenerals({0, 1, 2, 3});
    auto pArmy = setup.Build(0);
    CDivision* pDivision2 = pArmy->m_DivList.GetDivision(2, false, false);
    pDivision2->m_bEliminated = true;
    // A leftover key, so that the 0 expected below proves the refill resets it. Living divisions
    // draw from 1 to 1000 and can't get 0.
    pDivision2->m_nSortKey = 77;

    // The stream is seeded twice with the same value: first to read the coming keys, then to
    // rewind it so that Action draws the same three. Range and stream must match those of the
    // refill.
    MATH_SeedRandomStream(0, 99);
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < 3; ++i)
        keys.push_back(MATH_RandomInRange(1, 1000, 0, __FILE__, __LINE__));
    MATH_SeedRandomStream(0, 99);
    pArmy->Action();

    // m_DivList runs 3, 2, 1, 0; division 2 is eliminated.
    EXPECT_EQ(pArmy->m_DivList.GetDivision(3, false, false)->m_nSortKey, keys[0]);
    EXPECT_EQ(pArmy->m_DivList.GetDivision(1, false, false)->m_nSortKey, keys[1]);
    EXPECT_EQ(pArmy->m_DivList.GetDivision(0, false, false)->m_nSortKey, keys[2]);
    EXPECT_EQ(pDivision2->m_nSortKey, 0);
    // Three entries remain after the step, so the refill left out the eliminated division and took
    // nobody off to think.
    ASSERT_EQ(pArmy->m_ThinkQueue.GetCount(), 3);
    int32_t nLastKey = 0;
    for (const CDivision* pDivision : pArmy->m_ThinkQueue)
    {
        EXPECT_NE(pDivision, pDivision2);
        // Keys rise towards the back of the queue; equal neighbours are allowed, as two draws may
        // coincide.
        EXPECT_GE(pDivision->m_nSortKey, nLastKey);
        nLastKey = pDivision->m_nSortKey;
    }
}

TEST(ArmyAction, TheDivisionWithTheSmallestKeyThinksInTheNextStepAndLeavesTheQueue)
{
    SFrameScope frame;
    // The step number stays at 1 throughout: each call of Action moves the queue on, even outside
    // the army's AI steps.
    g_nFrame = 1;
    SArmyOnField setup;
    setup.AddGenerals({0, 1, 2});
    auto pArmy = setup.Build(0);
    pArmy->Action();
    // Taken right after the refill, as the reference for what must be left later.
    const std::vector<int32_t> queued = QueueNumbers(*pArmy);
    ASSERT_EQ(queued.size(), 3u);
    // After i further steps the first i entries are gone: with 3 queued, 2, 1 and then 0 remain.
    for (size_t i = 1; i <= 3; ++i)
    {
        pArmy->Action();
        EXPECT_EQ(QueueNumbers(*pArmy),
                  std::vector<int32_t>(queued.begin() + static_cast<std::ptrdiff_t>(i), queued.end()));
    }
    // Empty again: the next step refills.
    pArmy->Action();
    EXPECT_EQ(pArmy->m_ThinkQueue.GetCount(), 3);
}

// A division goes in ahead of a queued one with the same key. With 5 before 4 in the list, 5 is
// queued first and 4 lands in front of it.
TEST(ArmyAction, TwoEqualKeysThinkInTheReverseOfTheirListOrder)
{
    SFrameScope frame;
    g_nFrame = 1;
    // A seed whose first two draws are equal.
    DWORD nSeed = 1;
    // Tries seeds until one fits; there is no upper limit. The range must stay that of the refill,
    // or equal draws here would not mean equal keys there.
    for (;; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        const int32_t a = MATH_RandomInRange(1, 1000, 0, __FILE__, __LINE__);
        if (a == MATH_RandomInRange(1, 1000, 0, __FILE__, __LINE__))
            break;
    }
    SArmyOnField setup;
    setup.AddGenerals({4, 5});
    auto pArmy = setup.Build(0); // m_DivList: 5, 4
    // Rewinds the stream, because the search has already used up the two equal draws.
    MATH_SeedRandomStream(0, nSeed);
    pArmy->Action();
    EXPECT_EQ(QueueNumbers(*pArmy), (std::vector<int32_t>{4, 5}));
}

TEST(ArmyAction, TheCentreOfASingleCountedDivisionIsItsPosition)
{
    SArmyOnField setup;
    setup.AddGenerals({0, 3, 14});
    auto pArmy = setup.Build(0);
    // Only division 3 counts; 0 and 14 are left out of the mean. Its target at y 1000 does not
    // shift the centre.
    AimDivision(pArmy->m_DivList.GetDivision(3, false, false), CPoint2i(2000, 2500), CPoint2i(2000, 1000));
    EXPECT_EQ(pArmy->CalculatePosition(), CPoint2i(2000, 2500));
}

TEST(ArmyAction, ManyDivisionsOfThe1stPassGiveTheirMeanPositionAndTheMeanTargetAsOffset)
{
    SArmyOnField setup;
    setup.AddGenerals({0, 1, 2, 13});
    auto pArmy = setup.Build(0);
    // Mean position ((2000 + 2600) / 2, (2000 + 2200) / 2) = (2300, 2100); mean target (2400,
    // 1100). The offset is that target measured from the set-up position.
    AimDivision(pArmy->m_DivList.GetDivision(1, false, false), CPoint2i(2000, 2000), CPoint2i(2100, 1000));
    AimDivision(pArmy->m_DivList.GetDivision(2, false, false), CPoint2i(2600, 2200), CPoint2i(2700, 1200));
    // Division 0 and the division beyond the slots never count.
    AimDivision(pArmy->m_DivList.GetDivision(0, false, false), CPoint2i(100, 100), CPoint2i(100, 100));
    // Far-off places make a wrong count visible: with division 0 included, the mean x would drop
    // from 2300 to 1566.
    AimDivision(pArmy->m_DivList.GetDivision(13, false, false), CPoint2i(5000, 100), CPoint2i(5000, 100));

    EXPECT_EQ(pArmy->CalculatePosition(), CPoint2i(2300, 2100));
    EXPECT_EQ(pArmy->m_ptPosOffset, CPoint2i(2400, 1100) - setup.info.m_ptPosition);
}

TEST(ArmyAction, AnArmyFacingEastCountingInThe2ndPassMovesOnlyItsXOffset)
{
    SArmyOnField setup;
    setup.info.m_Orientation = COrientation(16, 4);
    setup.AddGenerals({1, 2});
    auto pArmy = setup.Build(0);
    // Both parts start off zero, so the untouched y of 22 can be told from one that was
    // recalculated.
    pArmy->m_ptPosOffset = CPoint2i(11, 22);
    for (CDivision* pDivision : pArmy->m_DivList)
        pDivision->m_dwStatusFlags |= CArmy::DIV_STATUS_AI_HOLD; // out of the 1st pass only
    // The targets average x 3100, and the divisions stand 1000 and 1200 short of them, 1100 on
    // average. The centre thus lies 1100 behind the new offset point, at x 2000, while y comes
    // from the set-up position plus 22.
    AimDivision(pArmy->m_DivList.GetDivision(1, false, false), CPoint2i(2000, 2000), CPoint2i(3000, 2000));
    AimDivision(pArmy->m_DivList.GetDivision(2, false, false), CPoint2i(2000, 2600), CPoint2i(3200, 2600));

    const CPoint2i centre = pArmy->CalculatePosition();
    EXPECT_EQ(pArmy->m_ptPosOffset, CPoint2i(3100 - setup.info.m_ptPosition.x, 22));
    EXPECT_EQ(centre, setup.info.m_ptPosition + pArmy->m_ptPosOffset - CPoint2i(1100, 0));
}

TEST(ArmyAction, EngagedDivisionsCountOnlyInThe3rdPass)
{
    SArmyOnField setup;
    setup.AddGenerals({1, 2});
    auto pArmy = setup.Build(0);
    for (CDivision* pDivision : pArmy->m_DivList)
        pDivision->m_dwStatusFlags |= CArmy::DIV_STATUS_ENGAGED;
    // Both stand 1000 short of their targets at y 1000, which puts the centre at y 2000. Their
    // mean x of 2300 is ignored, and x stays that of the set-up position.
    AimDivision(pArmy->m_DivList.GetDivision(1, false, false), CPoint2i(2000, 2000), CPoint2i(2000, 1000));
    AimDivision(pArmy->m_DivList.GetDivision(2, false, false), CPoint2i(2600, 2000), CPoint2i(2600, 1000));
    // Facing north: only the y offset follows.
    EXPECT_EQ(pArmy->CalculatePosition(), CPoint2i(setup.info.m_ptPosition.x, 2000));
    EXPECT_EQ(pArmy->m_ptPosOffset, CPoint2i(0, 1000 - setup.info.m_ptPosition.y));
}

TEST(ArmyAction, WithoutCountedDivisionsTheCentreIsDivisionZeroElseTheSetUpPositionKeptInsideTheField)
{
    SArmyOnField setup;
    setup.AddGenerals({0});
    auto pArmy = setup.Build(0);
    pArmy->m_DivList.GetDivision(0, false, false)->m_Position = CPoint2i(1234, 2345);
    EXPECT_EQ(pArmy->CalculatePosition(), CPoint2i(1234, 2345));
    // Each axis is limited by itself: x 100 is raised to 750 and y 3900 lowered to 3250.
    pArmy->m_DivList.GetDivision(0, false, false)->m_Position = CPoint2i(100, 3900);
    EXPECT_EQ(pArmy->CalculatePosition(), CPoint2i(750, 3250));
    // An eliminated division 0 no longer serves, which leaves the set-up position as the last
    // resort.
    pArmy->m_DivList.GetDivision(0, false, false)->m_bEliminated = true;
    EXPECT_EQ(pArmy->CalculatePosition(), setup.info.m_ptPosition);
}

TEST(ArmyAction, TheEngagementLevelIsTheUnitWeightedMeanAndEngagesOnceAbove005)
{
    SArmyOnField setup;
    setup.AddGenerals({1, 2, 3});
    auto pArmy = setup.Build(0);
    CDivision* p1 = pArmy->m_DivList.GetDivision(1, false, false);
    CDivision* p2 = pArmy->m_DivList.GetDivision(2, false, false);
    CDivision* p3 = pArmy->m_DivList.GetDivision(3, false, false);
    // Levels 3 and 1 weighted by units: with equal unit counts the mean would be (3 + 1) / 2 = 2.
    // Division 3 must enter neither the sum nor the divisor.
    p1->m_nCrowdingLevel = 3;
    p2->m_nCrowdingLevel = 1;
    p3->m_nCrowdingLevel = 3;
    p3->m_nArrivalFrame = 500; // not yet on the field
    const double u1 = p1->GetUnitCount(true, true);
    const double u2 = p2->GetUnitCount(true, true);
    // Guards the expected value below against a division by zero.
    ASSERT_GT(u1 + u2, 0.0);
    pArmy->CalculateEngLvl();
    EXPECT_DOUBLE_EQ(pArmy->m_dEngagementLevel, (3 * u1 + u2) / (u1 + u2));
    EXPECT_TRUE(pArmy->m_bEngaged);

    // The level falls back to 0 but m_bEngaged stays set: it latches, and a quiet front does not
    // clear it.
    p1->m_nCrowdingLevel = 0;
    p2->m_nCrowdingLevel = 0;
    pArmy->CalculateEngLvl();
    EXPECT_DOUBLE_EQ(pArmy->m_dEngagementLevel, 0.0);
    EXPECT_TRUE(pArmy->m_bEngaged);
}

TEST(ArmyAction, NoDivisionOnTheFieldGivesEngagementLevelZero)
{
    SArmyOnField setup;
    auto pArmy = setup.Build(0);
    // No units means a divisor of zero; the result must be a plain 0, not a NaN.
    pArmy->CalculateEngLvl();
    EXPECT_DOUBLE_EQ(pArmy->m_dEngagementLevel, 0.0);
    EXPECT_FALSE(pArmy->m_bEngaged);
}

TEST(ArmyAction, AnArmyWithoutActiveDivisionsAndLivingFieldLeaderLeavesTheBattleForGood)
{
    SFrameScope frame;
    // Step 1 is no AI step of army 0, so the changes below show that leaving the battle is checked
    // on other steps too.
    g_nFrame = 1;
    SArmyOnField setup;
    setup.AddGenerals({0, 1});
    auto pArmy = setup.Build(0);
    pArmy->Action();
    EXPECT_TRUE(pArmy->m_bInBattle);
    EXPECT_FALSE(pArmy->m_bAllDivisionsOut);

    // Eliminated, but a leader of a field division still lives: out, yet in the battle.
    for (CDivision* pDivision : pArmy->m_DivList)
        pDivision->m_bEliminated = true;
    pArmy->Action();
    EXPECT_TRUE(pArmy->m_bAllDivisionsOut);
    EXPECT_TRUE(pArmy->m_bInBattle);

    // With the last field leaders dead as well, both conditions for leaving are met.
    for (CDivision* pDivision : pArmy->m_DivList)
        pDivision->FindLeaderUnit(true, false, true)->m_bAlive = false;
    pArmy->Action();
    EXPECT_FALSE(pArmy->m_bInBattle);
    EXPECT_FALSE(pArmy->m_bAIActive);

    // A division that returns changes nothing any more.
    for (CDivision* pDivision : pArmy->m_DivList)
        pDivision->m_bEliminated = false;
    // Step 16 is an AI step of army 0, where the tick would normally rise. An unchanged tick shows
    // that Action stops early for an army out of the battle.
    const int32_t nTick = pArmy->m_nAITick;
    g_nFrame = 16;
    pArmy->Action();
    EXPECT_TRUE(pArmy->m_bAllDivisionsOut);
    EXPECT_FALSE(pArmy->m_bInBattle);
    EXPECT_EQ(pArmy->m_nAITick, nTick);
}

TEST(ArmyAction, UpdateIntelligenceWithAnUnknownNumberChangesNothing)
{
    SArmyOnField setup;
    setup.AddGenerals({0});
    CArmy* pArmy = setup.BuildOnField(0);
    CDivision* pDivision = pArmy->m_DivList.GetDivision(0, false, false);
    // The null entry is a marker: a pass over this division would rebuild the list and lose it. No
    // division has number 7, so the count stays 1.
    pDivision->m_aHostileUnits[0][0].AddTail(nullptr);
    pArmy->UpdateIntelligence(7);
    EXPECT_EQ(pDivision->m_aHostileUnits[0][0].GetCount(), 1);
    // Takes the null out again, so that nothing walking the list later meets it.
    pDivision->m_aHostileUnits[0][0].RemoveAll();
}

TEST(ArmyAction, UpdateIntelligenceSortsTheUnitsAroundIntoTheZonesBySide)
{
    SArmyOnField setup;
    setup.AddGenerals({1});
    SArmyOnField::SetRelations(setup.info, 0, {});
    CArmy* pOwn = setup.BuildOnField(0);
    setup.info.m_ptPosition = CPoint2i(3000, 2700); // just ahead of the own division
    SArmyOnField::SetRelations(setup.info, 1, {});
    CArmy* pEnemy = setup.BuildOnField(1);
    CDivision* pDivision = pOwn->m_DivList.GetDivision(1, false, false);

    pOwn->UpdateIntelligence(1);
    int32_t nHostile = 0;
    int32_t nFriendly = 0;
    for (int32_t k = 0; k < CDivision::PERIMETER_COUNT; ++k)
        for (int32_t p = 0; p < CDivision::PERIMETER_PARTS; ++p)
        {
            for (CUnit* pUnit : pDivision->m_aHostileUnits[k][p])
            {
                EXPECT_EQ(pUnit->GetArmy(), static_cast<CBattlefieldArmy*>(pEnemy));
                ++nHostile;
            }
            for (CUnit* pUnit : pDivision->m_aFriendlyUnits[k][p])
            {
                EXPECT_EQ(pUnit->GetArmy(), static_cast<CBattlefieldArmy*>(pOwn));
                ++nFriendly;
            }
        }
    // Without these two checks, empty lists would pass the loops above unseen.
    EXPECT_GT(nHostile, 0);
    EXPECT_GT(nFriendly, 0);
}

// The pass looks each unit's zones up through the columns and rows of the zones' bounds: every list
// must still hold what a test of every unit against every zone gives, in the field's order, for one
// division and for all of them, with the divisions and their zones overlapping.
TEST(ArmyAction, UpdateIntelligenceFillsEveryZoneListAsATestOfEveryUnitAgainstEveryZone)
{
    SArmyOnField setup;
    CArmy* pOwn = nullptr;
    CArmy* pEnemy = nullptr;
    ASSERT_TRUE(BuildOwnAndEnemyArmies(setup, &pOwn, &pEnemy));
    // First a single division, then -1 for all of them.
    for (const int32_t nDivNo : {1, -1})
    {
        pOwn->UpdateIntelligence(nDivNo);
        int32_t nSorted = 0;
        for (const CDivision* pDivision : pOwn->m_DivList)
        {
            // The single pass fills the lists of division 1 only, so the others have nothing to
            // compare yet.
            if (nDivNo != -1 && pDivision->m_nDivNo != nDivNo)
                continue;
            ExpectZoneListsAsWalked(*pOwn, *pDivision);
            for (const CBattalion* pBattalion : pDivision->m_BattList)
                ExpectZoneListsAsWalked(*pOwn, *pBattalion);
            for (int32_t k = 0; k < CDivision::PERIMETER_COUNT; ++k)
                for (int32_t p = 0; p < CDivision::PERIMETER_PARTS; ++p)
                    nSorted +=
                        pDivision->m_aHostileUnits[k][p].GetCount() + pDivision->m_aFriendlyUnits[k][p].GetCount();
        }
        // Two empty lists compare equal, so at least one unit must have been sorted for the
        // comparison to mean anything.
        EXPECT_GT(nSorted, 0) << "division " << nDivNo;
    }
}

TEST(ArmyAction, TheMoraleBonusIsCappedAt3000AndDecaysWhenCommandIsLost)
{
    SArmyOnField setup;
    setup.AddGenerals({0, 1, 2});
    auto pArmy = setup.Build(0);
    // The unit counts go through this table of armies, so the army has to be entered in it, itself
    // included.
    pArmy->m_apArmies[0] = pArmy.get();
    const int32_t nAllied = pArmy->CountAlliedUnits(true, true);
    // With no hostile units the ratio is the allied count / (0 + 1). From 20 units on it stands at
    // its cap, and 20 x 1200 gives the 24000 used below.
    ASSERT_GE(nAllied, 20); // ratio capped at 20 against no hostile unit
    EXPECT_EQ(pArmy->CountHostileUnits(true, true), 0);
    ASSERT_TRUE(pArmy->IsCommandIntact());
    pArmy->UpdateMoraleBonus();
    EXPECT_DOUBLE_EQ(pArmy->m_dMoraleBonus, 3000.0); // 1.5 x 24000, capped

    // Without division 0 the command is lost: 1.5 x 0.95 x the bonus, at most the full value.
    CDivision* pGeneral = pArmy->m_DivList.GetDivision(0, false, false);
    // Once out of the list the division belongs to the test, which deletes it at the end.
    pArmy->m_DivList.Remove(pGeneral);
    EXPECT_FALSE(pArmy->IsCommandIntact());
    // Decay starts from the current bonus, so it is set to a known value: 1.5 x 0.95 x 1000 =
    // 1425, well under 3000.
    pArmy->m_dMoraleBonus = 1000.0;
    pArmy->UpdateMoraleBonus();
    EXPECT_DOUBLE_EQ(pArmy->m_dMoraleBonus, 1.5 * 0.95 * 1000.0);
    delete pGeneral;
}

TEST(ArmyAction, TheMoraleBonusFollowsTheRatioOfAlliedToHostileUnits)
{
    SArmyOnField own;
    own.AddGenerals({0, 1});
    auto pOwn = own.Build(0);
    SArmyOnField enemy;
    enemy.AddGenerals({0});
    SArmyOnField::SetRelations(enemy.info, 1, {});
    auto pEnemy = enemy.Build(1);
    // Each army needs both entries, placed at their army index, to find friend and foe.
    for (CArmy* pArmy : {pOwn.get(), pEnemy.get()})
    {
        pArmy->m_apArmies[0] = pOwn.get();
        pArmy->m_apArmies[1] = pEnemy.get();
    }
    const int32_t a = pOwn->CountAlliedUnits(true, true);
    const int32_t b = pOwn->CountHostileUnits(true, true);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    // With this factor the multiplier comes to 1, against 1.5 in the test above, and leaves the
    // bare ratio times 1200. For example, 40 against 20 units give 40 / 21 x 1200, about 2286,
    // still below the cap of 3000.
    pOwn->m_dMoraleFactor = 0.5;
    pOwn->UpdateMoraleBonus();
    // Worked out in float and only then widened; double arithmetic throughout could differ in the
    // last digits and fail the comparison.
    EXPECT_DOUBLE_EQ(pOwn->m_dMoraleBonus, static_cast<double>(static_cast<float>(a) / (b + 1) * 1200.0f));
}

TEST(ArmyAction, ALostFlagBreaksTheCommand)
{
    SArmyOnField setup;
    setup.AddGenerals({0});
    auto pArmy = setup.Build(0);
    CFlag flag(0, 1, CPoint2i(100, 100), pArmy.get());
    pArmy->m_apFlags[1] = &flag;
    EXPECT_TRUE(pArmy->IsCommandIntact());
    // A flag in the table does no harm while it stands; state 3 alone makes the command count as
    // lost, with division 0 still present.
    flag.m_nState = 3;
    EXPECT_FALSE(pArmy->IsCommandIntact());
    // The flag is a local declared after the army and is destroyed first, so the table must not
    // keep its address.
    pArmy->m_apFlags[1] = nullptr;
}

TEST(ArmyList, RunsItsArmiesInOrderAndFindsThemByIndex)
{
    SFrameScope frame;
    g_nFrame = 0;
    SArmyOnField setup;
    CArmyList list;
    // release() gives up the test's ownership and leaves the armies to the list. Army 1 goes in
    // first, so the lookups below prove a search by index, not by place in the list.
    list.Add(setup.Build(1).release());
    list.Add(setup.Build(0).release());
    EXPECT_EQ(list.GetArmy(0)->m_nArmyIndex, 0);
    EXPECT_EQ(list.GetArmy(1)->m_nArmyIndex, 1);
    EXPECT_EQ(list.GetArmy(3), nullptr);
    list.Action();
    // At step 0 the list runs both armies, but only army 0 has its AI step.
    EXPECT_EQ(list.GetArmy(0)->m_nAITick, 1);
    EXPECT_EQ(list.GetArmy(1)->m_nAITick, 0);
    list.Clear(true);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetArmy(0), nullptr);
}
