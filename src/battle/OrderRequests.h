// What the player's commands fill in before they become order records: the division order request
// for the selected divisions, the army order request for the local army and the friendly-army
// order request. Input sets a request's kind and flags (waiting for a target, dragging the facing,
// a formation panel open); the issue operations of CPlayerOrders consume it; a reset clears
// everything but the order type, which the next command sets again.
#pragma once

#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "platform/WinTypes.h"
#include "units/OrderTypes.h"

// A request's target before one is given.
constexpr int32_t ORDER_REQUEST_NO_TARGET = -1000;
// The division order kinds of the player beyond the shared ones: a formation change.
constexpr int32_t ORDER_FORMATION_CHANGE = 0x10000;
// Bit of the facing's stored word: the player dragged this facing himself.
constexpr int32_t FACING_DRAGGED_BIT = 0x1;

// What every request has: the target the player gives with a press, the facing he drags from it,
// the formation and the order type. The mouse treats all requests alike through it.
class COrderRequest
{
public:
    virtual ~COrderRequest() = default;
    // Clears everything but the order type.
    virtual void Reset() = 0;

    BYTE m_bAwaitingTarget = 0;
    BYTE m_bDraggingFacing = 0;
    COrientation m_Facing;
    int32_t m_nFormationID = -1;
    CPoint2i m_TargetPoint{ORDER_REQUEST_NO_TARGET, ORDER_REQUEST_NO_TARGET};
    int32_t m_nOrderType = ORDER_MOVE;

protected:
    COrderRequest() = default;
    explicit COrderRequest(int32_t nOrderType) : m_nOrderType(nOrderType) {}
    COrderRequest(const COrderRequest&) = default;
    COrderRequest& operator=(const COrderRequest&) = default;
};

class CDivOrderRequest : public COrderRequest
{
public:
    void Reset() override;
    bool IsFacingDragged() const { return (m_Facing.GetReserved() & FACING_DRAGGED_BIT) != 0; }
    void SetFacing(const COrientation& facing, bool bDragged);

    BYTE m_bFormationPending = 0;
    BYTE m_bPerDivisionTarget = 0;
    BYTE m_bStayInPlace = 0;
    int32_t m_nActionType = ORDER_NONE;
    int32_t m_nTargetArmy = -1;
    int32_t m_nTargetDiv = -1;
};

class CArmyOrderRequest : public COrderRequest
{
public:
    static constexpr int32_t FIRST_ORDER_TYPE = 10;
    CArmyOrderRequest() : COrderRequest(FIRST_ORDER_TYPE) {}
    void Reset() override;

    BYTE m_bFormationPending = 0;
    BYTE m_bUseArmyPosition = 0;
};

class CFriendArmyOrderRequest : public COrderRequest
{
public:
    static constexpr int32_t FIRST_ORDER_TYPE = 13;
    CFriendArmyOrderRequest() : COrderRequest(FIRST_ORDER_TYPE) {}
    void Reset() override;

    BYTE m_bUseArmyPosition = 0;
};
