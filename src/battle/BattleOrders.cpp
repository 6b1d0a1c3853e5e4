// The pending orders: every order of a human side reaches the battle as an order record that waits
// in m_PendingOrderList until the step it names, so that a battle is the same from its set-up, its
// seed and its records on both network peers and in a replay. The computer's armies order their
// divisions directly inside the step and never pass here.
#include "battle/Battle.h"

#include "army/Army.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Log.h"

#include <memory>

namespace
{
// Army order types: the army command buttons and the commands to a friendly army.
constexpr int32_t ARMY_ORDER_MOVE_FIRST = 3; // forward, backward, left, right
constexpr int32_t ARMY_ORDER_MOVE_LAST = 6;
constexpr int32_t ARMY_ORDER_HALT = 7;
constexpr int32_t ARMY_ORDER_RETREAT = 8;
constexpr int32_t ARMY_ORDER_MORALE = 9;
constexpr int32_t ARMY_ORDER_FORMATION = 10;
constexpr int32_t ARMY_ORDER_FRIEND_FIRST = 12;
constexpr int32_t ARMY_ORDER_FRIEND_LAST = 18;
// How far the divisions of a moved army go at most (the offset is what counts).
constexpr int32_t ARMY_MOVE_DISTANCE = 3000;
constexpr int32_t FACING_NORTH = 0;
constexpr int32_t FACING_EAST = 1;
constexpr int32_t FACING_WEST = 3;

// The move buttons give their offsets for an army that faces south; turned to the army's facing
// (one of four directions) they mean the same to the player whichever way the army faces.
CPoint2i TurnMoveOffset(const CPoint2i& offset, int32_t nDirection4)
{
    switch (nDirection4)
    {
    case FACING_NORTH:
        return CPoint2i(-offset.x, -offset.y);
    case FACING_EAST:
        return CPoint2i(offset.y, -offset.x);
    case FACING_WEST:
        return CPoint2i(-offset.y, offset.x);
    default:
        return offset;
    }
}
} // namespace

int32_t CBattle::GetNewOrderExecFrame() const
{
    return g_nFrame + ORDER_LEAD_STEPS + (HasRemotePlayers() ? m_nMPOrderDelay : 0);
}

void CBattle::SubmitOrder(COrderInformation* pRecord)
{
    std::unique_ptr<COrderInformation> pOwned(pRecord);
    // A playback carries out the replay's orders and nothing else.
    if (!pOwned || IsPlayback())
        return;
    if (!pOwned->GetOrder())
    {
        LOG_Message(75, "CBattle::SubmitOrder - a record without an order is dropped\n");
        return;
    }
    // In a network battle the record reaches the pending list, and the replay, only when it comes
    // back in the merged frame: both peers then carry it out at the same step, and it is recorded
    // once.
    if (HasRemotePlayers())
    {
        m_OutgoingOrderList.InsertSorted(pOwned.release());
        return;
    }
    RecordOrder(*pOwned);
    m_PendingOrderList.InsertSorted(pOwned.release());
}

void CBattle::ApplyMergedOrder(const COrderInformation& record)
{
    if (IsPlayback() || !record.GetOrder())
        return;
    auto pCopy = std::make_unique<COrderInformation>();
    *pCopy = record;
    RecordOrder(*pCopy);
    m_PendingOrderList.InsertSorted(pCopy.release());
}

void CBattle::RecordOrder(const COrderInformation& record)
{
    if (!IsRecording())
        return;
    auto pCopy = std::make_unique<COrderInformation>();
    *pCopy = record;
    if (m_ReplayData.m_lstOrderInfo.PushBack(pCopy.get()))
        pCopy.release();
}

void CBattle::ProcessDispatchedOrders()
{
    for (;;)
    {
        const COrderInformation* pFirst = m_PendingOrderList.GetFirst();
        if (!pFirst || pFirst->m_nExecFrame > g_nFrame)
            return;
        std::unique_ptr<COrderInformation> pRecord(m_PendingOrderList.RemoveFirst());
        std::unique_ptr<COrder> pOrder(pRecord->TakeOrder());
        // A record that names no army (or no division of it) is dropped with its order.
        CArmy* pArmy = pOrder ? GetArmy(pRecord->m_nArmyIndex) : nullptr;
        if (pArmy && pOrder->m_bArmyOrder)
            ExecuteArmyOrder(pArmy, pOrder.get());
        else if (pArmy)
            ExecuteDivisionOrder(*pRecord, pOrder.release());
        LOG_Message(100, "process dispatched order, start time %d\n", pRecord->m_nExecFrame);
    }
}

void CBattle::ExecuteDivisionOrder(const COrderInformation& record, COrder* pOrder)
{
    std::unique_ptr<COrder> pOwned(pOrder);
    CArmy* pArmy = GetArmy(record.m_nArmyIndex);
    CDivision* pDivision = pArmy ? pArmy->GetDivision(record.m_nDivNo, false) : nullptr;
    if (!pDivision)
        return;
    if (pOwned->m_nFormationID == -1)
    {
        const CDivFormation* pFormation = pDivision->m_Action.m_pFormation;
        pOwned->m_nFormationID = pFormation ? pFormation->m_nID : pDivision->GetFormationID();
    }
    // The army clears the division's queue and either hands the order over or deletes it.
    pArmy->IssueDivisionOrder(pDivision, pOwned.release(), true, true, false, false);
}

void CBattle::ExecuteArmyOrder(CArmy* pArmy, COrder* pOrder)
{
    LOG_Message(25, "Entering CDDModeBattle3D::ExecuteArmyOrder\n");
    if (!pArmy || !pOrder)
        return;
    if (pOrder->m_nFormationID == -1 && pArmy->m_pArmyFormation)
        pOrder->m_nFormationID = pArmy->m_pArmyFormation->m_nID;
    const int32_t nType = pOrder->m_nType;
    if (nType == 0)
        pArmy->HandleArmyOrder0(pOrder->m_ptTarget, pOrder->m_Facing);
    else if (nType == 1)
        pArmy->HandleArmyOrder1(pOrder->m_ptTarget, pOrder->m_Facing);
    else if (nType == 2)
        pArmy->HandleArmyOrder2(pOrder->m_ptTarget, pOrder->m_Facing);
    else if (nType >= ARMY_ORDER_MOVE_FIRST && nType <= ARMY_ORDER_MOVE_LAST)
    {
        const CPoint2i offset = TurnMoveOffset(pOrder->m_ptTarget, pArmy->m_Orientation.GetDirection(4));
        pOrder->SetTargetPoint(offset, __LINE__, __FILE__);
        pArmy->Advance(false, true, ARMY_MOVE_DISTANCE, offset);
    }
    else if (nType == ARMY_ORDER_HALT)
        pArmy->HaltAdvance();
    else if (nType == ARMY_ORDER_RETREAT)
        pArmy->RetreatAll();
    else if (nType == ARMY_ORDER_MORALE)
        pArmy->UseMoraleDrum();
    else if (nType == ARMY_ORDER_FORMATION)
        pArmy->ChangeArmyFormation(pOrder->m_nFormationID, pOrder->m_ptTarget, pOrder->m_Facing);
    else if (nType >= ARMY_ORDER_FRIEND_FIRST && nType <= ARMY_ORDER_FRIEND_LAST)
        pArmy->StoreCommand(pOrder);
    else
        LOG_Message(75, "CDDModeBattle3d::ExecuteArmyOrder::Received Unknown order type, issuing order aborted\n");
}
