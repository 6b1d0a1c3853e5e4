// Deployment editing on the preparation screen: the army formation drawn over the map preview,
// generals placed, picked up and deployed automatically, the on-map handles of a division, the
// battle map's division limit and detachment permissions, and the deletion of a custom formation.
#include "preparation/DDModeTctc.h"

#include "battlefield/Battlefield.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/SafeFileWrite.h"
#include "foundation/SysHooks.h"
#include "persons/Person.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/Cursors.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <vector>

namespace
{
// A facing within this many degrees of 0 takes the battle map's side options of index 1.
constexpr float FRONT_FACING_TOLERANCE = 11.25f;
// The spacing of the divisions on the preview, and the one of the editions that draw them closer.
constexpr float PREVIEW_SPACING = 1.25f;
constexpr float CLOSE_SPACING = 1.0f;
constexpr int32_t BATTALIONS = 4;
constexpr int32_t UNITS_PER_BATTALION = 20;
// Depths on the preview build layers: a unit dot takes its own screen y, an icon its y plus 1000,
// a portrait one more than its icon. At y 300 that is 300, 1300 and 1301; the icon under the mouse
// goes up another 1000 to 2300, still below a portrait being dragged at 5000.
constexpr int32_t ICON_DEPTH_OVER_Y = 1000;
constexpr int32_t DRAG_DEPTH = 5000;
// Applied when a general is taken from the roster; one picked up from the map is centred on the
// mouse without this shift.
constexpr int32_t DRAG_BELOW_MOUSE = 12;
constexpr int32_t HOVER_DEPTH = 32667;
// The dot states of a slot: free and taken by a general.
constexpr int32_t DOT_FREE = 0;
// SetSlotDotsState limits this to the last column of the dots' image set, so a set with two
// columns shows column 1.
constexpr int32_t DOT_OCCUPIED = 2;
// The handles' places under the selected division's centre.
constexpr int32_t HANDLE_ROW_BELOW = 30;
constexpr int32_t HANDLE_STEP = 10;
// Sprites whose independent children show under the mouse.
constexpr int32_t FIRST_HOVER_SPRITE = 4127;
constexpr int32_t LAST_HOVER_SPRITE = 54129;
// The buttons whose hover look is reset when the mouse leaves them.
constexpr int32_t HOVER_BUTTONS[] = {455375, 455376, 5, 6, 7, 8, 9, 1, 0};
// The side-option flags in the order of the battle map file.
constexpr int32_t FLAG_LEFT_STRIKE = 0;
constexpr int32_t FLAG_LEFT_DELAY = 1;
constexpr int32_t FLAG_RIGHT_STRIKE = 2;
constexpr int32_t FLAG_RIGHT_DELAY = 3;

bool IsPortraitID(int32_t nID)
{
    return nID >= CDDModeTctc::SPRITE_FIRST_PORTRAIT && nID <= CDDModeTctc::SPRITE_LAST_PORTRAIT;
}

// A battlefield point on the map preview: scaled, each product truncated, from the picture's corner.
CPoint2i ToPreview(const CPoint2i& q, float fScale, const CPoint2i& picture)
{
    // The corner is added after the truncation. With scale 0.25 and the corner at (10, 20), the
    // point (100, 50) becomes (25 + 10, 12 + 20) = (35, 32), the 12.5 losing its fraction.
    return CPoint2i(static_cast<int32_t>(static_cast<float>(q.x) * fScale) + picture.x,
                    static_cast<int32_t>(static_cast<float>(q.y) * fScale) + picture.y);
}

int32_t DepthOf(const CDDSprite* pSprite)
{
    // A missing sprite counts as depth 0, so callers can take the depth of a slot's icon without
    // checking that the slot has one.
    return pSprite ? pSprite->m_nDepth : 0;
}
} // namespace

// Both callers empty the target's battle conditions before they call this. The target is the
// working formation, which the map handles edit without touching the formation in the set.
void CDDModeTctc::CopyArmyFormation(CArmyFormation& target, const CArmyFormation& source)
{
    target.CopyFrom(source, false);
    target.m_nParentID = source.m_nParentID;
    target.m_nArmyValue = source.m_nArmyValue;
    target.m_BaseFacing.CopyFrom(source.m_BaseFacing);
    target.m_nBattlefieldID = source.m_nBattlefieldID;
}

// Serves two purposes. With a known id it loads that formation into the working copy and then
// redraws it; with -1 or an id the set does not hold, it redraws the working copy as it stands,
// which is how the handles show an edit without losing it.
void CDDModeTctc::SelectArmyFormation(int32_t nFormationID)
{
    if (m_pScene)
        if (CTextBlock* pText = m_pScene->GetTextBlock(TEXT_FORMATION_DESCRIPTION))
            pText->SetText(GetFormationDescription(nFormationID).c_str());
    if (nFormationID != -1)
        if (const CArmyFormation* pFormation = m_FormationSet.m_ArmyFormations.GetFormation(nFormationID))
        {
            // The conditions of the formation shown before are deleted before the new one is
            // copied in.
            m_ArmyFormation.m_BattleConditions.DeleteAll(true);
            CopyArmyFormation(m_ArmyFormation, *pFormation);
        }
    // The early return below comes after the copy, so the working formation changes even when
    // there is no preview to draw on. It also keeps a map width of 0 out of the division that
    // gives the scale.
    const CDDSprite* pPreview = m_pScene ? m_pScene->GetSprite(SPRITE_MAP_PREVIEW) : nullptr;
    const SDeploymentMap map = GetDeploymentMap();
    if (!pPreview || map.nWidth <= 0 || m_nOwnArmy < 0 || m_nOwnArmy >= CTctcInfo::ARMY_COUNT)
        return;
    const COrientation& facing = m_TctcInfo.m_aArmyFacing[m_nOwnArmy];
    const CPoint2i origin = GetArmyOrigin(m_nOwnArmy);
    // Preview pixels per battlefield unit: a picture 400 pixels wide over a map 1600 wide gives
    // 0.25. The same factor serves both axes.
    const float fScale =
        static_cast<float>(pPreview->GetRect().right - pPreview->GetRect().left) / static_cast<float>(map.nWidth);
    // The spacing widens the distances between divisions and between battalions for the dots
    // alone; the icons and the units within a battalion keep a factor of 1.
    const bool bClose = m_ArmyFormation.IsCastleFormation() || m_ArmyFormation.IsFieldSpecialFormation() ||
                        (g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN));
    for (int32_t i = 0; i < FORMATION_SLOTS; ++i)
        DrawFormationSlot(i, origin, facing, bClose ? CLOSE_SPACING : PREVIEW_SPACING, fScale, pPreview->GetPosition());
}

// The icon is placed before the portrait because the portrait's depth is taken from the icon's.
// The dots follow in three nested steps: slot from army, battalion from division, unit from
// battalion, each with a facing derived from the one above it.
void CDDModeTctc::DrawFormationSlot(int32_t nSlot, const CPoint2i& origin, const COrientation& facing, float fSpacing,
                                    float fScale, const CPoint2i& picture)
{
    CDivisionSlotEntry& slot = m_aDivisionSlots[nSlot];
    const CPoint2i slotPoint = origin + m_ArmyFormation.GetSlotOffset(nSlot, facing, 1.0f);
    if (slot.m_pIconSprite)
    {
        const CPoint2i onScreen = ToPreview(slotPoint, fScale, picture);
        slot.m_pIconSprite->MoveTo(onScreen, true);
        slot.m_pIconSprite->SetDepth(slot.m_pIconSprite->GetPosition().y + ICON_DEPTH_OVER_Y);
        // GetSlotAtPoint and SelectSlotOnMap work from this rectangle, not from the sprite, so it
        // has to be refreshed whenever the icon moves.
        slot.m_Rect = slot.m_pIconSprite->GetRect();
    }
    if (slot.m_pPortraitSprite)
    {
        slot.m_pPortraitSprite->MoveTo(GetDivisionPosition(nSlot), true);
        slot.m_pPortraitSprite->SetDepth(DepthOf(slot.m_pIconSprite) + 1);
    }
    const COrientation slotFacing = m_ArmyFormation.GetSlotFacing(nSlot, facing);
    SYS_Assert(slotFacing.GetAngle() > -1000.0f, __FILE__, __LINE__);
    const CDivFormationList& divisions = m_FormationSet.m_DivFormations;
    // The slot's value is the id of a division formation. If the set does not hold it, the first
    // division formation stands in; if there are none, the slot's dots stay where they were.
    const CDivFormation* pDivision = divisions.GetFormation(m_ArmyFormation.m_anSlotValueA[nSlot]);
    if (!pDivision && divisions.GetCount() > 0)
        pDivision = *divisions.begin();
    if (!pDivision)
        return;
    const CPoint2i divisionPoint = origin + m_ArmyFormation.GetSlotOffset(nSlot, facing, fSpacing);
    for (int32_t j = 0; j < BATTALIONS; ++j)
    {
        // A battalion formation that is not found gives all its units a zero offset, so their dots
        // fall together on the battalion's point.
        const CBattFormation* pBattalion = m_FormationSet.m_BattFormations.GetFormation(pDivision->m_anSlotValue[j]);
        const COrientation battalionFacing = pDivision->GetSlotFacing(j, slotFacing);
        const CPoint2i battalionPoint = divisionPoint + pDivision->GetSlotOffset(j, slotFacing, fSpacing);
        for (int32_t u = 0; u < UNITS_PER_BATTALION; ++u)
        {
            // A slot's dots lie battalion after battalion, 20 each: unit 5 of battalion 2 is dot
            // 20 * 2 + 5 = 45 of 80.
            CDDSprite* pDot = m_aUnitDots[nSlot][UNITS_PER_BATTALION * j + u];
            if (!pDot)
                continue;
            const CPoint2i unitOffset =
                pBattalion ? pBattalion->GetSlotOffset(u, battalionFacing, 1.0f) : CPoint2i(0, 0);
            pDot->MoveTo(ToPreview(battalionPoint + unitOffset, fScale, picture), true);
            // Dots lower on the screen cover those higher up.
            pDot->SetDepth(pDot->GetPosition().y);
        }
    }
}

// Slots from FORMATION_SLOTS upwards are ignored here, so placing and picking up can pass any slot
// number without checking it first.
void CDDModeTctc::SetSlotDotsState(int32_t nSlot, int32_t nState)
{
    if (nSlot < 0 || nSlot >= FORMATION_SLOTS)
        return;
    for (CDDSprite* pDot : m_aUnitDots[nSlot])
        if (pDot)
        {
            const CDDImageSet* pSet = pDot->GetImageSet();
            // The state is a cell column, limited to the last one the image set has; without an
            // image set the column is at most 0.
            const int32_t nLast = pSet ? pSet->GetColumns() - 1 : 0;
            pDot->SetCellColumn(nState < nLast ? nState : nLast);
        }
}

// Links both sides of a placement: the general's entry records the slot in its state, and the slot
// records the person's id and borrows the entry's drag sprite as its portrait. PickUpPlacedGeneral
// undoes this, so a field added here has to be cleared there.
void CDDModeTctc::AssignGeneralToSlot(int32_t nEntry, int32_t nSlot)
{
    if (nEntry < 0 || nEntry >= ROSTER_SIZE || nSlot < 0 || nSlot >= SLOT_COUNT)
        return;
    CGeneralEntry& entry = m_aGeneralEntries[nEntry];
    CDivisionSlotEntry& slot = m_aDivisionSlots[nSlot];
    // The slot number is encoded in the state: slot 3 gives STATE_PLACED + 3.
    // CountAssignedGenerals recognises placed generals by that range.
    entry.m_nState = nSlot + STATE_PLACED;
    if (entry.m_pDragSprite)
    {
        entry.m_pDragSprite->MoveTo(GetDivisionPosition(nSlot), true);
        entry.m_pDragSprite->SetDepth(DepthOf(slot.m_pIconSprite) + 1);
        entry.m_pDragSprite->SetVisible(true);
    }
    if (entry.m_pRosterSprite)
        entry.m_pRosterSprite->SetVisible(false);
    slot.m_pPortraitSprite = entry.m_pDragSprite;
    // An id of -1 marks a slot as free, which is what AutoDeploy looks for.
    slot.m_nPersonID = entry.m_pPerson ? entry.m_pPerson->GetID() : -1;
    // The count of detachments is kept where every placement passes.
    if (nSlot >= FIRST_LEFT_STRIKE)
        ++m_nDetachmentCount;
    SetSlotDotsState(nSlot, DOT_OCCUPIED);
}

// Takes the first general, in roster order, who is still in the roster and whose sprite lies under
// the mouse. Returns true if one was taken, so that PickUp does not go on to the map.
bool CDDModeTctc::PickUpRosterGeneral(const CPoint2i& ptMouse)
{
    for (int32_t j = 0; j < ROSTER_SIZE; ++j)
    {
        CGeneralEntry& entry = m_aGeneralEntries[j];
        if (!entry.m_pPerson || entry.m_nState != STATE_ROSTER || !entry.m_pRosterSprite ||
            !entry.m_pRosterSprite->ContainsPoint(ptMouse, true, false, false))
            continue;
        entry.m_nState = STATE_DRAGGED;
        m_nDraggedGeneral = j;
        entry.m_pRosterSprite->SetVisible(false);
        if (entry.m_pDragSprite)
        {
            entry.m_pDragSprite->MoveTo(CPoint2i(ptMouse.x, ptMouse.y + DRAG_BELOW_MOUSE), true);
            entry.m_pDragSprite->SetDepth(DRAG_DEPTH);
            entry.m_pDragSprite->SetVisible(true);
            // The dragged portrait turns translucent while its children stay opaque, and the
            // independent ones, such as the reward badge, are shown for the length of the drag.
            DimSprite(entry.m_pDragSprite);
            ShowIndependentChildren(true, entry.m_pDragSprite);
        }
        return true;
    }
    return false;
}

// Finds the slot by comparing its portrait pointer with the topmost sprite under the mouse.
// Nothing is picked up while the handles are shown, so a click on them is left to WorkHandle.
bool CDDModeTctc::PickUpPlacedGeneral(const CPoint2i& ptMouse)
{
    CDDSprite* pHit = m_pScene ? m_pScene->GetSpriteAtPoint(ptMouse, true, nullptr, false, false) : nullptr;
    if (m_bMapWidgetShown || !pHit || !IsPortraitID(pHit->m_nID))
        return false;
    for (int32_t s = 0; s < SLOT_COUNT; ++s)
    {
        CDivisionSlotEntry& slot = m_aDivisionSlots[s];
        if (slot.m_pPortraitSprite != pHit || slot.m_nPersonID == -1)
            continue;
        SetSlotDotsState(s, DOT_FREE);
        for (int32_t j = 0; j < ROSTER_SIZE; ++j)
        {
            CGeneralEntry& entry = m_aGeneralEntries[j];
            // The slot keeps only the person's id, so the roster is searched for the entry that
            // carries it.
            if (!entry.m_pPerson || entry.m_pPerson->GetID() != slot.m_nPersonID)
                continue;
            entry.m_nState = STATE_DRAGGED;
            m_nDraggedGeneral = j;
            if (entry.m_pRosterSprite)
                entry.m_pRosterSprite->SetVisible(false);
            if (entry.m_pDragSprite)
            {
                entry.m_pDragSprite->MoveTo(ptMouse, true);
                entry.m_pDragSprite->SetDepth(DRAG_DEPTH);
                entry.m_pDragSprite->SetVisible(true);
            }
            break;
        }
        // Cleared only after the search, which still needs the id.
        slot.m_nPersonID = -1;
        slot.m_pPortraitSprite = nullptr;
        if (s >= FIRST_LEFT_STRIKE)
            --m_nDetachmentCount;
        return true;
    }
    return false;
}

void CDDModeTctc::PickUp(const CPoint2i& ptMouse)
{
    if (!PickUpRosterGeneral(ptMouse))
        PickUpPlacedGeneral(ptMouse);
    // The handles get the click whether or not a general was picked up. The visible rotate handle
    // stands for the whole group, since all four are shown and hidden together.
    if (m_pMapWidget && m_pMapWidget->m_pRotate && m_pMapWidget->m_pRotate->IsVisible())
        WorkHandle(m_pScene ? m_pScene->GetSpriteAtPoint(ptMouse, true, nullptr, false, false) : nullptr);
}

// Needs an existing widget, which PickUp has checked, and a valid own army. Turning, moving and
// changing the division formation work for formation slots alone; any other click, including one
// on empty ground, closes the handles.
void CDDModeTctc::WorkHandle(CDDSprite* pHit)
{
    CMapWidget& widget = *m_pMapWidget;
    // m_pSlot points into m_aDivisionSlots, so the difference of the two pointers is the slot
    // number.
    const int32_t nSlot = widget.m_pSlot ? static_cast<int32_t>(widget.m_pSlot - m_aDivisionSlots) : -1;
    const bool bFormationSlot = nSlot >= 0 && nSlot < FORMATION_SLOTS;
    const COrientation& armyFacing = m_TctcInfo.m_aArmyFacing[m_nOwnArmy];
    if (pHit && pHit == widget.m_pRotate && bFormationSlot)
    {
        COrientation turned = m_ArmyFormation.GetSlotFacing(nSlot, armyFacing);
        turned.Rotate(45.0f);
        // GetSlotFacing returns the facing on the map, while the formation stores it relative to
        // the army. With the army at 90 degrees and the slot at 90, one click turns it to 135 and
        // stores 45.
        m_ArmyFormation.SetSlotFacing(nSlot, turned - armyFacing);
        // The -1 redraws the edited working copy; passing the formation's id would load the stored
        // one over the edit.
        SelectArmyFormation(-1);
        m_bFormationModified = true;
    }
    else if (pHit && pHit == widget.m_pMove && bFormationSlot)
        m_bMovingDivision = true;
    else if (pHit && (pHit == widget.m_pPrevious || pHit == widget.m_pNext) && bFormationSlot)
    {
        // A reference into the working formation, so the assignment below changes the slot's
        // division formation in place.
        int32_t& nDivisionFormation = m_ArmyFormation.m_anSlotValueA[nSlot];
        const CDivFormationList& list = m_FormationSet.m_DivFormations;
        nDivisionFormation =
            pHit == widget.m_pPrevious ? list.GetPreviousID(nDivisionFormation) : list.GetNextID(nDivisionFormation);
        SelectArmyFormation(-1);
        m_bFormationModified = true;
    }
    else
    {
        for (CDDSprite* pHandle : {widget.m_pRotate, widget.m_pMove, widget.m_pPrevious, widget.m_pNext})
            if (pHandle)
                pHandle->SetVisible(false);
        m_bMapWidgetShown = false;
    }
}

// Turns the mouse position into a point of the formation, stores it and redraws. The slot comes
// from the handles, so a slot must have been selected on the map before.
void CDDModeTctc::MoveDivision(const CPoint2i& ptMouse)
{
    const CDivisionSlotEntry* pSlot = m_pMapWidget ? m_pMapWidget->m_pSlot : nullptr;
    const int32_t nSlot = pSlot ? static_cast<int32_t>(pSlot - m_aDivisionSlots) : -1;
    if (nSlot < 0 || nSlot >= FORMATION_SLOTS)
        return;
    bool bFlag = false;
    CPoint2i point = ComputeDeploymentPosition(ptMouse, &bFlag);
    // The eight sectors are 45 degrees each. For sectors 2, 4 and 6 the point is turned by 90, 180
    // or 270 degrees before it is stored; in the other sectors it is stored as computed.
    const int32_t nSector = m_TctcInfo.m_aArmyFacing[m_nOwnArmy].GetDirection(8);
    if (nSector == 2 || nSector == 4 || nSector == 6)
        point.Rotate(nSector * 45.0 * std::numbers::pi / 180.0, true);
    m_ArmyFormation.SetSlotPoint(nSlot, point);
    // The redraw must come before SelectSlotOnMap, which places the handles around the slot
    // rectangle that the redraw updates.
    SelectArmyFormation(-1);
    SelectSlotOnMap(nSlot);
    m_bFormationModified = true;
}

// Shows the handles in a row under the slot and remembers the slot for the next click or move.
// Maps with a fixed deployment get no handles.
void CDDModeTctc::SelectSlotOnMap(int32_t nSlot)
{
    if (!m_pMapWidget || nSlot < 0 || nSlot >= SLOT_COUNT || (m_pBattlefield && m_pBattlefield->IsFixedDeploymentMap()))
        return;
    // For a centre at (200, 150) the row stands at y 180: rotate at x 180, move at 190, next at
    // 200 and previous at 210. The order of the two arrays must match.
    const CPoint2i c = m_aDivisionSlots[nSlot].m_Rect.GetCenter();
    const CPoint2i places[] = {{c.x - 2 * HANDLE_STEP, c.y + HANDLE_ROW_BELOW},
                               {c.x - HANDLE_STEP, c.y + HANDLE_ROW_BELOW},
                               {c.x, c.y + HANDLE_ROW_BELOW},
                               {c.x + HANDLE_STEP, c.y + HANDLE_ROW_BELOW}};
    CDDSprite* handles[] = {m_pMapWidget->m_pRotate, m_pMapWidget->m_pMove, m_pMapWidget->m_pNext,
                            m_pMapWidget->m_pPrevious};
    for (int32_t i = 0; i < 4; ++i)
        if (handles[i])
        {
            handles[i]->MoveTo(places[i], false);
            handles[i]->SetVisible(true);
        }
    m_pMapWidget->m_pSlot = &m_aDivisionSlots[nSlot];
    m_pMapWidget->m_ptAt = c;
    m_bMapWidgetShown = true;
}

void CDDModeTctc::CreateMapWidget()
{
    if (!m_pBattlefield || m_pBattlefield->IsFixedDeploymentMap() || !m_pScene)
        return;
    // Deleting a null pointer does nothing, so the first call needs no special case. The handle
    // sprites are looked up in the scene again for each new widget.
    delete m_pMapWidget;
    m_pMapWidget = new CMapWidget;
    m_pMapWidget->m_pRotate = m_pScene->GetSprite(SPRITE_ROTATE_HANDLE);
    m_pMapWidget->m_pMove = m_pScene->GetSprite(SPRITE_MOVE_HANDLE);
    m_pMapWidget->m_pPrevious = m_pScene->GetSprite(SPRITE_PREVIOUS_HANDLE);
    m_pMapWidget->m_pNext = m_pScene->GetSprite(SPRITE_NEXT_HANDLE);
}

// Brings the icon whose centre is nearest to the mouse to the front, among the visible ones that
// contain the mouse, so overlapping divisions can be told apart.
void CDDModeTctc::RaiseNearestSlot(const CPoint2i& ptMouse)
{
    CDivisionSlotEntry* pNearest = nullptr;
    int32_t nNearest = 0;
    for (CDivisionSlotEntry& slot : m_aDivisionSlots)
    {
        if (!slot.m_pIconSprite || !slot.m_pIconSprite->IsVisible())
            continue;
        // Each visible icon first returns to its normal depth, which lowers the one raised by an
        // earlier call and keeps the increase from adding up.
        slot.m_pIconSprite->SetDepth(slot.m_pIconSprite->GetPosition().y + ICON_DEPTH_OVER_Y);
        if (slot.m_pPortraitSprite)
            slot.m_pPortraitSprite->SetDepth(slot.m_pIconSprite->m_nDepth + 1);
        if (!slot.m_pIconSprite->ContainsPoint(ptMouse, true, false, false))
            continue;
        const int32_t nDistance = MATH_RoundedDistance(slot.m_pIconSprite->GetRect().GetCenter(), ptMouse);
        // The strict comparison leaves a tie with the lower slot.
        if (!pNearest || nDistance < nNearest)
        {
            pNearest = &slot;
            nNearest = nDistance;
        }
    }
    if (!pNearest)
        return;
    pNearest->m_pIconSprite->SetDepth(pNearest->m_pIconSprite->m_nDepth + ICON_DEPTH_OVER_Y);
    if (pNearest->m_pPortraitSprite)
        pNearest->m_pPortraitSprite->SetDepth(pNearest->m_pIconSprite->m_nDepth + 1);
}

// Where rectangles overlap, the icon with the greater depth wins, so the answer follows what
// RaiseNearestSlot has brought to the front. Returns -1 when no slot contains the point.
int32_t CDDModeTctc::GetSlotAtPoint(const CPoint2i& point) const
{
    int32_t nFound = -1;
    for (int32_t s = 0; s < SLOT_COUNT; ++s)
    {
        const CDivisionSlotEntry& slot = m_aDivisionSlots[s];
        if (!slot.m_Rect.Contains(point))
            continue;
        if (nFound == -1 || DepthOf(slot.m_pIconSprite) > DepthOf(m_aDivisionSlots[nFound].m_pIconSprite))
            nFound = s;
    }
    return nFound;
}

int32_t CDDModeTctc::CountAssignedGenerals() const
{
    int32_t nCount = 0;
    for (const CGeneralEntry& entry : m_aGeneralEntries)
        if (entry.m_pPerson && entry.m_nState >= STATE_PLACED && entry.m_nState < STATE_PLACED + SLOT_COUNT)
            ++nCount;
    return nCount;
}

int32_t CDDModeTctc::GetSideOptionIndex(int32_t nArmy) const
{
    if (nArmy < 0 || nArmy >= CTctcInfo::ARMY_COUNT)
        return 0;
    const float fAngle = m_TctcInfo.m_aArmyFacing[nArmy].GetAngle();
    // The two tests cover both sides of the wrap at 360: facings of 5 and 350 degrees give index
    // 1, a facing of 90 gives 0.
    return fAngle <= FRONT_FACING_TOLERANCE || fAngle >= 360.0f - FRONT_FACING_TOLERANCE ? 1 : 0;
}

// Without a battlefield the limit is 0, and AutoDeploy then places nobody.
int32_t CDDModeTctc::GetDivisionLimit(int32_t nArmy) const
{
    if (!m_pBattlefield)
        return 0;
    return m_pBattlefield->GetBattlefieldInfo().m_aSideOptions[GetSideOptionIndex(nArmy)].m_nCount;
}

// nFlag is used directly as an array index, so it must be one of the four FLAG_ constants. Without
// a battlefield nothing is permitted.
bool CDDModeTctc::IsSideFlagSet(int32_t nArmy, int32_t nFlag) const
{
    if (!m_pBattlefield)
        return false;
    return m_pBattlefield->GetBattlefieldInfo().m_aSideOptions[GetSideOptionIndex(nArmy)].m_abFlag[nFlag] != 0;
}

bool CDDModeTctc::IsLeftStrikeAllowed(int32_t nArmy) const
{
    return IsSideFlagSet(nArmy, FLAG_LEFT_STRIKE);
}

bool CDDModeTctc::IsLeftDelayAllowed(int32_t nArmy) const
{
    return IsSideFlagSet(nArmy, FLAG_LEFT_DELAY);
}

bool CDDModeTctc::IsRightStrikeAllowed(int32_t nArmy) const
{
    return IsSideFlagSet(nArmy, FLAG_RIGHT_STRIKE);
}

bool CDDModeTctc::IsRightDelayAllowed(int32_t nArmy) const
{
    return IsSideFlagSet(nArmy, FLAG_RIGHT_DELAY);
}

// Hides the whole roster first, so turning a page leaves nothing of the previous one behind.
// Generals who are placed or dragged leave a gap on their page instead of letting the others move
// up.
void CDDModeTctc::ShowGeneralPage(bool bShow)
{
    for (CGeneralEntry& entry : m_aGeneralEntries)
        if (entry.m_pRosterSprite)
            entry.m_pRosterSprite->SetVisible(false);
    if (!bShow)
        return;
    const int32_t nFirst = m_nRosterFirst < 0 ? 0 : m_nRosterFirst;
    // The second condition cuts the last page short at the end of the roster.
    for (int32_t j = nFirst; j < nFirst + ROSTER_PAGE && j < ROSTER_SIZE; ++j)
    {
        CGeneralEntry& entry = m_aGeneralEntries[j];
        if (!entry.m_pRosterSprite)
            continue;
        entry.m_pRosterSprite->SetVisible(entry.m_nState == STATE_ROSTER);
        UpdatePortraitIcons(entry.m_pRosterSprite, j, entry.m_pPerson, true);
    }
}

void CDDModeTctc::SetRewardBadge(CDDSprite* pPortrait, int32_t nEntry, const CPerson* pPerson)
{
    if (!pPortrait || !pPerson || !m_pScene)
        return;
    // No stars means no badge, and the return also keeps the cell row below from becoming -1.
    const int32_t nStars = pPerson->GetRewardStars();
    if (nStars <= 0)
        return;
    // The badge's id is derived from the roster entry, so a later call finds the existing badge
    // and does not create a second one.
    CDDSprite* pBadge = m_pScene->GetSprite(SPRITE_FIRST_REWARD_BADGE + nEntry);
    if (!pBadge)
        pBadge = m_pScene->NewSlaveSprite1(pPortrait, SET_REWARD_BADGE, SPRITE_FIRST_REWARD_BADGE + nEntry, 1, 26, 1);
    if (!pBadge)
        return;
    // The small stars stand one count a row.
    pBadge->SetCellRow(std::min(nStars, 5) - 1);
    // Being independent, the badge stays hidden until ShowIndependentChildren reveals it on hover
    // or during a drag.
    pBadge->m_bIndependent = true;
    pBadge->SetVisible(false);
}

void CDDModeTctc::UpdateButtonHover(const CPoint2i& ptMouse)
{
    if (!m_pScene)
        return;
    // The cast yields null both for an id the scene does not hold and for a sprite that is not a
    // command button. This only takes highlights away; it does not set one.
    for (int32_t nID : HOVER_BUTTONS)
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(m_pScene->GetSprite(nID));
            pButton && !pButton->ContainsPoint(ptMouse, true, false, false))
            pButton->SetHighlight(false);
}

void CDDModeTctc::DimSprite(CDDSprite* pSprite)
{
    if (!pSprite)
        return;
    pSprite->SetTranslucent(true, false);
    pSprite->SetAlpha(DIM_ALPHA);
    // The children are set back to opaque, so that what lies on a dimmed portrait remains
    // readable.
    for (CDDSprite* pChild : pSprite->m_Children)
    {
        pChild->SetTranslucent(false, false);
        pChild->SetAlpha(1.0f);
    }
}

// A null sprite means every portrait in the scene. Only direct children are reached, not their own
// children.
void CDDModeTctc::ShowIndependentChildren(bool bShow, CDDSprite* pSprite)
{
    auto show = [bShow](CDDSprite* p)
    {
        for (CDDSprite* pChild : p->m_Children)
            if (pChild->m_bIndependent)
                pChild->SetVisible(bShow);
    };
    if (pSprite)
    {
        show(pSprite);
        return;
    }
    if (m_pScene)
        for (int32_t nID = SPRITE_FIRST_PORTRAIT; nID <= SPRITE_LAST_PORTRAIT; ++nID)
            if (CDDSprite* p = m_pScene->GetSprite(nID))
                show(p);
}

// Keeps one portrait in focus: the one under the mouse is opaque and in front with its independent
// children shown, while the other placed portraits are dimmed and lie just above their icons.
void CDDModeTctc::UpdateHover(const CPoint2i& ptMouse)
{
    CDDSprite* pHit = m_pScene ? m_pScene->GetSpriteAtPoint(ptMouse, true, nullptr, false, false) : nullptr;
    if (!pHit)
    {
        if (m_pScene && m_nHoverSpriteID != -1)
            if (CDDSprite* pPrevious = m_pScene->GetSprite(m_nHoverSpriteID))
                ShowIndependentChildren(false, pPrevious);
        // The id is remembered and not the pointer, so the sprite is looked up again on the next
        // call and may be gone by then.
        m_nHoverSpriteID = -1;
        return;
    }
    // All portraits lose their badges first; the one under the mouse then gets its own back.
    ShowIndependentChildren(false, nullptr);
    if (IsPortraitID(pHit->m_nID))
        ShowIndependentChildren(true, pHit);
    for (CDivisionSlotEntry& slot : m_aDivisionSlots)
    {
        if (!slot.m_pPortraitSprite)
            continue;
        if (slot.m_pPortraitSprite == pHit)
        {
            slot.m_pPortraitSprite->SetTranslucent(false, true);
            slot.m_pPortraitSprite->SetAlpha(1.0f);
            slot.m_pPortraitSprite->SetDepth(HOVER_DEPTH);
        }
        else
        {
            DimSprite(slot.m_pPortraitSprite);
            slot.m_pPortraitSprite->SetDepth(DepthOf(slot.m_pIconSprite) + 1);
        }
    }
    if (pHit->m_nID != m_nHoverSpriteID)
    {
        if (m_nHoverSpriteID != -1)
            if (CDDSprite* pPrevious = m_pScene->GetSprite(m_nHoverSpriteID))
                ShowIndependentChildren(false, pPrevious);
        if (pHit->m_nID >= FIRST_HOVER_SPRITE && pHit->m_nID <= LAST_HOVER_SPRITE)
            ShowIndependentChildren(true, pHit);
    }
    m_nHoverSpriteID = pHit->m_nID;
}

// Fills free slots in ascending order with generals from the first nLimit roster entries, skipping
// empty entries and those not in the roster. With a limit of 5 and 3 generals already placed, at
// most 2 more are placed.
void CDDModeTctc::AutoDeploy()
{
    std::vector<int32_t> freeSlots;
    for (int32_t s = 0; s < SLOT_COUNT; ++s)
        if (m_aDivisionSlots[s].m_nPersonID == -1)
            freeSlots.push_back(s);
    GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
    const int32_t nLimit = GetDivisionLimit(m_nOwnArmy);
    size_t nNextFree = 0;
    for (int32_t j = 0; j < nLimit && j < ROSTER_SIZE; ++j)
    {
        const CGeneralEntry& entry = m_aGeneralEntries[j];
        // The count is taken again for each entry, because every placement raises it.
        if (CountAssignedGenerals() >= nLimit || !entry.m_pPerson || entry.m_nState != STATE_ROSTER ||
            nNextFree >= freeSlots.size())
            continue;
        // The index advances only when a general is placed, so a skipped entry does not use up a
        // slot.
        AssignGeneralToSlot(j, freeSlots[nNextFree++]);
    }
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

std::string CDDModeTctc::GetTerrainPicturePath() const
{
    std::string path = std::string(GAME_GetEditionDir()) + "images\\tctc\\tctc_" +
                       m_TctcInfo.m_strBattleMapName.GetStdString() + ".bmp";
    // The file is opened only to learn whether the map has a picture of its own; otherwise the
    // default picture's path is returned without such a test.
    CFileStream stream;
    if (stream.Open(path.c_str(), "rb"))
        return path;
    return std::string(GAME_GetEditionDir()) + "images\\tctc\\tctc_bttl_data_TerrainDataDefault.bmp";
}

void CDDModeTctc::DeleteCurrentFormation()
{
    const int32_t nCurrent = m_ArmyFormation.m_nID;
    CArmyFormationList& armies = m_FormationSet.m_ArmyFormations;
    const CArmyFormation* pPrevious = armies.GetPreviousFormation(nCurrent, m_TctcInfo.m_nBattleMapID, m_nOwnArmy);
    // Only the id is kept, since the formation lists change below. Finding no previous formation,
    // or the same one again, means there is no other to switch to.
    int32_t nPrevious = pPrevious ? pPrevious->m_nID : nCurrent;
    if (nPrevious == nCurrent)
    {
        // The only formation of its kind: the edition's default set comes back.
        m_lstCustomFormations.DeleteAll(false);
        // The custom list shares its formations with the set, so it lets go of its pointers
        // without deleting them before the set is emptied.
        m_FormationSet.DeleteAll();
        CFileStream stream;
        if (!FILE_OpenFile(stream, FILE_DEFAULT_FORMATIONS, "rb") || !m_FormationSet.Read(stream))
            LOG_Message(100, "CDDModeTctc: the default formation set does not read\n");
        m_ArmyFormation.m_BattleConditions.DeleteAll(true);
        if (armies.GetCount() > 0)
        {
            // If nothing could be read, the list is empty, this copy is skipped and the working
            // formation keeps its id.
            CopyArmyFormation(m_ArmyFormation, **armies.begin());
            nPrevious = m_ArmyFormation.m_nID;
        }
        m_bUseDefaultFormations = true;
    }
    else
    {
        if (CArmyFormation* pCurrent = armies.GetFormation(nCurrent))
        {
            // Removed from the custom list first and without deletion; the second removal destroys
            // the object, and the other order would leave the custom list with a dangling pointer.
            m_lstCustomFormations.Remove(pCurrent, false);
            armies.Remove(pCurrent, true);
        }
        m_bUseDefaultFormations = false;
    }
    SelectArmyFormation(nPrevious);
    // Saved after both branches, so restoring the default set also empties the player's list on
    // disk.
    SaveCustomFormations();
    m_bFormationModified = false;
}

std::string CDDModeTctc::GetCustomFormationPath() const
{
    const int32_t nArmyCivilization =
        m_nOwnArmy >= 0 && m_nOwnArmy < CTctcInfo::ARMY_COUNT ? m_TctcInfo.m_aCivilization[m_nOwnArmy] : 0;
    // Each profile has its own block of nine ids, one per civilization: civilization 2 in profile
    // 1 gives 2 + 9 - 3 = 8. An own army out of range counts as civilization 0.
    const char* pPath = FILE_GetFileName(nArmyCivilization + 9 * m_nProfileNumber - 3);
    // Where the catalogue holds no custom formation list at that id, the id names another file,
    // which must stay whole.
    return pPath && strstr(pPath, "customized_army_formation") ? std::string(pPath) : std::string();
}

void CDDModeTctc::SaveCustomFormations(bool bCreate)
{
    // An empty path means there is no custom list for this army, and loading and saving both stop
    // quietly.
    const std::string path = GetCustomFormationPath();
    if (path.empty())
        return;
    CFileStream probe;
    // A deletion rewrites only a list the player has; a formation he saves starts one.
    if (!bCreate && !probe.Open(path.c_str(), "rb"))
        return;
    // The probe is closed before the same path is written.
    probe.Close();
    if (bCreate)
    {
        // The error code keeps a failure from throwing; if the directory is missing, the write
        // below fails and is logged.
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(FILE_GetPath(path.c_str())).parent_path(), error);
    }
    if (!STREAM_WriteFileSafely(path.c_str(), [this](CFileStream& s) { return m_lstCustomFormations.Write(s); }))
        LOG_Message(100, "CDDModeTctc: the custom formation list cannot be written\n");
}

// Merges the player's formations into the set, which must already hold the default formations:
// they decide which ids are taken and where a parent stands. A missing file is normal and is not
// logged.
void CDDModeTctc::LoadCustomFormations()
{
    const std::string path = GetCustomFormationPath();
    CFileStream stream;
    if (path.empty() || !stream.Open(path.c_str(), "rb"))
        return;
    CArmyFormationList read(false);
    // A failed read is logged but does not stop the merge; the formations read up to that point
    // are still taken over.
    if (!read.Read(stream))
        LOG_Message(100, "CDDModeTctc: the custom formation list does not read whole\n");
    CArmyFormationList& armies = m_FormationSet.m_ArmyFormations;
    for (CArmyFormation* pFormation : read)
    {
        // An id the set already holds would make two formations one: such a formation is dropped.
        if (!pFormation || armies.GetFormation(pFormation->m_nID))
        {
            // The check runs against the growing set, so when an id occurs twice in the file the
            // second formation is dropped as well.
            delete pFormation;
            continue;
        }
        // A custom formation goes right behind the one it was derived from; if that parent is not
        // in the set, it is sorted in by itself.
        if (!armies.InsertAfterID(pFormation->m_nParentID, pFormation))
            armies.AddSorted(pFormation);
        // The same object is now in both lists, which is why DeleteCurrentFormation must take it
        // out of both.
        m_lstCustomFormations.AddSorted(pFormation);
    }
    // The formations now belong to the set or have been deleted, so the temporary list only drops
    // its pointers.
    read.DeleteAll(false);
    m_bFormationModified = false;
}
