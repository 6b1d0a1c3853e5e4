// The random battle events: once every hundred steps, while switched on, the local army gets an
// order nobody clicked, through the same requests and issue operations as the command buttons.
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"

#include <algorithm>
#include <numbers>

namespace
{
constexpr int32_t BUTTON_FIRST = 123;
constexpr int32_t BUTTON_LAST = 131;
constexpr int32_t BUTTON_TYPES[] = {ORDER_MOVE,    ORDER_CHARGE,  ORDER_ATTACK,  ORDER_STAND_GUARD,     ORDER_DEFEND,
                                    ORDER_REGROUP, ORDER_RETREAT, ORDER_SPECIAL, ORDER_FORMATION_CHANGE};
// The army event kinds that are not drawn again: 1, 2, 8 and 9 are no army order of the player.
bool IsRedrawnArmyType(int32_t nType)
{
    return nType == 1 || nType == 2 || nType == 8 || nType == 9;
}
constexpr int32_t ARMY_STEP = 500;
} // namespace

int32_t CDDModeBattle3DInput::GetDivOrderTypeForButton(int32_t nButtonID)
{
    if (nButtonID < BUTTON_FIRST || nButtonID > BUTTON_LAST)
        return -1;
    return BUTTON_TYPES[nButtonID - BUTTON_FIRST];
}

int32_t CDDModeBattle3DInput::DrawEventNumber(int32_t nLow, int32_t nHigh)
{
    if (nHigh < nLow)
        std::swap(nLow, nHigh);
    // A linear congruential generator of the input's own (the battle's streams stay untouched).
    m_dwEventSeed = m_dwEventSeed * 1103515245u + 12345u;
    const uint32_t nSpan = static_cast<uint32_t>(nHigh - nLow) + 1u;
    return nLow + static_cast<int32_t>((m_dwEventSeed >> 8) % nSpan);
}

void CDDModeBattle3DInput::RunRandomEvent()
{
    CArmy* pArmy = GetBattle().GetLocalArmy();
    const CBattlefield* pBattlefield = GetBattle().GetBattlefield();
    if (IsPlayback() || !pArmy || !pBattlefield)
        return;
    const CRect2i world = pBattlefield->GetWorldRect();
    auto drawPoint = [&]
    { return CPoint2i(DrawEventNumber(world.left, world.right), DrawEventNumber(world.top, world.bottom)); };
    if (DrawEventNumber(1, 100) > 50)
    {
        const CDivision* pDivision = pArmy->m_DivList.GetByIndex(DrawEventNumber(1, pArmy->m_DivList.GetCount()));
        const std::vector<int32_t>& selected = m_Selection.GetSelectedDivisions();
        if (!pDivision || std::find(selected.begin(), selected.end(), pDivision->GetDivisionNo()) == selected.end())
            return;
        int32_t nType = ORDER_RETREAT;
        while (nType == ORDER_RETREAT)
            nType = GetDivOrderTypeForButton(DrawEventNumber(BUTTON_FIRST, BUTTON_LAST));
        CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
        div.m_bFormationPending = div.m_bAwaitingTarget = div.m_bDraggingFacing = 0;
        // A regroup lets each division find its own point, as the regroup button does; a shared
        // point would send every division to the field's corner.
        div.m_bPerDivisionTarget = nType == ORDER_REGROUP ? 1 : 0;
        if (nType != ORDER_REGROUP)
            div.m_TargetPoint = drawPoint();
        div.m_nOrderType = nType;
        div.m_Facing.SetAngle(static_cast<float>(DrawEventNumber(0, 360)));
        IssueDivisionOrders(true);
        return;
    }
    int32_t nType = 1;
    while (IsRedrawnArmyType(nType))
        nType = DrawEventNumber(0, 10);
    CPoint2i target;
    if (nType >= 3 && nType <= 6)
    {
        // Forward, back, left or right as the camera looks at the field.
        const CPoint2i offsets[] = {{0, -ARMY_STEP}, {0, ARMY_STEP}, {-ARMY_STEP, 0}, {ARMY_STEP, 0}};
        target = offsets[nType - 3];
        if (const C3DScrollScene* pScene = Scene())
            target.Rotate(pScene->GetViewOrientation().GetAngle() * std::numbers::pi / 180.0, false);
    }
    else
        target = drawPoint();
    CArmyOrderRequest& army = m_Orders.m_ArmyOrderRequest;
    army.m_bFormationPending = army.m_bUseArmyPosition = army.m_bAwaitingTarget = army.m_bDraggingFacing = 0;
    army.m_Facing.SetAngle(static_cast<float>(DrawEventNumber(0, 360)));
    army.m_TargetPoint = target;
    army.m_nOrderType = nType;
    m_Orders.IssueArmyOrder();
}
