// How an order enters a division: refusal, queue, current order, the battalions' own orders at once,
// and the chain of steps that follows until the division settles into its stance.
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "divisions/Battalion.h"
#include "divisions/DivFormation.h"
#include "divisions/DivList.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "foundation/ScratchList.h"
#include "units/Unit.h"

#include <algorithm>
#include <cmath>

namespace
{
// Past the opening frames, an order counts as given during the battle.
constexpr int32_t OPENING_FRAMES = 100;
// Orders that always pass the general's ability timers.
bool IsAlwaysAccepted(int32_t nType)
{
    return nType == ORDER_RETREAT || nType == ORDER_REGROUP;
}
// Move orders choose the formation variant with the fill-in flag only after one of these.
constexpr int32_t MOVE_FILL_IN_TYPES = 0x1c0f;
// Battalions that stand this close together count as waiting.
constexpr int32_t WAIT_GIVE_UP = 500;
// Battalions stacked at one point stand this far apart along the diagonal, per unit.
constexpr int32_t STACK_STEP = 20;
// Once this many units are stacked on the first wall piece, the next battalions take pieces of their own.
constexpr int32_t STACKED_UNITS_ENOUGH = 9;
// Wall and gate pieces are looked for in a square of this side around the target.
constexpr int32_t WALL_PIECE_SEARCH = 1000;
constexpr DWORD WALL_PIECE_MASK = 0x1c000004;

int32_t CountLivingUnits(const CBattalion& battalion)
{
    int32_t n = 0;
    for (const CUnit* pUnit : battalion.m_Units)
        n += pUnit && pUnit->m_bAlive ? 1 : 0;
    return n;
}

int64_t SquaredPieceDistance(const CPoint2i& a, const CPoint2i& b)
{
    const int64_t dx = a.x - b.x;
    const int64_t dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

// Takes over pOrder: each path either deletes it or hands it to ReceiveOrder, so the caller must
// not touch it afterwards. A null order passes the refusal test and moves the division on to its
// next step.
void CDivisionArmy::IssueDivisionOrder(CDivision* pDivision, COrder* pOrder, bool bClearQueue, bool bFlush,
                                       bool bStoreFlag, bool bIgnoreLureOut)
{
    if (!pDivision)
    {
        delete pOrder;
        return;
    }
    // The general's ability is used at once; it leaves the division's orders as they are.
    if (CDivision::IsAbilityOrder(pOrder))
    {
        if (!pDivision->m_bEliminated && pDivision->m_nArrivalFrame == CDivision::ARRIVAL_PRESENT)
            pDivision->CarryOutAbilityOrder(*pOrder);
        delete pOrder;
        return;
    }
    // This comes before the refusal below, so with bClearQueue set the queue is emptied even when
    // the new order is then turned away.
    if (bClearQueue)
        pDivision->m_OrderQueue.DeleteAll(true);
    if (pOrder && (pDivision->m_bEliminated || pDivision->m_nArrivalFrame != CDivision::ARRIVAL_PRESENT ||
                   pDivision->m_Order.m_nType == ORDER_RETREAT))
    {
        delete pOrder;
        return;
    }
    if (pOrder && pDivision->m_Action.m_nType == ORDER_UNSET)
    {
        pDivision->m_Action.Set(pOrder->m_nType, pOrder->m_ptTarget, pOrder->m_Facing);
        pDivision->m_Action.m_pFormation = pDivision->m_pFormation;
    }
    pDivision->ReceiveOrder(pOrder, bFlush, bStoreFlag, bIgnoreLureOut);
}

// Called with an order, it adopts it; called with null, it moves the division on. Both then run
// the same chain: the next sub-order if there is one, else the next queued order, else the repeat
// of the current order, else the settling stance. It owns pOrder and deletes it when a timer
// refuses it or no battalion is left.
bool CDivision::ReceiveOrder(COrder* pOrder, bool bFlushSubOrders, bool bStoreFlag, bool bIgnoreLureOut)
{
    if (IsAbilityOrder(pOrder))
    {
        CarryOutAbilityOrder(*pOrder);
        delete pOrder;
        return true;
    }
    m_bStoreOrderFlag = bStoreFlag;
    if (m_BattList.GetCount(true) == 0)
    {
        delete pOrder;
        return false;
    }
    if (pOrder)
    {
        const bool bTimerRuns =
            m_nFalseCommandTimer > 0 || m_nParalyzeTimer > 0 || (m_nLureOutTimer > 0 && !bIgnoreLureOut);
        if (bTimerRuns && !IsAlwaysAccepted(pOrder->m_nType))
        {
            delete pOrder;
            return false;
        }
        // Regroup sets m_bShaken and settling clears it, so an order that interrupts a regroup
        // costs 500 morale, while a retreat or a new regroup costs nothing here.
        if (m_bShaken && !IsAlwaysAccepted(pOrder->m_nType))
            AdjustMorale(-500);
        // From here the queue holds the order, and the changes made through pOrder below reach the
        // queued object. It goes in at the front, so it is taken before older orders still
        // waiting.
        m_OrderQueue.PushFront(pOrder, __LINE__, __FILE__);
        if (g_nFrame > OPENING_FRAMES && m_pArmy)
            m_pArmy->MarkOrdersGiven();
        // The acknowledgement has no sound of its own (id -1): nothing is played.
        int32_t nCurrentAction = m_Order.m_nActionType;
        if (nCurrentAction < 0)
            nCurrentAction = GetDefaultActionType(pOrder->m_nType);
        // An ORDER_SPECIAL stands for the action type it carries, or for the division's current
        // one if it carries none. The swap must come before m_Order is copied, because settling
        // goes by the type found there.
        if (pOrder->m_nType == ORDER_SPECIAL)
        {
            if (pOrder->m_nActionType == ORDER_NONE || pOrder->m_nActionType == ORDER_SPECIAL)
                pOrder->m_nActionType = nCurrentAction;
            pOrder->m_nType = pOrder->m_nActionType;
        }
        else
            pOrder->m_nActionType = nCurrentAction;
        m_Order.SetEqualTo(__LINE__, __FILE__, pOrder);
        // Both numbers are needed to name a target; -1 in either means none. The division is
        // looked up among the enemies, and the result replaces a pointer set beforehand. An order
        // without a target drops the old one unless m_bRepeatOrder is still set.
        if (m_Order.m_nTargetArmy != -1 && m_Order.m_nTargetDivNo != -1 && m_pArmy)
        {
            CDivList enemies;
            m_pArmy->GetEnemyDivisions(enemies, true, true, true);
            m_pTargetDivision = enemies.GetDivision(m_Order.m_nTargetDivNo, true, false);
        }
        else if (m_pTargetDivision && !m_bRepeatOrder)
            m_pTargetDivision = nullptr;
        m_Position = ComputePosition();
        DistributeOrder(*pOrder);
    }
    // Without the flush, leftover sub-orders are still carried out first and the new order waits
    // in the queue, although the battalions already have their new standing orders.
    if (bFlushSubOrders)
        m_SubOrders.DeleteAll(true);
    if (COrder* pLeg = m_SubOrders.GetFirst())
    {
        m_bActionReached = false;
        CDivFormation* pFormation =
            m_pDivFormationList ? m_pDivFormationList->GetFormation(pLeg->m_nFormationID) : nullptr;
        m_Action.Set(pLeg->m_nType, pLeg->m_ptTarget, pLeg->m_Facing);
        if (pFormation)
            m_Action.m_pFormation = pFormation;
        m_SubOrders.DeleteFirst();
        m_bHoldAction = m_Action.m_nType == ORDER_DEFEND || m_Action.m_nType == ORDER_STAND_GUARD ||
                        (m_dwFlags & FLAG_WALL_TARGET) != 0;
        ExecuteAction(m_SubOrders.IsEmpty() && m_OrderQueue.IsEmpty());
        return true;
    }
    if (!m_OrderQueue.IsEmpty())
    {
        // The flush flag stays off in the nested call, so sub-orders left by MoveAlongRoute
        // survive and the first of them starts at once. If there are none, the next queued order
        // follows.
        MoveAlongRoute(m_OrderQueue.PopFront());
        return ReceiveOrder(nullptr, false, bStoreFlag, false);
    }
    if (m_bRepeatOrder && m_Order.m_nType != ORDER_UNSET)
    {
        auto* pCopy = new COrder(__LINE__, __FILE__, m_Order);
        // Cleared before the copy goes out: the reissue comes back through this function, and if
        // it left no sub-order to carry out, a flag still set would send it round again without
        // end.
        m_bRepeatOrder = false;
        m_bBusy = false;
        m_bActionReached = false;
        if (m_pArmy)
            m_pArmy->IssueDivisionOrder(this, pCopy, true, true, false, false);
        else
            delete pCopy;
        return true;
    }
    if (m_nAICountdown < 0)
        m_nAICountdown = 0;
    const int32_t nStance = GetSettleStance();
    const bool bSettled = m_Action.m_nType == nStance;
    // Cleared before the stance goes in as an order, so that the reception does not charge morale
    // for it.
    m_bShaken = false;
    m_bBusy = false;
    m_bSettled = true;
    if (bSettled)
    {
        m_bActionReached = true;
        return true;
    }
    // Both types change before the stance is received, so the next pass finds the action equal to
    // the stance and stops. Once m_Order is no longer a retreat, IssueDivisionOrder lets orders
    // through again.
    m_Action.m_nType = nStance;
    m_Order.m_nType = nStance;
    auto* pStance = new COrder(__LINE__, __FILE__, m_Order);
    pStance->m_nActionType = nStance;
    if (m_pTargetDivision && !m_pTargetDivision->m_bEliminated)
    {
        pStance->m_nTargetArmy = m_pTargetDivision->m_nArmyIndex;
        pStance->m_nTargetDivNo = m_pTargetDivision->m_nDivNo;
    }
    return ReceiveOrder(pStance, true, false, false);
}

// Chooses the order type the division ends in once its orders have run out. With one of the tested
// edition flags set it is the action type, filled in and stored if missing. Otherwise the order
// type decides: 16 and 64 settle into 128, the types listed after them stay as they are, and a
// type such as 4 becomes 512 unless the test before the end catches it.
int32_t CDivision::GetSettleStance()
{
    const int32_t nType = m_Order.m_nType;
    if (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES)
    {
        if (m_Order.m_nActionType == ORDER_NONE)
            m_Order.m_nActionType = GetDefaultActionType(nType);
        return m_Order.m_nActionType;
    }
    switch (nType)
    {
    case 16:
    case 64:
        return 128;
    case 1:
    case 2:
    case 8:
    case 128:
    case 1024:
    case 2048:
        return nType;
    default:
        break;
    }
    // An order whose type is the army's initial behaviour for this division gives back the
    // action's own type. ReceiveOrder then finds stance and action equal and settles without a
    // further order.
    if (m_pArmy && nType == m_pArmy->GetInitialBehaviour(m_nDivNo))
        return m_Action.m_nType;
    return 512;
}

// Translates a division's order type into the action of one battalion. The number matters for type
// 4 alone: battalions 1 and 2 get action 2, the others 8. The fill-in flag does not depend on the
// number, so DistributeOrder asks for it once with battalion 0. pbFillIn may be null.
int32_t CDivision::GetBattalionActionFor(int32_t nOrderType, int32_t nBattalionNo, bool* pbFillIn)
{
    bool bFillIn = true;
    int32_t nAction = 8;
    switch (nOrderType)
    {
    case 1:
        nAction = 4;
        break;
    case 2:
        nAction = 2;
        break;
    case 4:
        nAction = nBattalionNo == 1 || nBattalionNo == 2 ? 2 : 8;
        break;
    case 8:
        nAction = 0x10000;
        break;
    case 16:
        nAction = 256;
        bFillIn = false; // decided by the caller from the current order
        break;
    case 32:
    case 2048:
    case 4096:
        nAction = 8;
        break;
    case 64:
        nAction = 32;
        bFillIn = false;
        break;
    case 128:
    case 1024:
        nAction = 2048;
        bFillIn = false;
        break;
    case 256:
        nAction = 4096;
        bFillIn = false;
        break;
    default:
        nAction = 8;
        bFillIn = false;
        break;
    }
    if (pbFillIn)
        *pbFillIn = bFillIn;
    return nAction;
}

void CDivision::DistributeOrder(COrder& order)
{
    bool bFillIn = false;
    GetBattalionActionFor(order.m_nType, 0, &bFillIn);
    if (order.m_nType == 16)
        bFillIn = (m_Order.m_nType & MOVE_FILL_IN_TYPES) != 0;
    CDivFormation* pSlots = nullptr;
    if (CDivFormation* pFound = m_pDivFormationList ? m_pDivFormationList->GetFormation(order.m_nFormationID) : nullptr)
    {
        m_pFormation = pFound;
        pSlots = GetFormationVariant(bFillIn, pFound->m_nID, false);
        if (!pSlots)
            pSlots = m_pFormation;
    }
    // FindWallTarget also sets the wall flags that PlaceAtWallOrPoint and the clear-line step
    // read, so it has to run before the loop. The piece pointers start out null.
    SWallPlacement wall{order, FindWallTarget(order.m_ptTarget), {}};
    if (wall.m_pObject)
    {
        CBattlefieldTerrainList& pieces = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_WALL_PIECES_ORDERED>();
        CPoint2i ptFirst;
        GetWallAssaultPoints(ptFirst, 0, wall.m_pObject, order.m_ptTarget, pieces);
        if (pieces.GetCount() == WALL_PIECE_COUNT)
            for (int32_t k = 0; k < WALL_PIECE_COUNT; ++k)
                wall.m_apPieces[k] = pieces.GetAt(k);
    }
    // Units already stacked at the wall or the point.
    int32_t n = 0;
    // The order of the loop counts: n grows from battalion to battalion and decides whether
    // battalions 1 and 2 still stack or take a piece of their own.
    for (int32_t i = 0; i < MAX_BATTALIONS; ++i)
    {
        CBattalion* pBattalion = m_BattList.GetBattalion(i, true, true);
        if (!pBattalion)
            continue;
        CPoint2i pt = order.m_ptTarget;
        COrientation facing = order.m_Facing;
        if (!PlaceAtWallOrPoint(wall, i, CountLivingUnits(*pBattalion), n, pt, facing) && pSlots)
        {
            pt = pt + pSlots->GetSlotOffset(i, order.m_Facing, static_cast<float>(GetSpacingScale()));
            facing = pSlots->GetSlotFacing(i, order.m_Facing);
        }
        if ((m_dwFlags & FLAG_WALL_TARGET) == 0 && m_pBattlefield)
            pt = m_pBattlefield->GetClearLineTarget(pt, pBattalion->m_ptPosition, facing);
        const int32_t nFormationID = pSlots ? pSlots->m_anSlotValue[i] : -1;
        COrder battOrder(__LINE__, __FILE__, GetBattalionActionFor(order.m_nType, i, nullptr), pt, nFormationID,
                         facing);
        // The battalion remembers what it stood by, so that it need not break off a fight for the
        // same order given again.
        pBattalion->m_PreviousOrder.SetEqualTo(__LINE__, __FILE__, &pBattalion->m_StandingOrder);
        pBattalion->m_StandingOrder.SetEqualTo(__LINE__, __FILE__, &battOrder);
        pBattalion->UpdateLeashDistance();
        pBattalion->m_bArrived = false;
    }
}

const CBattlefieldTerrain* CDivision::FindWallTarget(const CPoint2i& ptTarget)
{
    // Cleared before the search, so an order into the open rids the division of the last order's
    // wall flags. While FLAG_WALL_TARGET stands, AttackPoint and ChangeFormation do nothing.
    m_dwFlags &= ~(FLAG_WALL_TARGET | FLAG_UNDER_GATE_ROOF | FLAG_ON_WALL);
    m_pTargetTerrain = nullptr;
    if (!m_pBattlefield)
        return nullptr;
    const CBattlefieldTerrain* pObject = m_pBattlefield->GetGateRoofAt(ptTarget, true, 2, 0);
    if (pObject)
        m_dwFlags |= FLAG_UNDER_GATE_ROOF;
    else
    {
        CBattlefieldTerrainList& walls = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_WALL_TARGET_WALLS>();
        if (m_pBattlefield->GetWallAtPoint(ptTarget, &walls))
        {
            pObject = walls.GetFirst();
            m_dwFlags |= FLAG_ON_WALL;
        }
    }
    if (pObject)
    {
        m_dwFlags |= FLAG_WALL_TARGET;
        // Only an attackable terrain object becomes the target object; the flags hold for any.
        m_pTargetTerrain = dynamic_cast<CTerrain*>(const_cast<CBattlefieldTerrain*>(pObject));
    }
    return pObject;
}

// Returns true when it has set pt and facing, and false, leaving both alone, when the battalion is
// to take its formation slot. With wall pieces, battalions 0 and 1 of 5 living units each stack on
// the first piece, and at n = 10 battalion 2 moves to the third. A battalion 0 of 12 units sends
// battalion 1 to the second piece straight away.
bool CDivision::PlaceAtWallOrPoint(const SWallPlacement& wall, int32_t i, int32_t nUnits, int32_t& n, CPoint2i& pt,
                                   COrientation& facing) const
{
    const bool bOne = m_nBattalionCount == 1;
    const CBattlefieldTerrain* pFirstPiece = (m_dwFlags & FLAG_WALL_TARGET) ? wall.m_apPieces[0] : nullptr;
    auto standOn = [&](const CBattlefieldTerrain* pObject)
    {
        pt = pObject->GetPosition();
        facing = pObject->GetFacing();
        return true;
    };
    // On the first piece, or without pieces just off the point: each battalion stacked here stands
    // 20 further along the diagonal per unit already stacked.
    auto stack = [&](const COrientation& offFacing)
    {
        if (pFirstPiece)
            standOn(pFirstPiece);
        else
        {
            // k is negative while nothing is stacked. At a wall without pieces, battalion 1 at n =
            // 0 gets k = -20; if it has 6 living units, battalion 2 gets 20 * 6 - 20 = 100. Both
            // bounds of the draw are k, so it has one value to give.
            const int32_t k = STACK_STEP * n - STACK_STEP;
            const int32_t dx = MATH_RandomInRange(k, k, 0, __FILE__, __LINE__);
            const int32_t dy = MATH_RandomInRange(k, k, 0, __FILE__, __LINE__);
            pt = CPoint2i(wall.m_Order.m_ptTarget.x + dx, wall.m_Order.m_ptTarget.y + dy);
            facing = offFacing;
        }
        n += nUnits;
        return true;
    };
    const COrientation& orderFacing = wall.m_Order.m_Facing;
    switch (i)
    {
    case 0:
        return (bOne || pFirstPiece) && stack(orderFacing);
    case 1:
        if (bOne)
            return stack(orderFacing);
        if (!wall.m_pObject)
            return false;
        if (n <= STACKED_UNITS_ENOUGH)
            return stack(wall.m_pObject->GetFacing());
        if (wall.m_apPieces[1])
            return standOn(wall.m_apPieces[1]);
        n += nUnits;
        return standOn(wall.m_pObject);
    case 2:
        // Away from walls battalion 2 keeps its slot like the others: nothing is stacked on an open point.
        if (bOne || (wall.m_pObject && n <= STACKED_UNITS_ENOUGH))
            return stack(orderFacing);
        return wall.m_pObject && standOn(wall.m_apPieces[2] ? wall.m_apPieces[2] : wall.m_pObject);
    default:
        return (bOne || wall.m_apPieces[3]) && stack(orderFacing);
    }
}

// Adds the wall pieces for an assault to the list as nearest, second, third and nearest again. out
// gets the position of the second for slot 1, of the third for slot 2 and of the nearest
// otherwise. Without a target object, a battlefield or a piece in the square, out stays ptTarget
// and nothing is added.
CPoint2i& CDivision::GetWallAssaultPoints(CPoint2i& out, int32_t nSlot, const CBattlefieldTerrain* pTarget,
                                          CPoint2i ptTarget, CBattlefieldTerrainList& pieces)
{
    out = ptTarget;
    if (!pTarget || !m_pBattlefield)
        return out;
    const int32_t h = WALL_PIECE_SEARCH / 2;
    // The thread's list: an assault asks for the pieces for every battalion it places.
    CBattlefieldTerrainList& found = SCRATCH_GetList<CBattlefieldTerrainList, SCRATCH_WALL_PIECES_FOUND>();
    m_pBattlefield->GetTerrainInRect(CRect2i(ptTarget.x - h, ptTarget.y - h, ptTarget.x + h, ptTarget.y + h), &found,
                                     WALL_PIECE_MASK);
    if (found.IsEmpty())
        return out;
    // The three nearest distinct pieces, nearest first; pieces at the same distance keep the order
    // the battlefield gave them. Each is the first strictly nearest of the pieces not yet taken:
    // the head of a stable sort, without sorting or copying the list.
    auto nearestBut = [&](const CBattlefieldTerrain* pTaken1, const CBattlefieldTerrain* pTaken2)
    {
        CBattlefieldTerrain* pBest = nullptr;
        for (CBattlefieldTerrain* pObject : found)
        {
            if (pObject == pTaken1 || pObject == pTaken2)
                continue;
            if (!pBest || SquaredPieceDistance(pObject->GetPosition(), ptTarget) <
                              SquaredPieceDistance(pBest->GetPosition(), ptTarget))
                pBest = pObject;
        }
        return pBest;
    };
    // Pieces found at distances 30, 10 and 10 give the second, the third and then the first. If
    // some are missing, x stands in for them below, so a single piece fills all four entries.
    CBattlefieldTerrain* x = nearestBut(nullptr, nullptr);
    CBattlefieldTerrain* y = nearestBut(x, nullptr);
    CBattlefieldTerrain* z = y ? nearestBut(x, y) : nullptr;
    if (!y)
        y = x;
    if (!z)
        z = x;
    for (CBattlefieldTerrain* pPiece : {x, y, z, x})
        pieces.AddTail(pPiece);
    out = (nSlot == 1 ? y : nSlot == 2 ? z : x)->GetPosition();
    return out;
}

// Moves the division on when its battalions have finished the current action. A battalion counts
// as reported, held or at the target; one that is none of these keeps the division waiting until
// its counter of calls passes 500. It is then marked as given up and counts as held from the next
// call on.
void CDivision::CheckActionDone()
{
    int32_t nDone = 0;
    int32_t nHeld = 0;
    int32_t nArrived = 0;
    for (CBattalion* pBattalion : m_BattList)
    {
        if (!pBattalion || pBattalion->m_bEliminated)
            continue;
        if (pBattalion->m_bArrivalReported)
        {
            pBattalion->m_nWaitCounter = 0;
            ++nDone;
        }
        else if (pBattalion->m_bHolding || pBattalion->m_bUnitsRunning || pBattalion->m_bGaveUp ||
                 (pBattalion->IsShooterType() && pBattalion->GetFightingShare() > 0.5))
        {
            pBattalion->m_nWaitCounter = 0;
            ++nHeld;
        }
        else if (pBattalion->IsAtActionTarget())
        {
            ++pBattalion->m_nWaitCounter;
            ++nArrived;
        }
        else if (++pBattalion->m_nWaitCounter > WAIT_GIVE_UP)
            pBattalion->m_bGaveUp = true;
    }
    // At least one reported arrival is required. With four battalions, 1 reported, 2 held and 1 at
    // the target make 4 and the division goes on; 4 held and none reported do not.
    if (nDone > 0 && nDone + nHeld + nArrived == m_nBattalionCount)
    {
        // Facing and formation are taken from the finished action now, because ReceiveOrder may
        // overwrite m_Action with the next sub-order.
        m_Facing = m_Action.m_Facing;
        if (m_Action.m_pFormation)
            m_pFormation = m_Action.m_pFormation;
        ReceiveOrder(nullptr, false, false, false);
    }
}
