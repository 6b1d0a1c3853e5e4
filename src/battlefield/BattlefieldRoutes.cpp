// Unit routes: requests go to the battle map's first path controller; a route that starts or
// ends on a castle gate roof is joined to the map through the nearer of the two access lists.
#include "battlefield/Battlefield.h"

#include "foundation/MathHelpers.h"

#include <cmath>

namespace
{
// The path controller's request mode for battle routes.
constexpr int32_t ROUTE_MODE = 4;
// The turn of the clear-line search, and how many turns it tries.
constexpr float CLEAR_LINE_TURN = 10.0f;
// The search gives up once the count reaches this value, so only turns one to nine can supply the
// point that is returned.
constexpr int32_t CLEAR_LINE_TRIES = 10;
// Half the side of the square an access point must lie in.
constexpr int32_t ACCESS_HALF_SIDE = 16;
} // namespace

// ptRoofEnd repeats ptFrom or ptTo, and bRoofAtStart says which. One leg is requested for each
// access point, and the dearer one is discarded.
bool CBattlefield::GetRouteBesideGateRoof(const CPoint2i& ptRoofEnd, const CPoint2i& ptFrom, const CPoint2i& ptTo,
                                          bool bRoofAtStart, CPt2iList* pPath)
{
    // The route leaves (or reaches) the roof through the cheaper of the two access lists.
    const CPoint2i a = m_BattlefieldInfo.m_PtListA.GetClosestPoint(ptRoofEnd);
    const CPoint2i b = m_BattlefieldInfo.m_PtListB.GetClosestPoint(ptRoofEnd);
    CPt2iList routeA, routeB;
    if (bRoofAtStart)
    {
        // Kind -1 keeps GetUnitPath out of its roof branch; with kind 1 and a roof flag set, the
        // call could lead back here and recurse.
        GetUnitPath(a, ptTo, &routeA, -1, 5000, false, false);
        GetUnitPath(b, ptTo, &routeB, -1, 5000, false, false);
    }
    else
    {
        GetUnitPath(ptFrom, a, &routeA, -1, 5000, false, false);
        GetUnitPath(ptFrom, b, &routeB, -1, 5000, false, false);
    }
    // The cost counts the hop between roof and access point as well as the leg, so a short leg
    // from a distant access point can still lose.
    const int32_t nCostA = MATH_RoundedDistance(ptRoofEnd, a) + routeA.SumDistancesFromFirst();
    const int32_t nCostB = MATH_RoundedDistance(ptRoofEnd, b) + routeB.SumDistancesFromFirst();
    // Equal costs choose the second list: 120 against 120 takes routeB.
    const CPt2iList& cheaper = nCostA < nCostB ? routeA : routeB;
    if (bRoofAtStart)
    {
        // The legs were requested from the access point onwards, so the roof end has to be added
        // by hand, in front here and at the back in the other case.
        pPath->AddTail(ptFrom);
        pPath->Append(cheaper);
    }
    else
    {
        pPath->Append(cheaper);
        pPath->AddTail(ptTo);
    }
    return true;
}

// Points are appended to pPath, so a caller that wants only this route must pass an empty list.
// The unnamed fifth parameter has no effect, whatever number is passed.
bool CBattlefield::GetUnitPath(const CPoint2i& ptFrom, const CPoint2i& ptTo, CPt2iList* pPath, int32_t nKind, int32_t,
                               bool bStartCoarse, bool bStartExact)
{
    if (nKind == 1 && (bStartCoarse || bStartExact))
    {
        // The two ends are always looked up with opposite settings. If both flags are set,
        // bStartCoarse decides.
        const CBattlefieldTerrain* pStartRoof =
            bStartCoarse ? GetGateRoofAt(ptFrom, false, 2, 16) : GetGateRoofAt(ptFrom, true, 1, 0);
        const CBattlefieldTerrain* pEndRoof =
            bStartCoarse ? GetGateRoofAt(ptTo, true, 1, 0) : GetGateRoofAt(ptTo, false, 2, 16);
        // With both ends on a roof, the route is the direct hop and the path controller is not
        // asked.
        if (pStartRoof && pEndRoof)
        {
            pPath->AddTail(ptFrom);
            pPath->AddTail(ptTo);
            return true;
        }
        if (pStartRoof)
            return GetRouteBesideGateRoof(ptFrom, ptFrom, ptTo, true, pPath);
        if (pEndRoof)
            return GetRouteBesideGateRoof(ptTo, ptFrom, ptTo, false, pPath);
    }
    if (GetPathController().GetUnitPath(ptFrom, ptTo, true, pPath, ROUTE_MODE))
        return true;
    // On failure the caller still gets a two-point route; only the return value tells it from a
    // found one.
    pPath->AddTail(ptFrom);
    pPath->AddTail(ptTo);
    return false;
}

int32_t CBattlefield::GetUnitPathLength(CPoint2i ptFrom, CPoint2i ptTo)
{
    // Nearly every leash route is the straight line: its length without the lists.
    if (GetPathController().IsUnitPathStraight(ptFrom, ptTo))
        return MATH_Round(MATH_Distance(ptFrom.x, ptFrom.y, ptTo.x, ptTo.y));
    CPt2iList route;
    if (!GetPathController().GetUnitPath(ptFrom, ptTo, true, &route, ROUTE_MODE))
    {
        // Anything the failed request left behind must go, so that the result equals the straight
        // distance of the shortcut above.
        route.RemoveAll();
        route.AddTail(ptFrom);
        route.AddTail(ptTo);
    }
    if (route.IsEmpty())
        return 0;
    const CPoint2i first = route.PopFront();
    int32_t nLength = 0;
    for (const CPoint2i& pt : route)
        nLength += MATH_Round(MATH_Distance(first.x, first.y, pt.x, pt.y));
    return nLength;
}

bool CBattlefield::GetPassableUnitPath(const CPoint2i& ptFrom, const CPoint2i& ptTo, const void*, int32_t nKind,
                                       CPt2iList* pPath)
{
    // GetUnitPath appends, so old points would otherwise stay in front of the new route.
    if (!pPath->IsEmpty())
        pPath->RemoveAll();
    const CPoint2i goal = GetNearestPassablePoint(ptTo, nullptr, UNBOUNDED_RADIUS, 0, true);
    const CPoint2i start = GetNearestPassablePoint(ptFrom, nullptr, UNBOUNDED_RADIUS, 0, true);
    GetUnitPath(start, goal, pPath, nKind, 5000, false, false);
    // A failed search also counts as success here, because GetUnitPath then leaves the two end
    // points in the list.
    return !pPath->IsEmpty();
}

CPoint2i CBattlefield::GetClearLineTarget(const CPoint2i& ptTarget, const CPoint2i& ptFrom,
                                          const COrientation& facing) const
{
    const CBattlePathController& controller = GetPathController();
    if (!controller.IsLineBlocked(ptFrom, ptTarget, true))
        return ptTarget;
    const double w = MATH_AngleBetween(ptFrom.x, ptFrom.y, ptTarget.x, ptTarget.y, 0, 0);
    // The facing is converted from degrees to radians before the comparison. A facing of 350
    // degrees (6.11) and a line at 0.17 differ by 5.94, more than pi, so the turn is +10; a
    // difference of 1 gives -10.
    const float fTurn = std::fabs(facing.GetAngle() * 0.0174532924 - w) < M_PI ? -CLEAR_LINE_TURN : CLEAR_LINE_TURN;
    CPoint2i c = ptTarget;
    int32_t nCount = 0;
    while (controller.IsLineBlocked(ptFrom, c, true))
    {
        if (nCount == CLEAR_LINE_TRIES)
            break;
        ++nCount;
        c.RotateAround(ptFrom, fTurn, false);
        // The next turn starts from this moved point, so the shifts add up and the total angle
        // need not be a multiple of ten degrees.
        c = GetNearestPassablePoint(c, nullptr, UNBOUNDED_RADIUS, 0, true);
    }
    // Nine turns without a free line give the target unturned.
    return (nCount >= 1 && nCount < CLEAR_LINE_TRIES) ? c : ptTarget;
}

// The list is taken by value because the loop empties it. pbSide may be null, and it is left
// untouched unless both lists are reached.
bool CBattlefield::ArePointsNearBothAccessLists(CPt2iList points, bool* pbSide) const
{
    bool bNearA = false;
    bool bNearB = false;
    while (!points.IsEmpty())
    {
        const CPoint2i p = points.PopFront();
        // A point exactly 16 away on either axis still counts; 17 does not.
        const CRect2i square(p.x - ACCESS_HALF_SIDE, p.y - ACCESS_HALF_SIDE, p.x + ACCESS_HALF_SIDE,
                             p.y + ACCESS_HALF_SIDE);
        for (const CPoint2i& q : m_BattlefieldInfo.m_PtListA)
            if (square.ContainsInclusive(q))
            {
                bNearA = true;
                if (bNearB && pbSide)
                    *pbSide = false;
            }
        for (const CPoint2i& q : m_BattlefieldInfo.m_PtListB)
            if (square.ContainsInclusive(q))
            {
                bNearB = true;
                // The last match after both lists are reached decides the side: points near A,
                // then B give true, and a further one near A turns it to false. A single point
                // near both gives true, as B is tested second.
                if (bNearA && pbSide)
                    *pbSide = true;
            }
    }
    return bNearA && bNearB;
}
