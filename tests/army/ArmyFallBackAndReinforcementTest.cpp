// Two points the AI aims divisions at: the positioning primitive that stands, engages or gives
// ground by the enemy around its target, and the target of a reinforcement.
#include "AIPlansFixtures.h"

#include "units/OrderTypes.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
constexpr int32_t SEARCH = 1500;
constexpr int32_t ENGAGE = 800;
constexpr int32_t NEAR_DISTANCE = 400;
// Eighths of a turn from the army's facing: a quarter turn to the right.
constexpr int32_t HEADING_RIGHT = 2;

struct SFallBackCase
{
    float fArmyFacing;
    int32_t nSideMode;
    std::optional<CPoint2i> enemy;
    CPoint2i expected;
};
} // namespace

TEST(ArmyFallBack, TheMoveFollowsTheBandOfTheNearestEnemyOnTheTestedSide)
{
    // The division stands 2000 behind the target (4000, 3000) of an army facing north.
    const SFallBackCase cases[] = {
        // No enemy: on along the heading by the near range.
        {0.0f, 0, std::nullopt, CPoint2i(4400, 3000)},
        // Within the near range, nearer the target than the division: the target itself.
        {0.0f, 0, CPoint2i(4200, 3000), CPoint2i(4000, 3000)},
        // In the engage band: straight at him.
        {0.0f, 0, CPoint2i(4600, 3000), CPoint2i(4600, 3000)},
        // Beyond the engage band, within the search: 300 straight back from him.
        {0.0f, 0, CPoint2i(5000, 3000), CPoint2i(3866, 5268)},
        // Beyond the search: as if there were none.
        {0.0f, 0, CPoint2i(5600, 3000), CPoint2i(4400, 3000)},
        // Level with the target across the front of an army facing north: never on a tested side.
        {0.0f, 0, CPoint2i(4000, 2800), CPoint2i(4400, 3000)},
    };
    for (const SFallBackCase& c : cases)
    {
        SAIPlansField f;
        CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 5000));
        if (c.enemy)
            f.AddDivision(f.Enemy(), 1, *c.enemy);
        f.Own().PositionDivisionOrFallBack(pDivision, c.nSideMode, CPoint2i(4000, 3000), SEARCH, ENGAGE, NEAR_DISTANCE,
                                           HEADING_RIGHT, ORDER_MOVE, false);
        ASSERT_EQ(f.Own().m_Issued.size(), 1u);
        EXPECT_EQ(f.Own().m_Issued[0].m_Target, c.expected) << (c.enemy ? c.enemy->x : -1);
        EXPECT_EQ(f.Own().m_Issued[0].m_nType, ORDER_MOVE);
    }
}

TEST(ArmyFallBack, TheSideTestOfArmiesFacingEastOrWest)
{
    // An enemy 200 from the target: on a tested side the division stops at the target; otherwise
    // it moves on along its heading (a quarter turn right of the army's facing).
    const SFallBackCase cases[] = {
        // East: ahead of the target in depth (north of it) for mode 0, behind it for the others.
        {90.0f, 0, CPoint2i(4000, 2800), CPoint2i(4000, 3000)},
        {90.0f, 0, CPoint2i(4000, 3200), CPoint2i(4000, 3400)},
        {90.0f, 2, CPoint2i(4000, 3200), CPoint2i(4000, 3000)},
        // West, mode 1: only west of the target or south of it.
        {270.0f, 1, CPoint2i(4200, 3000), CPoint2i(4000, 2600)},
        {270.0f, 1, CPoint2i(3800, 3000), CPoint2i(4000, 3000)},
        {270.0f, 1, CPoint2i(4000, 2800), CPoint2i(4000, 3000)},
        // West, mode 3: east of the target passes.
        {270.0f, 3, CPoint2i(4200, 3000), CPoint2i(4000, 3000)},
        // Any other facing: any enemy not level in x.
        {0.0f, 1, CPoint2i(3800, 3000), CPoint2i(4000, 3000)},
        {0.0f, 1, CPoint2i(4000, 3200), CPoint2i(4400, 3000)},
    };
    for (const SFallBackCase& c : cases)
    {
        SAIPlansField f;
        f.Own().m_Orientation.SetAngle(c.fArmyFacing);
        CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(1000, 1000));
        f.AddDivision(f.Enemy(), 1, *c.enemy);
        f.Own().PositionDivisionOrFallBack(pDivision, c.nSideMode, CPoint2i(4000, 3000), SEARCH, ENGAGE, NEAR_DISTANCE,
                                           HEADING_RIGHT, ORDER_MOVE, false);
        ASSERT_EQ(f.Own().m_Issued.size(), 1u);
        EXPECT_EQ(f.Own().m_Issued[0].m_Target, c.expected)
            << c.fArmyFacing << " mode " << c.nSideMode << " " << c.enemy->x << "," << c.enemy->y;
    }
}

TEST(ArmyFallBack, NothingOffTheFourthTick)
{
    SAIPlansField f;
    CDivision* pDivision = f.AddDivision(f.Own(), 1, CPoint2i(4000, 5000));
    f.Own().m_nAITick = 5;
    f.Own().PositionDivisionOrFallBack(pDivision, 0, CPoint2i(4000, 3000), SEARCH, ENGAGE, NEAR_DISTANCE, HEADING_RIGHT,
                                       ORDER_MOVE, false);
    EXPECT_TRUE(f.Own().m_Issued.empty());
}

namespace
{
// The far rows (9-11) of the own grid hold this own and enemy strength; every other sector none.
void SetFarRowStrength(CArmy& army, int32_t nOwn, int32_t nEnemy)
{
    for (int32_t i = 0; i < CArmy::SECTOR_COUNT; ++i)
    {
        const bool bFar = i % CArmy::SECTOR_ROWS >= 9;
        army.m_aSectorOwnStrength[i] = army.m_aSectorOwnStrengthCopy[i] = bFar ? nOwn : 0;
        army.m_aSectorEnemyStrength[i] = army.m_aSectorEnemyStrengthCopy[i] = bFar ? nEnemy : 0;
    }
}
} // namespace

TEST(ArmyReinforcementTarget, ByTheLeadInTheFarRowsThenTheEnemyOfTheBandsItEntersIn)
{
    enum EWhere
    {
        BANDS_45,
        BANDS_23,
        BANDS_01
    };
    const struct
    {
        int32_t nOwnFar;
        int32_t nEnemyFar;
        EWhere entry;
        bool bEnemies;
        // -1: the enemy flag; else the enemy of that band pair.
        int32_t nExpected;
    } cases[] = {
        // A lead in the far rows above what a commander of middling aggression needs: the flag.
        {1000, 100, BANDS_45, true, -1},
        // Without it, the enemy nearest the middle of the entry's band pair, ...
        {0, 1000, BANDS_45, true, BANDS_45},
        {0, 1000, BANDS_01, true, BANDS_01},
        // ... from the middle bands the enemy nearest the middle of the field, ...
        {0, 1000, BANDS_23, true, BANDS_23},
        // ... and without any enemy division the flag again.
        {0, 1000, BANDS_45, false, -1},
    };
    for (const auto& c : cases)
    {
        SAIPlansField f;
        CRecordingArmy& army = f.Own();
        // Flag 0 is the nearer of the two from any entry.
        const CPoint2i flag(4000, 600);
        f.PlantFlag(f.Enemy(), 0, flag);
        f.PlantFlag(f.Enemy(), 1, CPoint2i(4000, 100));
        const CRect2i bands[3] = {army.GetSectorRect(4, 5, 0, 11), army.GetSectorRect(2, 3, 0, 11),
                                  army.GetSectorRect(0, 1, 0, 11)};
        CPoint2i enemies[3];
        for (int32_t i = 0; i < 3; ++i)
        {
            enemies[i] = CPoint2i(bands[i].GetCenter().x, 2000);
            if (c.bEnemies)
                f.AddDivision(f.Enemy(), i + 1, enemies[i]);
        }
        SetFarRowStrength(army, c.nOwnFar, c.nEnemyFar);
        const CPoint2i entry(bands[c.entry].GetCenter().x, 5500);
        EXPECT_EQ(army.GetReinforcementTarget(entry), c.nExpected < 0 ? flag : enemies[c.nExpected])
            << c.nOwnFar << " " << c.entry << " " << c.bEnemies;
    }
}
