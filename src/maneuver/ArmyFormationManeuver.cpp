// The formation maneuver of the battle AI: one run reads the army's maneuver step (its stance),
// gathers the divisions the step names into a step group aimed at a hostile division, shares the
// other free divisions out among the three band areas, sends the step group in (a charge when it
// already stands at the hostile flag), and moves every group toward its slots of the army
// formation. The run keeps nothing: it is rebuilt from the army every time. The army formations
// -801..-826 and the stance assault plans all run it, each with its named configuration.
#include "maneuver/ManeuverConfig.h"

#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "foundation/SysHooks.h"
#include "units/OrderTypes.h"

#include <algorithm>
#include <bit>

namespace
{
// Every move of the main switch looks for hostile divisions in any direction within these ranges.
constexpr int32_t MOVE_SECTOR_FILTER = 4;
constexpr int32_t MOVE_NEAR_RANGE = 800;
constexpr int32_t MOVE_ATTACK_RANGE = 1200;
constexpr int32_t MOVE_SEARCH_RANGE = 1600;
// The charge at the hostile flag: how long the divisions hold the order, how far it scatters.
constexpr int32_t CHARGE_HOLD_STEPS = 50;
constexpr int32_t CHARGE_SCATTER = 50;
// Away from the flag, a division this close to the hostile division charges it (when the
// configuration says so); a division of kind 2 from further off when the plan draw is above 2.
constexpr int32_t CLOSE_RANGE = 800;
constexpr int32_t CLOSE_RANGE_KIND_2 = 1200;
constexpr int32_t KIND_2 = 2;
constexpr int32_t FAR_PLAN_DRAW = 2;
// The free division joining a thin step group is looked for this far from the step target.
constexpr int32_t JOIN_RANGE = 10000;
// The steps whose main switch has nothing to move.
constexpr int32_t QUIET_STEPS = CArmy::STANCE_NONE | CArmy::STANCE_ALL_OUT | CArmy::STANCE_ENGAGE_NEAREST;
const CPoint2i NO_POINT(CArmy::NO_POSITION, CArmy::NO_POSITION);

// The division numbers a step gathers into its step group, and the band target it aims at.
enum class EStepTarget
{
    BANDS_0_1,
    BANDS_2_3,
    BANDS_4_5,
};
constexpr int32_t GROUP_CENTRE[] = {8, 4, 3, 5, 1};
constexpr int32_t GROUP_FLANK01[] = {2, 5, 9};
constexpr int32_t GROUP_FLANK45[] = {3, 6, 10};
constexpr int32_t GROUP_STRONG01[] = {2, 8, 9, 5, 4};
constexpr int32_t GROUP_STRONG45[] = {3, 6, 10, 1, 4};
struct SStepGroupRow
{
    int32_t nStep;
    EStepTarget eTarget;
    std::span<const int32_t> divNos;
};
constexpr SStepGroupRow STEP_GROUPS[] = {
    {CArmy::STANCE_CENTRE, EStepTarget::BANDS_2_3, GROUP_CENTRE},
    {CArmy::STANCE_FLANK01, EStepTarget::BANDS_0_1, GROUP_FLANK01},
    {CArmy::STANCE_FLANK45, EStepTarget::BANDS_4_5, GROUP_FLANK45},
    {CArmy::STANCE_STRONG_FLANK01, EStepTarget::BANDS_0_1, GROUP_STRONG01},
    {CArmy::STANCE_STRONG_FLANK45, EStepTarget::BANDS_4_5, GROUP_STRONG45},
};

// The working data of one run; the lists are views of the army's divisions.
struct SManeuverRun
{
    CDivision* pTarget23 = nullptr;
    CDivision* pTarget01 = nullptr;
    CDivision* pTarget45 = nullptr;
    // The hostile division the step aims at, and the point the step group is ordered by.
    CDivision* pStepTarget = nullptr;
    CPoint2i aim;
    CRect2i search;
    CDivList stepGroup;
    CDivList band01;
    CDivList band23;
    CDivList band45;

    CDivision* GetBandTarget(EStepTarget eTarget) const
    {
        switch (eTarget)
        {
        case EStepTarget::BANDS_0_1:
            return pTarget01;
        case EStepTarget::BANDS_2_3:
            return pTarget23;
        default:
            return pTarget45;
        }
    }
};

// The pre-switch: the step's own actions, its target and its named divisions, farthest from the
// aim point first.
void GatherStepGroup(CArmy& army, SManeuverRun& run)
{
    const SStepGroupRow* pRow = nullptr;
    switch (army.m_nStance)
    {
    case CArmy::STANCE_NONE:
        break;
    case CArmy::STANCE_ALL_OUT:
        // The stance choice stores a new step that the rest of the run follows.
        army.SwitchToStancePlan();
        army.AttackWithAllDivisions();
        break;
    case CArmy::STANCE_DEFEND:
    case STANCE_DEFEND_LIKE:
        run.search = army.m_aZoneRects[CArmy::ZONE_OWN_HALF].GetUnion(army.m_aZoneRects[CArmy::ZONE_FRONT_LINE]);
        run.pStepTarget = army.GetStrongestEnemyDivInRect(run.search, false, true);
        break;
    case CArmy::STANCE_ENGAGE_NEAREST:
        army.AttackNearestEnemyDivisions();
        break;
    default:
        pRow = std::ranges::find(STEP_GROUPS, army.m_nStance, &SStepGroupRow::nStep);
        if (pRow == std::end(STEP_GROUPS))
        {
            SYS_Assert(false, __FILE__, __LINE__);
            pRow = nullptr;
        }
        break;
    }
    if (!pRow)
        return;
    run.pStepTarget = run.GetBandTarget(pRow->eTarget);
    if (run.pStepTarget)
        run.aim = run.pStepTarget->GetPosition();
    for (int32_t nDivNo : pRow->divNos)
        run.stepGroup.InsertSortedByDistance(army.m_DivList.GetDivision(nDivNo, true, false), run.aim);
}

// The army's divisions the split may share out: not delayed, not in the step group, and none of
// the general's, 7, 11 or 12 to 19.
void CollectFreeDivisions(const CArmy& army, const CDivList& stepGroup, CDivList& freeDivisions)
{
    freeDivisions.AppendList(army.m_DivList);
    freeDivisions.RemoveDelayed();
    freeDivisions.RemoveAll(stepGroup);
    freeDivisions.RemoveByNumber(0);
    freeDivisions.RemoveDivs12To17();
    freeDivisions.RemoveDivs7And11();
    freeDivisions.RemoveDivs18And19();
}

// A step group of fewer than two takes the free division nearest to the step target.
void JoinNearestFreeDivision(SManeuverRun& run, CDivList& freeDivisions)
{
    if (run.stepGroup.GetCount(false, 0.0) >= 2 || !run.pStepTarget)
        return;
    const CPoint2i target = run.pStepTarget->GetPosition();
    CDivision* pJoining =
        freeDivisions.GetNearestDivision(target, COrientation(), true, true, JOIN_RANGE, -1, CDivList::NO_SECTOR);
    if (!pJoining)
        return;
    run.stepGroup.InsertSortedByDistance(pJoining, target);
    freeDivisions.Remove(pJoining);
}

void SplitFreeDivisions(CArmy& army, const CArmy::SManeuverConfig& config, CDivList& freeDivisions, SManeuverRun& run)
{
    if (config.eSplit == CArmy::SManeuverConfig::ESplit::TO_TARGETS)
        army.AssignDivisionsToTargets(&freeDivisions, &run.band01, &run.band23, &run.band45, &run.stepGroup,
                                      run.pTarget01, run.pTarget23, run.pTarget45, run.search);
    else
        army.SplitFreeDivisionsByBand(freeDivisions, run.band01, run.band23, run.band45, run.stepGroup, run.pTarget23,
                                      run.pTarget01, run.pTarget45, run.search);
}

// Sorts the group along the army's facing for the left and right edges: the first and the last
// division along the facing give them.
void SortAlongFacingDirection(const CArmy& army, CDivList& group)
{
    switch (army.m_Orientation.GetDirection4())
    {
    case 0:
        group.SortByY(true);
        break;
    case 1:
        group.SortByX(false);
        break;
    case 2:
        group.SortByY(false);
        break;
    case 3:
        group.SortByX(true);
        break;
    default:
        SYS_Assert(false, __FILE__, __LINE__);
        group.SortByY(false);
        break;
    }
}

// The extent of a group that is not empty; the group is left sorted by ascending y.
CRect2i TakeExtent(const CArmy& army, CDivList& group, CArmy::SManeuverConfig::EExtent eExtent)
{
    const bool bAlongFacing = eExtent == CArmy::SManeuverConfig::EExtent::ALONG_FACING;
    if (bAlongFacing)
        SortAlongFacingDirection(army, group);
    else
        group.SortByX(true);
    CRect2i extent;
    extent.left = group.GetHead(false)->GetPosition().x;
    extent.right = group.GetTail()->GetPosition().x;
    group.SortByY(true);
    extent.top = group.GetHead(false)->GetPosition().y;
    extent.bottom = group.GetTail()->GetPosition().y;
    if (bAlongFacing)
        extent.Normalize();
    return extent;
}

bool IsAtHostileFlag(CArmy& army, const CArmy::SManeuverConfig& config, CDivList& group)
{
    if (group.IsEmpty())
        return false;
    const CPoint2i centre = TakeExtent(army, group, config.eExtent).GetCenter();
    return MATH_RoundedDistance(centre, army.GetNearestEnemyFlagPos(NO_POINT)) < config.nChargeDistance;
}

// At the flag every division of the group charges toward its own attack point; the group stays.
void ChargeAtFlag(CArmy& army, const CDivList& group)
{
    for (CDivision* pDivision : group)
        army.OrderDivisionToPoint(pDivision, ORDER_CHARGE, army.GetAttackTargetPoint(pDivision->GetPosition()),
                                  CDivision::STATUS_BUSY, CArmy::FACING_CODE_FROM_TARGET, false, CHARGE_HOLD_STEPS,
                                  CHARGE_SCATTER, -1, -1);
}

int32_t GetAwayOrderType(const CArmy& army, const CArmy::SManeuverConfig& config, const CDivision& division,
                         const CDivision& enemy)
{
    if (!config.bCloseDivisionsCharge)
        return ORDER_ATTACK;
    const int32_t nRange =
        army.m_nPlanVariant > FAR_PLAN_DRAW && division.m_nDivType == KIND_2 ? CLOSE_RANGE_KIND_2 : CLOSE_RANGE;
    return MATH_RoundedDistance(division.GetPosition(), enemy.GetPosition()) < nRange ? ORDER_CHARGE : ORDER_ATTACK;
}

// Away from the flag the whole group goes for the step target, else the hostile division nearest
// to the middle of the search area; the group is emptied.
void AttackAwayFromFlag(CArmy& army, const CArmy::SManeuverConfig& config, SManeuverRun& run)
{
    if (run.stepGroup.IsEmpty())
        return;
    CDivision* pEnemy = run.pStepTarget ? run.pStepTarget : army.GetNearestEnemyDivInRect(run.search, false, false);
    if (!pEnemy)
        return;
    while (CDivision* pDivision = run.stepGroup.GetHead(true))
        army.OrderDivisionToDivision(pDivision, pEnemy, GetAwayOrderType(army, config, *pDivision, *pEnemy));
}

const SManeuverStepMoves* FindStepMoves(const CArmy::SManeuverConfig& config, int32_t nStep)
{
    if (!std::has_single_bit(static_cast<uint32_t>(nStep)))
        return nullptr;
    for (const SManeuverStepMoves& moves : config.moves)
        if (moves.nSteps & nStep)
            return &moves;
    return nullptr;
}

CPoint2i GetGoalPoint(const CArmy& army, const SManeuverMove& move)
{
    return army.m_pArmyFormation->GetSlotOffset(move.nSlot, army.m_Orientation, 1.0f) + army.m_ptPosition +
           army.m_ptPosOffset + army.GetFacingOffset(0, move.nDepth);
}

void Walk(CArmy& army, const SManeuverWalk& walk, const CDivList& list)
{
    size_t nPosition = 0;
    for (CDivision* pDivision : list)
    {
        const SManeuverMove& move = walk.rows[std::min(nPosition++, walk.rows.size() - 1)];
        if (move.nSlot == SManeuverMove::NO_MOVE)
            continue;
        army.AdvanceDivisionTo(pDivision, MOVE_SECTOR_FILTER, GetGoalPoint(army, move), MOVE_NEAR_RANGE,
                               MOVE_ATTACK_RANGE, MOVE_SEARCH_RANGE, 0, move.nOrderType, false);
    }
}

} // namespace

void CArmy::DoFormationManeuver()
{
    DoFormationManeuver(g_FormationManeuver);
}

void CArmy::DoFormationManeuver(const SManeuverConfig& config)
{
    SManeuverRun run;
    run.pTarget23 = FindTargetDivInBands2And3(false, true);
    run.pTarget01 = FindTargetDivInBands0And1(false, true);
    run.pTarget45 = FindTargetDivInBands4And5(false, true);
    run.aim = GetAttackTargetPoint(NO_POINT);
    run.search = m_aZoneRects[ZONE_WHOLE_GRID];
    GatherStepGroup(*this, run);

    CDivList freeDivisions;
    CollectFreeDivisions(*this, run.stepGroup, freeDivisions);
    JoinNearestFreeDivision(run, freeDivisions);
    SplitFreeDivisions(*this, config, freeDivisions, run);

    if (IsAtHostileFlag(*this, config, run.stepGroup))
        ChargeAtFlag(*this, run.stepGroup);
    else
        AttackAwayFromFlag(*this, config, run);
    // The main switch reads the step anew: the stance switch of the pre-switch may have changed it.
    MoveManeuverGroups(config, run.stepGroup, run.band01, run.band23, run.band45);
}

void CArmy::MoveManeuverGroups(const SManeuverConfig& config, const CDivList& stepGroup, const CDivList& band01,
                               const CDivList& band23, const CDivList& band45)
{
    const SManeuverStepMoves* pMoves = FindStepMoves(config, m_nStance);
    if (!pMoves)
    {
        if (!std::has_single_bit(static_cast<uint32_t>(m_nStance)) || !(m_nStance & QUIET_STEPS))
            SYS_Assert(false, __FILE__, __LINE__);
        return;
    }
    // The slots need the army formation; an army without one moves nothing.
    if (!m_pArmyFormation)
        return;
    const CDivList* const apLists[] = {&stepGroup, &band01, &band23, &band45};
    for (const SManeuverWalk& walk : pMoves->walks)
        Walk(*this, walk, *apLists[static_cast<int32_t>(walk.eList)]);
}

void CArmy::DoStanceAssaultPlan()
{
    DoFormationManeuver(g_StanceAssaultManeuver);
}

void CArmy::DoStanceAssaultPlan819()
{
    DoFormationManeuver(g_StanceAssaultManeuver819);
}
