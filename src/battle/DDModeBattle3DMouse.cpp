// The battle screen's mouse: selection by click and box, the left press and release that give a
// waiting order its target and facing, the right button's orders (a target dragged on the field,
// a charge with Shift, a point of the minimap, an enemy on a wall) and the camera's minimap click.
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "battle/BattleScreenConstants.h"
#include "battlefield/Battlefield.h"
#include "battlefield/BattlefieldTerrainList.h"
#include "battlefield/Terrain.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/Log.h"
#include "foundation/Rect2iList.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "shell/Cursors.h"
#include "ui/RenderObj.h"
#include "units/Unit.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Turns the mouse's messages into selections, orders and camera moves. A handler asks the picker
// what lies under the cursor, and a sprite generally goes before the soldiers and the ground
// behind it. An order is gathered in a request in m_Orders: a button sets its type and lets it
// wait, a press on the field gives the target, a drag the facing, and the release issues it. The
// selection says which divisions receive it, and issuing resets the request, so every field must
// be filled before that call.
constexpr int32_t ARMY_BILLBOARD_SPAN = 2000;
constexpr int32_t DIVISION_BILLBOARD_SPAN = 80;
constexpr int32_t BATTALION_BILLBOARD_SPAN = 20;
constexpr int32_t STANCE_BUTTON_FIRST = 133;
constexpr int32_t MENU_BUTTON_ID = 15;
constexpr int32_t HELP_BUTTON_ID = 14;
constexpr int32_t STANCE_BUTTON_LAST = 135;
// Indexed by the button's ID less 133, so the entries must stay in the order of the buttons: 133
// aggressive, 134 defensive, 135 hold.
constexpr int32_t STANCE_BY_BUTTON[] = {CDDModeBattle3DInput::STANCE_AGGRESSIVE, CDDModeBattle3DInput::STANCE_DEFENSIVE,
                                        CDDModeBattle3DInput::STANCE_HOLD};
// The army command buttons 5 to 11 give the army order types 3 to 9.
constexpr int32_t ARMY_BUTTON_FIRST = 5;
constexpr int32_t ARMY_BUTTON_LAST = 11;
// Added to a button's ID to get the order type: the offset is 3 - 5 = -2, so button 11 gives type
// 9.
constexpr int32_t ARMY_BUTTON_TO_TYPE = CPlayerOrders::ARMY_ORDER_FORWARD - ARMY_BUTTON_FIRST;
// The division order buttons 123 to 132: their order types and battle cries (-1: none).
struct SDivisionButton
{
    int32_t nType;
    int32_t nSound;
};
// Indexed by the button's ID less DIVISION_BUTTON_FIRST, so a new entry in the middle would shift
// the orders of all buttons after it. A sound of -1 plays nothing.
constexpr SDivisionButton DIVISION_BUTTONS[] = {
    {ORDER_MOVE, 31},    {ORDER_CHARGE, 25},  {ORDER_ATTACK, 27},  {ORDER_STAND_GUARD, 28},      {ORDER_DEFEND, 29},
    {ORDER_REGROUP, 26}, {ORDER_RETREAT, 30}, {ORDER_SPECIAL, -1}, {ORDER_FORMATION_CHANGE, 24}, {-1, -1}};
// A unit counts as seen by the player above this visibility.
constexpr float SEEN_VISIBILITY = 0.5f;
} // namespace

void CDDModeBattle3DInput::DecodeUnitBillboardId(int32_t nID, int32_t& nArmy, int32_t& nDivNo, int32_t& nBattNo,
                                                 int32_t& nUnitNo)
{
    // ID 2285 gives army 1, division 285 / 80 = 3, battalion 45 / 20 = 2 and unit 5. The
    // remainders can be taken from the full ID because each span is a multiple of the next smaller
    // one: 2000 = 25 * 80 and 80 = 4 * 20.
    nArmy = nID / ARMY_BILLBOARD_SPAN;
    nDivNo = (nID % ARMY_BILLBOARD_SPAN) / DIVISION_BILLBOARD_SPAN;
    nBattNo = (nID % DIVISION_BILLBOARD_SPAN) / BATTALION_BILLBOARD_SPAN;
    nUnitNo = nID % BATTALION_BILLBOARD_SPAN;
}

// Returns null for an ID outside the soldiers' range and for numbers that match no soldier. The
// unit found may no longer be active or may belong to any army, so the callers check both.
CUnit* CDDModeBattle3DInput::FindUnitOfBillboard(int32_t nID) const
{
    if (nID < 0 || nID > UNIT_BILLBOARD_LIMIT)
        return nullptr;
    int32_t nArmy = 0, nDivNo = 0, nBattNo = 0, nUnitNo = 0;
    DecodeUnitBillboardId(nID, nArmy, nDivNo, nBattNo, nUnitNo);
    CArmy* pArmy = GetBattle().GetArmy(nArmy);
    CDivision* pDivision = pArmy ? pArmy->GetDivision(nDivNo, false) : nullptr;
    if (!pDivision)
        return nullptr;
    // Battalions and units are matched by their own numbers, not by their place in the lists,
    // which may also hold empty entries.
    for (CBattalion* pBattalion : pDivision->m_BattList)
        if (pBattalion && pBattalion->GetBattalionNo() == nBattNo)
            for (CUnit* pUnit : pBattalion->m_Units)
                if (pUnit && pUnit->GetUnitNo() == nUnitNo)
                    return pUnit;
    return nullptr;
}

CTerrain* CDDModeBattle3DInput::FindStructureAt(CPoint2i ptField) const
{
    const CBattlefield* pBattlefield = GetBattle().GetBattlefield();
    if (!pBattlefield)
        return nullptr;
    CBattlefieldTerrainList structures;
    pBattlefield->CollectStructuresAt(ptField, &structures);
    // The highest top under the point is the one the cursor shows.
    CTerrain* pHighest = nullptr;
    // Starts far below any ground, so that a structure with its top at or below zero still counts.
    // Of two equal tops the first in the list stays, since only a higher one replaces it.
    double dTop = -100000.0;
    for (CBattlefieldTerrain* pObject : structures)
        if (auto* pTerrain = dynamic_cast<CTerrain*>(pObject); pTerrain && pTerrain->GetHeightAt(ptField) > dTop)
        {
            dTop = pTerrain->GetHeightAt(ptField);
            pHighest = pTerrain;
        }
    return pHighest;
}

CPoint2i CDDModeBattle3DInput::SnapToWallOutline(CPoint2i ptField) const
{
    // A wall's piece is found by its bounds, which a slanting wall fills only in part: the
    // divisions are sent onto the wall itself, not into the open corner beside it.
    const CTerrain* pWall = FindStructureAt(ptField);
    // Off a wall the point comes back unchanged, and likewise when the wall has no footprint.
    if (!pWall || !pWall->IsWall())
        return ptField;
    CRect2iList rects;
    pWall->GetCurrentFootprint(rects);
    return rects.IsEmpty() ? ptField : rects.GetClosestPoint(ptField);
}

// Keeps the box here and hands the same one to the scene for drawing. All changes go through this
// method, so that the box seen and the box used for selecting agree. Four zeros mean that there is
// no box.
void CDDModeBattle3DInput::SetSelectionBox(const CRect2i& rc)
{
    m_rcSelection = rc;
    if (C3DScrollScene* pScene = Scene())
        pScene->SetSelectionRect(static_cast<float>(rc.left), static_cast<float>(rc.top), static_cast<float>(rc.right),
                                 static_cast<float>(rc.bottom));
}

void CDDModeBattle3DInput::UpdateSelectionBox()
{
    if (m_rcSelection.left == 0 && m_rcSelection.top == 0 && m_rcSelection.right == 0 && m_rcSelection.bottom == 0)
        return;
    // The corner of the press stays and the opposite one follows the mouse. Dragging up or left
    // turns the rectangle inside out, which is why it is normalized before use.
    SetSelectionBox(CRect2i(m_rcSelection.left, m_rcSelection.top, Mouse().x, Mouse().y));
}

void CDDModeBattle3DInput::OnMouseMove(WPARAM /*wParam*/)
{
    m_bMouseSeen = true;
    // -1000 in both coordinates means that no middle-button drag is under way.
    if (m_nMiddleDragX != -1000 || m_nMiddleDragY != -1000)
        DragCamera();
    // The facing of a target being dragged follows the cursor.
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    if (div.m_bDraggingFacing)
    {
        const CPoint2i ground = m_Picker.GetGroundPoint(Mouse());
        // A cursor still on the target gives no direction, so the default facing stays until it
        // moves away. Facings taken from a drag pass true here, default ones false.
        if (ground != div.m_TargetPoint)
            div.SetFacing(COrientation::COrientationFromPoints(div.m_TargetPoint, ground), true);
        TurnMarkerToward(DEST_MARKER_TOP_ID, ground);
    }
    else if (m_Orders.m_FriendArmyOrderRequest.m_bDraggingFacing)
        FinishArmyFacingDrag(m_Orders.m_FriendArmyOrderRequest);
    else if (m_Orders.m_ArmyOrderRequest.m_bDraggingFacing)
    {
        CArmyOrderRequest& army = m_Orders.m_ArmyOrderRequest;
        // Only the angle is kept up to date here; the army's order goes out at the button's
        // release.
        army.m_Facing.SetAngle(
            COrientation::COrientationFromPoints(army.m_TargetPoint, m_Picker.GetGroundPoint(Mouse())).GetAngle());
    }
    UpdateSelectionBox();
    // The wind's arrow follows the cursor until the press; then it turns toward the cursor.
    if (m_bAbilityDirectionMode && m_bAbilityDirectionClicked)
        TurnMarkerToward(WIND_MARKER_TOP_ID, m_Picker.GetGroundPoint(Mouse()));
    else if (m_bAbilityDirectionMode)
        PlaceAbilityDirectionArrow();
    // Over an ability item the ring shows that ability's reach around the general.
    SPickedSprite sprite;
    // The first ability item is left out: it is given a direction with the arrow and has no ring
    // here.
    if (m_bFlaggedEdition && m_Picker.GetSpriteAt(Mouse(), sprite) && sprite.nID > ABILITY_ITEM_FIRST &&
        sprite.nID <= ABILITY_ITEM_LAST)
    {
        // Each item stands for one bit: the item three places after the first gives 1 << 3 = 8.
        const DWORD dwAbility = 1u << (sprite.nID - ABILITY_ITEM_FIRST);
        CDivision* pDivision = m_Selection.GetCount() == 1 ? m_Selection.GetFirstDivision() : nullptr;
        const CUnit* pLeader = pDivision ? pDivision->GetLeaderUnit(false, true, false) : nullptr;
        // The ring is set again only when it is not showing or the ability has changed, not at
        // every move over the same item. It needs exactly one selected division with a leader.
        if (pLeader && !(m_bRingShown && m_nHoveredAbility == dwAbility))
            ShowSpecialAbilityRadius(true, dwAbility, pLeader->GetPosition(), pDivision->GetAbilityRange(dwAbility));
        m_nHoveredAbility = dwAbility;
    }
}

// Moves the order from waiting for a target to dragging its facing. The default facing is set at
// once, so that a click without a drag still gives a complete order; OnMouseMove and
// FinishFacingDrag replace it once the cursor leaves the target.
void CDDModeBattle3DInput::TakeTargetPress()
{
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    const CPoint2i target = m_Picker.GetGroundPoint(Mouse());
    PlaceDestinationMarker();
    ShowDestinationMarker(true);
    div.m_TargetPoint = target;
    div.m_bAwaitingTarget = 0;
    div.m_bDraggingFacing = 1;
    div.SetFacing(m_Orders.GetDefaultFacing(m_Selection.GetSelectedDivisions(), target), false);
}

// Tries the possible meanings of a press in a fixed order: the minimap, an order waiting for its
// target, the HUD's buttons and portraits, and last the field. Ctrl adds to the selection instead
// of replacing it, and lets a minimap order drop the divisions' layout.
void CDDModeBattle3DInput::OnLButtonDown(WPARAM wParam)
{
    const bool bCtrl = (wParam & MK_CONTROL) != 0;
    // Cleared before the formation panels see the press, because the release reads it to tell a
    // click on a square from a click on open ground.
    m_bFormationSquareClicked = false;
    const bool bMayStartBox = !m_bAbilityDirectionMode;
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    SPickedSprite sprite;
    const bool bSprite = m_Picker.GetSpriteAt(Mouse(), sprite);
    PressFormationPanels(bSprite, sprite.nID);
    CPoint2i ptMiniMap;
    if (bSprite && sprite.nID == MINIMAP_SPRITE_ID && m_Picker.GetMiniMapFieldPoint(Mouse(), ptMiniMap))
    {
        // A waiting order takes the minimap's point at once; otherwise the camera goes there.
        if (div.m_bAwaitingTarget && !IsPlayback())
        {
            div.m_TargetPoint = ptMiniMap;
            div.SetFacing(m_Orders.GetDefaultFacing(m_Selection.GetSelectedDivisions(), ptMiniMap), false);
            div.m_bAwaitingTarget = div.m_bDraggingFacing = 0;
            m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
            IssueDivisionOrders(!bCtrl);
        }
        else if (!m_bCameraRestricted || IsCameraTargetAllowed(ptMiniMap, false))
            CentreOnField(ptMiniMap);
        return;
    }
    // Only overlay sprites count as HUD here; a waiting order takes its target even through other
    // sprites.
    const bool bHud = bSprite && (sprite.dwFlags & RENDER_FLAG_OVERLAY) != 0;
    if (div.m_bAwaitingTarget)
    {
        // Giving up the order does not end the press: it goes on to the buttons below. With a move
        // waiting, one press on the charge button drops the move and starts the charge.
        if (bHud)
            CancelDivOrderRequest();
        else if (m_bSubOrderMenuShown)
            div.m_bAwaitingTarget = 0;
        else
        {
            TakeTargetPress();
            return;
        }
    }
    else if (COrderRequest* pArmyRequest = FindArmyRequest(&COrderRequest::m_bAwaitingTarget))
    {
        // The local army's or the friendly army's order: the press gives its target, the drag its
        // facing; a press on the HUD gives it up.
        if (bHud && pArmyRequest == &m_Orders.m_ArmyOrderRequest)
            CancelArmyOrderRequest();
        else if (bHud)
            CancelFriendArmyOrderRequest();
        else
        {
            pArmyRequest->m_TargetPoint = m_Picker.GetGroundPoint(Mouse());
            pArmyRequest->m_bAwaitingTarget = 0;
            pArmyRequest->m_bDraggingFacing = 1;
            return;
        }
    }
    // The camera buttons answer during a playback too.
    if (bSprite && PressCameraButton(sprite.nID))
        return;
    // Division buttons need a selection, and like the other order buttons they are dead during a
    // playback.
    if (bSprite && !IsPlayback() && sprite.nID >= DIVISION_BUTTON_FIRST && sprite.nID <= ABILITY_BUTTON_ID &&
        !m_Selection.IsEmpty())
        PressDivisionButton(sprite.nID);
    if (bSprite && !IsPlayback() && sprite.nID == ARMY_FORMATION_BUTTON_ID)
        PressArmyFormationButton();
    if (bSprite && !IsPlayback())
        PressPortrait(sprite.nID, wParam);
    // A reinforcement's arrow on the minimap selects its division.
    if (bSprite && sprite.nID >= REINFORCEMENT_MARKER_FIRST && sprite.nID < REINFORCEMENT_MARKER_FIRST + PORTRAIT_SPAN)
        if (const CArmy* pArmy = GetBattle().GetLocalArmy();
            pArmy && pArmy->GetDivision(sprite.nID - REINFORCEMENT_MARKER_FIRST, false))
            SelectDivision(sprite.nID - REINFORCEMENT_MARKER_FIRST, true, !bCtrl);
    // A sprite swallows the press, so that nothing behind it is selected and no box starts on it.
    if (IsPlayback() || bSprite)
        return;
    // The press that gives the wind its direction; the release uses the ability.
    if (m_bAbilityDirectionMode)
    {
        m_bAbilityDirectionClicked = true;
        m_ptAbilityArrow = m_Picker.GetGroundPoint(Mouse());
        return;
    }
    // On the field: a soldier of the player's army selects his division; elsewhere a box starts.
    const CUnit* pUnit = FindUnitOfBillboard(m_Picker.GetBillboardID(Mouse()));
    // With Ctrl the division joins the selection, without it the division replaces it. While an
    // ability's ring shows, soldiers are not selected and the press starts a box instead. The box
    // begins with no size, which is how the release knows a plain click.
    if (pUnit && pUnit->GetArmyNo() == GetBattle().m_nLocalArmyIndex && pUnit->IsActive() && !m_bRingShown)
        SelectDivision(pUnit->GetDivisionNo(), true, !bCtrl);
    else if (bMayStartBox)
        SetSelectionBox(CRect2i(Mouse().x, Mouse().y, Mouse().x, Mouse().y));
}

void CDDModeBattle3DInput::CollectBoxedDivisions(std::vector<int32_t>& boxed)
{
    CArmy* pArmy = GetBattle().GetLocalArmy();
    if (!pArmy)
        return;
    // A normalized copy: the drag may have gone up or left, and the stored box must keep its
    // starting corner.
    CRect2i box = m_rcSelection;
    box.Normalize();
    for (const CDivision* pDivision : pArmy->m_DivList)
    {
        if (!pDivision || pDivision->m_bEliminated)
            continue;
        bool bInside = false;
        for (const CBattalion* pBattalion : pDivision->m_BattList)
        {
            if (!pBattalion)
                continue;
            // One living soldier inside the box is enough for the whole division. The search stops
            // at the first one, so a division enters the list only once.
            for (const CUnit* pUnit : pBattalion->m_Units)
                if (pUnit && pUnit->IsAlive() && m_Picker.IsUnitInBox(*pUnit, box))
                {
                    bInside = true;
                    break;
                }
            if (bInside)
                break;
        }
        if (bInside)
            boxed.push_back(pDivision->GetDivisionNo());
    }
}

// Completes the facing but does not issue the order; the caller does that next, while the request
// still holds its target.
void CDDModeBattle3DInput::FinishFacingDrag()
{
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    const CPoint2i end = m_Picker.GetGroundPoint(Mouse());
    div.m_bDraggingFacing = 0;
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
    if (end != div.m_TargetPoint)
        div.SetFacing(COrientation::COrientationFromPoints(div.m_TargetPoint, end), true);
    ShowDestinationMarker(false);
}

// Works in stages whose order matters: first the ability or button under the cursor, then the box,
// then the order in progress, and last the changes to the selection. An order must go to the
// divisions selected before this release, so the clearing after an ability and the adding of boxed
// divisions wait until the end.
void CDDModeBattle3DInput::OnLButtonUp(WPARAM wParam)
{
    const bool bCtrl = (wParam & MK_CONTROL) != 0;
    const bool bShift = (wParam & MK_SHIFT) != 0;
    m_ptMiniMapDragStart = CPoint2i(-1000, -1000);
    bool bDeselectAfter = false;
    std::vector<int32_t> boxed;
    SPickedSprite sprite;
    const bool bSprite = m_Picker.GetSpriteAt(Mouse(), sprite);
    // Comes before the sprites, so that an arrow drag that ends over the HUD still uses the
    // ability.
    if (m_bAbilityDirectionClicked)
    {
        // The general's wind blows the way the arrow was dragged: from the press toward the release.
        CDivision* pDivision = m_Selection.GetFirstDivision();
        const CUnit* pLeader = pDivision ? pDivision->GetLeaderUnit(false, true, false) : nullptr;
        const CPoint2i to = m_Picker.GetGroundPoint(Mouse());
        ShowSpecialAbilityRadius(false, 0, CPoint2i(0, 0), 100);
        // A press at (100, 200) and a release at (130, 160) give the direction (30, -40); its
        // length is that of the drag. The ability is the one remembered when its item was clicked.
        UseSpecialAbility(
            m_nHoveredAbility, pDivision, pLeader ? pLeader->GetPosition() : CPoint2i(0, 0),
            CVector2f(static_cast<float>(to.x - m_ptAbilityArrow.x), static_cast<float>(to.y - m_ptAbilityArrow.y)));
        bDeselectAfter = true;
        ShowAbilityDirectionArrow(false);
    }
    else if (bSprite && sprite.nID >= ABILITY_ITEM_FIRST && sprite.nID <= ABILITY_ITEM_LAST && !IsPlayback())
    {
        const DWORD dwAbility = 1u << (sprite.nID - ABILITY_ITEM_FIRST);
        CDivision* pDivision = m_Selection.GetCount() == 1 ? m_Selection.GetFirstDivision() : nullptr;
        // The first item only starts the direction mode, and a second press and release use the
        // ability. The other items are used at once, from the leader's position.
        if (pDivision && sprite.nID == ABILITY_ITEM_FIRST)
        {
            m_nHoveredAbility = dwAbility;
            ShowAbilityDirectionArrow(true);
        }
        else if (pDivision)
        {
            ShowSpecialAbilityRadius(false, 0, CPoint2i(0, 0), 100);
            const CUnit* pLeader = pDivision->GetLeaderUnit(false, true, false);
            UseSpecialAbility(dwAbility, pDivision, pLeader ? pLeader->GetPosition() : CPoint2i(0, 0),
                              CVector2f(0.0f, 0.0f));
            bDeselectAfter = true;
        }
        m_bSubOrderMenuShown = false;
    }
    else if (bSprite && sprite.nID >= STANCE_BUTTON_FIRST && sprite.nID <= STANCE_BUTTON_LAST && !IsPlayback())
        IssueStanceOrders(STANCE_BY_BUTTON[sprite.nID - STANCE_BUTTON_FIRST]);
    else if (bSprite && sprite.nID >= ARMY_BUTTON_FIRST && sprite.nID <= ARMY_BUTTON_LAST && !IsPlayback())
        m_Orders.IssueArmyButtonOrder(sprite.nID + ARMY_BUTTON_TO_TYPE);
    else if (bSprite && sprite.nID == MENU_BUTTON_ID)
        m_Host.OpenMenu();
    else if (bSprite && sprite.nID == HELP_BUTTON_ID)
        m_Host.OpenHelp();
    else if (bSprite && sprite.nID == ABILITY_BUTTON_ID && !IsPlayback())
        ShowSubOrderMenu(true, ABILITY_BUTTON_ID);
    else if (m_bSubOrderMenuShown)
        HideOrderSubMenus(false);
    // The box: a plain click on the ground clears the selection; a box selects what it covers.
    if (m_rcSelection.left != 0 || m_rcSelection.top != 0 || m_rcSelection.right != 0 || m_rcSelection.bottom != 0)
    {
        CRect2i box = m_rcSelection;
        box.Normalize();
        // With neither width nor height the box was a click; a drag along one axis alone already
        // makes it a box. Ctrl or a click on a formation square keeps the selection.
        if (box.Width() < 1 && box.Height() < 1)
        {
            if (!m_bFormationSquareClicked && !bCtrl)
                DeselectAllDivisions();
        }
        else if (!IsPlayback())
        {
            // Only collected here and selected at the end. With Shift or Ctrl the old selection
            // stays and the boxed divisions join it.
            CollectBoxedDivisions(boxed);
            if (!bShift && !bCtrl)
                DeselectAllDivisions();
        }
        SetSelectionBox(CRect2i(0, 0, 0, 0));
    }
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    // Set by the regroup button, and by the retreat button when no question was asked: their
    // orders go out when the button is let go, without a target press.
    if (div.m_bPerDivisionTarget)
        IssueDivisionOrders(true);
    else if (div.m_bFormationPending)
    {
        // The formation button's release: the panel stays open for a square.
        CancelDivOrderRequest();
        ShowDivFormationPanel();
    }
    else if (div.m_bDraggingFacing)
    {
        // The facing is finished first, since issuing the order resets the request. Ctrl at the
        // release gives up the divisions' layout.
        FinishFacingDrag();
        IssueDivisionOrders(!bCtrl);
    }
    else if (m_Orders.m_ArmyOrderRequest.m_bFormationPending)
    {
        CancelArmyOrderRequest();
        ShowArmyFormationPanel();
    }
    else if (COrderRequest* pArmyRequest = FindArmyRequest(&COrderRequest::m_bDraggingFacing))
        FinishArmyFacingDrag(*pArmyRequest);
    else if (m_nPressedButtonID != -1)
        OnCameraButton();
    else
        OnResetCameraButton();
    ReleaseFormationPanels(bSprite, sprite.nID);
    if (bDeselectAfter)
        DeselectAllDivisions();
    // Added one by one without excluding the rest, so that each boxed division does not push out
    // the one before it.
    for (int32_t nDivNo : boxed)
        SelectDivision(nDivNo, true, false);
    // Ctrl with a click on open ground brings the camera there.
    if (bCtrl && !bSprite && m_bFlaggedEdition)
        if (C3DScrollScene* pScene = Scene())
            pScene->CenterViewOnScreenPoint(Mouse());
    // Comes after the last change to the selection: DeselectAllDivisions does not refresh the
    // panels itself.
    RefreshOrderPanels();
    if (m_nCursorFlags & CURSOR_FLAG_DRAG)
        SetCursorFlags(CURSOR_FLAG_DRAG, CURSOR_FLAG_SELECTION);
}

// Starts the request for the pressed button. Most orders then wait for a target; regroup and an
// unasked retreat wait for the release, and the special order goes out at once.
void CDDModeBattle3DInput::PressDivisionButton(int32_t nButtonID)
{
    const SDivisionButton& button = DIVISION_BUTTONS[nButtonID - DIVISION_BUTTON_FIRST];
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    if (button.nSound >= 0)
        m_Host.PlayBattleSound(button.nSound);
    switch (button.nType)
    {
    case ORDER_RETREAT:
        // The retreat waits for the player's answer when the screen can ask.
        if (m_Host.AskRetreat())
        {
            div.m_bAwaitingTarget = div.m_bDraggingFacing = 0;
            div.m_nOrderType = ORDER_RETREAT;
            return;
        }
        [[fallthrough]];
    case ORDER_REGROUP:
        // Each division finds its own point at the release.
        div.m_bAwaitingTarget = 0;
        m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
        div.m_bPerDivisionTarget = 1;
        break;
    case ORDER_FORMATION_CHANGE:
        div.m_bFormationPending = 1;
        ShowDivFormationPanel();
        break;
    case ORDER_SPECIAL:
        // The type is set here already because this order is issued inside the case, before the
        // common assignment at the end of the method.
        div.m_nOrderType = ORDER_SPECIAL;
        div.m_bAwaitingTarget = 0;
        m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
        div.m_bStayInPlace = 1;
        IssueDivisionOrders(true);
        break;
    default:
        // The next press on the field or the minimap gives the target.
        div.m_bAwaitingTarget = 1;
        if (!m_bFlaggedEdition)
            m_Host.SetCursorStyle(CURSOR_STYLE_DESTINATION);
        break;
    }
    div.m_nOrderType = button.nType;
    div.m_bDraggingFacing = 0;
}

int32_t CDDModeBattle3DInput::GetPortraitDivision(int32_t nSpriteID)
{
    // The big portrait and its wounded and dead markers.
    for (int32_t nBase : {PORTRAIT_SPRITE_FIRST, WOUNDED_MARKER_FIRST, DEAD_MARKER_FIRST})
        if (nSpriteID >= nBase && nSpriteID < nBase + PORTRAIT_SPAN)
            return nSpriteID - nBase;
    return -1;
}

void CDDModeBattle3DInput::PressPortrait(int32_t nSpriteID, WPARAM wParam)
{
    const int32_t nDivNo = GetPortraitDivision(nSpriteID);
    if (nDivNo < 0)
        return;
    // A raised portrait (its division selected) is lowered, a lowered one raised; with Ctrl or
    // Shift the rest of the selection stays.
    const bool bExclusive = (wParam & (MK_CONTROL | MK_SHIFT)) == 0;
    // Read before the selection changes, since it decides between raising and lowering.
    const bool bSelect = !m_Selection.Contains(nDivNo);
    SelectDivision(nDivNo, bSelect, bExclusive);
    // The camera goes only to a division newly selected on its own. The selection is asked again,
    // so that the view stays put if the division was not taken into it.
    if (bSelect && bExclusive && m_Selection.Contains(nDivNo))
        if (const CArmy* pArmy = GetBattle().GetLocalArmy())
            if (const CDivision* pDivision = pArmy->GetDivision(nDivNo, false))
                CentreOnField(pDivision->GetPosition());
}

// Fills the retreat request anew instead of relying on what the button left in it. The divisions
// that retreat are those selected when this runs.
void CDDModeBattle3DInput::IssueConfirmedRetreat()
{
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    div.m_bAwaitingTarget = div.m_bDraggingFacing = 0;
    div.m_bPerDivisionTarget = 1;
    div.m_nOrderType = ORDER_RETREAT;
    LOG_Message(200, "CDDModeBattle3D: %d divisions ordered to retreat\n", m_Selection.GetCount());
    IssueDivisionOrders(true);
}

// Tries Shift's charge first, then the end of the wind's direction mode, the minimap, a seen unit
// on a structure, and the drag of a target. If none applies and no sprite is in the way, the view
// is centred on the click.
void CDDModeBattle3DInput::OnRButtonDown(WPARAM wParam)
{
    if (wParam & MK_SHIFT)
    {
        OnShiftRButtonDown(wParam);
        return;
    }
    if (m_bAbilityDirectionMode)
    {
        // The right button takes the wind's direction back.
        ShowAbilityDirectionArrow(false);
        return;
    }
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    const bool bOrders = !m_Selection.IsEmpty() && !IsPlayback();
    const CPoint2i ground = m_Picker.GetGroundPoint(Mouse());
    SPickedSprite sprite;
    const bool bSprite = m_Picker.GetSpriteAt(Mouse(), sprite);
    CPoint2i ptMiniMap;
    if (bSprite && sprite.nID == MINIMAP_SPRITE_ID && m_Picker.GetMiniMapFieldPoint(Mouse(), ptMiniMap))
    {
        // The minimap gives no facing by a drag: the order goes out at the press with the default
        // one. Without a selection, or in a playback, the click does nothing.
        if (bOrders)
            IssueAtTarget(ptMiniMap, ORDER_SPECIAL, ORDER_SPECIAL, true);
        return;
    }
    if (bSprite)
        return;
    const CUnit* pTargetUnit = FindUnitOfBillboard(m_Picker.GetBillboardID(Mouse()));
    // The visibility must be above 0.5; a unit at exactly 0.5 counts as unseen. It must also stand
    // on the very structure that is highest under the cursor.
    if (bOrders && pTargetUnit && pTargetUnit->IsActive() &&
        pTargetUnit->GetArmyNo() != GetBattle().m_nLocalArmyIndex && pTargetUnit->GetVisibility() > SEEN_VISIBILITY &&
        pTargetUnit->IsOnTerrainObject(FindStructureAt(ground)))
    {
        // An enemy on a wall or a tower is attacked at once, without a drag.
        m_Host.PlayBattleSound(SOUND_ATTACK);
        CDivOrderRequest& attack = m_Orders.m_DivOrderRequest;
        // The target's army and division go in before IssueAtTarget, which does not set them
        // itself and resets the request once the order is out.
        attack.m_nTargetArmy = pTargetUnit->GetArmyNo();
        attack.m_nTargetDiv = pTargetUnit->GetDivisionNo();
        IssueAtTarget(pTargetUnit->GetPosition(), ORDER_SPECIAL, ORDER_SPECIAL, true);
        SetCursorFlags(0, CURSOR_FLAG_ENEMY);
        return;
    }
    if (bOrders && m_bFlaggedEdition)
    {
        // The target is set; the facing follows the drag until the button goes up.
        PlaceDestinationMarker();
        ShowDestinationMarker(true);
        // Snapped before the drag begins, so the facing is later measured from the point on the
        // wall and not from the cursor's first place.
        div.m_TargetPoint = SnapToWallOutline(ground);
        div.SetFacing(COrientation(), false);
        SetCursorFlags(CURSOR_FLAG_SELECTION, CURSOR_FLAG_DRAG);
        div.m_bAwaitingTarget = 0;
        // OnRButtonUp looks for this flag together with the marker and issues the order only when
        // both are set.
        div.m_bDraggingFacing = 1;
        div.m_nOrderType = ORDER_SPECIAL;
        div.m_nActionType = ORDER_NONE;
        if (pTargetUnit && pTargetUnit->IsActive() && pTargetUnit->GetArmyNo() != GetBattle().m_nLocalArmyIndex &&
            pTargetUnit->GetVisibility() > SEEN_VISIBILITY)
            SetCursorFlags(0, CURSOR_FLAG_ENEMY);
        return;
    }
    CentreViewAtClick();
}

void CDDModeBattle3DInput::CentreViewAtClick()
{
    if (C3DScrollScene* pScene = Scene())
        pScene->CenterViewOnScreenPoint(Mouse());
}

void CDDModeBattle3DInput::OnShiftRButtonDown(WPARAM /*wParam*/)
{
    if (!m_bFlaggedEdition || m_Selection.IsEmpty() || IsPlayback())
        return;
    CPoint2i ptMiniMap;
    SPickedSprite sprite;
    // The ground under the cursor is the fallback. A point on the minimap replaces it, as does the
    // place of a soldier from another army; a soldier of the player's own army leaves it as it is.
    CPoint2i target = m_Picker.GetGroundPoint(Mouse());
    if (m_Picker.GetSpriteAt(Mouse(), sprite) && sprite.nID == MINIMAP_SPRITE_ID &&
        m_Picker.GetMiniMapFieldPoint(Mouse(), ptMiniMap))
        target = ptMiniMap;
    else if (const CUnit* pUnit = FindUnitOfBillboard(m_Picker.GetBillboardID(Mouse())))
    {
        // An enemy soldier is charged where he stands.
        if (pUnit->GetArmyNo() != GetBattle().m_nLocalArmyIndex)
            target = pUnit->GetPosition();
    }
    m_Host.PlayBattleSound(SOUND_CHARGE);
    IssueAtTarget(target, ORDER_CHARGE, ORDER_NONE, true);
}

// Issues the target that the right press began, unless Ctrl asks for information on a soldier's
// division. The facing is not worked out here: the last OnMouseMove of the drag has already set
// it.
void CDDModeBattle3DInput::OnRButtonUp(WPARAM wParam)
{
    const bool bCtrl = (wParam & MK_CONTROL) != 0;
    CUnit* pUnit = FindUnitOfBillboard(m_Picker.GetBillboardID(Mouse()));
    if (pUnit && pUnit->IsActive() && bCtrl)
    {
        // Ctrl shows the soldier's division instead of ordering anything: a target drag that
        // the press began is given up, so that no marker stays behind the panel.
        if (m_Orders.m_DivOrderRequest.m_bDraggingFacing)
        {
            ShowDestinationMarker(false);
            CancelDivOrderRequest();
        }
        m_Host.OpenDivisionInfo(pUnit);
        return;
    }
    SPickedSprite sprite;
    // Ctrl on a portrait or its wounded or dead marker opens the same panel through the division's
    // leader; without a leader nothing opens.
    if (!pUnit && bCtrl && m_Picker.GetSpriteAt(Mouse(), sprite) && GetPortraitDivision(sprite.nID) >= 0)
    {
        const CArmy* pArmy = GetBattle().GetLocalArmy();
        const CDivision* pDivision = pArmy ? pArmy->GetDivision(GetPortraitDivision(sprite.nID), false) : nullptr;
        if (CUnit* pLeader = pDivision ? pDivision->GetLeaderUnit(false, true, true) : nullptr)
            m_Host.OpenDivisionInfo(pLeader);
    }
    if (pUnit && m_bFlaggedEdition)
    {
        m_Orders.m_DivOrderRequest.m_bAwaitingTarget = 0;
        if (!m_Selection.IsEmpty() && pUnit->IsActive() && pUnit->GetArmyNo() != GetBattle().m_nLocalArmyIndex)
            SetCursorFlags(0, CURSOR_FLAG_ENEMY);
    }
    // Both conditions are needed: a right click that only moved the camera or used the minimap
    // leaves no target to issue.
    if (m_bDestMarkerShown && m_Orders.m_DivOrderRequest.m_bDraggingFacing)
    {
        ShowDestinationMarker(false);
        m_Orders.m_DivOrderRequest.m_bDraggingFacing = 0;
        // Several divisions keep their layout, unless Alt sends them all to the point.
        const bool bAlt = (PLAT_GetKeyState(VK_MENU) & 0x8000) != 0;
        // With three divisions selected, Alt gives false and all go to the point; a single
        // division passes true with or without Alt.
        if (!m_Selection.IsEmpty())
            IssueDivisionOrders(!(m_Selection.GetCount() > 1 && bAlt));
    }
    // The drag's cursor flag ends in any case, while the selection's flag is set again from the
    // selection as it is now.
    SetCursorFlags(CURSOR_FLAG_SELECTION | CURSOR_FLAG_DRAG, m_Selection.IsEmpty() ? 0 : CURSOR_FLAG_SELECTION);
}

// Gives an order whose target is already known, with no waiting and no drag. Both stage flags are
// cleared so that the button's release finds nothing left to issue.
void CDDModeBattle3DInput::IssueAtTarget(CPoint2i ptTarget, int32_t nType, int32_t nActionType, bool bKeepLayout)
{
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    div.m_TargetPoint = ptTarget;
    div.SetFacing(m_Orders.GetDefaultFacing(m_Selection.GetSelectedDivisions(), ptTarget), false);
    div.m_nOrderType = nType;
    div.m_nActionType = nActionType;
    div.m_bAwaitingTarget = div.m_bDraggingFacing = 0;
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
    IssueDivisionOrders(bKeepLayout);
}

// Selections made here go through this method and not straight to m_Selection, so that the cursor
// and the order panels follow. nDivNo counts within the player's army.
void CDDModeBattle3DInput::SelectDivision(int32_t nDivNo, bool bSelect, bool bExclusive)
{
    m_Selection.SelectDivision(nDivNo, bSelect, bExclusive);
    if (m_bFlaggedEdition)
        SetCursorFlags(CURSOR_FLAG_SELECTION, m_Selection.IsEmpty() ? 0 : CURSOR_FLAG_SELECTION);
    RefreshOrderPanels();
}

// Leaves the order panels as they are; a caller that needs them to match the empty selection
// refreshes them afterwards, as OnLButtonUp does.
void CDDModeBattle3DInput::DeselectAllDivisions()
{
    m_Selection.DeselectAllDivisions();
    if (m_bFlaggedEdition)
        SetCursorFlags(CURSOR_FLAG_SELECTION, 0);
}

// The request is gone after this call in either case: in a playback it is dropped without being
// issued. Callers must read what they need from it beforehand.
void CDDModeBattle3DInput::IssueDivisionOrders(bool bKeepLayout)
{
    if (IsPlayback())
    {
        CancelDivOrderRequest();
        return;
    }
    m_Orders.IssueDivisionOrders(m_Selection.GetSelectedDivisions(), bKeepLayout);
    CancelDivOrderRequest();
}

// Resets the whole request and not just its stage flags, so that the next order does not inherit a
// target or a type, and takes the target cursor away.
void CDDModeBattle3DInput::CancelDivOrderRequest()
{
    m_Orders.m_DivOrderRequest.Reset();
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
}

void CDDModeBattle3DInput::CancelArmyOrderRequest()
{
    m_Orders.m_ArmyOrderRequest.Reset();
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
}

void CDDModeBattle3DInput::CancelFriendArmyOrderRequest()
{
    m_Orders.m_FriendArmyOrderRequest.Reset();
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
}

// The caller names the flag to look for, so the same search finds the request waiting for a target
// at a press and the one dragging its facing at a release. Null means that neither army has it
// set.
COrderRequest* CDDModeBattle3DInput::FindArmyRequest(BYTE COrderRequest::*pFlag)
{
    // The local army's request goes before the friendly army's.
    if (m_Orders.m_ArmyOrderRequest.*pFlag)
        return &m_Orders.m_ArmyOrderRequest;
    if (m_Orders.m_FriendArmyOrderRequest.*pFlag)
        return &m_Orders.m_FriendArmyOrderRequest;
    return nullptr;
}

void CDDModeBattle3DInput::FinishArmyFacingDrag(COrderRequest& request)
{
    request.m_bDraggingFacing = 0;
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
    request.m_Facing.SetAngle(
        COrientation::COrientationFromPoints(request.m_TargetPoint, m_Picker.GetGroundPoint(Mouse())).GetAngle());
    // The address tells whose order it is, so the argument must be one of the two requests in
    // m_Orders itself; a copy would be taken for the local army's.
    if (&request == &m_Orders.m_FriendArmyOrderRequest)
        m_Orders.IssueFriendArmyOrder();
    else
        m_Orders.IssueArmyOrder();
}
