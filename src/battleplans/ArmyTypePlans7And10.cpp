// The stance plans of formation types 7 and 10. Type 7 is a fixed table: per stance and division,
// attack the stance's target or advance to the division's own slot. Type 10 sends an assault group
// of up to five divisions at the target, each matched to a slot and aimed at a point set off from
// the target along the army's facing, and brings up two divisions of each wing column.
#include "army/Army.h"

#include "battleplans/StancePlanFrame.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"

namespace
{
using F = CStancePlanFrame;

// --- Type 7 ---
// A division's cell: attack the target when there is one (bAttack), else advance to the own slot
// with the order type, at the ranges 1000/1600/2200 (1000/1400/1800 when bShort).
struct SType7Cell
{
    bool bAttack;
    int32_t nOrderType;
    bool bShort;
};
struct SType7Row
{
    int32_t nStance;
    F::ETarget target;
    SType7Cell aCells[9];
};

constexpr int32_t TYPE7_ORDER[9] = {1, 4, 8, 2, 5, 9, 3, 6, 10};
constexpr SType7Cell T2 = {true, ORDER_ATTACK, false};
constexpr SType7Cell T512 = {true, ORDER_DEFEND, false};
constexpr SType7Cell A2 = {false, ORDER_ATTACK, false};
constexpr SType7Cell A128 = {false, ORDER_STAND_GUARD, false};
constexpr SType7Cell A512 = {false, ORDER_DEFEND, false};
constexpr SType7Cell A2_SHORT = {false, ORDER_ATTACK, true};

//                                               1         4     8     2     5     9     3   6   10
constexpr SType7Row TYPE7_ROWS[] = {
    {CArmy::STANCE_CENTRE, F::TARGET_CENTRE, {T2, A2, A512, T2, A2, A512, T2, A2, A512}},
    {CArmy::STANCE_FLANK01, F::TARGET_BANDS01, {T2, A2, A512, T2, T2, T512, A2, A2, A512}},
    {CArmy::STANCE_STRONG_FLANK01, F::TARGET_BANDS01, {T2, A2, A512, T2, T2, T512, A2, A2, A512}},
    {CArmy::STANCE_FLANK45, F::TARGET_BANDS45, {A2_SHORT, T2, A512, A512, A512, A128, T2, T2, A2}},
    {CArmy::STANCE_STRONG_FLANK45, F::TARGET_BANDS45, {A2_SHORT, T2, A512, A512, A512, A128, T2, T2, A2}},
};
// Every other stance: no target, all advance to their slots with the ordinary attack order.
constexpr SType7Row TYPE7_OTHER_ROW = {0, F::TARGET_NONE, {A2, A2, A2, A2, A2, A2, A2, A2, A2}};

// --- Type 10 ---
constexpr F::SGroupRow TYPE10_GROUPS[] = {
    //                                                        assault             centre     wing 0-1  wing 4-5
    {CArmy::STANCE_CENTRE, F::TARGET_CENTRE, {{1, 4, 8, 2, 3}, {}, {5, 9}, {6, 10}}},
    {CArmy::STANCE_FLANK01, F::TARGET_BANDS01, {{2, 5, 9, 1, 3}, {4, 8}, {}, {6, 10}}},
    {CArmy::STANCE_FLANK45, F::TARGET_BANDS45, {{3, 6, 10}, {1, 4, 8}, {2, 5, 9}, {}}},
    {CArmy::STANCE_STRONG_FLANK01, F::TARGET_BANDS01_ELSE_45_ELSE_CENTRE, {{1, 4, 8, 2, 3}, {}, {5, 9}, {6, 10}}},
    {CArmy::STANCE_STRONG_FLANK45, F::TARGET_BANDS45_ELSE_CENTRE, {{1, 4, 8, 2, 3}, {}, {5, 9}, {6, 10}}},
    {CArmy::STANCE_DEFEND, F::TARGET_STRONGEST_IN_OWN_HALF, {}},
    {F::STANCE_DEFEND_ALIKE, F::TARGET_STRONGEST_IN_OWN_HALF, {}},
};
constexpr F::SReinforcement TYPE10_REINFORCEMENTS[] = {
    {CArmy::STANCE_CENTRE, 5, F::WING01, 6, F::WING45},
    {CArmy::STANCE_FLANK01, 8, F::CENTRE, 6, F::WING45},
    {CArmy::STANCE_FLANK45, 8, F::CENTRE, 5, F::WING01},
    {CArmy::STANCE_STRONG_FLANK01, 5, F::WING01, 6, F::WING45},
    {CArmy::STANCE_STRONG_FLANK45, 6, F::WING45, 5, F::WING01},
};

// The five assault rounds: the slot matched and the aim offset (across the front toward band 5,
// toward the army's rear) from the target, the first pair of stance 0x200, the second of the others.
struct SAimOffset
{
    int32_t l;
    int32_t b;
};
struct SAssaultRound
{
    int32_t nSlot;
    SAimOffset strongFlank45Offset;
    SAimOffset offset;
};
constexpr SAssaultRound TYPE10_ROUNDS[] = {
    {1, {0, 0}, {0, 0}},           {3, {400, 350}, {250, 350}}, {2, {-150, 350}, {-250, 350}},
    {4, {-150, 200}, {-150, 200}}, {8, {150, 200}, {150, 200}},
};
// A matched division farther than this from the target heads for its aim point; nearer, it charges
// when it can and is farther than the charge distance, else attacks.
constexpr int32_t ROUND_APPROACH_DISTANCE = 1000;
constexpr int32_t ROUND_CHARGE_DISTANCE = 300;
// The same for the one division left over after the rounds.
constexpr int32_t LEFTOVER_APPROACH_DISTANCE = 450;
constexpr int32_t LEFTOVER_CHARGE_DISTANCE = 200;

constexpr F::SSlotMove TYPE10_WING45_MOVES[] = {{6, 0, 0, 3, 800, 1200, 1600, 0, ORDER_STAND_GUARD},
                                                {10, 0, 0, 1, 800, 1200, 1600, 0, ORDER_DEFEND}};
constexpr F::SSlotMove TYPE10_WING01_MOVES[] = {{2, -150, -150, 3, 800, 1200, 1600, 0, ORDER_STAND_GUARD},
                                                {5, -100, -100, 1, 800, 1200, 1600, 0, ORDER_STAND_GUARD}};

// The target's position moved by the offset (L across the front toward band 5, B toward the rear).
CPoint2i GetAimPoint(const CPoint2i& q, const SAimOffset& offset, int32_t nFacingDirection)
{
    const int32_t l = offset.l;
    const int32_t b = offset.b;
    switch (nFacingDirection)
    {
    case F::FACING_UP:
        return CPoint2i(q.x + l, q.y + b);
    case F::FACING_RIGHT:
        return CPoint2i(q.x - b, q.y + l);
    case F::FACING_DOWN:
        return CPoint2i(q.x - l, q.y - b);
    case F::FACING_LEFT:
        return CPoint2i(q.x + b, q.y - l);
    default:
        return q;
    }
}

// Far off: to the aim point; near: a charge when the division can charge from there, else an attack.
void CloseOnTarget(F& frame, CDivision* pDivision, const CPoint2i& aim, int32_t nApproach, int32_t nCharge)
{
    const int32_t r = MATH_RoundedDistance(pDivision->GetPosition(), frame.GetTargetPoint());
    if (r >= nApproach)
        frame.OrderToPoint(pDivision, aim);
    else if (pDivision->CanCharge() && r > nCharge)
        frame.AttackTarget(pDivision, ORDER_CHARGE);
    else
        frame.AttackTarget(pDivision, ORDER_ATTACK);
}

void RunAssaultRounds(F& frame, bool bStrongFlank45)
{
    CDivList& assault = frame.GetGroup(F::ASSAULT);
    const CPoint2i q = frame.GetTargetPoint();
    CPoint2i lastAim = q;
    for (const SAssaultRound& round : TYPE10_ROUNDS)
    {
        const CPoint2i slot = frame.GetSlotPoint(round.nSlot);
        lastAim = GetAimPoint(q, bStrongFlank45 ? round.strongFlank45Offset : round.offset, frame.GetFacingDirection());
        CDivision* pDivision =
            assault.GetNearestDivision(slot, COrientation(), true, true, 10000, -1, CDivList::NO_SECTOR);
        if (!pDivision)
            continue;
        frame.ImposeSlotFormation(pDivision, round.nSlot);
        CloseOnTarget(frame, pDivision, lastAim, ROUND_APPROACH_DISTANCE, ROUND_CHARGE_DISTANCE);
        assault.Remove(pDivision);
    }
    // More divisions than rounds: only the first of the rest is handled on this call.
    if (CDivision* pLeft = assault.GetHead(true))
        CloseOnTarget(frame, pLeft, lastAim, LEFTOVER_APPROACH_DISTANCE, LEFTOVER_CHARGE_DISTANCE);
}
} // namespace

void CArmy::DoFormationType7Plan()
{
    CStancePlanFrame frame(*this);
    if (frame.HandleCommonStance(false))
        return;
    const SType7Row* pRow = CStancePlanFrame::FindRow(TYPE7_ROWS, m_nStance);
    const SType7Row& row = pRow ? *pRow : TYPE7_OTHER_ROW;
    frame.SetTarget(row.target);
    CDivision* pTarget = frame.GetTarget();
    for (int32_t i = 0; i < 9; ++i)
    {
        const int32_t nDivNo = TYPE7_ORDER[i];
        const SType7Cell& cell = row.aCells[i];
        CDivision* pDivision = m_DivList.GetDivision(nDivNo, true, false);
        if (!pDivision)
            continue;
        if (cell.bAttack && pTarget)
            frame.AttackTarget(pDivision, ORDER_ATTACK);
        else
            frame.MoveToSlot(pDivision, {nDivNo, 0, 0, 1, 1000, cell.bShort ? 1400 : 1600, cell.bShort ? 1800 : 2200, 0,
                                         cell.nOrderType});
    }
}

void CArmy::DoFormationType10Plan()
{
    CStancePlanFrame frame(*this);
    if (frame.HandleCommonStance(true))
        return;
    // A stance outside the table behaves as the stance of no action.
    const CStancePlanFrame::SGroupRow* pRow = CStancePlanFrame::FindRow(TYPE10_GROUPS, m_nStance);
    if (!pRow)
        return;
    frame.FillGroups(*pRow);
    const CStancePlanFrame::SReinforcement* pReinforcement =
        CStancePlanFrame::FindRow(TYPE10_REINFORCEMENTS, m_nStance);
    // The defending stances have no reinforcement row: their lists are empty, so they end here.
    if (!pReinforcement)
        return;
    frame.Reinforce(*pReinforcement);
    if (!frame.HasAssault())
        return;
    frame.SortAssaultFrontFirst();
    RunAssaultRounds(frame, m_nStance == STANCE_STRONG_FLANK45);
    frame.MoveToSlots(F::WING45, TYPE10_WING45_MOVES);
    frame.MoveToSlots(F::WING01, TYPE10_WING01_MOVES);
}
