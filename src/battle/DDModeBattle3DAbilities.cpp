// The special abilities' sub-menu (which items a general lists and where the menu stands beside
// its button), the range ring of an ability, the use of an ability as an order record, and the
// destination marker that a dragged target shows on the ground.
#include "battle/DDModeBattle3DInput.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/Battlefield.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/MeshInst.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// CollectAbilityItems tries the indices from 1 up to this one, so index 0 never becomes a menu
// item.
constexpr int32_t MAX_ABILITY_INDEX = 31;
// Serves two purposes: the radius grows by this much at each update, and each full 50 of radius
// adds one billboard to the ring.
constexpr int32_t RING_GROWTH = 50;
constexpr int32_t RING_BASE_COUNT = 10;
// These four ids must match the billboard types that InitSpecialOrderBillboards registers. When a
// type is not found, a ring billboard simply keeps the type it has.
constexpr int32_t RING_TYPE_MORALE = 6408;
constexpr int32_t RING_TYPE_FIRE = 6409;
constexpr int32_t RING_TYPE_NATURE = 6410;
constexpr int32_t RING_TYPE_HEAL = 6411;
constexpr int32_t MENU_SHIFT_YARV = 30;
constexpr int32_t MENU_SHIFT_OTHERS = 12;
} // namespace

// An item's id is ABILITY_ITEM_BASE plus the ability's index, so the list comes out in index
// order. Flags outside ABILITY_MENU_MASK are dropped even when the general has them.
std::vector<int32_t> CDDModeBattle3DInput::CollectAbilityItems(DWORD dwAbilityFlags)
{
    std::vector<int32_t> items;
    for (int32_t k = 1; k <= MAX_ABILITY_INDEX; ++k)
    {
        const int32_t nBit = CPerson::AbilityIndexToFlag(k);
        // The -1 test has to come before the mask: cast to DWORD, -1 has all its bits set and
        // would match whatever menu ability the general has.
        if (nBit != -1 && (static_cast<DWORD>(nBit) & ABILITY_MENU_MASK & dwAbilityFlags) != 0)
            items.push_back(ABILITY_ITEM_BASE + k);
    }
    return items;
}

// Returns the top left corner of the first item. When the menu grows upward, its last item lands
// on the button's row: were an item 20 high, a button at y 700 with the field's bottom at 720 and
// 3 items would give 700 - 60 + 20 = 660, so the rows are 660, 680 and 700.
CPoint2i CDDModeBattle3DInput::GetSubOrderMenuPosition(CPoint2i ptButton, int32_t nItems, int32_t nFieldBottom)
{
    CPoint2i corner(ptButton.x - ABILITY_MENU_OFFSET, ptButton.y);
    // Near the bottom of the field's view the menu grows upward from the button's row.
    if (nFieldBottom - corner.y < nItems * ABILITY_ITEM_HEIGHT)
        corner.y = corner.y - nItems * ABILITY_ITEM_HEIGHT + ABILITY_ITEM_HEIGHT;
    return corner;
}

int32_t CDDModeBattle3DInput::GetSubOrderMenuShift(EEdition edition)
{
    return edition == EDITION_YARV ? MENU_SHIFT_YARV : MENU_SHIFT_OTHERS;
}

// A negative radius counts as 0. Radius 0 gives 10 billboards and radius 120 gives 120 / 50 + 10 =
// 12; the cap keeps the count within the billboards that exist.
int32_t CDDModeBattle3DInput::GetAbilityRingCount(int32_t nRadius)
{
    return std::min(std::max(nRadius, 0) / RING_GROWTH + RING_BASE_COUNT, ABILITY_RING_MAX);
}

// Compares the whole value, so it expects a single ability bit. Zero or a combination of bits
// falls to the morale ring.
int32_t CDDModeBattle3DInput::GetAbilityRingType(DWORD dwAbility)
{
    switch (dwAbility)
    {
    case CDivision::ABILITY_HEAL:
        return RING_TYPE_HEAL;
    case 0x2:
        return RING_TYPE_FIRE;
    case 0x1:
    case 0x4:
    case 0x8:
    case 0x100:
    case 0x200:
    case 0x8000:
        return RING_TYPE_NATURE;
    default:
        return RING_TYPE_MORALE;
    }
}

// Does nothing and returns false without a division or during playback. If several bits are given,
// only the lowest goes into the order: 0xC becomes 0x4, and 0 stays 0.
bool CDDModeBattle3DInput::UseSpecialAbility(DWORD dwAbility, CDivision* pDivision, CPoint2i point, CVector2f direction)
{
    if (!pDivision || IsPlayback())
        return false;
    // The first bit set names the ability; the record carries it to the division at its step.
    const DWORD dwFirst = dwAbility & (~dwAbility + 1);
    return m_Orders.IssueAbilityOrder(pDivision->GetDivisionNo(), dwFirst, point, direction);
}

// Restarts the ring from radius 0 and takes the first growth step at once. For a radius of 120,
// this call shows 50, and the next two updates show 100 and 120. Hiding sets the count to 0, which
// makes the update hide the billboards.
void CDDModeBattle3DInput::ShowSpecialAbilityRadius(bool bShow, DWORD dwAbility, CPoint2i centre, int32_t nRadius)
{
    m_bRingShown = bShow;
    m_dwRingAbility = dwAbility;
    m_ptRingCentre = centre;
    m_nRingRadius = nRadius;
    m_nRingCurrentRadius = 0;
    m_nRingCount = bShow ? GetAbilityRingCount(0) : 0;
    UpdateSpecialAbilitiesBillboards();
}

void CDDModeBattle3DInput::UpdateSpecialAbilitiesBillboards()
{
    if (m_bRingShown && m_nRingCurrentRadius < m_nRingRadius)
    {
        m_nRingCurrentRadius = std::min(m_nRingRadius, m_nRingCurrentRadius + RING_GROWTH);
        m_nRingCount = GetAbilityRingCount(m_nRingCurrentRadius);
    }
    C3DScrollScene* pScene = Scene();
    const CBattlefield* pBattlefield = GetBattle().GetBattlefield();
    if (!pScene || !pBattlefield)
        return;
    // The lower bound of 1 avoids dividing by zero while the ring is hidden. With 12 billboards
    // the step is 30 degrees.
    const double dStep = 360.0 / std::max(m_nRingCount, 1);
    CPoint2i point(m_ptRingCentre.x - m_nRingCurrentRadius, m_ptRingCentre.y);
    // Runs over the full set, not just the current count, so that billboards beyond the count are
    // hidden.
    for (int32_t i = 0; i < ABILITY_RING_MAX; ++i)
    {
        CBillboardInst* pInst = pScene->GetBillboardInst(ABILITY_RING_FIRST_ID + i);
        if (pInst)
        {
            // Each ability's kind of ring: fire, the forces of nature, healing, the others.
            if (CBillboardType* pType = pScene->GetBillboardType(GetAbilityRingType(m_dwRingAbility)))
                pInst->m_pType = pType;
            pInst->m_bVisible = m_bRingShown && i < m_nRingCount ? 1 : 0;
            // The ring is computed in field coordinates; adding the field rectangle's corner turns
            // them into scene coordinates, which the height lookup needs too.
            pInst->m_vPosition = CVector3f(static_cast<float>(point.x + pScene->m_rcField.left),
                                           pScene->GetHeightAt(point + pScene->m_rcField.GetTopLeft()) + MARKER_LIFT,
                                           static_cast<float>(point.y + pScene->m_rcField.top));
        }
        // The point turns even when a billboard is missing, so the others keep their places on the
        // circle.
        point.RotateAround(m_ptRingCentre, dStep, false);
    }
}

// Hiding also drops the selection cursor. In the editions with flags, the next OnPass sets it
// again if divisions are still selected and no drag is on.
void CDDModeBattle3DInput::ShowDestinationMarker(bool bShow)
{
    m_bDestMarkerShown = bShow;
    if (!bShow)
        SetCursorFlags(CURSOR_FLAG_SELECTION, 0);
    if (C3DScrollScene* pScene = Scene())
        for (int32_t nID : {DEST_MARKER_TOP_ID, DEST_MARKER_BOTTOM_ID})
            if (CMeshInst* pMarker = pScene->GetMeshInst(nID))
                pMarker->m_bVisible = bShow ? 1 : 0;
}

// Puts a pair of meshes on the ground under the mouse. The bottom mesh's id must be the top one's
// plus 1; the direction arrow relies on this too.
void CDDModeBattle3DInput::PlaceDestinationMarker(int32_t nMarkerID)
{
    C3DScrollScene* pScene = Scene();
    if (!pScene)
        return;
    const CPoint2i ground = m_Picker.GetGroundPoint(Mouse());
    const CPoint2i scenePoint = ground + pScene->m_rcField.GetTopLeft();
    // The pair's bottom mesh follows its top one.
    for (int32_t nID : {nMarkerID, nMarkerID + 1})
        if (CMeshInst* pMarker = pScene->GetMeshInst(nID))
            pMarker->m_vPosition =
                CVector3f(static_cast<float>(scenePoint.x), pScene->GetHeightAt(scenePoint) + MARKER_LIFT,
                          static_cast<float>(scenePoint.y));
}

// Hiding forgets a direction click already made, while showing leaves that state alone.
void CDDModeBattle3DInput::ShowAbilityDirectionArrow(bool bShow)
{
    m_bAbilityDirectionMode = bShow;
    if (!bShow)
        m_bAbilityDirectionClicked = false;
    if (C3DScrollScene* pScene = Scene())
        for (int32_t nID : {WIND_MARKER_TOP_ID, WIND_MARKER_BOTTOM_ID})
            if (CMeshInst* pArrow = pScene->GetMeshInst(nID))
                pArrow->m_bVisible = bShow ? 1 : 0;
    // Placed at once, since otherwise the arrow would appear where it last stood.
    if (bShow)
        PlaceAbilityDirectionArrow();
}

void CDDModeBattle3DInput::PlaceAbilityDirectionArrow()
{
    PlaceDestinationMarker(WIND_MARKER_TOP_ID);
}

// Loads the picture on first use and registers it under its id, so later calls find it in the
// scene.
CDDImageSet* CDDModeBattle3DInput::GetSubmenuImageSet(C3DScrollScene& scene, bool bRight)
{
    const int32_t nSetID = bRight ? SUBMENU_RIGHT_SET_ID : SUBMENU_LEFT_SET_ID;
    if (CDDImageSet* pSet = scene.GetImageSet(nSetID))
        return pSet;
    const char* pFile = bRight ? "images\\bttl\\interface\\bttl_submenu_button_right.bmp"
                               : "images\\bttl\\interface\\bttl_submenu_button_left.bmp";
    return scene.NewImageSet(std::string(GAME_GetEditionPath(pFile)).c_str(), nSetID, 1, 3, nullptr, true);
}

// Changes the shared items whether visible or not. If the image set cannot be had, they keep the
// pictures they have.
void CDDModeBattle3DInput::SetSubOrderMenuSide(bool bRight)
{
    C3DScrollScene* pScene = Scene();
    CDDImageSet* pSet = pScene ? GetSubmenuImageSet(*pScene, bRight) : nullptr;
    if (!pSet)
        return;
    for (int32_t nID = ABILITY_ITEM_FIRST; nID <= ABILITY_ITEM_LAST_SHARED; ++nID)
        if (CDDSprite* pItem = pScene->GetSprite(nID))
            pItem->m_pImageSet = pSet;
}

void CDDModeBattle3DInput::HideOrderSubMenus(bool bKeep)
{
    // A click that keeps the menus (a portrait's, which selects) leaves them as they are.
    if (!bKeep)
        ShowSubOrderMenu(false, ABILITY_BUTTON_ID);
}

// Ends the choice as a whole: menu, direction arrow and hovered ability. The button id passed here
// has no effect, because it only matters for placing a menu that opens.
void CDDModeBattle3DInput::CloseSpecialAbilityChoice()
{
    ShowSubOrderMenu(false, ABILITY_BUTTON_ID);
    ShowAbilityDirectionArrow(false);
    m_nHoveredAbility = 0;
}

// Hides the old items first, so each call starts from an empty menu and a changed selection leaves
// none behind. The menu then opens only for exactly one selected division that has a general.
void CDDModeBattle3DInput::ShowSubOrderMenu(bool bShow, int32_t nButtonID)
{
    m_bSubOrderMenuShown = false;
    C3DScrollScene* pScene = Scene();
    if (!pScene)
        return;
    for (int32_t nID = ABILITY_ITEM_FIRST; nID <= ABILITY_ITEM_LAST_SHARED; ++nID)
        if (CDDSprite* pItem = pScene->GetSprite(nID))
            pItem->SetVisible(false);
    // The menu lists the abilities of one division's general.
    CDivision* pDivision = m_Selection.GetCount() == 1 ? m_Selection.GetFirstDivision() : nullptr;
    const CPerson* pGeneral = pDivision ? pDivision->GetGeneral() : nullptr;
    const CDDSprite* pButton = pScene->GetSprite(nButtonID);
    if (!bShow || !pGeneral || !pButton)
        return;
    // Items without a sprite are left out before the menu is measured, so they neither leave a gap
    // nor shift its corner.
    std::vector<int32_t> items;
    for (int32_t nID : CollectAbilityItems(static_cast<DWORD>(pGeneral->GetAbilityFlags())))
        if (pScene->GetSprite(nID))
            items.push_back(nID);
    const int32_t nHeight =
        pScene->m_pRenderer && pScene->m_pRenderer->GetHeight() > 0 ? pScene->m_pRenderer->GetHeight() : 768;
    CPoint2i corner = GetSubOrderMenuPosition(CPoint2i(pButton->m_nX, pButton->m_nY),
                                              static_cast<int32_t>(items.size()), nHeight - HUD_BAR_HEIGHT);
    corner.x += GetSubOrderMenuShift(GAME_GetEdition());
    // The menu always opens to the left of the button here: its items take the left-hand look.
    SetSubOrderMenuSide(false);
    for (int32_t nID : items)
    {
        CDDSprite* pItem = pScene->GetSprite(nID);
        pItem->SetPosition(corner.x, corner.y, false);
        pItem->SetVisible(true);
        corner.y += ABILITY_ITEM_HEIGHT;
    }
    // A general without listed abilities leaves the menu marked as closed, even though it was
    // asked for.
    m_bSubOrderMenuShown = !items.empty();
}

// Turns just the one mesh given, so a pair needs a call for each of its meshes. The target point
// is in field coordinates.
void CDDModeBattle3DInput::TurnMarkerToward(int32_t nMarkerID, CPoint2i ptField)
{
    C3DScrollScene* pScene = Scene();
    CMeshInst* pMarker = pScene ? pScene->GetMeshInst(nMarkerID) : nullptr;
    if (!pMarker)
        return;
    const CPoint2i from = pMarker->GetMapPoint() - pScene->m_rcField.GetTopLeft();
    const double dx = ptField.x - from.x, dy = ptField.y - from.y;
    const double dLength = std::hypot(dx, dy);
    // A point on the marker itself gives no direction and would divide by zero; the marker keeps
    // its rotation.
    if (dLength < 1e-6)
        return;
    // The marker's arrow points to -z at rest; it turns about the vertical axis toward the point.
    const double dAngle = std::acos(std::clamp(-dy / dLength, -1.0, 1.0));
    // The arccosine gives only 0 to pi, so the sign of dx picks the side. A point at dx 10, dy 0
    // gives pi / 2, applied as -pi / 2, which turns the arrow from -z to +x.
    pMarker->m_qRotation.SetFromAxisAngle(static_cast<float>(dx >= 0.0 ? -dAngle : dAngle),
                                          CVector3f(0.0f, 1.0f, 0.0f));
}
