// The battle AI's order primitives: the only place where the computer side builds an order for a
// division. Each turns a wish (go there, face so, with this order type) into one order handed to
// IssueDivisionOrder, and stamps the division with the AI's hold marks so that the army's own
// formation moves leave it alone for a while. The plans, the stance behaviours and the maneuver
// routine all move their divisions through these.
#include "army/Army.h"
#include "army/ArmyGeometry.h"

#include "battlefield/Battlefield.h"
#include "divisions/DivFormation.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

namespace
{
// Orders toward a target closer than this to a division that already faces and stands so are
// not repeated.
constexpr int32_t IN_PLACE_DISTANCE = 100;
// A charge from farther than this becomes an attack.
constexpr int32_t MAX_CHARGE_DISTANCE = 1200;
// How near the battlefield's edge an order may aim, and where one beyond it is put.
constexpr int32_t EDGE_MARGIN = 200;
// The positioning primitives keep their targets this far inside the battlefield.
constexpr int32_t TARGET_MARGIN = 50;
// Hostile divisions farther than this from a target are never considered.
constexpr int32_t SEARCH_LIMIT = 10000;
// The gated primitives act on the AI ticks that are multiples of this.
constexpr int32_t AI_ORDER_TICK_PERIOD = 4;
// PositionDivisionAt turns toward an enemy on its side up to this far from the target.
constexpr int32_t FAR_POSITION_LIMIT = 1500;
// Divisions weaker than this share of their starting strength stay out of the general attacks.
constexpr double MIN_ATTACK_STRENGTH_RATIO = 0.35;
// And below this one they are not free for a new task.
constexpr double MIN_FREE_STRENGTH_RATIO = 0.3;
// Role codes of the all-out attack (a division's whole status word), and the word that ends a role.
constexpr DWORD ROLE_BANDS_0_1 = 32;
constexpr DWORD ROLE_BANDS_2_3 = 128;
constexpr DWORD ROLE_BANDS_4_5 = 64;
constexpr DWORD ROLE_DONE = 8;

bool IsForcedActionRunning(const CDivision& division)
{
    return division.m_nFalseCommandTimer > 0 || division.m_nParalyzeTimer > 0 || division.m_nLureOutTimer > 0;
}

// The gated primitives act on every fourth AI tick only, and never while the AI is halted.
bool IsAIOrderTick(const CArmy& army)
{
    return !army.m_bAIHalted && army.m_nAITick % AI_ORDER_TICK_PERIOD == 0;
}

COrientation GetFacingFromCode(const CArmy& army, int32_t nFacingCode, const CPoint2i& target,
                               const CDivision& division)
{
    if (nFacingCode == CArmy::FACING_CODE_FROM_TARGET)
        return COrientation(target, division.GetPosition());
    if (nFacingCode == CArmy::FACING_CODE_FROM_FLAG)
        return COrientation(army.GetNearestFlagPos(true, CPoint2i(CArmy::NO_POSITION, CArmy::NO_POSITION)),
                            division.GetPosition());
    COrientation facing;
    facing.SetDirection8(nFacingCode);
    facing.AddAngleOf(army.m_Orientation);
    return facing;
}

int32_t ChooseOrderFormationID(const CDivision& division, int32_t nOrderType, bool bByOrderType)
{
    if (!bByOrderType || nOrderType == division.GetOrderType())
        return division.GetFormationID();
    // One draw among the formations that suit the order type; the list's first, undrawn, when
    // none does.
    const CDivFormation* pFormation =
        division.m_pDivFormationList
            ? division.m_pDivFormationList->GetRandomFormationForUnitTypes(static_cast<DWORD>(nOrderType))
            : nullptr;
    return pFormation ? pFormation->m_nID : division.GetFormationID();
}

CPoint2i ClampOrderTarget(const CBattlefield* pBattlefield, CPoint2i target)
{
    if (!pBattlefield)
        return target;
    // A point off the near edge goes well inside it, one off the far edge only to the margin: a
    // point just inside the near edge is left where it is.
    const int32_t nMaxX = pBattlefield->GetWidth() - EDGE_MARGIN;
    const int32_t nMaxY = pBattlefield->GetHeight() - EDGE_MARGIN;
    if (target.x < 0)
        target.x = EDGE_MARGIN;
    else if (target.x > nMaxX)
        target.x = nMaxX;
    if (target.y < 0)
        target.y = EDGE_MARGIN;
    else if (target.y > nMaxY)
        target.y = nMaxY;
    return target;
}

CPoint2i ClampToWorld(const CBattlefield* pBattlefield, const CPoint2i& point)
{
    if (!pBattlefield)
        return point;
    return MATH_ClampPointToRect(pBattlefield->GetWorldRect(), point, TARGET_MARGIN);
}

// The qualifying hostile division nearest to the target and nearer than the search limit; the
// first of equally near ones.
template <class TQualifies>
CDivision* FindNearestEnemyNearTarget(const CArmy& army, const CPoint2i& target, TQualifies qualifies,
                                      int32_t& nDistance)
{
    CDivList enemies;
    army.GetEnemyDivisions(enemies, true, true, true);
    CDivision* pBest = nullptr;
    nDistance = SEARCH_LIMIT;
    for (CDivision* pEnemy : enemies)
    {
        if (pEnemy->m_bEliminated)
            continue;
        const int32_t m = Distance(pEnemy->GetPosition(), target);
        if (m < nDistance && qualifies(*pEnemy, m))
        {
            pBest = pEnemy;
            nDistance = m;
        }
    }
    return pBest;
}

// The positioning primitives' orders: facing given relative to the army, as an eighth-turn code.
void OrderPositioningMove(CArmy& army, CDivision* pDivision, int32_t nOrderType, const CPoint2i& point,
                          const COrientation& relativeFacing, bool bFormationByType)
{
    army.OrderDivisionToPoint(pDivision, nOrderType, point, CDivision::STATUS_BUSY, relativeFacing.GetDirection(8),
                              bFormationByType, 50, 0, -1, -1);
}

COrientation GetRelativeFacing(const CArmy& army, const CPoint2i& from, const CPoint2i& to)
{
    return COrientation(from, to) - army.m_Orientation;
}

// An enemy near the target: stop at the target when he is nearer to it than the division, else
// come up level with him; face him.
void OrderNearMove(CArmy& army, CDivision* pDivision, int32_t nOrderType, const CPoint2i& target,
                   const CDivision& enemy, int32_t m, bool bFormationByType)
{
    const int32_t i = Distance(pDivision->GetPosition(), target);
    const CPoint2i point = m < i ? target : StepToward(target, enemy.GetPosition(), i - m);
    OrderPositioningMove(army, pDivision, nOrderType, point, GetRelativeFacing(army, target, enemy.GetPosition()),
                         bFormationByType);
}

// No enemy to mind: on past the target along the heading.
void OrderHeadingMove(CArmy& army, CDivision* pDivision, int32_t nOrderType, const CPoint2i& target,
                      const COrientation& relativeHeading, int32_t nLength, bool bFormationByType)
{
    CPoint2i step;
    step.SetFromOrientation(relativeHeading + army.m_Orientation, nLength, true);
    OrderPositioningMove(army, pDivision, nOrderType, target + step, relativeHeading, bFormationByType);
}

bool IsInAdvanceSector(const CArmy& army, int32_t nMode, const CPoint2i& target, const CPoint2i& enemy,
                       const COrientation& heading)
{
    const int32_t s = GetRelativeFacing(army, target, enemy).GetDirectionDelta16(heading);
    switch (nMode)
    {
    case 0:
        return s >= 10 && s <= 13;
    case 1:
        return s >= 7 && s <= 9;
    case 2:
        return s >= 4 && s <= 7;
    case 3:
        return s == 15 || s == 0 || s == 1;
    case 4:
        return true;
    default:
        return false;
    }
}

bool IsOnPositionSide(int32_t nSideMode, const CPoint2i& target, const CPoint2i& enemy)
{
    switch (nSideMode)
    {
    case 0:
        return enemy.y > target.y;
    case 1:
        return enemy.x < target.x || enemy.y < target.y;
    default:
        return enemy.y < target.y;
    }
}

bool IsOnFallBackSide(const CArmy& army, int32_t nSideMode, const CPoint2i& target, const CPoint2i& enemy)
{
    const bool bWest = army.m_Orientation.IsNearlyEqual(g_aCompassFacings[12]);
    const bool bEast = army.m_Orientation.IsNearlyEqual(g_aCompassFacings[4]);
    // Three tests joined by "or". The first two hold on either side of the target unless the army
    // faces west in modes 1 and 3, so that otherwise any enemy not level with the target in x
    // passes; the callers' ranges are tuned to this.
    const bool bSideA = (bWest && nSideMode == 1) ? enemy.x < target.x : enemy.x > target.x;
    const bool bSideB = (bWest && nSideMode == 3) ? enemy.x > target.x : enemy.x < target.x;
    bool bDepth = false;
    if (bWest)
        bDepth = nSideMode == 0 ? enemy.y > target.y : enemy.y < target.y;
    else if (bEast)
        bDepth = nSideMode != 0 ? enemy.y > target.y : enemy.y < target.y;
    return bSideA || bSideB || bDepth;
}

// The own zone cut by the area, the whole own zone, then (unless only the own zone counts) the
// other zones in the order given.
CDivision* FindNearestEnemyDivInZones(const CArmy& army, const CRect2i& area, std::initializer_list<int32_t> zones,
                                      bool bKind2Only, bool bOwnZoneOnly)
{
    auto it = zones.begin();
    const CRect2i& own = army.m_aZoneRects[*it];
    if (CDivision* pFound = army.GetNearestEnemyDivInRect(own.GetIntersection(area), bKind2Only, true))
        return pFound;
    if (CDivision* pFound = army.GetNearestEnemyDivInRect(own, bKind2Only, true))
        return pFound;
    if (bOwnZoneOnly)
        return nullptr;
    for (++it; it != zones.end(); ++it)
        if (CDivision* pFound = army.GetNearestEnemyDivInRect(army.m_aZoneRects[*it], bKind2Only, true))
            return pFound;
    return nullptr;
}
} // namespace

void CArmy::OrderDivisionToPoint(CDivision* pDivision, int32_t nOrderType, CPoint2i target, DWORD dwFlags,
                                 int32_t nFacingCode, bool bFormationByType, int32_t nHoldSteps, int32_t nScatter,
                                 int32_t nTargetArmy, int32_t nTargetDivNo)
{
    if (!pDivision || IsForcedActionRunning(*pDivision))
        return;
    const COrientation facing = GetFacingFromCode(*this, nFacingCode, target, *pDivision);
    const int32_t nFormationID = ChooseOrderFormationID(*pDivision, nOrderType, bFormationByType);
    if (nScatter != 0)
    {
        const int32_t dx = MATH_RandomInRange(-nScatter, nScatter, 0, __FILE__, __LINE__);
        const int32_t dy = MATH_RandomInRange(-nScatter, nScatter, 0, __FILE__, __LINE__);
        target = target + CPoint2i(dx, dy);
    }
    target = ClampOrderTarget(m_pBattlefield, target);
    const CPoint2i position = pDivision->GetPosition();
    if (nOrderType == ORDER_CHARGE &&
        !(pDivision->CanCharge() && MATH_IsWithinDistance(position, target, MAX_CHARGE_DISTANCE)))
        nOrderType = ORDER_ATTACK;
    // A division in contact holds its ground where it stands.
    if (nOrderType == ORDER_STAND_GUARD && (pDivision->IsEngagedNear() || pDivision->IsEngagedAround()))
        target = position;
    if (pDivision->GetOrientation().IsNearlyEqual(facing) && pDivision->GetFormationID() == nFormationID &&
        MATH_IsWithinDistance(position, target, IN_PLACE_DISTANCE))
        return;
    auto* pOrder = new COrder(__LINE__, __FILE__, nOrderType, target, nFormationID, facing);
    pOrder->m_nTargetArmy = nTargetArmy;
    pOrder->m_nTargetDivNo = nTargetDivNo;
    IssueDivisionOrder(pDivision, pOrder, true, true, false, false);
    // The marks are written whether or not the division took the order.
    pDivision->m_bBusy = true;
    pDivision->m_bStoreOrderFlag = false;
    pDivision->m_dwStatusFlags = dwFlags;
    pDivision->m_nBusyCountdown = nHoldSteps;
}

void CArmy::OrderDivisionToDivision(CDivision* pDivision, CDivision* pTarget, int32_t nOrderType)
{
    if (!pDivision || !IsAIOrderTick(*this) || !pTarget || !pTarget->m_bHasBattalionsInField)
        return;
    OrderDivisionToPoint(pDivision, nOrderType, pTarget->GetPosition(), CDivision::STATUS_BUSY, FACING_CODE_FROM_TARGET,
                         false, 100, 0, -1, -1);
}

bool CArmy::InterceptEnemyDivision(CDivision* pDivision, CDivision* pEnemy, int32_t nStandOff, int32_t nOrderType,
                                   CRect2i inner, CRect2i outer, int32_t nFacingCode)
{
    if (!pDivision || !pEnemy || pDivision->m_bEliminated || pEnemy->m_bEliminated)
        return false;
    if (!IsAIOrderTick(*this))
        return true;
    const CPoint2i enemy = pEnemy->GetPosition();
    const CPoint2i own = pDivision->GetPosition();
    const CPoint2i flag = GetNearestFlagPos(true, enemy);
    if (!outer.Contains(enemy))
        return false;
    const int32_t nToFlag = Distance(enemy, flag);
    if (inner.Contains(enemy) || Distance(enemy, own) < 150 || (nToFlag < 300 && m_bHasFlags))
    {
        OrderDivisionToPoint(pDivision, nOrderType, enemy, CDivision::STATUS_BUSY, FACING_CODE_FROM_TARGET, false, 100,
                             0, -1, -1);
        return true;
    }
    // Stand off short of the enemy on the line from the flag to him.
    if (Distance(enemy, own) > nStandOff + 100)
        OrderDivisionToPoint(pDivision, ORDER_STAND_GUARD, StepToward(flag, enemy, nToFlag - nStandOff),
                             CDivision::STATUS_BUSY, nFacingCode, false, 50, 0, -1, -1);
    return true;
}

bool CArmy::OrderDivisionToDivisionOffset(CDivision* pDivision, CDivision* pReference, int32_t nStandOff,
                                          int32_t nOrderType, int32_t nFacingCode, CPoint2i offset)
{
    if (!pDivision || !pReference)
        return false;
    const CPoint2i target = pReference->GetPosition() + offset;
    const CPoint2i own = pDivision->GetPosition();
    const int32_t d = Distance(target, own);
    const CPoint2i point = d < nStandOff + 100 ? own : StepToward(own, target, d - nStandOff);
    OrderDivisionToPoint(pDivision, nOrderType, point, CDivision::STATUS_BUSY, nFacingCode, false, 50, 0, -1, -1);
    return true;
}

void CArmy::ChangeDivisionFormation(CDivision* pDivision, int32_t nFormationID)
{
    if (!pDivision)
        return;
    auto* pOrder = new COrder(__LINE__, __FILE__, pDivision->m_Order);
    pOrder->m_nFormationID = nFormationID;
    IssueDivisionOrder(pDivision, pOrder, true, true, false, false);
}

void CArmy::AdvanceDivisionTo(CDivision* pDivision, int32_t nMode, CPoint2i target, int32_t nNear, int32_t nEngage,
                              int32_t nSearch, int32_t nHeading, int32_t nOrderType, bool bFormationByType)
{
    if (!pDivision || !IsAIOrderTick(*this))
        return;
    target = ClampToWorld(m_pBattlefield, target);
    COrientation heading;
    heading.SetAngle(static_cast<float>(nHeading));
    int32_t m = 0;
    CDivision* pEnemy = FindNearestEnemyNearTarget(
        *this, target,
        [&](const CDivision& enemy, int32_t d)
        { return d < nSearch && IsInAdvanceSector(*this, nMode, target, enemy.GetPosition(), heading); },
        m);
    if (pEnemy && m < nNear)
        OrderNearMove(*this, pDivision, nOrderType, target, *pEnemy, m, bFormationByType);
    else if (pEnemy && m < nEngage)
        OrderDivisionToDivision(pDivision, pEnemy, nOrderType);
    else if (pEnemy)
        OrderPositioningMove(*this, pDivision, nOrderType, StepToward(target, pEnemy->GetPosition(), nNear),
                             GetRelativeFacing(*this, target, pEnemy->GetPosition()), bFormationByType);
    else
        OrderHeadingMove(*this, pDivision, nOrderType, target, heading, nNear, bFormationByType);
}

void CArmy::PositionDivisionAt(CDivision* pDivision, int32_t nSideMode, CPoint2i target, int32_t nRange,
                               int32_t nHeadingCode, int32_t nOrderType, bool bFormationByType)
{
    if (!pDivision || !IsAIOrderTick(*this))
        return;
    target = ClampToWorld(m_pBattlefield, target);
    COrientation heading;
    heading.SetAngle(static_cast<float>(nHeadingCode * 90));
    int32_t m = 0;
    CDivision* pEnemy = FindNearestEnemyNearTarget(
        *this, target,
        [&](const CDivision& enemy, int32_t d)
        { return d < nRange || IsOnPositionSide(nSideMode, target, enemy.GetPosition()); },
        m);
    if (pEnemy && m < nRange)
        OrderNearMove(*this, pDivision, nOrderType, target, *pEnemy, m, bFormationByType);
    else if (pEnemy && m < FAR_POSITION_LIMIT)
        OrderPositioningMove(*this, pDivision, nOrderType, StepToward(target, pEnemy->GetPosition(), nRange),
                             GetRelativeFacing(*this, target, pEnemy->GetPosition()), bFormationByType);
    else
        OrderHeadingMove(*this, pDivision, nOrderType, target, heading, nRange, bFormationByType);
}

void CArmy::PositionDivisionOrFallBack(CDivision* pDivision, int32_t nSideMode, CPoint2i target, int32_t nSearch,
                                       int32_t nEngage, int32_t nNear, int32_t nHeadingCode, int32_t nOrderType,
                                       bool bFormationByType)
{
    if (!pDivision || !IsAIOrderTick(*this))
        return;
    target = ClampToWorld(m_pBattlefield, target);
    COrientation heading;
    heading.SetAngle(static_cast<float>(nHeadingCode * 45));
    int32_t m = 0;
    CDivision* pEnemy = FindNearestEnemyNearTarget(
        *this, target,
        [&](const CDivision& enemy, int32_t d)
        { return d < nSearch && IsOnFallBackSide(*this, nSideMode, target, enemy.GetPosition()); },
        m);
    if (pEnemy && m < nNear)
        OrderNearMove(*this, pDivision, nOrderType, target, *pEnemy, m, bFormationByType);
    else if (pEnemy && m < nEngage)
        OrderDivisionToDivision(pDivision, pEnemy, nOrderType);
    else if (pEnemy)
        // Too far to engage, near enough to threaten: give ground straight back from him.
        OrderPositioningMove(*this, pDivision, nOrderType,
                             StepToward(pDivision->GetPosition(), pEnemy->GetPosition(), -300),
                             GetRelativeFacing(*this, target, pEnemy->GetPosition()), bFormationByType);
    else
        OrderHeadingMove(*this, pDivision, nOrderType, target, heading, nNear, bFormationByType);
}

void CArmy::AttackNearestEnemyDivisions()
{
    CDivList enemies;
    GetEnemyDivisions(enemies, true, true, true);
    // Against a last enemy division everyone goes, the general and the weak included.
    const bool bEveryone = enemies.GetCount() <= 1;
    for (CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bEliminated)
            continue;
        if (!bEveryone && (pDivision->GetStrengthRatio(false) < MIN_ATTACK_STRENGTH_RATIO ||
                           pDivision->m_bIsCommandDivision || (pDivision->m_dwStatusFlags & CDivision::STATUS_TIMED)))
            continue;
        CDivision* pTarget = enemies.GetNearestDivision(pDivision->GetPosition(), pDivision->GetOrientation(), true,
                                                        true, SEARCH_LIMIT, -1, CDivList::NO_SECTOR);
        if (pTarget)
            pDivision->AttackDivision(pTarget, false);
    }
}

void CArmy::AttackWithAllDivisions()
{
    CDivList roles[3];
    const DWORD adwRoles[3] = {ROLE_BANDS_0_1, ROLE_BANDS_2_3, ROLE_BANDS_4_5};
    for (CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bIsCommandDivision || pDivision->m_bEliminated ||
            pDivision->GetStrengthRatio(false) < MIN_ATTACK_STRENGTH_RATIO)
            continue;
        for (int32_t r = 0; r < 3; ++r)
            if (pDivision->m_dwStatusFlags == adwRoles[r])
                roles[r].InsertByKey(pDivision);
    }
    for (int32_t r = 0; r < 3; ++r)
    {
        for (CDivision* pDivision : roles[r])
        {
            const CPoint2i target = GetAttackTargetPoint(pDivision->GetPosition());
            CRect2i area = pDivision->GetConcentrationRect();
            area.Inflate(1000, 1000);
            CDivision* pEnemy = nullptr;
            if (r == 0)
                pEnemy = FindNearestEnemyDivInBands0And1(false, false, area);
            else if (r == 1)
                pEnemy = FindNearestEnemyDivInBands2And3(false, false, area);
            else
                pEnemy = FindNearestEnemyDivInBands4And5(false, false, area);
            if (pEnemy)
                pDivision->AttackDivision(pEnemy, false);
            else
                // The flag word 8 ends the division's role: it is not sorted again.
                OrderDivisionToPoint(pDivision, ORDER_ATTACK, target, ROLE_DONE, -1, false, 50, 0, -1, -1);
        }
    }
}

CDivision* CArmy::FindNearestEnemyDivInBands4And5(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const
{
    return FindNearestEnemyDivInZones(*this, area, {ZONE_BANDS_4_AND_5, ZONE_BANDS_2_AND_3, ZONE_BANDS_0_AND_1},
                                      bKind2Only, bOwnZoneOnly);
}

CDivision* CArmy::FindNearestEnemyDivInBands2And3(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const
{
    return FindNearestEnemyDivInZones(*this, area, {ZONE_BANDS_2_AND_3, ZONE_BANDS_4_AND_5, ZONE_BANDS_0_AND_1},
                                      bKind2Only, bOwnZoneOnly);
}

CDivision* CArmy::FindNearestEnemyDivInBands0And1(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const
{
    return FindNearestEnemyDivInZones(*this, area, {ZONE_BANDS_0_AND_1, ZONE_BANDS_2_AND_3, ZONE_BANDS_4_AND_5},
                                      bKind2Only, bOwnZoneOnly);
}

CDivision* CArmy::FindNearestEnemyDivInOwnHalf(bool bKind2Only, bool bOwnZoneOnly, CRect2i area) const
{
    const CRect2i& half = m_aZoneRects[ZONE_OWN_HALF];
    if (CDivision* pFound = GetNearestEnemyDivInRect(half.GetIntersection(area), bKind2Only, true))
        return pFound;
    if (bOwnZoneOnly)
        return nullptr;
    return GetNearestEnemyDivInRect(half, false, true);
}

CDivision* CArmy::FindNearestFreeDivision(CPoint2i point, int32_t nRadius) const
{
    CDivision* pBest = nullptr;
    int32_t nBest = 0;
    for (CDivision* pDivision : m_DivList)
    {
        if (pDivision->m_bEliminated || pDivision->m_bIsCommandDivision ||
            pDivision->GetStrengthRatio(false) < MIN_FREE_STRENGTH_RATIO || pDivision->m_nCrowdingLevel >= 2 ||
            (pDivision->m_dwStatusFlags & CDivision::STATUS_TIMED))
            continue;
        const int32_t d = Distance(pDivision->GetConcentrationRect().GetCenter(), point);
        if (d > nRadius || d >= SEARCH_LIMIT)
            continue;
        if (!pBest || d < nBest)
        {
            pBest = pDivision;
            nBest = d;
        }
    }
    return pBest;
}
