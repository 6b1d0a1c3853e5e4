// The battle screen's camera: the arrow keys and the screen edges (scroll, or with Ctrl turn and
// tilt), the middle-button drag, the restriction that keeps the camera near the player's army, and
// the eight bookmarked views (four side views by default).
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "engine3d/3DScrollScene.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "shell/Cursors.h"
#include "ui/DDCmdBtn.h"
#include "ui/RenderObj.h"
#include "ui/Renderer.h"
#include "units/Unit.h"

#include <cmath>
#include <utility>

namespace
{
// Scroll, turn and tilt steps apply once for each camera step that ProcessCameraKeys lets through,
// so the real speed also depends on m_nScrollSpeed.
constexpr int32_t SCROLL_STEP = 50;
constexpr float TURN_STEP = 3.0f;
constexpr float TILT_STEP = 2.5f;
// Shift doubles every step.
constexpr int32_t FAST_FACTOR = 2;
// A drag across the whole width of the screen turns the view by 180 degrees, and one across its
// whole height tilts it by 50.
constexpr float DRAG_TURN_SPAN = 180.0f;
constexpr float DRAG_TILT_SPAN = 50.0f;
// A share of the battlefield's height, used as the margin in both directions.
constexpr double RESTRICTION_SHARE = 0.2;
constexpr double SIDE_VIEW_DISTANCE = 1.1;
constexpr int32_t DEFAULT_SIDE_VIEWS = 4;
// The zoom buttons' steps; the compass buttons look north, south, west and east (of 16 facings).
constexpr int32_t ZOOM_BUTTON_STEP = 5;
// Quarter turns out of 16 facings, indexed by the button's distance from COMPASS_BUTTON_FIRST.
// There must be an entry for each id up to CAMERA_BUTTON_LAST.
constexpr int32_t COMPASS_FACINGS[] = {0, 4, 8, 12};
constexpr int32_t COMPASS_FACING_COUNT = 16;

// The lowest bit is masked out because it can report an earlier press; only a key held down now
// should move the camera.
bool IsDown(int nKey)
{
    return (PLAT_GetAsyncKeyState(nKey) & 0xFFFE) != 0;
}
} // namespace

// In the editions with flags, the cursor's flags are worked out afresh before they are compared,
// and the style is set only when they differ from the last ones shown. The camera keys work in
// every edition.
void CDDModeBattle3DInput::OnPass(DWORD dwNow)
{
    if (m_bFlaggedEdition)
    {
        UpdateTargetCursorFlags();
        SPickedSprite sprite;
        const bool bHud = m_Picker.GetSpriteAt(Mouse(), sprite) && (sprite.dwFlags & RENDER_FLAG_OVERLAY) != 0;
        SetCursorFlags(CURSOR_FLAG_HUD, bHud ? CURSOR_FLAG_HUD : 0);
        UpdateScrollEdgeFlags();
        if (m_nCursorFlags != m_nPrevCursorFlags)
            UpdateCursorStyle();
    }
    ProcessCameraKeys(dwNow);
}

// With nothing selected no unit is looked up, so the target flags are cleared along with the
// selection and drag ones.
void CDDModeBattle3DInput::UpdateTargetCursorFlags()
{
    // The target cross shows only while the cursor stands on a living enemy the player makes out;
    // once it leaves him both target states go, the one a right press on him gave too.
    const CUnit* pUnit = m_Selection.IsEmpty() ? nullptr : FindUnitOfBillboard(m_Picker.GetBillboardID(Mouse()));
    if (pUnit && pUnit->IsMostlyShown() && pUnit->IsAlive() && pUnit->GetArmyNo() != GetBattle().m_nLocalArmyIndex)
    {
        // An enemy state already set by a press is kept, and the plain target flag is not added to
        // it.
        if (!(m_nCursorFlags & CURSOR_FLAG_ENEMY))
            SetCursorFlags(0, CURSOR_FLAG_TARGET);
    }
    else
        SetCursorFlags(CURSOR_FLAG_TARGET | CURSOR_FLAG_ENEMY, 0);
    // Selection and drag exclude each other: a drag takes the selection flag away, and it returns
    // on the first pass after the drag flag is gone.
    if (m_Selection.IsEmpty())
        SetCursorFlags(CURSOR_FLAG_SELECTION | CURSOR_FLAG_DRAG, 0);
    else if (m_nCursorFlags & CURSOR_FLAG_DRAG)
        SetCursorFlags(CURSOR_FLAG_SELECTION, 0);
    else
        SetCursorFlags(0, CURSOR_FLAG_SELECTION);
}

// When no style fits, the host keeps its cursor. The flags are remembered all the same, so OnPass
// does not try again until they change.
void CDDModeBattle3DInput::UpdateCursorStyle()
{
    const int32_t nStyle = GetCursorStyleForFlags(m_nCursorFlags);
    if (nStyle >= 0)
        m_Host.SetCursorStyle(nStyle);
    m_nPrevCursorFlags = m_nCursorFlags;
}

// Clears the edge flags first and then sets at most one. The limits are stored as left, right,
// top, bottom, and a mouse exactly on a limit counts as at the edge.
void CDDModeBattle3DInput::UpdateScrollEdgeFlags()
{
    SetCursorFlags(CURSOR_FLAG_EDGES, 0);
    // Until the mouse has been seen its position means nothing and could pass for an edge.
    if (!m_bMouseSeen)
        return;
    const CPoint2i mouse = Mouse();
    const bool bLeft = mouse.x <= m_rcScrollEdges[0], bRight = mouse.x >= m_rcScrollEdges[1];
    const bool bTop = mouse.y <= m_rcScrollEdges[2], bBottom = mouse.y >= m_rcScrollEdges[3];
    DWORD dwEdge = 0;
    // Corners are tested before the single sides; otherwise a mouse in the top left corner would
    // count as just left.
    if (bLeft && bTop)
        dwEdge = CURSOR_FLAG_EDGE_TOPLEFT;
    else if (bLeft && bBottom)
        dwEdge = CURSOR_FLAG_EDGE_BOTTOMLEFT;
    else if (bRight && bBottom)
        dwEdge = CURSOR_FLAG_EDGE_BOTTOMRIGHT;
    else if (bRight && bTop)
        dwEdge = CURSOR_FLAG_EDGE_TOPRIGHT;
    else if (bLeft)
        dwEdge = CURSOR_FLAG_EDGE_LEFT;
    else if (bRight)
        dwEdge = CURSOR_FLAG_EDGE_RIGHT;
    else if (bTop)
        dwEdge = CURSOR_FLAG_EDGE_TOP;
    else if (bBottom)
        dwEdge = CURSOR_FLAG_EDGE_BOTTOM;
    SetCursorFlags(0, dwEdge);
}

// The table's order is the priority: the first row whose bit is set wins. A scroll edge beats the
// HUD pointer, and the HUD pointer beats a target, so HUD with SELECTION gives the pointer. Flags
// found in no row give -1.
int32_t CDDModeBattle3DInput::GetCursorStyleForFlags(DWORD dwFlags)
{
    static constexpr std::pair<DWORD, int32_t> TABLE[] = {
        {CURSOR_FLAG_EDGE_TOP, CURSOR_STYLE_SCROLL_TOP},
        {CURSOR_FLAG_EDGE_BOTTOM, CURSOR_STYLE_SCROLL_BOTTOM},
        {CURSOR_FLAG_EDGE_LEFT, CURSOR_STYLE_SCROLL_LEFT},
        {CURSOR_FLAG_EDGE_RIGHT, CURSOR_STYLE_SCROLL_RIGHT},
        {CURSOR_FLAG_EDGE_TOPLEFT, CURSOR_STYLE_SCROLL_TOPLEFT},
        {CURSOR_FLAG_EDGE_TOPRIGHT, CURSOR_STYLE_SCROLL_TOPRIGHT},
        {CURSOR_FLAG_EDGE_BOTTOMLEFT, CURSOR_STYLE_SCROLL_BOTTOMLEFT},
        {CURSOR_FLAG_EDGE_BOTTOMRIGHT, CURSOR_STYLE_SCROLL_BOTTOMRIGHT},
        {CURSOR_FLAG_HUD, CURSOR_STYLE_POINTER_2},
        {CURSOR_FLAG_ENEMY, CURSOR_STYLE_TARGET_2},
        {CURSOR_FLAG_TARGET, CURSOR_STYLE_TARGET},
        {CURSOR_FLAG_DRAG, CURSOR_STYLE_DESTINATION_2},
        {CURSOR_FLAG_SELECTION, CURSOR_STYLE_DESTINATION},
    };
    if (dwFlags == 0)
        return CURSOR_STYLE_POINTER_2;
    for (const auto& [dwBit, nStyle] : TABLE)
        if (dwFlags & dwBit)
            return nStyle;
    return -1;
}

// A tenth of the way from the nearest to the farthest distance: limits of 20 and 120 would give
// 30.
float CDDModeBattle3DInput::GetDefaultCameraDistance() const
{
    return m_fMinCameraDist + (m_fMaxCameraDist - m_fMinCameraDist) / 10.0f;
}

// The scene's centre in field coordinates, the reverse of the shift in CentreOnField. Without a
// scene it is the origin.
CPoint2i CDDModeBattle3DInput::GetCameraTarget() const
{
    const C3DScrollScene* pScene = Scene();
    return pScene ? pScene->m_ptCentre - pScene->m_rcField.GetTopLeft() : CPoint2i(0, 0);
}

void CDDModeBattle3DInput::CentreOnField(CPoint2i ptField)
{
    if (C3DScrollScene* pScene = Scene())
        pScene->CenterViewOn(ptField + pScene->m_rcField.GetTopLeft());
}

// At most one step for each m_nScrollSpeed of elapsed time, so a larger value scrolls more slowly.
// The unsigned subtraction survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 0x20.
void CDDModeBattle3DInput::ProcessCameraKeys(DWORD dwNow)
{
    C3DScrollScene* pScene = Scene();
    if (!pScene || dwNow - m_dwLastCameraKeyTime < static_cast<DWORD>(m_nScrollSpeed))
        return;
    m_dwLastCameraKeyTime = dwNow;
    const bool bShift = IsDown(VK_SHIFT), bCtrl = IsDown(VK_CONTROL);
    const int32_t nFactor = bShift ? FAST_FACTOR : 1;
    const int32_t nScroll = SCROLL_STEP * nFactor;
    const float fTurn = TURN_STEP * static_cast<float>(nFactor), fTilt = TILT_STEP * static_cast<float>(nFactor);
    // Keys and edges both act in the same pass: left, right, top, bottom.
    const bool abKeys[4] = {IsDown(VK_LEFT), IsDown(VK_RIGHT), IsDown(VK_UP), IsDown(VK_DOWN)};
    const CPoint2i mouse = Mouse();
    const bool abEdges[4] = {
        m_bMouseSeen && mouse.x <= m_rcScrollEdges[0], m_bMouseSeen && mouse.x >= m_rcScrollEdges[1],
        m_bMouseSeen && mouse.y <= m_rcScrollEdges[2], m_bMouseSeen && mouse.y >= m_rcScrollEdges[3]};
    // Each source takes its own step, so a key and the matching edge together move the camera
    // twice as far.
    for (const bool* ab : {abKeys, abEdges})
    {
        if (bCtrl)
        {
            // Left and right held together cancel out, as do up and down below. Turning and
            // tilting do not pass the camera restriction, which applies to scrolling alone.
            if (ab[0] != ab[1])
            {
                COrientation turned;
                turned.SetAngle(pScene->GetViewOrientation().GetAngle() + (ab[0] ? -fTurn : fTurn));
                pScene->SetViewOrientation(turned);
            }
            if (ab[2] != ab[3])
                pScene->AddTilt(ab[2] ? -fTilt : fTilt);
            continue;
        }
        const CPoint2i delta((ab[1] ? nScroll : 0) - (ab[0] ? nScroll : 0),
                             (ab[3] ? nScroll : 0) - (ab[2] ? nScroll : 0));
        if (delta == CPoint2i(0, 0))
            continue;
        // The check covers the whole step, so a diagonal scroll is refused if either axis leaves
        // the area. The edges' turn starts from wherever the keys have just moved the camera.
        if (!m_bCameraRestricted || IsCameraTargetAllowed(GetCameraTarget() + delta, false))
            pScene->Scroll(delta, true);
    }
}

// Works from the movement since the last call. On a screen 1000 wide, moving the mouse 100 to the
// left adds 100 * 180 / 1000 = 18 degrees.
void CDDModeBattle3DInput::DragCamera()
{
    C3DScrollScene* pScene = Scene();
    const CPoint2i mouse = Mouse();
    if (pScene && pScene->m_pRenderer && pScene->m_pRenderer->GetWidth() > 0 && pScene->m_pRenderer->GetHeight() > 0)
    {
        COrientation turned;
        turned.SetAngle(pScene->GetViewOrientation().GetAngle() +
                        static_cast<float>(m_nMiddleDragX - mouse.x) * DRAG_TURN_SPAN /
                            static_cast<float>(pScene->m_pRenderer->GetWidth()));
        pScene->SetViewOrientation(turned);
        pScene->AddTilt(static_cast<float>(m_nMiddleDragY - mouse.y) * DRAG_TILT_SPAN /
                        static_cast<float>(pScene->m_pRenderer->GetHeight()));
    }
    // Stored even when no scene could be turned, so that the next call does not make up the missed
    // distance in one jump.
    m_nMiddleDragX = mouse.x;
    m_nMiddleDragY = mouse.y;
}

// Tests a field point, or a screen point that is first projected onto the ground. Without a local
// army or a battlefield there is nothing to restrict, and the answer is true.
bool CDDModeBattle3DInput::IsCameraTargetAllowed(CPoint2i point, bool bScreenPoint)
{
    CArmy* pArmy = GetBattle().GetLocalArmy();
    const CBattlefield* pBattlefield = GetBattle().GetBattlefield();
    if (!pArmy || !pBattlefield)
        return true;
    CRect2i area = pArmy->GetDivisionsRect();
    if (bScreenPoint)
        point = m_Picker.GetGroundPoint(point);
    // For a battlefield 4000 high the margin is 800.
    const int32_t c = static_cast<int32_t>(std::floor(RESTRICTION_SHARE * pBattlefield->GetHeight()));
    // The camera may go a way beyond the army on every side but the one it faces.
    switch (pArmy->m_Orientation.GetDirection(8))
    {
    case 0:
        area.InflateSides(c, c, 0, c);
        break;
    case 2:
        area.InflateSides(c, 0, c, c);
        break;
    case 4:
        area.InflateSides(c, c, c, 0);
        break;
    case 6:
        area.InflateSides(0, c, c, c);
        break;
    // An army facing diagonally gets no margin, so the target must stay within the rectangle of
    // its divisions.
    default:
        break;
    }
    return point.x >= area.left && point.x <= area.right && point.y >= area.top && point.y <= area.bottom;
}

// The cast to unsigned turns a negative slot into a huge number, so one comparison rejects both
// ends. The target is kept in scene coordinates, as RecallCameraView expects.
void CDDModeBattle3DInput::StoreCameraView(int32_t nSlot)
{
    const C3DScrollScene* pScene = Scene();
    if (!pScene || static_cast<uint32_t>(nSlot) >= CAMERA_VIEW_COUNT)
        return;
    SCameraView& view = m_aCameraViews[static_cast<size_t>(nSlot)];
    view.ptTarget = pScene->m_ptCentre;
    view.nDistance = pScene->m_nZoom;
    view.orientation.SetAngle(pScene->GetViewOrientation().GetAngle());
}

// Goes by the stored view alone and does not consult the camera restriction. An invalid slot
// leaves the view as it is.
void CDDModeBattle3DInput::RecallCameraView(int32_t nSlot)
{
    C3DScrollScene* pScene = Scene();
    if (!pScene || static_cast<uint32_t>(nSlot) >= CAMERA_VIEW_COUNT)
        return;
    const SCameraView& view = m_aCameraViews[static_cast<size_t>(nSlot)];
    pScene->m_ptCentre = view.ptTarget;
    pScene->SetZoom(view.nDistance, false);
    pScene->SetViewOrientation(view.orientation);
}

// Rewrites only the first four slots; views stored in the others stay. Without a local army the
// sides are taken from angle 0.
void CDDModeBattle3DInput::ResetCameraViews()
{
    const C3DScrollScene* pScene = Scene();
    if (!pScene)
        return;
    const CArmy* pArmy = GetBattle().GetLocalArmy();
    const float fArmy = pArmy ? pArmy->m_Orientation.GetAngle() : 0.0f;
    const CPoint2i centre = pScene->m_rcField.GetCenter();
    // The integer halving comes first: a field 4001 wide gives 2000, then a distance of 2200.
    const double dDistance = (std::abs(pScene->m_rcField.right - pScene->m_rcField.left) / 2) * SIDE_VIEW_DISTANCE;
    // Keys 1 to 4 look from behind the army, from its two sides and from the front.
    static constexpr float TURNS[DEFAULT_SIDE_VIEWS] = {0.0f, 90.0f, -90.0f, 180.0f};
    // Each direction is the opposite of the turn in the same slot, so the target is moved back
    // from the field's centre, against the way the view looks. The two tables must be changed
    // together.
    static constexpr float DIRECTIONS[DEFAULT_SIDE_VIEWS] = {180.0f, -90.0f, 90.0f, 0.0f};
    for (int32_t nSlot = DEFAULT_SIDE_VIEWS - 1; nSlot >= 0; --nSlot)
    {
        SCameraView& view = m_aCameraViews[static_cast<size_t>(nSlot)];
        view.orientation.SetAngle(fArmy + TURNS[nSlot]);
        COrientation direction;
        direction.SetAngle(fArmy + DIRECTIONS[nSlot]);
        CPoint2i offset;
        offset.SetFromOrientation(direction, dDistance, true);
        view.ptTarget = centre + offset;
        // The default views start at the scene's minimum zoom.
        view.nDistance = static_cast<int32_t>(pScene->m_fMinZoom);
    }
}

// Returns true when the sprite is one of the camera's controls, even if no button object is found
// for it. The views button is not remembered as pressed, because OnResetCameraButton handles it by
// its active state.
bool CDDModeBattle3DInput::PressCameraButton(int32_t nSpriteID)
{
    const bool bCamera = nSpriteID >= CAMERA_BUTTON_FIRST && nSpriteID <= CAMERA_BUTTON_LAST;
    if (!bCamera && nSpriteID != CAMERA_VIEWS_BUTTON_ID)
        return false;
    if (bCamera)
        m_nPressedButtonID = nSpriteID;
    if (C3DScrollScene* pScene = Scene())
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(pScene->GetSprite(nSpriteID)))
            pButton->SetActive(true);
    return true;
}

void CDDModeBattle3DInput::OnCameraButton()
{
    // The id is taken and cleared before anything else, so one press leads to one action even if
    // the method returns early.
    const int32_t nID = m_nPressedButtonID;
    m_nPressedButtonID = -1;
    C3DScrollScene* pScene = Scene();
    if (!pScene)
        return;
    if (auto* pButton = dynamic_cast<CDDCmdBtn*>(pScene->GetSprite(nID)))
        pButton->SetActive(false);
    switch (nID)
    {
    // Zoom takes a signed change, while SetZoom takes the distance itself; the two kinds of button
    // must not be mixed up.
    case CAMERA_BUTTON_FIRST:
        pScene->Zoom(static_cast<int32_t>(m_fMaxCameraDist));
        return;
    case CAMERA_BUTTON_FIRST + 1:
        pScene->Zoom(ZOOM_BUTTON_STEP);
        return;
    case CAMERA_BUTTON_FIRST + 2:
        pScene->SetZoom(static_cast<int32_t>(GetDefaultCameraDistance()), false);
        return;
    case CAMERA_BUTTON_FIRST + 3:
        pScene->Zoom(-ZOOM_BUTTON_STEP);
        return;
    case CAMERA_BUTTON_FIRST + 4:
        pScene->SetZoom(static_cast<int32_t>(m_fMinCameraDist), false);
        return;
    default:
        break;
    }
    // Ids between the zoom buttons and the first compass button do nothing, and this check also
    // keeps the facing's index within its table.
    if (nID < COMPASS_BUTTON_FIRST || nID > CAMERA_BUTTON_LAST)
        return;
    // The view turns about the ground point seen in the middle of the screen.
    const CPoint2i ground = pScene->m_pRenderer
                                ? m_Picker.GetGroundPoint(CPoint2i(pScene->m_pRenderer->GetWidth() / 2,
                                                                   pScene->m_pRenderer->GetHeight() / 2))
                                : GetCameraTarget();
    // The ground point has to be read before this turn, since afterwards another point lies in the
    // middle of the screen. Centring on it then keeps the same place in view.
    pScene->SetViewOrientation(COrientation(COMPASS_FACING_COUNT, COMPASS_FACINGS[nID - COMPASS_BUTTON_FIRST]));
    CentreOnField(ground);
}

// Acts only if PressCameraButton has made the button active, so a release without a press changes
// nothing. The button is made inactive either way.
void CDDModeBattle3DInput::OnResetCameraButton()
{
    C3DScrollScene* pScene = Scene();
    auto* pButton = pScene ? dynamic_cast<CDDCmdBtn*>(pScene->GetSprite(CAMERA_VIEWS_BUTTON_ID)) : nullptr;
    if (!pButton)
        return;
    if (pButton->IsActive())
        m_Host.ShowArmyOverviewView();
    pButton->SetActive(false);
}
