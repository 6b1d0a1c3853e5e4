// The stance plan of formation type 3: one whole column goes for the stance's target. In the centre
// stance every division of it attacks, or closes in while still far off. On the flanks a division
// still well behind the target and on the outer side of a fixed line of the battlefield first swings
// out to a point level with the target; the others attack. The remaining columns advance to their
// slots, and once the attack has begun on this call the centre column's second and third divisions
// join it.
#include "army/Army.h"

#include "battleplans/StancePlanFrame.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"

#include <algorithm>
#include <iterator>

namespace
{
using F = CStancePlanFrame;

constexpr F::SGroupRow TYPE3_GROUPS[] = {
    //                                                         assault        centre      wing 0-1    wing 4-5
    {CArmy::STANCE_CENTRE, F::TARGET_CENTRE, {{1, 4, 8}, {}, {2, 5, 9}, {3, 6, 10}}},
    {CArmy::STANCE_FLANK01, F::TARGET_BANDS01, {{2, 5, 9}, {1, 4, 8}, {}, {3, 6, 10}}},
    {CArmy::STANCE_FLANK45, F::TARGET_BANDS45, {{3, 6, 10}, {1, 4, 8}, {2, 5, 9}, {}}},
    {CArmy::STANCE_STRONG_FLANK01, F::TARGET_BANDS01, {{2, 5, 9, 8}, {1, 4}, {}, {3, 6, 10}}},
    {CArmy::STANCE_STRONG_FLANK45, F::TARGET_BANDS45, {{3, 6, 10, 8}, {1, 4}, {2, 5, 9}, {}}},
    {CArmy::STANCE_DEFEND, F::TARGET_STRONGEST_IN_OWN_HALF, {}},
    {F::STANCE_DEFEND_ALIKE, F::TARGET_STRONGEST_IN_OWN_HALF, {}},
};
constexpr F::SReinforcement TYPE3_REINFORCEMENTS[] = {
    {CArmy::STANCE_CENTRE, 5, F::WING01, 6, F::WING45},
    {CArmy::STANCE_FLANK01, 8, F::CENTRE, 6, F::WING45},
    {CArmy::STANCE_FLANK45, 8, F::CENTRE, 5, F::WING01},
    {CArmy::STANCE_STRONG_FLANK01, 4, F::CENTRE, 6, F::WING45},
    {CArmy::STANCE_STRONG_FLANK45, 4, F::CENTRE, 5, F::WING01},
};

// Centre stance: the slots whose division formations the assault divisions take, by place.
constexpr int32_t CENTRE_ASSAULT_SLOTS[] = {1, 4, 8};
constexpr int32_t CENTRE_APPROACH_DISTANCE = 500;
constexpr int32_t CENTRE_CHARGE_DISTANCE = 200;

// The wing columns' moves to their slots. The first move of a wing comes closer in the flank
// stances of the other wing.
constexpr int32_t M = ORDER_STAND_GUARD;
constexpr F::SSlotMove WING45_WIDE[] = {{3, -150, -150, 3, 100, 120, 400, 1, M},
                                        {6, -100, -100, 2, 100, 120, 400, 2, M},
                                        {10, -100, -100, 1, 200, 300, 400, 0, M}};
constexpr F::SSlotMove WING45_CLOSE[] = {{3, -100, -100, 3, 100, 120, 400, 1, M},
                                         {6, -100, -100, 2, 100, 120, 400, 2, M},
                                         {10, -100, -100, 1, 200, 300, 400, 0, M}};
constexpr F::SSlotMove WING01_WIDE[] = {{2, -150, -150, 3, 100, 120, 400, 7, M},
                                        {5, -100, -100, 2, 100, 120, 400, 6, M},
                                        {9, -100, -100, 1, 200, 300, 400, 0, M}};
constexpr F::SSlotMove WING01_CLOSE[] = {{2, -100, -100, 3, 100, 120, 400, 7, M},
                                         {5, -100, -100, 2, 100, 120, 400, 6, M},
                                         {9, -100, -100, 1, 200, 300, 400, 0, M}};
// The centre column on the flanks: the first always moves; the others move unless the attack began.
constexpr F::SSlotMove CENTRE_MOVES[] = {{1, -100, -100, 3, 100, 120, 400, 0, M},
                                         {4, -100, -100, 2, 100, 120, 400, 0, M},
                                         {8, -100, -100, 1, 200, 300, 400, 0, ORDER_ATTACK}};

// The flanking approach of a stance for each facing direction: the division is tested against a
// fixed line of the battlefield (its x for the facings up and down, its y for the others; above or
// below it) and, when it is also more than 250 behind the target, sent to the point level with the
// target at the given coordinate.
struct SFlankTest
{
    int32_t nLine;
    bool bAbove;
    int32_t nSwing;
};
struct SFlankRow
{
    int32_t nStance;
    SFlankTest aTests[4];
    // Which columns do not attack, and how their first divisions move.
    F::EGroup idleWing;
    std::span<const F::SSlotMove> idleWingMoves;
    // The centre divisions that join the attack charge by their kind (else by CanCharge).
    bool bChargeByKind;
};
constexpr int32_t BEHIND_TARGET = 250;
constexpr SFlankRow FLANK_ROWS[] = {
    {CArmy::STANCE_FLANK01,
     {{5000, true, 6000}, {5000, true, 4000}, {5000, false, 4000}, {5000, false, 6000}},
     F::WING45,
     WING45_CLOSE,
     true},
    {CArmy::STANCE_FLANK45,
     {{5000, false, 4000}, {5000, false, 6000}, {5000, true, 6000}, {5000, true, 4000}},
     F::WING01,
     WING01_CLOSE,
     true},
    {CArmy::STANCE_STRONG_FLANK01,
     {{6000, true, 7000}, {6000, true, 5000}, {6000, false, 5000}, {6000, false, 7000}},
     F::WING45,
     WING45_WIDE,
     false},
    {CArmy::STANCE_STRONG_FLANK45,
     {{4000, false, 3000}, {4000, false, 5000}, {4000, true, 5000}, {4000, true, 3000}},
     F::WING01,
     WING01_WIDE,
     false},
};

// The point the division swings out to, or false when it goes straight at the target.
bool GetSwingPoint(const SFlankTest& test, int32_t nFacingDirection, const CPoint2i& d, const CPoint2i& q,
                   CPoint2i& swing)
{
    bool bBehind = false;
    int32_t nAcross = 0;
    switch (nFacingDirection)
    {
    case F::FACING_UP:
        bBehind = d.y > q.y + BEHIND_TARGET;
        nAcross = d.x;
        swing = CPoint2i(test.nSwing, q.y);
        break;
    case F::FACING_RIGHT:
        bBehind = d.x < q.x - BEHIND_TARGET;
        nAcross = d.y;
        swing = CPoint2i(q.x, test.nSwing);
        break;
    case F::FACING_DOWN:
        bBehind = d.y < q.y - BEHIND_TARGET;
        nAcross = d.x;
        swing = CPoint2i(test.nSwing, q.y);
        break;
    case F::FACING_LEFT:
        bBehind = d.x > q.x + BEHIND_TARGET;
        nAcross = d.y;
        swing = CPoint2i(q.x, test.nSwing);
        break;
    default:
        return false;
    }
    const bool bOutside = test.bAbove ? nAcross > test.nLine : nAcross < test.nLine;
    return bOutside && bBehind;
}

void RunCentreAssault(F& frame)
{
    size_t k = 0;
    for (CDivision* pDivision : frame.GetGroup(F::ASSAULT))
    {
        const int32_t nSlot = CENTRE_ASSAULT_SLOTS[std::min(k++, std::size(CENTRE_ASSAULT_SLOTS) - 1)];
        frame.ImposeSlotFormation(pDivision, nSlot);
        const int32_t r = MATH_RoundedDistance(pDivision->GetPosition(), frame.GetTargetPoint());
        if (r >= CENTRE_APPROACH_DISTANCE)
            frame.OrderToPoint(pDivision, frame.GetTargetPoint());
        else if (pDivision->CanCharge() && r > CENTRE_CHARGE_DISTANCE)
            frame.AttackTarget(pDivision, ORDER_CHARGE);
        else
            frame.AttackTarget(pDivision, ORDER_ATTACK);
    }
    frame.MoveToSlots(F::WING45, WING45_WIDE);
    frame.MoveToSlots(F::WING01, WING01_WIDE);
}

int32_t GetJoiningOrderType(const CDivision& division, bool bByKind)
{
    if (bByKind)
        return division.GetDivType() >= 0 && division.GetDivType() <= 2 ? ORDER_CHARGE : ORDER_ATTACK;
    return division.CanCharge() ? ORDER_CHARGE : ORDER_ATTACK;
}

void RunFlankAssault(F& frame, const SFlankRow& row)
{
    const CPoint2i q = frame.GetTargetPoint();
    const int32_t nDirection = frame.GetFacingDirection();
    bool bEngaged = false;
    for (CDivision* pDivision : frame.GetGroup(F::ASSAULT))
    {
        CPoint2i swing;
        const SFlankTest* pTest = nDirection >= 0 && nDirection < 4 ? &row.aTests[nDirection] : nullptr;
        if (pTest && GetSwingPoint(*pTest, nDirection, pDivision->GetPosition(), q, swing))
        {
            frame.OrderToPoint(pDivision, swing);
            continue;
        }
        frame.AttackTarget(pDivision, pDivision->CanCharge() ? ORDER_CHARGE : ORDER_ATTACK);
        bEngaged = true;
    }
    frame.MoveToSlots(row.idleWing, row.idleWingMoves);
    int32_t k = 0;
    for (CDivision* pDivision : frame.GetGroup(F::CENTRE))
    {
        if (k == 3)
            break;
        if (k > 0 && bEngaged)
            frame.AttackTarget(pDivision, GetJoiningOrderType(*pDivision, row.bChargeByKind));
        else
            frame.MoveToSlot(pDivision, CENTRE_MOVES[k]);
        ++k;
    }
}
} // namespace

void CArmy::DoFormationType3Plan()
{
    CStancePlanFrame frame(*this);
    if (frame.HandleCommonStance(true))
        return;
    // A stance outside the table behaves as the stance of no action.
    const CStancePlanFrame::SGroupRow* pRow = CStancePlanFrame::FindRow(TYPE3_GROUPS, m_nStance);
    if (!pRow)
        return;
    frame.FillGroups(*pRow);
    const CStancePlanFrame::SReinforcement* pReinforcement = CStancePlanFrame::FindRow(TYPE3_REINFORCEMENTS, m_nStance);
    // The defending stances have no reinforcement row: their lists are empty, so they end here.
    if (!pReinforcement)
        return;
    frame.Reinforce(*pReinforcement);
    if (!frame.HasAssault())
        return;
    frame.SortAssaultFrontFirst();
    if (m_nStance == STANCE_CENTRE)
        RunCentreAssault(frame);
    else if (const SFlankRow* pFlank = CStancePlanFrame::FindRow(FLANK_ROWS, m_nStance))
        RunFlankAssault(frame, *pFlank);
}
