// The battle screen's window messages and its keyboard: the message dispatch, the key-down map
// (speed of the steps, camera zoom and presets, bookmarks, hot keys), the character map (order
// keys, stance keys, view switches) and the order keys' requests.
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "shell/Cursors.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t NUMPAD_ZOOM_STEP = 5;
constexpr float KEY_TURN_DEGREES = 2.0f;
// Windows reports wheel movement in units of 120 for one notch.
constexpr int32_t WHEEL_NOTCH = 120;
// The hot keys' keys in hot-key order: 1-9, 0, '-', '='.
constexpr int HOT_KEYS[CDDModeBattle3DInput::HOT_KEY_COUNT] = {'1', '2', '3', '4', '5',          '6',
                                                               '7', '8', '9', '0', VK_OEM_MINUS, VK_OEM_PLUS};
constexpr int32_t MINIMAP_FRAME_SPRITE_ID = 302;

// Reads only the high bit, which tells whether the key is down; the low bit, a toggle state, is
// masked out.
bool IsHeld(int nKey)
{
    return (PLAT_GetKeyState(nKey) & 0x8000) != 0;
}
} // namespace

// The host's battle is dereferenced while the members are being initialised, so the host must
// already have one when this object is built.
CDDModeBattle3DInput::CDDModeBattle3DInput(CBattleInputHost& host, CBattlePicker& picker)
    : m_Host(host), m_Picker(picker), m_Orders(*host.GetInputBattle())
{
    m_bFlaggedEdition = (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
    m_Orders.m_bFlaggedEdition = m_bFlaggedEdition;
    // Only the flag is set here; the minimap's sprites are changed when ShowMiniMap is called.
    m_bMiniMapShown = m_bFlaggedEdition;
    // -1 marks a hot key without a division. Init overwrites as many slots as there are divisions.
    m_anDivHotKeys.fill(-1);
    m_Selection.SetArmy(GetBattle().GetLocalArmy());
}

void CDDModeBattle3DInput::Init()
{
    // The hot keys take the local army's divisions in the order of their panel: by number.
    if (CArmy* pArmy = GetBattle().GetLocalArmy())
    {
        std::vector<int32_t> numbers;
        for (const CDivision* pDivision : pArmy->m_DivList)
            if (pDivision)
                numbers.push_back(pDivision->GetDivisionNo());
        std::sort(numbers.begin(), numbers.end());
        // Divisions 7, 2 and 5 are sorted to 2, 5, 7 and land on keys 1, 2 and 3. Divisions beyond
        // the last key get none. Numbers are stored, not pointers, so SelectHotKey looks the
        // division up afresh at each press.
        for (size_t k = 0; k < numbers.size() && k < m_anDivHotKeys.size(); ++k)
            m_anDivHotKeys[k] = numbers[k];
    }
    if (C3DScrollScene* pScene = Scene())
    {
        m_fMaxCameraDist = pScene->m_fMaxZoom;
        m_fMinCameraDist = pScene->m_fMinZoom;
        // The scroll edges lie one pixel inside the screen: 1024 by 768 gives 1 to 1023 across and
        // 1 to 767 down. Without a renderer, or with a width of zero, the earlier edges stay.
        if (pScene->m_pRenderer && pScene->m_pRenderer->GetWidth() > 0)
            m_rcScrollEdges = {{1, pScene->m_pRenderer->GetWidth() - 1, 1, pScene->m_pRenderer->GetHeight() - 1}};
    }
    ResetCameraViews();
    RefreshOrderPanels();
}

bool CDDModeBattle3DInput::IsPlayback() const
{
    return GetBattle().IsPlayback();
}

// Asks for the key state at the moment of the call, unlike m_bShiftDown, which follows the key
// messages. OnKeyDown uses both kinds: the flags for the numpad zoom, the direct question for the
// camera bookmarks.
bool CDDModeBattle3DInput::IsShiftHeld() const
{
    return IsHeld(VK_SHIFT);
}

bool CDDModeBattle3DInput::IsCtrlHeld() const
{
    return IsHeld(VK_CONTROL);
}

// True means the message is taken, even if its handler found nothing to do; false leaves it to the
// caller.
bool CDDModeBattle3DInput::HandleMessage(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case WM_KEYDOWN:
        OnKeyDown(wParam);
        return true;
    case WM_KEYUP:
        OnKeyUp(wParam);
        return true;
    case WM_CHAR:
        OnChar(wParam);
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam);
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam);
        return true;
    case WM_LBUTTONUP:
        OnLButtonUp(wParam);
        return true;
    case WM_RBUTTONDOWN:
        OnRButtonDown(wParam);
        return true;
    case WM_RBUTTONUP:
        OnRButtonUp(wParam);
        return true;
    case WM_MBUTTONDOWN:
        // These macros keep the sign, so a point left of or above the window's origin comes out
        // negative and not as a large positive number.
        m_nMiddleDragX = GET_X_LPARAM(lParam);
        m_nMiddleDragY = GET_Y_LPARAM(lParam);
        return true;
    case WM_MBUTTONUP:
        // Releasing the button puts the drag's start back to -1000 on both axes, in place of the
        // point stored when it went down.
        m_nMiddleDragX = m_nMiddleDragY = -1000;
        return true;
    case WM_MOUSEWHEEL:
        OnMouseWheel(wParam);
        return true;
    default:
        return false;
    }
}

int32_t CDDModeBattle3DInput::GetWheelZoomDelta(WPARAM wParam)
{
    // Whole notches only: a delta of 60 divides to 0 and does not zoom. A delta of -120 gives -1
    // notch, which ends as -2 after the scaling and the cut towards zero.
    const int32_t nNotches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_NOTCH;
    // Single precision as the camera takes it: 2 a notch, 4, 6 and 9 for two to four.
    const float fScaled = -(static_cast<float>(nNotches) * 0.15f);
    return static_cast<int32_t>(fScaled * -15.0f);
}

void CDDModeBattle3DInput::OnMouseWheel(WPARAM wParam)
{
    if (C3DScrollScene* pScene = Scene())
        pScene->Zoom(GetWheelZoomDelta(wParam));
}

void CDDModeBattle3DInput::OnKeyUp(WPARAM wParam)
{
    const int nKey = static_cast<int>(LOWORD(wParam));
    if (nKey == VK_SHIFT)
        m_bShiftDown = false;
    else if (nKey == VK_CONTROL)
        m_bCtrlDown = false;
}

// This is a single chain in which the first match wins, so the order of the branches counts. Ctrl
// or Shift with 1 to 8 goes to the camera bookmarks and Ctrl with 9 resets them, before the
// hot-key loop at the end could see the digit. Ctrl with 0, minus or equals still reaches the hot
// keys. The numpad and free-camera branches need a scene.
void CDDModeBattle3DInput::OnKeyDown(WPARAM wParam)
{
    const int nKey = static_cast<int>(LOWORD(wParam));
    C3DScrollScene* pScene = Scene();
    if (nKey == VK_SHIFT)
        m_bShiftDown = true;
    else if (nKey == VK_CONTROL)
        m_bCtrlDown = true;
    else if (nKey == VK_F1)
        m_Host.OpenHelp();
    else if (nKey == VK_PAUSE && !GetBattle().IsNetworkBattle())
        m_Host.OpenPauseDialog();
    else if (nKey == VK_PRIOR || nKey == VK_NEXT)
    {
        // The pace: 20 to 150 ms a step, kept in the options in memory.
        const DWORD dwNow = m_Host.GetStepInterval();
        // Page Up shortens the interval and so quickens the battle, Page Down lengthens it. The
        // values are unsigned, so taking away more than there is would wrap to a huge number.
        const DWORD dwNew = nKey == VK_PRIOR ? dwNow - STEP_INTERVAL_STEP : dwNow + STEP_INTERVAL_STEP;
        // Page Up counts only where a whole step fits above the minimum. If the step were 10 with
        // a minimum of 20, 30 would go to 20 and 20 would stay. The range test below then applies
        // to both keys; a step that would leave the range is dropped, not shortened to the limit.
        if (dwNow >= MIN_STEP_INTERVAL + STEP_INTERVAL_STEP || nKey == VK_NEXT)
            if (dwNew >= MIN_STEP_INTERVAL && dwNew <= MAX_STEP_INTERVAL)
                m_Host.SetStepInterval(dwNew);
    }
    else if (nKey == VK_ADD && pScene)
    {
        // Ctrl goes before Shift when both are down. Zoom takes a change, SetZoom a value to go
        // to, so the two calls are not interchangeable.
        if (m_bCtrlDown)
            pScene->Zoom(static_cast<int32_t>(m_fMaxCameraDist));
        else if (m_bShiftDown)
            pScene->SetZoom(static_cast<int32_t>(GetDefaultCameraDistance()), false);
        else
            pScene->Zoom(NUMPAD_ZOOM_STEP);
    }
    else if (nKey == VK_SUBTRACT && pScene)
    {
        if (m_bCtrlDown)
            pScene->SetZoom(static_cast<int32_t>(m_fMinCameraDist), false);
        else
            pScene->Zoom(-NUMPAD_ZOOM_STEP);
    }
    else if ((nKey == VK_F3 || nKey == VK_F4) && pScene)
        pScene->SetFreeCamera(nKey == VK_F3);
    else if (nKey >= '1' && nKey <= '8' && IsCtrlHeld())
        StoreCameraView(nKey - '1');
    else if (nKey >= '1' && nKey <= '8' && IsShiftHeld())
        RecallCameraView(nKey - '1');
    else if (nKey == '9' && IsCtrlHeld())
        ResetCameraViews();
    else
        for (int32_t k = 0; k < HOT_KEY_COUNT; ++k)
            if (HOT_KEYS[k] == nKey)
                SelectHotKey(k);
}

void CDDModeBattle3DInput::SelectHotKey(int32_t k)
{
    if (k < 0 || k >= HOT_KEY_COUNT)
        return;
    // The division is looked up by number at each press, so one that was lost since Init is
    // noticed here.
    CArmy* pArmy = GetBattle().GetLocalArmy();
    CDivision* pDivision = pArmy ? pArmy->GetDivision(m_anDivHotKeys[static_cast<size_t>(k)], false) : nullptr;
    // A division that is gone (or no longer on its panel) has no hot key. Each press is logged:
    // the window test waits for it before it gives the order.
    if (!pDivision || pDivision->m_bEliminated)
    {
        LOG_Message(200, "CDDModeBattle3D: hot key %d selects no division\n", k + 1);
        return;
    }
    LOG_Message(200, "CDDModeBattle3D: hot key %d selects division %d\n", k + 1, pDivision->GetDivisionNo());
    // With Ctrl the camera stays where it is and SelectDivision receives false as its last
    // argument; without Ctrl the view moves to the division and that argument is true.
    if (!m_bCtrlDown)
        CentreOnField(pDivision->GetPosition());
    SelectDivision(pDivision->GetDivisionNo(), true, !m_bCtrlDown);
}

void CDDModeBattle3DInput::OnChar(WPARAM wParam)
{
    const int nChar = static_cast<int>(wParam);
    CBattle& battle = GetBattle();
    C3DScrollScene* pScene = Scene();
    const bool bSelection = !m_Selection.IsEmpty();
    // Order keys give orders only to the player's own battle, never to a playback.
    const bool bOrders = bSelection && !IsPlayback();
    // Folds the plain Latin letters to upper case, so the switch below works with Caps Lock or
    // Shift on. Other characters pass unchanged.
    const int nUpper = (nChar >= 'a' && nChar <= 'z') ? nChar - 'a' + 'A' : nChar;
    // Handled ahead of the switch because here the case matters: at 3 steps a pass, P makes 4 and
    // p makes 2. A network battle ignores both, but the character still counts as dealt with.
    if (nChar == 'P' || nChar == 'p')
    {
        if (!battle.IsNetworkBattle())
            m_Host.SetStepsPerPass(m_Host.GetStepsPerPass() + (nChar == 'P' ? 1 : -1));
        return;
    }
    switch (nUpper)
    {
    case ',':
    case '<':
    case '.':
    case '>':
        if (pScene)
        {
            COrientation turned;
            // Each character turns the view by 2 degrees: from 90, a comma gives 88 and a full
            // stop 92. Held keys repeat the character and so keep turning.
            turned.SetAngle(pScene->GetViewOrientation().GetAngle() +
                            (nUpper == ',' || nUpper == '<' ? -KEY_TURN_DEGREES : KEY_TURN_DEGREES));
            pScene->SetViewOrientation(turned);
        }
        break;
    case '/':
    case '?':
        ShowMiniMap(!m_bMiniMapShown);
        break;
    case ':':
    case ';':
        m_bAllUnitsVisible = !m_bAllUnitsVisible;
        // The minimap is flipped from its own flag, not set from the units' flag, so the two need
        // not agree: with units shown and the map hidden, this hides the units and brings up the
        // map.
        ShowMiniMap(!m_bMiniMapShown);
        SetAllUnitsVisibility(m_bAllUnitsVisible);
        break;
    case 'A':
        // A, C, D and M only prepare an order, which then waits for its target. G, R and, in
        // flagged editions, S send theirs straight away.
        if (bOrders)
            ArmOrder(ORDER_ATTACK, SOUND_ATTACK);
        break;
    case 'C':
        if (bOrders)
            ArmOrder(ORDER_CHARGE, SOUND_CHARGE);
        break;
    case 'D':
        if (bOrders)
            ArmOrder(ORDER_DEFEND, SOUND_DEFEND);
        break;
    case 'M':
        if (bOrders)
            ArmOrder(ORDER_MOVE, SOUND_MOVE);
        break;
    case 'G':
        if (bOrders)
            IssueAtOnce(ORDER_REGROUP, SOUND_REGROUP, true, false);
        break;
    case 'R':
        // In flagged editions R does nothing.
        if (bOrders && !m_bFlaggedEdition)
            IssueAtOnce(ORDER_RETREAT, SOUND_RETREAT, true, false);
        break;
    case 'S':
        // One key, two behaviours: flagged editions issue the special order at once and in place,
        // the others prepare a stand-guard order that waits for a target. The sound is the same.
        if (bOrders && m_bFlaggedEdition)
            IssueAtOnce(ORDER_SPECIAL, SOUND_STAND, false, true);
        else if (bOrders)
            ArmOrder(ORDER_STAND_GUARD, SOUND_STAND);
        break;
    case 'W':
    case 'E':
    case 'Q':
        // No test for a selection here, unlike the order keys: the list of selected divisions is
        // passed on as it is. The button is highlighted after the stance orders, so that it can
        // reflect them.
        if (m_bFlaggedEdition && !IsPlayback())
        {
            IssueStanceOrders(nUpper == 'W' ? STANCE_AGGRESSIVE : (nUpper == 'E' ? STANCE_DEFENSIVE : STANCE_HOLD));
            HighlightStanceButton();
        }
        break;
    case 'I':
        m_bPortraitIconsShown = !m_bPortraitIconsShown;
        m_Host.ShowPortraitIcons(m_bPortraitIconsShown);
        break;
    case 'V':
        m_bCameraRestricted = !m_bCameraRestricted;
        break;
    case 'Y':
        // The selection is not tested, because the waiting order may belong to the whole army or
        // to the friendly one.
        if (!IsPlayback())
            IssueWaitingOrderInPlace();
        break;
    case '\\':
    case '|':
        ToggleHudPanels();
        break;
    default:
        break;
    }
}

// Sends nothing yet: it records the type and marks the request as waiting. Y can then complete it
// through IssueWaitingOrderInPlace, and Esc cancels it through HandleEscKey.
void CDDModeBattle3DInput::ArmOrder(int32_t nType, int32_t nSound)
{
    m_Host.PlayBattleSound(nSound);
    CDivOrderRequest& request = m_Orders.m_DivOrderRequest;
    request.m_bAwaitingTarget = 1;
    request.m_bDraggingFacing = 0;
    request.m_nOrderType = nType;
    if (!m_bFlaggedEdition)
        m_Host.SetCursorStyle(CURSOR_STYLE_DESTINATION);
}

void CDDModeBattle3DInput::IssueAtOnce(int32_t nType, int32_t nSound, bool bPerDivision, bool bStayInPlace)
{
    m_Host.PlayBattleSound(nSound);
    CDivOrderRequest& request = m_Orders.m_DivOrderRequest;
    // Both flags are cleared so that an order prepared earlier does not go on waiting for a target
    // after this one has gone out.
    request.m_bAwaitingTarget = 0;
    request.m_bDraggingFacing = 0;
    m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
    request.m_nOrderType = nType;
    // The type and both switches must be in the request before IssueDivisionOrders is called. G
    // and R arrive here with a target per division and no staying in place, the special order with
    // the reverse.
    request.m_bPerDivisionTarget = bPerDivision ? 1 : 0;
    request.m_bStayInPlace = bStayInPlace ? 1 : 0;
    IssueDivisionOrders(true);
}

// Goes directly to the orders object and leaves the division request alone, so an order that is
// waiting for its target still waits after a change of stance.
void CDDModeBattle3DInput::IssueStanceOrders(int32_t nStance)
{
    m_Orders.IssueStanceOrders(m_Selection.GetSelectedDivisions(), nStance);
}

// Completes whichever order is waiting, using the present position as its target. The requests are
// tried in the order division, friendly army, own army, and only the first one waiting is issued;
// with none waiting nothing happens.
void CDDModeBattle3DInput::IssueWaitingOrderInPlace()
{
    CDivOrderRequest& div = m_Orders.m_DivOrderRequest;
    if (div.m_bAwaitingTarget)
    {
        CPoint2i centre;
        float fMeanAngle = 0.0f;
        // Fills both the centre and the mean angle; the angle is used only when several divisions
        // are selected.
        m_Orders.GetSelectionCentre(m_Selection.GetSelectedDivisions(), centre, fMeanAngle);
        div.m_TargetPoint = centre;
        if (m_Selection.GetCount() == 1)
        {
            // A single division keeps its own facing. Several share the mean angle, and their
            // request is also marked to stay in place.
            if (CDivision* pDivision = m_Selection.GetFirstDivision())
                div.m_Facing.SetAngle(pDivision->GetFacing().GetAngle());
        }
        else
        {
            div.m_Facing.SetAngle(fMeanAngle);
            div.m_bStayInPlace = 1;
        }
        // The waiting state ends before the order is issued, and the cursor returns to the pointer
        // with it.
        div.m_bAwaitingTarget = div.m_bDraggingFacing = 0;
        m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
        IssueDivisionOrders(false);
        return;
    }
    CFriendArmyOrderRequest& friendly = m_Orders.m_FriendArmyOrderRequest;
    if (friendly.m_bAwaitingTarget)
    {
        if (CArmy* pFriend = GetBattle().GetArmy(m_Orders.m_nFriendArmyIndex))
        {
            friendly.m_TargetPoint = pFriend->m_ptPosition;
            friendly.m_Facing.SetAngle(pFriend->m_Orientation.GetAngle());
        }
        friendly.m_bAwaitingTarget = friendly.m_bDraggingFacing = 0;
        m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
        m_Orders.IssueFriendArmyOrder();
        return;
    }
    CArmyOrderRequest& army = m_Orders.m_ArmyOrderRequest;
    if (army.m_bAwaitingTarget)
        if (CArmy* pArmy = GetBattle().GetLocalArmy())
        {
            army.m_TargetPoint = pArmy->m_ptPosition;
            army.m_Facing.SetAngle(pArmy->m_Orientation.GetAngle());
            army.m_bAwaitingTarget = army.m_bDraggingFacing = 0;
            m_Host.SetCursorStyle(CURSOR_STYLE_POINTER_2);
            m_Orders.IssueArmyOrder();
        }
}

void CDDModeBattle3DInput::ShowMiniMap(bool bShow)
{
    // The flag is stored even when there is no scene yet, so the next toggle starts from the state
    // last asked for.
    m_bMiniMapShown = bShow;
    C3DScrollScene* pScene = Scene();
    if (!pScene)
        return;
    // The map and its frame are separate sprites and are switched together; either may be absent.
    for (int32_t nID : {MINIMAP_SPRITE_ID, MINIMAP_FRAME_SPRITE_ID})
        if (CDDSprite* pSprite = pScene->GetSprite(nID))
            pSprite->SetVisible(bShow);
    pScene->m_bShowViewCone = bShow ? 1 : 0;
}

void CDDModeBattle3DInput::SetAllUnitsVisibility(bool bVisible)
{
    // The units' own visibility is the battle's (what the army sees); the view hides their
    // billboards instead, every pass (CDDModeBattle3D reads m_bAllUnitsVisible).
    m_bAllUnitsVisible = bVisible;
}

// Each press undoes one thing, the first found in this order, and returns true. Several open
// things therefore take several presses, and the order of the tests is the order in which the
// player sees them go.
bool CDDModeBattle3DInput::HandleEscKey()
{
    if (m_Orders.m_ArmyOrderRequest.m_bAwaitingTarget)
    {
        CancelArmyOrderRequest();
        ShowDestinationMarker(false);
        return true;
    }
    // A division order counts as open in both of its stages: while it waits for a target and while
    // its facing is being dragged.
    if (m_Orders.m_DivOrderRequest.m_bAwaitingTarget || m_Orders.m_DivOrderRequest.m_bDraggingFacing)
    {
        ShowDestinationMarker(false);
        CancelDivOrderRequest();
        return true;
    }
    // Markers left on the ground (no order waits for them any more) go before anything else.
    if (m_bDestMarkerShown)
    {
        ShowDestinationMarker(false);
        return true;
    }
    if (IsSpecialAbilityChoiceOpen())
    {
        CloseSpecialAbilityChoice();
        return true;
    }
    if (IsSpecialAbilitiesRadiusVisible())
    {
        ShowSpecialAbilityRadius(false, 0, CPoint2i(0, 0), 100);
        ShowDestinationMarker(false);
        return true;
    }
    // An open formation panel closes first; only then does Esc bring the menu.
    if (m_DivFormationPanel.m_bShown || m_ArmyFormationPanel.m_bShown)
    {
        HideDivFormationPanel();
        HideArmyFormationPanel();
        return true;
    }
    // Nothing was left to cancel or close, so the key is still free for the caller.
    return false;
}
