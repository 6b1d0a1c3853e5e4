// The attack plans of the root formation types 1, 4, 5, 10 (with 21 and 22), 11, 12 and 32. Each
// runs once per AI step: while the fronts are still apart it advances the whole army; once they
// close it gives the main divisions at most one order each, mostly "attack what a zone search finds
// around you, else head for the attack target". Which division searches which band pair follows the
// army's strength shares of the wings and the centre, as the last assessment stored them.
//
// Divisions are ordered in the order the tables list them: an order may draw from the default
// stream, so the order is part of the battle.
#include "army/Army.h"

#include "battlefield/Battlefield.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "units/Unit.h"

namespace
{
// The band pairs a division searches for a hostile division: bands 0-1, 2-3, 4-5, the own half.
enum class EZone
{
    Bands01,
    Bands23,
    Bands45,
    OwnHalf
};

// Search areas around a division: its concentration rectangle widened by one of these.
constexpr int32_t NEAR_SEARCH = 1000;
constexpr int32_t WIDE_SEARCH = 10000;
// The whole army advances by this much while the fronts are apart.
constexpr int32_t PLAN_ADVANCE = 500;
// Types 11 and 12 advance while the front gap is above this, and act only once the fronts overlap.
constexpr int32_t TYPE11_12_FAR_GAP = 800;
// The status word a division heading for the attack target is left with.
constexpr DWORD STATUS_HEADING_FOR_TARGET = 8;
// Shares above this count as a strong wing or centre; above the second as an overwhelming one. The
// shares are floats and are compared as floats: a share of exactly the limit is not above it.
constexpr float STRONG_SHARE = 0.6f;
constexpr float OVERWHELMING_SHARE = 0.85f;

// One division's step of a plan: search the zone in its area widened by the margin and attack the
// division found; when nothing is found, head for the attack target (bOrToTarget) or do nothing.
struct SZoneStep
{
    int32_t nDivNo;
    EZone zone;
    int32_t nMargin;
    bool bOrToTarget;
};

// a/o(Z, k) and att(Z, k) of the tables.
constexpr SZoneStep AttackOr(int32_t nDivNo, EZone zone, int32_t nMargin = NEAR_SEARCH)
{
    return {nDivNo, zone, nMargin, true};
}
constexpr SZoneStep AttackOnly(int32_t nDivNo, EZone zone, int32_t nMargin = WIDE_SEARCH)
{
    return {nDivNo, zone, nMargin, false};
}

using Z = EZone;

// Type 1 (and type 4, which always takes the first branch).
constexpr SZoneStep TYPE1_BOTH_WINGS[] = {
    AttackOr(1, Z::Bands23),   AttackOr(4, Z::Bands23),   AttackOr(8, Z::Bands23),
    AttackOr(3, Z::Bands23),   AttackOr(2, Z::Bands23),   AttackOnly(5, Z::Bands01),
    AttackOnly(9, Z::Bands01), AttackOnly(6, Z::Bands45), AttackOnly(10, Z::Bands45)};
constexpr SZoneStep TYPE1_WING01[] = {AttackOr(1, Z::Bands01),   AttackOr(4, Z::Bands01),   AttackOr(8, Z::Bands23),
                                      AttackOr(3, Z::Bands23),   AttackOr(2, Z::Bands01),   AttackOnly(5, Z::Bands01),
                                      AttackOnly(9, Z::Bands01), AttackOnly(6, Z::Bands23), AttackOnly(10, Z::Bands45)};
constexpr SZoneStep TYPE1_WING45[] = {AttackOr(1, Z::Bands45),   AttackOr(4, Z::Bands23),   AttackOr(8, Z::Bands45),
                                      AttackOr(3, Z::Bands45),   AttackOr(2, Z::Bands23),   AttackOnly(5, Z::Bands23),
                                      AttackOnly(9, Z::Bands01), AttackOnly(6, Z::Bands45), AttackOnly(10, Z::Bands45)};
constexpr SZoneStep TYPE1_CENTRE[] = {AttackOr(1, Z::Bands23),   AttackOr(4, Z::Bands23),   AttackOr(8, Z::Bands23),
                                      AttackOr(3, Z::Bands23),   AttackOr(2, Z::Bands23),   AttackOnly(5, Z::Bands23),
                                      AttackOnly(9, Z::Bands23), AttackOnly(6, Z::Bands23), AttackOnly(10, Z::Bands23)};
constexpr SZoneStep TYPE1_OTHERWISE[] = {AttackOnly(10, Z::Bands45), AttackOnly(6, Z::Bands45),
                                         AttackOr(3, Z::Bands45),    AttackOnly(9, Z::Bands01),
                                         AttackOnly(5, Z::Bands01),  AttackOr(2, Z::Bands01)};

// Type 10 (21, 22): the centre search of the divisions the branch names.
constexpr SZoneStep TYPE10_BOTH_WINGS[] = {AttackOr(8, Z::Bands23), AttackOr(4, Z::Bands23), AttackOr(5, Z::Bands23),
                                           AttackOr(6, Z::Bands23)};
constexpr SZoneStep TYPE10_WING01[] = {AttackOr(4, Z::Bands23), AttackOr(5, Z::Bands23)};
constexpr SZoneStep TYPE10_WING45[] = {AttackOr(8, Z::Bands23), AttackOr(10, Z::Bands23), AttackOr(6, Z::Bands23)};
// Otherwise these divisions hold their ground against whatever comes near.
constexpr int32_t TYPE10_HOLDING[] = {8, 4, 5, 9};

// Types 11 and 12.
constexpr SZoneStep TYPE11_BOTH_WINGS[] = {AttackOr(10, Z::Bands23), AttackOr(9, Z::Bands23), AttackOr(6, Z::Bands23),
                                           AttackOr(5, Z::Bands23)};
constexpr SZoneStep TYPE12_BOTH_WINGS[] = {AttackOr(10, Z::Bands23), AttackOr(9, Z::Bands23), AttackOr(6, Z::Bands23),
                                           AttackOr(5, Z::Bands23),  AttackOr(3, Z::Bands23), AttackOr(2, Z::Bands23)};
constexpr SZoneStep TYPE11_12_WING01[] = {AttackOr(9, Z::Bands23), AttackOr(5, Z::Bands23), AttackOr(2, Z::Bands23)};
constexpr SZoneStep TYPE11_12_WING45[] = {AttackOr(10, Z::Bands23), AttackOr(6, Z::Bands23), AttackOr(3, Z::Bands23)};
constexpr SZoneStep TYPE12_WINGS[] = {AttackOr(10, Z::Bands45), AttackOr(9, Z::Bands01)};
// Type 12, no strong part: these go for the attack target once they are near it.
constexpr int32_t TYPE12_CLOSING[] = {6, 5, 3, 2, 8, 4, 1};
constexpr int32_t TYPE12_CLOSING_RANGE = 1200;
// Type 11: the centre divisions that clear the own half.
constexpr int32_t TYPE11_OWN_HALF[] = {1, 4, 8};
constexpr int32_t TYPE11_CENTRE_GAP = 800;

// Type 5: the divisions that go for the hostile general, and those that first search their zone.
constexpr int32_t TYPE5_GENERAL_HUNTERS[] = {1, 2, 3, 5, 6};
constexpr SZoneStep TYPE5_ZONE_FIRST[] = {AttackOr(9, Z::Bands01), AttackOr(10, Z::Bands45), AttackOr(4, Z::Bands23),
                                          AttackOr(8, Z::Bands23)};
constexpr int32_t TYPE5_TARGET_DEPTH = 800;
constexpr int32_t TYPE5_GENERAL_SEARCH = 10000;

// Type 32: the divisions that keep to the own flags, and those that take on what is near them.
constexpr int32_t TYPE32_FLAG_KEEPERS[] = {3, 4, 1};
constexpr int32_t TYPE32_SKIRMISHERS[] = {5, 9, 8, 10};
constexpr int32_t TYPE32_SKIRMISH_RANGE = 2600;

// The plans' view of the last assessment.
struct SPlanSituation
{
    int32_t nFrontGap;
    int32_t nTargetDepth;
    int32_t nCentreGap;
    float s0, s2, s4;
    float s0Copy, s4Copy;
};

SPlanSituation ReadSituation(const CArmy& army)
{
    const CBattleConditionFormation& s = army.m_Situation;
    return {s.m_nMaxValueG, s.m_nMaxOffsetA, s.m_nMinDiffB,  s.m_fMinRatioA,
            s.m_fMinRatioB, s.m_fMinRatioC,  s.m_fMaxRatioA, s.m_fMaxRatioC};
}

// One of the three plans' branches that lean on a strong wing: the wing is strong and the other
// wing weak, or the wing overwhelming.
bool IsWingLead(float fWing, float fOtherWingCopy, float fWeak)
{
    return (fWing > STRONG_SHARE && fOtherWingCopy < fWeak) || fWing > OVERWHELMING_SHARE;
}

CPoint2i NoPoint()
{
    return CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION);
}

class CAttackPlan
{
public:
    explicit CAttackPlan(CArmy& army) : m_Army(army), m_Target(army.GetAttackTargetPoint(NoPoint())) {}

    CDivision* GetDivision(int32_t nDivNo) const { return m_Army.m_DivList.GetDivision(nDivNo, true, false); }

    CDivision* Search(const CDivision& division, EZone zone, int32_t nMargin) const
    {
        CRect2i area = division.GetConcentrationRect();
        area.Inflate(nMargin, nMargin);
        switch (zone)
        {
        case EZone::Bands01:
            return m_Army.FindNearestEnemyDivInBands0And1(false, true, area);
        case EZone::Bands23:
            return m_Army.FindNearestEnemyDivInBands2And3(false, true, area);
        case EZone::Bands45:
            return m_Army.FindNearestEnemyDivInBands4And5(false, true, area);
        case EZone::OwnHalf:
            return m_Army.FindNearestEnemyDivInOwnHalf(false, true, area);
        }
        return nullptr;
    }

    void GoToTarget(CDivision* pDivision, int32_t nOrderType) const
    {
        m_Army.OrderDivisionToPoint(pDivision, nOrderType, m_Target, STATUS_HEADING_FOR_TARGET, -1, false, 50, 0, -1,
                                    -1);
    }

    // The step of one division; whether the zone search found a division.
    bool Run(const SZoneStep& step) const
    {
        CDivision* pDivision = GetDivision(step.nDivNo);
        if (!pDivision)
            return false;
        if (CDivision* pFound = Search(*pDivision, step.zone, step.nMargin))
        {
            pDivision->AttackDivision(pFound, false);
            return true;
        }
        if (step.bOrToTarget)
            GoToTarget(pDivision, ORDER_ATTACK);
        return false;
    }

    template <size_t N> void Run(const SZoneStep (&steps)[N]) const
    {
        for (const SZoneStep& step : steps)
            Run(step);
    }

    const CPoint2i& GetTarget() const { return m_Target; }

private:
    CArmy& m_Army;
    CPoint2i m_Target;
};

// The general's unit's position when it is in play, else undefined (false).
bool GetGeneralPoint(const CArmy& army, CPoint2i& point)
{
    const CDivision* pGeneral = army.m_DivList.GetDivision(0, false, false);
    const CBattalion* pBattalion = pGeneral ? pGeneral->m_BattList.GetBattalion(0, false, true) : nullptr;
    const CUnit* pUnit = pBattalion ? pBattalion->GetFirstUnit(false, true, false) : nullptr;
    if (!pUnit || !pUnit->m_bActive)
        return false;
    point = pUnit->GetPosition(false);
    return true;
}
} // namespace

void CArmy::DoAttackPlanType1()
{
    const SPlanSituation s = ReadSituation(*this);
    if (s.nFrontGap > PLAN_ADVANCE)
    {
        PlanAdvanceIfReady(PLAN_ADVANCE);
        return;
    }
    const CAttackPlan plan(*this);
    if (s.s0 > STRONG_SHARE && s.s4 > STRONG_SHARE)
        plan.Run(TYPE1_BOTH_WINGS);
    else if (s.s0 > STRONG_SHARE)
        plan.Run(TYPE1_WING01);
    else if (s.s4 > STRONG_SHARE)
        plan.Run(TYPE1_WING45);
    else if (s.s2 > STRONG_SHARE)
        plan.Run(TYPE1_CENTRE);
    else
        plan.Run(TYPE1_OTHERWISE);
}

void CArmy::DoAttackPlanType4()
{
    if (ReadSituation(*this).nFrontGap > PLAN_ADVANCE)
    {
        PlanAdvanceIfReady(PLAN_ADVANCE);
        return;
    }
    CAttackPlan(*this).Run(TYPE1_BOTH_WINGS);
}

void CArmy::DoAttackPlanType5()
{
    if (ReadSituation(*this).nTargetDepth > TYPE5_TARGET_DEPTH)
    {
        PlanAdvanceIfReady(PLAN_ADVANCE);
        return;
    }
    const CPoint2i anchor = GetAnchorPoint(NoPoint());
    CDivision* pGeneral = GetNearestEnemyGeneralDivision(anchor, COrientation(), true, true, TYPE5_GENERAL_SEARCH, -1,
                                                         CDivList::NO_SECTOR);
    // Once every hostile flag is down the general no longer draws the attack: all charge the target.
    if (HaveAllEnemyFlagsFallen())
        pGeneral = nullptr;
    const CAttackPlan plan(*this);
    for (int32_t nDivNo : TYPE5_GENERAL_HUNTERS)
    {
        CDivision* pDivision = plan.GetDivision(nDivNo);
        if (!pDivision)
            continue;
        if (pGeneral)
            pDivision->AttackDivision(pGeneral, false);
        else
            plan.GoToTarget(pDivision, ORDER_CHARGE);
    }
    for (const SZoneStep& step : TYPE5_ZONE_FIRST)
    {
        CDivision* pDivision = plan.GetDivision(step.nDivNo);
        if (!pDivision)
            continue;
        if (CDivision* pFound = plan.Search(*pDivision, step.zone, step.nMargin))
            pDivision->AttackDivision(pFound, false);
        else if (pGeneral)
            pDivision->AttackDivision(pGeneral, false);
        else
            plan.GoToTarget(pDivision, ORDER_CHARGE);
    }
}

void CArmy::DoAttackPlanType10()
{
    const SPlanSituation s = ReadSituation(*this);
    // Acts only while the fronts overlap.
    if (s.nFrontGap >= 0)
        return;
    const CAttackPlan plan(*this);
    constexpr float WEAK_WING = 0.3f;
    if (s.s0 > STRONG_SHARE && s.s4 > STRONG_SHARE)
        plan.Run(TYPE10_BOTH_WINGS);
    else if (IsWingLead(s.s0, s.s4Copy, WEAK_WING))
        plan.Run(TYPE10_WING01);
    else if (IsWingLead(s.s4, s.s0Copy, WEAK_WING))
        plan.Run(TYPE10_WING45);
    else
        for (int32_t nDivNo : TYPE10_HOLDING)
            if (CDivision* pDivision = plan.GetDivision(nDivNo))
                AdvanceDivisionTo(pDivision, 4, pDivision->GetPosition(), 800, 800, 1200, 0, ORDER_DEFEND, false);
}

void CArmy::DoAttackPlanType11()
{
    const SPlanSituation s = ReadSituation(*this);
    if (s.nFrontGap > TYPE11_12_FAR_GAP)
    {
        PlanAdvanceIfReady(PLAN_ADVANCE);
        return;
    }
    if (s.nFrontGap >= 0)
        return;
    const CAttackPlan plan(*this);
    constexpr float WEAK_WING = 0.41f;
    bool bWingLead = false;
    if (s.s0 > STRONG_SHARE && s.s4 > STRONG_SHARE)
        plan.Run(TYPE11_BOTH_WINGS);
    else if (IsWingLead(s.s0, s.s4Copy, WEAK_WING))
    {
        plan.Run(TYPE11_12_WING01);
        bWingLead = true;
    }
    else if (IsWingLead(s.s4, s.s0Copy, WEAK_WING))
    {
        plan.Run(TYPE11_12_WING45);
        bWingLead = true;
    }
    // While the centre lags or a wing leads, the centre divisions clear the own half; they head
    // for the target only behind a leading wing.
    if (s.nCentreGap > TYPE11_CENTRE_GAP || bWingLead)
        for (int32_t nDivNo : TYPE11_OWN_HALF)
            plan.Run(SZoneStep{nDivNo, EZone::OwnHalf, NEAR_SEARCH, bWingLead});
}

void CArmy::DoAttackPlanType12()
{
    const SPlanSituation s = ReadSituation(*this);
    if (s.nFrontGap > TYPE11_12_FAR_GAP)
    {
        PlanAdvanceIfReady(PLAN_ADVANCE);
        return;
    }
    if (s.nFrontGap >= 0)
        return;
    const CAttackPlan plan(*this);
    constexpr float WEAK_WING = 0.3f;
    if (s.s0 > STRONG_SHARE && s.s4 > STRONG_SHARE)
        plan.Run(TYPE12_BOTH_WINGS);
    else if (IsWingLead(s.s0, s.s4Copy, WEAK_WING))
        plan.Run(TYPE11_12_WING01);
    else if (IsWingLead(s.s4, s.s0Copy, WEAK_WING))
        plan.Run(TYPE11_12_WING45);
    else
    {
        // No strong part: the army presses on whether or not it has settled.
        Advance(true, true, PLAN_ADVANCE, CPoint2i(0, 0));
        plan.Run(TYPE12_WINGS);
        for (int32_t nDivNo : TYPE12_CLOSING)
        {
            CDivision* pDivision = plan.GetDivision(nDivNo);
            if (pDivision && MATH_RoundedDistance(pDivision->GetPosition(), plan.GetTarget()) < TYPE12_CLOSING_RANGE)
                plan.GoToTarget(pDivision, ORDER_ATTACK);
        }
    }
}

void CArmy::DoAttackPlanType32()
{
    const CAttackPlan plan(*this);
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    CPoint2i general;
    const bool bGeneralPoint = GetGeneralPoint(*this, general);
    for (int32_t nDivNo : TYPE32_FLAG_KEEPERS)
    {
        CDivision* pDivision = plan.GetDivision(nDivNo);
        if (!pDivision)
            continue;
        CPoint2i keep = GetNearestFlagPos(true, pDivision->GetPosition());
        const bool bFlag = keep != NoPoint();
        if (!bFlag && bGeneralPoint)
            keep = general;
        if (bFlag || bGeneralPoint)
            AdvanceDivisionTo(pDivision, 1, keep, 800, 1200, 2000, 0, ORDER_DEFEND, false);
        else
            plan.GoToTarget(pDivision, ORDER_ATTACK);
    }
    for (int32_t nDivNo : TYPE32_SKIRMISHERS)
    {
        CDivision* pDivision = plan.GetDivision(nDivNo);
        if (!pDivision)
            continue;
        if (CDivision* pEnemy = enemies.GetNearestDivisionTo(pDivision, TYPE32_SKIRMISH_RANGE, -1, CDivList::NO_SECTOR))
            pDivision->AttackDivision(pEnemy, false);
        else
            plan.GoToTarget(pDivision, ORDER_ATTACK);
    }
}
