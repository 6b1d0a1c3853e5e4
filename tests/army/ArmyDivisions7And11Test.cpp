#include "army/AIPlansFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Army 0 of the AI-plans field faces north from (4000, 3500); its formation's slot k stands at
// (100 k, 10 k) from there, so that every slot point tells its slot. Without an enemy about, a
// positioned division is sent on past its point by the range, along the army's facing (north).
struct SApartField : SAIPlansField
{
    static constexpr int32_t ARMY_X = WIDTH / 2;
    static constexpr int32_t ARMY_Y = 3500;

    SApartField()
    {
        CArmyFormation* pFormation = formations.m_ArmyFormations.GetFormation(ARMY_FORMATION_ID);
        for (int32_t k = 0; k < CArmyFormation::SLOT_COUNT; ++k)
            pFormation->m_aptSlot[k] = CPoint2i(100 * k, 10 * k);
        Own().m_ptPosition = CPoint2i(ARMY_X, ARMY_Y);
        Own().m_dEngagementLevel = 1.0;
        Own().m_Situation.m_nMaxValueG = 0;
    }

    // Slot k's point with the facing-relative offset (a toward band 5, b to the rear).
    static CPoint2i Slot(int32_t k, int32_t a, int32_t b)
    {
        return CPoint2i(ARMY_X + 100 * k + a, ARMY_Y + 10 * k + b);
    }
    static CPoint2i PastBy(CPoint2i point, int32_t nRange) { return point + CPoint2i(0, -nRange); }

    // Divisions 7 and 11 (when asked) well behind the army's line.
    void AddApartDivisions(bool bSeventh, bool bEleventh)
    {
        if (bSeventh)
            pSeventh = AddDivision(Own(), 7, CPoint2i(ARMY_X - 500, ARMY_Y + 800));
        if (bEleventh)
            pEleventh = AddDivision(Own(), 11, CPoint2i(ARMY_X + 500, ARMY_Y + 800));
    }

    CDivision* pSeventh = nullptr;
    CDivision* pEleventh = nullptr;
};
} // namespace

TEST(ArmyDivisions7And11, BothPresentTakeThePointsOfTheirStanceSet)
{
    struct SCase
    {
        int32_t nStance;
        CPoint2i seventh;
        CPoint2i eleventh;
    };
    const SCase cases[] = {
        {CArmy::STANCE_ALL_OUT, SApartField::Slot(3, -600, 100), SApartField::Slot(3, 0, 600)},
        {CArmy::STANCE_STRONG_FLANK45, SApartField::Slot(3, -600, 100), SApartField::Slot(3, 0, 600)},
        {CArmy::STANCE_FLANK01, SApartField::Slot(2, 600, 100), SApartField::Slot(2, 0, 600)},
        {CArmy::STANCE_CENTRE, SApartField::Slot(4, 0, 600), SApartField::Slot(8, 0, 600)},
        {CArmy::STANCE_DEFEND, SApartField::Slot(0, 0, 0), SApartField::Slot(0, 0, 0)},
        {CArmy::STANCE_ENGAGE_NEAREST, SApartField::Slot(0, 0, 0), SApartField::Slot(0, 0, 0)},
    };
    for (const SCase& c : cases)
    {
        SApartField f;
        f.AddApartDivisions(true, true);
        f.Own().m_nStance = c.nStance;
        f.Own().ManeuverDivisions7And11();
        ASSERT_EQ(f.Own().m_Issued.size(), 2u) << "stance " << c.nStance;
        EXPECT_EQ(f.Own().m_Issued[0].m_pDivision, f.pSeventh);
        EXPECT_EQ(f.Own().m_Issued[0].m_Target, SApartField::PastBy(c.seventh, 1000)) << "stance " << c.nStance;
        EXPECT_EQ(f.Own().m_Issued[1].m_pDivision, f.pEleventh);
        EXPECT_EQ(f.Own().m_Issued[1].m_Target, SApartField::PastBy(c.eleventh, 1000)) << "stance " << c.nStance;
        EXPECT_EQ(f.Own().m_Issued[0].m_nType, ORDER_ATTACK);
    }
}

TEST(ArmyDivisions7And11, NothingBeforeContactInVariantOneNorAcrossAWideGap)
{
    struct SCase
    {
        int32_t nVariant;
        double dEngagement;
        int32_t nGap;
        bool bMoves;
    };
    const SCase cases[] = {
        {1, 0.04, 0, false},   {1, 0.05, 0, true},   {2, 0.0, 0, true},
        {3, 1.0, 1501, false}, {3, 1.0, 1500, true}, {1, 1.0, 1501, false},
    };
    for (const SCase& c : cases)
    {
        SApartField f;
        f.AddApartDivisions(true, true);
        f.Own().m_nPlanVariant = c.nVariant;
        f.Own().m_dEngagementLevel = c.dEngagement;
        f.Own().m_Situation.m_nMaxValueG = c.nGap;
        f.Own().ManeuverDivisions7And11();
        EXPECT_EQ(!f.Own().m_Issued.empty(), c.bMoves) << "variant " << c.nVariant << " gap " << c.nGap;
    }
}

TEST(ArmyDivisions7And11, AnEngagedDivisionCountsAsAbsent)
{
    SApartField f;
    f.AddApartDivisions(true, true);
    f.pEleventh->m_dwStatusFlags = 0x1;
    f.Own().m_nPlanVariant = 1;
    f.Own().m_nStance = CArmy::STANCE_CENTRE;
    f.Own().ManeuverDivisions7And11();
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_pDivision, f.pSeventh);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, SApartField::PastBy(SApartField::Slot(1, 0, 1000), 1000))
        << "the one left of plan variant 1";
}

TEST(ArmyDivisions7And11, TheOneLeftInVariantOneHoldsAFartherPoint)
{
    struct SCase
    {
        int32_t nStance;
        CPoint2i target;
    };
    const SCase cases[] = {
        {CArmy::STANCE_FLANK45, SApartField::PastBy(SApartField::Slot(3, 0, 1000), 1000)},
        {CArmy::STANCE_STRONG_FLANK01, SApartField::PastBy(SApartField::Slot(2, 0, 1000), 1000)},
        {CArmy::STANCE_CENTRE, SApartField::PastBy(SApartField::Slot(1, 0, 1000), 1000)},
        {CArmy::STANCE_NONE, SApartField::PastBy(SApartField::Slot(0, 0, 0), 1200)},
    };
    for (const SCase& c : cases)
    {
        SApartField f;
        f.AddApartDivisions(false, true);
        f.Own().m_nPlanVariant = 1;
        f.Own().m_nStance = c.nStance;
        f.Own().ManeuverDivisions7And11();
        ASSERT_EQ(f.Own().m_Issued.size(), 1u) << "stance " << c.nStance;
        EXPECT_EQ(f.Own().m_Issued[0].m_pDivision, f.pEleventh);
        EXPECT_EQ(f.Own().m_Issued[0].m_Target, c.target) << "stance " << c.nStance;
    }
}

TEST(ArmyDivisions7And11, TheOneLeftInVariantTwoGoesForTheEnemyOfItsWing)
{
    SApartField f;
    f.AddApartDivisions(true, false);
    f.Own().m_nPlanVariant = 2;
    f.Own().m_nStance = CArmy::STANCE_FLANK45;
    CDivision* pEnemy = f.AddDivision(f.Enemy(), 3, CPoint2i(6500, 1000));
    f.Own().ManeuverDivisions7And11();
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_pDivision, f.pSeventh);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, pEnemy->GetPosition());

    // Without a stance it goes to the general's slot instead (the enemy is too far to mind).
    f.Own().m_Issued.clear();
    f.Own().m_nStance = CArmy::STANCE_DEFEND;
    f.Own().ManeuverDivisions7And11();
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, SApartField::PastBy(SApartField::Slot(0, 0, 0), 1000));
}

TEST(ArmyDivisions7And11, TheOneLeftKeepsAfterItsTargetUntilItIsEliminated)
{
    SApartField f;
    f.AddApartDivisions(false, true);
    f.Own().m_nPlanVariant = 3;
    f.Own().m_nStance = CArmy::STANCE_CENTRE;
    // A kind-2 division is preferred to a stronger one of another kind.
    CDivision* pStrong = f.AddDivision(f.Enemy(), 3, CPoint2i(3000, 2000), 0, 2000);
    CDivision* pHorse = f.AddDivision(f.Enemy(), 4, CPoint2i(5000, 2000), 2, 400);
    f.Own().ManeuverDivisions7And11();
    EXPECT_EQ(f.Own().m_pDiv7Or11Target, pHorse);
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_Target, pHorse->GetPosition());
    EXPECT_EQ(f.Own().m_Issued[0].m_nType, ORDER_ATTACK) << "farther than 1000: an attack";

    // A stronger kind-2 division turning up changes nothing: the target is kept.
    CDivision* pStrongerHorse = f.AddDivision(f.Enemy(), 5, CPoint2i(4000, 2000), 2, 1500);
    f.Own().ManeuverDivisions7And11();
    EXPECT_EQ(f.Own().m_pDiv7Or11Target, pHorse);

    // Once the target is eliminated it is forgotten and the division is released, without an order.
    f.Own().m_Issued.clear();
    pHorse->m_bEliminated = true;
    f.pEleventh->m_dwStatusFlags = CArmy::DIV_STATUS_AI_HOLD | 0x40;
    f.Own().ManeuverDivisions7And11();
    EXPECT_EQ(f.Own().m_pDiv7Or11Target, nullptr);
    EXPECT_EQ(f.pEleventh->m_dwStatusFlags, 0x40u);
    EXPECT_TRUE(f.Own().m_Issued.empty());

    // The next call chooses again.
    f.Own().ManeuverDivisions7And11();
    EXPECT_EQ(f.Own().m_pDiv7Or11Target, pStrongerHorse);
    (void)pStrong;
}

TEST(ArmyDivisions7And11, TheOneLeftWithoutAStanceInterceptsAndKeepsOnlyItsHoldMark)
{
    SApartField f;
    f.AddApartDivisions(false, true);
    f.Own().m_nPlanVariant = 4;
    f.Own().m_nStance = CArmy::STANCE_DEFEND;
    CDivision* pTarget = f.AddDivision(f.Enemy(), 3, CPoint2i(4000, 4500));
    f.Own().m_pDiv7Or11Target = pTarget;
    // Off the order tick the interception gives no order, and the marks show what was kept.
    f.Own().m_nAITick = 5;
    f.pEleventh->m_dwStatusFlags = CArmy::DIV_STATUS_AI_HOLD | 0x40 | 0x2;
    f.Own().ManeuverDivisions7And11();
    EXPECT_EQ(f.pEleventh->m_dwStatusFlags, CArmy::DIV_STATUS_AI_HOLD);
    EXPECT_TRUE(f.Own().m_Issued.empty());

    // On the tick: the target stands inside the inner block (bands 2-3, rows 0-2), so it is attacked.
    f.Own().m_nAITick = 8;
    f.Own().ManeuverDivisions7And11();
    ASSERT_EQ(f.Own().m_Issued.size(), 1u);
    EXPECT_EQ(f.Own().m_Issued[0].m_pDivision, f.pEleventh);
    EXPECT_EQ(f.Own().m_pDiv7Or11Target, pTarget);
}

TEST(ArmyDivisions7And11, StrongestKind2EnemyLeavesOutTheGeneralFarFromTheArmy)
{
    SApartField f;
    CArmy& army = f.Own();
    EXPECT_EQ(army.FindStrongestEnemyKind2Division(), nullptr);
    f.AddDivision(f.Enemy(), 1, CPoint2i(1000, 1000), 0, 100);
    CDivision* pWeak = f.AddDivision(f.Enemy(), 2, CPoint2i(2000, 1000), 2, 20);
    CDivision* pEqualFirst = f.AddDivision(f.Enemy(), 4, CPoint2i(3000, 1000), 2, 50);
    f.AddDivision(f.Enemy(), 3, CPoint2i(3500, 1000), 2, 50);
    CDivision* pDelayed = f.AddDivision(f.Enemy(), 5, CPoint2i(4000, 1000), 2, 100);
    pDelayed->m_nArrivalFrame = 100;
    CDivision* pGone = f.AddDivision(f.Enemy(), 6, CPoint2i(4500, 1000), 2, 100);
    pGone->m_bEliminated = true;
    // Of two equally strong, the first in the enemy's list.
    EXPECT_EQ(army.FindStrongestEnemyKind2Division(), pEqualFirst);

    // The hostile general counts only inside rows 0-4 of the grid, the army's side of the field.
    CDivision* pGeneral = f.AddDivision(f.Enemy(), 0, CPoint2i(4000, 1000), 2, 100);
    EXPECT_EQ(army.FindStrongestEnemyKind2Division(), pEqualFirst);
    const CRect2i nearRows = army.GetSectorRect(0, 5, 0, 4);
    pGeneral->m_Position = CPoint2i(4000, nearRows.top);
    EXPECT_EQ(army.FindStrongestEnemyKind2Division(), pGeneral);
    pGeneral->m_Position = CPoint2i(4000, nearRows.top - 1);
    EXPECT_EQ(army.FindStrongestEnemyKind2Division(), pEqualFirst);
    (void)pWeak;
}
