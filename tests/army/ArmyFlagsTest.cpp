#include "army/ArmyFixtures.h"
#include "army/ArmyNoPosition.h"
#include "army/ArmySectorsFixtures.h"
#include "battlefield/Flag.h"
#include "divisions/Battalion.h"
#include "foundation/BattleGlobals.h"
#include "foundation/RandStream.h"
#include "units/Unit.h"
#include "units/UnitList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
CUnit* GeneralUnitOf(const CArmy& army)
{
    const CDivision* pDivision = army.m_DivList.GetDivision(0, false, false);
    const CBattalion* pBattalion = pDivision ? pDivision->m_BattList.GetBattalion(0, false, true) : nullptr;
    return pBattalion ? pBattalion->m_Units.GetUnit(0, false, true) : nullptr;
}

std::vector<CUnit*> UnitsOfDivision(const CDivision& division)
{
    std::vector<CUnit*> units;
    for (const CBattalion* pBattalion : division.m_BattList)
        for (CUnit* pUnit : pBattalion->m_Units)
            units.push_back(pUnit);
    return units;
}

// Where a unit is now headed: the target of its current action.
CPoint2i HeadingOf(const CUnit& unit)
{
    return unit.m_Action.GetTargetPoint();
}

// Where the units of a division are headed, in the order of its battalions and their units.
std::vector<CPoint2i> HeadingsOf(const CDivision& division)
{
    std::vector<CPoint2i> headings;
    for (const CUnit* pUnit : UnitsOfDivision(division))
        headings.push_back(HeadingOf(*pUnit));
    return headings;
}

// The units whose heading changed to a point within the square around the centre.
int32_t CountSentTo(const std::vector<CPoint2i>& before, const CDivision& division, const CPoint2i& centre,
                    int32_t nHalfSide)
{
    const std::vector<CPoint2i> after = HeadingsOf(division);
    int32_t n = 0;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i] && std::abs(after[i].x - centre.x) <= nHalfSide &&
            std::abs(after[i].y - centre.y) <= nHalfSide)
            ++n;
    return n;
}

// Army 0 (divisions 1 and 2, each of four battalions side by side, 300 apart) at (3000, 3000) facing
// north, and army 1 (division 1) far to the north facing south; the flags belong to the test. The
// battle step is set back to 0 at the end.
struct SFlagField
{
    SFlagField()
    {
        setup.AddGenerals({1, 2});
        SArmyOnField::SetRelations(setup.info, 0, {});
        pOwn = setup.BuildOnField(0);
        setup.info.m_ptPosition = CPoint2i(3000, 600);
        setup.info.m_Orientation.SetAngle(180.0f);
        setup.info.SetGeneralID(2, CArmyInfo::NO_PERSON);
        setup.AddGenerals({1});
        SArmyOnField::SetRelations(setup.info, 1, {});
        pEnemy = setup.BuildOnField(1);
        pOwn->m_apArmies[1] = pEnemy;
        pEnemy->m_apArmies[0] = pOwn;
    }
    ~SFlagField()
    {
        g_nFrame = 0;
        pOwn->m_apFlags[0] = pOwn->m_apFlags[1] = nullptr;
    }

    CDivision& OwnDivision(int32_t nDivNo) const { return *pOwn->m_DivList.GetDivision(nDivNo, false, false); }

    // A flag of the own army at the point, hit last at the step given and once before that.
    CFlag& Plant(int32_t nIndex, CPoint2i point, int32_t nLastHit, int32_t nPrevHit)
    {
        flags[nIndex].reset(pOwn->CreateFlag(0, nIndex, point));
        flags[nIndex]->m_nLastHitFrame = nLastHit;
        flags[nIndex]->m_nPrevHitFrame = nPrevHit;
        return *flags[nIndex];
    }

    SArmyOnField setup;
    CArmy* pOwn = nullptr;
    CArmy* pEnemy = nullptr;
    std::unique_ptr<CFlag> flags[2];
};
} // namespace

TEST(ArmyFlags, AFlagPlantedWithoutAPointStandsBehindTheGeneralOnItsSide)
{
    // 170 along the army's facing turned by 112.5 degrees (flag 0) or 247.5 degrees (flag 1).
    struct SCase
    {
        int32_t nArmyIndex;
        float fFacing;
        int32_t nFlagIndex;
        int32_t nID;
        CPoint2i offset;
    };
    const SCase cases[] = {
        {0, 0.0f, 0, 0, CPoint2i(157, 65)},     {0, 0.0f, 1, 1, CPoint2i(-157, 65)},
        {2, 0.0f, 1, 5, CPoint2i(-157, 65)},    {1, 90.0f, 0, 2, CPoint2i(-65, 157)},
        {3, 180.0f, 0, 6, CPoint2i(-157, -65)},
    };
    for (const SCase& c : cases)
    {
        SArmyOnField setup;
        // A general with few troops: nobody stands where the flag goes, so the free-spot search
        // keeps the point.
        setup.AddGeneral(0, 0, 10);
        setup.info.m_Orientation.SetAngle(c.fFacing);
        CArmy* pArmy = setup.BuildOnField(c.nArmyIndex);
        const CUnit* pGeneral = GeneralUnitOf(*pArmy);
        ASSERT_NE(pGeneral, nullptr);
        std::unique_ptr<CFlag> pFlag(pArmy->CreateFlag(17, c.nFlagIndex, NO_ARMY_POSITION));
        ASSERT_NE(pFlag, nullptr);
        EXPECT_EQ(pFlag->m_nID, c.nID) << "army " << c.nArmyIndex << " flag " << c.nFlagIndex;
        EXPECT_EQ(pFlag->m_nTypeID, 17);
        EXPECT_EQ(pFlag->GetPosition(), pGeneral->GetPosition() + c.offset) << "army " << c.nArmyIndex;
        EXPECT_EQ(pArmy->m_apFlags[c.nFlagIndex], pFlag.get());
        pArmy->m_apFlags[c.nFlagIndex] = nullptr;
    }
}

TEST(ArmyFlags, WithoutAGeneralTheFlagStandsByTheArmysPositionAndAGivenPointIsKept)
{
    SArmyOnField setup;
    setup.AddGenerals({1});
    CArmy* pArmy = setup.BuildOnField(0);
    std::unique_ptr<CFlag> pFirst(pArmy->CreateFlag(0, 0, NO_ARMY_POSITION));
    EXPECT_EQ(pFirst->GetPosition(), CPoint2i(3000 + 157, 3000 + 65));

    // A given point is neither moved nor searched around: no draw.
    const int32_t nDraws = MATH_GetRandomStream(0).GetDraws();
    std::unique_ptr<CFlag> pSecond(pArmy->CreateFlag(0, 1, CPoint2i(2500, 2400)));
    EXPECT_EQ(pSecond->GetPosition(), CPoint2i(2500, 2400));
    EXPECT_EQ(MATH_GetRandomStream(0).GetDraws(), nDraws);

    // A new flag replaces the one remembered; the army never deletes its flags.
    std::unique_ptr<CFlag> pThird(pArmy->CreateFlag(0, 1, CPoint2i(2600, 2400)));
    EXPECT_EQ(pArmy->m_apFlags[1], pThird.get());
    EXPECT_EQ(pArmy->CreateFlag(0, 2, NO_ARMY_POSITION), nullptr);
    pArmy->m_apFlags[0] = pArmy->m_apFlags[1] = nullptr;
}

TEST(ArmyFlags, TheAnchorDepthsRunAlongTheFacing)
{
    // North-facing armies measure in y, east-facing ones in x; with no strength on the grid the
    // fronts are those of empty bands.
    for (const float fFacing : {0.0f, 90.0f})
    {
        CSectorField field(2400, 2400, fFacing);
        field.ClearTallies();
        CArmy& army = field.Army();
        CFlag first(1, 0, CPoint2i(700, 1900), &army);
        CFlag second(1, 1, CPoint2i(1900, 700), &army);
        army.m_apFlags[0] = &first;
        army.m_apFlags[1] = &second;
        const bool bAlongX = fFacing == 90.0f;
        const int32_t nDepth = bAlongX ? 700 : 1900;
        EXPECT_EQ(army.GetAnchorToEnemyFrontDepth(), std::abs(army.GetEnemyFrontLine(0, 5) - nDepth)) << fFacing;
        EXPECT_EQ(army.GetAnchorToOwnFrontDepth(), std::abs(army.GetOwnFrontLine(0, 5) - nDepth)) << fFacing;

        // Flag 0 fallen: the anchor is flag 1.
        first.SetState(3);
        const int32_t nSecond = bAlongX ? 1900 : 700;
        EXPECT_EQ(army.GetAnchorToEnemyFrontDepth(), std::abs(army.GetEnemyFrontLine(0, 5) - nSecond)) << fFacing;
        EXPECT_EQ(army.GetAnchorToOwnFrontDepth(), std::abs(army.GetOwnFrontLine(0, 5) - nSecond)) << fFacing;
        army.m_apFlags[0] = army.m_apFlags[1] = nullptr;
    }
}

TEST(ArmyFlags, IdleUnitsAreGatheredFromTheNearestDivisionOnly)
{
    SFlagField f;
    CDivision& first = f.OwnDivision(1);
    const CBattalion* pNearest = first.m_BattList.GetBattalion(3, false, true);
    ASSERT_NE(pNearest, nullptr);
    const CPoint2i point = pNearest->GetPosition();

    CUnitList out;
    CUnit* pMarker = f.OwnDivision(2).m_BattList.GetBattalion(0, false, true)->m_Units.GetAt(0);
    out.AddTail(pMarker);
    CUnit* pBusy = pNearest->m_Units.GetAt(0);
    pBusy->m_nBusyFrames = 10;
    f.pOwn->GatherIdleUnitsNear(5, point, &out, 500);
    ASSERT_EQ(out.GetCount(), 6) << "appended to, never emptied";
    EXPECT_EQ(out.GetAt(0), pMarker);
    EXPECT_FALSE(out.Contains(pBusy));
    EXPECT_EQ(out.GetAt(1), pNearest->m_Units.GetAt(1)) << "the nearest battalion first, its units in order";

    // However many are asked for, only the nearest division gives them.
    out.RemoveAll();
    f.pOwn->GatherIdleUnitsNear(1000, point, &out, 500);
    const std::vector<CUnit*> units = UnitsOfDivision(first);
    EXPECT_EQ(out.GetCount(), static_cast<int32_t>(units.size()) - 1);
    for (CUnit* pUnit : out)
        EXPECT_EQ(pUnit->GetDivisionNo(), 1);

    out.RemoveAll();
    f.pOwn->GatherIdleUnitsNear(10, CPoint2i(300, 300), &out, 500);
    EXPECT_TRUE(out.IsEmpty()) << "no division within the radius";
}

TEST(ArmyFlags, AFlagJustAttackedGetsTenDefendersAndOneAttackedForAWhileNone)
{
    struct SCase
    {
        int32_t nPrevHit;
        int32_t nStep;
        int32_t nSent;
    };
    const SCase cases[] = {
        {CFlag::NEVER_HIT, 5100, 10}, // hit once, still under attack
        {CFlag::NEVER_HIT, 5101, 0},  // the attack is over
        {4980, 5050, 0},              // hit twice within 100 steps: under attack for a while
        {4899, 5050, 10},             // the earlier hit was too long before
    };
    for (const SCase& c : cases)
    {
        SFlagField f;
        const CPoint2i point = f.OwnDivision(1).GetPosition() + CPoint2i(0, -150);
        f.Plant(0, point, 5000, c.nPrevHit);
        f.Plant(1, CPoint2i(300, 3900), CFlag::NEVER_HIT, -2000);
        g_nFrame = c.nStep;
        const std::vector<CPoint2i> before = HeadingsOf(f.OwnDivision(1));
        const int32_t nDraws = MATH_GetRandomStream(0).GetDraws();
        f.pOwn->ProtectFlags();
        EXPECT_EQ(MATH_GetRandomStream(0).GetDraws() - nDraws, 2 * c.nSent) << "two draws a defender";
        EXPECT_EQ(CountSentTo(before, f.OwnDivision(1), point, 100), c.nSent) << "step " << c.nStep;
    }
}

// Each defender's scatter is drawn y first, then x, one pair per defender in the order gathered.
TEST(ArmyFlags, EachDefendersScatterIsDrawnYThenX)
{
    SFlagField f;
    const CPoint2i point = f.OwnDivision(1).GetPosition() + CPoint2i(0, -150);
    f.Plant(0, point, 5000, CFlag::NEVER_HIT);
    f.Plant(1, CPoint2i(300, 3900), CFlag::NEVER_HIT, -2000);
    g_nFrame = 5040;
    constexpr DWORD SEED = 4242;
    MATH_SeedRandomStream(0, SEED);
    std::vector<CPoint2i> expected;
    for (int32_t i = 0; i < 10; ++i)
    {
        const int32_t dy = MATH_RandomInRange(-100, 100, 0, __FILE__, __LINE__);
        const int32_t dx = MATH_RandomInRange(-100, 100, 0, __FILE__, __LINE__);
        expected.push_back(point + CPoint2i(dx, dy));
    }
    MATH_SeedRandomStream(0, SEED);
    const std::vector<CPoint2i> before = HeadingsOf(f.OwnDivision(1));
    f.pOwn->ProtectFlags();
    const std::vector<CPoint2i> after = HeadingsOf(f.OwnDivision(1));
    std::vector<CPoint2i> sent;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            sent.push_back(after[i]);
    const auto byXY = [](const CPoint2i& a, const CPoint2i& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(sent.begin(), sent.end(), byXY);
    std::sort(expected.begin(), expected.end(), byXY);
    EXPECT_EQ(sent, expected);
}

TEST(ArmyFlags, TwoFlagsAttackedAtOnceEachSendTheirOwnDefenders)
{
    SFlagField f;
    const CPoint2i nearFirst = f.OwnDivision(1).GetPosition() + CPoint2i(0, -150);
    const CPoint2i nearSecond = f.OwnDivision(2).GetPosition() + CPoint2i(0, 250);
    f.Plant(0, nearFirst, 5000, CFlag::NEVER_HIT);
    f.Plant(1, nearSecond, 5000, CFlag::NEVER_HIT);
    g_nFrame = 5040;
    const std::vector<CPoint2i> first = HeadingsOf(f.OwnDivision(1));
    const std::vector<CPoint2i> second = HeadingsOf(f.OwnDivision(2));
    f.pOwn->ProtectFlags();
    EXPECT_EQ(CountSentTo(first, f.OwnDivision(1), nearFirst, 100), 10);
    EXPECT_EQ(CountSentTo(first, f.OwnDivision(1), nearSecond, 100), 0) << "flag 0's defenders stay with it";
    EXPECT_EQ(CountSentTo(second, f.OwnDivision(2), nearSecond, 100), 10);
}

TEST(ArmyFlags, EnemiesMakingForAQuietFlagAreMetOneDefenderEach)
{
    SFlagField f;
    const CBattalion* pNearest = f.OwnDivision(1).m_BattList.GetBattalion(0, false, true);
    const CPoint2i point = pNearest->GetPosition() + CPoint2i(0, -120);
    CFlag& flag = f.Plant(0, point, CFlag::NEVER_HIT, -2000);
    f.Plant(1, CPoint2i(300, 3900), CFlag::NEVER_HIT, -2000);
    g_nFrame = 5000;

    // Nobody about: nothing is sent.
    const std::vector<CPoint2i> before = HeadingsOf(f.OwnDivision(1));
    f.pOwn->ProtectFlags();
    EXPECT_EQ(HeadingsOf(f.OwnDivision(1)), before);

    // Three enemy units inside the square around the flag, two of them making for it.
    const std::vector<CUnit*> enemies = UnitsOfDivision(*f.pEnemy->m_DivList.GetDivision(1, false, false));
    ASSERT_GE(enemies.size(), 3u);
    const CPoint2i places[3] = {point + CPoint2i(-60, 40), point + CPoint2i(60, 40), point + CPoint2i(0, -60)};
    for (int32_t i = 0; i < 3; ++i)
        enemies[i]->SetPosition(places[i], true);
    enemies[0]->m_Action.m_pTargetObject = &flag;
    enemies[1]->m_Action.m_pTargetObject = &flag;
    f.pOwn->ProtectFlags();
    int32_t anMet[3] = {};
    for (const CPoint2i& heading : HeadingsOf(f.OwnDivision(1)))
        for (int32_t i = 0; i < 3; ++i)
            anMet[i] += heading == places[i] ? 1 : 0;
    EXPECT_EQ(anMet[0], 1) << "each enemy making for the flag is met by one defender";
    EXPECT_EQ(anMet[1], 1);
    EXPECT_EQ(anMet[2], 0) << "the enemy not making for the flag is left alone";
    enemies[0]->m_Action.m_pTargetObject = enemies[1]->m_Action.m_pTargetObject = nullptr;
}
