// The messenger panel's two target lists: once a foreign nation is chosen, its castles are listed
// in the left column and its armies (by their commanders) in the right one, three rows of each in
// view, with arrows beside a list that holds more. A castle or an army chosen replaces the nation's
// buttons with its own; choosing one lets the other go. The nations tab lists the castles the same
// way.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>

namespace
{
constexpr const char* TARGETS_ROW_PICTURE = "Images\\wrld\\wrld_btn_selection_button.BMP";
constexpr const char* TARGETS_UP_PICTURE = "images\\wrld\\dlgPalace_btn_uparrow_short.BMP";
constexpr const char* TARGETS_DOWN_PICTURE = "images\\wrld\\dlgPalace_btn_dnarrow_short.BMP";
// The rows look this set up and don't make it; while it isn't loaded, no row can be made.
constexpr int32_t TARGETS_ROW_SET = 256259;
constexpr int32_t TARGETS_UP_SET = 256260;
constexpr int32_t TARGETS_DOWN_SET = 256261;
// Both row positions count from the dialog's top left corner, which is added whenever a row is
// placed.
const CPoint2i TARGETS_CASTLES_AT(628, 440);
const CPoint2i TARGETS_ARMIES_AT(813, 440);
const CPoint2i TARGETS_CASTLE_ARROWS_AT(788, 442);
const CPoint2i TARGETS_ARMY_ARROWS_AT(980, 442);
constexpr int32_t TARGETS_ARROW_GAP = 18;
const CPoint2i TARGETS_ROW_LABEL_AT(30, 5);
constexpr int32_t TARGETS_ROW_DEPTH = 5;
constexpr int32_t TARGETS_ARROW_DEPTH = 11;
// On an arrow this column is also the memory of the press: the release methods act only on an
// arrow that still shows it.
constexpr int32_t TARGETS_PRESSED = 2;
constexpr int32_t TARGETS_CHOSEN = 1;

// Covers the same ids that NewNationCastleRow may hand out, from the base up to but not including
// base + OBJECT_RANGE, so a press can be told from one on another sprite.
bool TargetsIsCastleRow(int32_t nID)
{
    return nID >= CDDDlgPalace::CASTLE_ROW_BASE && nID < CDDDlgPalace::CASTLE_ROW_BASE + CDDDlgPalace::OBJECT_RANGE;
}

bool TargetsIsArmyRow(int32_t nID)
{
    return nID >= CDDDlgPalace::ARMY_ROW_BASE && nID < CDDDlgPalace::ARMY_ROW_BASE + CDDDlgPalace::ARMY_RANGE;
}

// The first row in view, kept within the list's ends.
int32_t TargetsClampScroll(int32_t nPos, size_t nRows)
{
    // With three rows in view, a list of 5 allows positions 0 to 2. A list of 2 would give -1 as
    // the upper end, so it is raised to 0, as std::clamp needs its ends in order. The size is made
    // signed before subtracting, or it would wrap round.
    return std::clamp(nPos, 0, std::max(0, static_cast<int32_t>(nRows) - CDDDlgPalace::TARGET_ROWS_IN_VIEW));
}
} // namespace

// Makes an up and a down arrow for each list, hidden. The two methods that lay out the rows show
// them once a list outgrows its view.
void CDDDlgPalace::InitTargetListArrows()
{
    CDDImageSet* pUp = NewButtonImageSet(GAME_GetEditionPath(TARGETS_UP_PICTURE), TARGETS_UP_SET, 3, true);
    CDDImageSet* pDown = NewButtonImageSet(GAME_GetEditionPath(TARGETS_DOWN_PICTURE), TARGETS_DOWN_SET, 3, true);
    const struct
    {
        int32_t nUp;
        int32_t nDown;
        CPoint2i at;
    } lists[] = {{CASTLE_LIST_UP, CASTLE_LIST_DOWN, TARGETS_CASTLE_ARROWS_AT},
                 {ARMY_LIST_UP, ARMY_LIST_DOWN, TARGETS_ARMY_ARROWS_AT}};
    for (const auto& list : lists)
    {
        CDDSprite* pUpButton = NewSprite2(pUp, list.nUp, list.at.x, list.at.y, TARGETS_ARROW_DEPTH);
        // The lower arrow hangs below the upper one by that one's real height plus the gap;
        // without an upper arrow its height counts as 0.
        const int32_t nDownY = list.at.y + (pUpButton ? pUpButton->m_nHeight : 0) + TARGETS_ARROW_GAP;
        CDDSprite* pDownButton = NewSprite2(pDown, list.nDown, list.at.x, nDownY, TARGETS_ARROW_DEPTH);
        for (CDDSprite* pArrow : {pUpButton, pDownButton})
            if (pArrow)
                pArrow->SetVisible(false);
    }
}

// Rebuilds the castle list for the chosen nation. Rows are made the first time they are needed,
// then kept and reused. With bShow false or no nation chosen the list ends up empty, which hides
// the rows and arrows and takes the scroll position back to 0.
void CDDDlgPalace::ShowTargetCastleRows(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pNation = GetDiplomacyNation();
    m_lstTargetCastles.clear();
    if (!pCampaign)
        return;
    // Goes through the castles of all nations, because rows of the nation chosen before may still
    // be on screen and must be hidden.
    for (CCastle* pCastle : pCampaign->GetCastleList())
    {
        const int32_t c = pCastle->m_nCastleID;
        CDDSprite* pRow = GetSprite(CASTLE_ROW_BASE + c);
        const bool bListed = bShow && pNation && pCastle->GetNationID() == pNation->GetID();
        if (bListed && !pRow)
            pRow = NewNationCastleRow(*pCastle);
        if (bListed && pRow)
            m_lstTargetCastles.push_back(pRow->m_nID);
        else if (pRow)
            pRow->SetVisible(false);
    }
    // Needs the finished list: it bounds the scroll position by the list's length and places the
    // rows.
    UpdateTargetCastleRowVisibility();
}

// Makes a hidden row whose id is CASTLE_ROW_BASE + castle id. Returns null without the image set
// or for an id outside the range, since such a row would not be recognised when pressed. The
// castle's name is written here once and not renewed when the row is reused.
CDDSprite* CDDDlgPalace::NewNationCastleRow(const CCastle& castle)
{
    const int32_t c = castle.m_nCastleID;
    CDDImageSet* pSet = GetImageSet(TARGETS_ROW_SET);
    CDDSprite* pRow =
        pSet && c >= 0 && c < OBJECT_RANGE ? NewSprite2(pSet, CASTLE_ROW_BASE + c, 0, 0, TARGETS_ROW_DEPTH) : nullptr;
    if (!pRow)
        return nullptr;
    pRow->SetVisible(false);
    if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_TARGET_NAME"), 0,
                                               TARGETS_ROW_LABEL_AT, pRow->m_nDepth + 1))
    {
        pLabel->SetText(CDDModeWrld::GetCastleDisplayName(castle));
        pRow->SetLabel(pLabel);
    }
    return pRow;
}

// Built like a castle row, but the label is left without a name: UpdateNationArmyRows writes it at
// each refresh, as an army's commander can change.
CDDSprite* CDDDlgPalace::NewNationArmyRow(const CWorldArmy& army)
{
    const int32_t a = army.GetID();
    CDDImageSet* pSet = GetImageSet(TARGETS_ROW_SET);
    CDDSprite* pRow =
        pSet && a >= 0 && a < ARMY_RANGE ? NewSprite2(pSet, ARMY_ROW_BASE + a, 0, 0, TARGETS_ROW_DEPTH) : nullptr;
    if (!pRow)
        return nullptr;
    pRow->SetVisible(false);
    if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_TARGET_NAME"), 0,
                                               TARGETS_ROW_LABEL_AT, pRow->m_nDepth + 1))
        pRow->SetLabel(pLabel);
    return pRow;
}

// Lays out the castle rows from the list as it stands. Call it after any change to the list, the
// scroll position or the chosen castle.
void CDDDlgPalace::UpdateTargetCastleRowVisibility()
{
    // Written back to the field, so callers may step past either end and leave the correction to
    // this line.
    m_nCastleListScrollPos = TargetsClampScroll(m_nCastleListScrollPos, m_lstTargetCastles.size());
    for (size_t k = 0; k < m_lstTargetCastles.size(); ++k)
    {
        CDDSprite* pRow = GetSprite(m_lstTargetCastles[k]);
        if (!pRow)
            continue;
        // With 5 castles and position 1, rows 1, 2 and 3 take slots 0, 1 and 2; row 0 gets -1 and
        // row 4 gets 3, so both are hidden.
        const int32_t nSlot = static_cast<int32_t>(k) - m_nCastleListScrollPos;
        const bool bShown = nSlot >= 0 && nSlot < TARGET_ROWS_IN_VIEW;
        if (bShown)
            pRow->SetPosition(GetTopLeft().x + TARGETS_CASTLES_AT.x,
                              GetTopLeft().y + TARGETS_CASTLES_AT.y + nSlot * pRow->m_nHeight, false);
        pRow->SetVisible(bShown);
        pRow->SetCellColumn(pRow->m_nID == m_nSelectedCastleSpriteID ? TARGETS_CHOSEN : 0);
    }
    // A list of exactly the rows in view needs no arrows.
    const bool bMore = static_cast<int32_t>(m_lstTargetCastles.size()) > TARGET_ROWS_IN_VIEW;
    for (const int32_t nArrow : {CASTLE_LIST_UP, CASTLE_LIST_DOWN})
        if (CDDSprite* pArrow = GetSprite(nArrow))
            pArrow->SetVisible(bMore);
}

// Collects the chosen nation's armies anew and lays out their rows in one go. Armies come and go,
// so unlike the castles, the old rows are hidden by way of the previous list; a walk over today's
// armies would miss those that are gone.
void CDDDlgPalace::UpdateNationArmyRows(bool bShow)
{
    CCampaignData* pCampaign = GetCampaign();
    const CNation* pNation = GetDiplomacyNation();
    // Rows of armies that left the list (or the campaign) are hidden first.
    for (const int32_t nID : m_lstTargetArmies)
        if (CDDSprite* pRow = GetSprite(nID))
            pRow->SetVisible(false);
    m_lstTargetArmies.clear();
    CWorldArmyList armies;
    if (bShow && pCampaign && pNation)
    {
        pCampaign->CollectNationArmies(pNation->GetID(), armies);
        pCampaign->CollectCastleArmies(pNation->GetID(), armies);
    }
    // This list counts from 1, so the last index is the count itself.
    for (int32_t i = 1; i <= armies.GetCount(); ++i)
    {
        CWorldArmy* pArmy = armies.GetAt(i);
        const int32_t a = pArmy ? pArmy->GetID() : -1;
        // The list is filled from two sources, so an army already listed is skipped to keep it
        // from taking two slots. A missing army gets -1 and drops out through the range test.
        if (a < 0 || a >= ARMY_RANGE ||
            std::ranges::find(m_lstTargetArmies, ARMY_ROW_BASE + a) != m_lstTargetArmies.end())
            continue;
        CDDSprite* pRow = GetSprite(ARMY_ROW_BASE + a);
        if (!pRow)
            pRow = NewNationArmyRow(*pArmy);
        if (!pRow)
            continue;
        // The row names the army by its commander, as the campaign names it now.
        if (auto* pLabel = dynamic_cast<CTextBlock*>(pRow->GetLabel()))
            if (CPerson* pCommander = pArmy->GetCommander())
                pLabel->SetText(pCommander->GetName());
        m_lstTargetArmies.push_back(pRow->m_nID);
    }
    // Bounded only now that the new length is known; if armies have gone, the view moves back with
    // the list's end.
    m_nArmyListScrollPos = TargetsClampScroll(m_nArmyListScrollPos, m_lstTargetArmies.size());
    for (size_t k = 0; k < m_lstTargetArmies.size(); ++k)
        if (CDDSprite* pRow = GetSprite(m_lstTargetArmies[k]))
        {
            const int32_t nSlot = static_cast<int32_t>(k) - m_nArmyListScrollPos;
            const bool bShown = nSlot >= 0 && nSlot < TARGET_ROWS_IN_VIEW;
            if (bShown)
                pRow->SetPosition(GetTopLeft().x + TARGETS_ARMIES_AT.x,
                                  GetTopLeft().y + TARGETS_ARMIES_AT.y + nSlot * pRow->m_nHeight, false);
            pRow->SetVisible(bShown);
            pRow->SetCellColumn(pRow->m_nID == m_nSelectedArmySpriteID ? TARGETS_CHOSEN : 0);
        }
    const bool bMore = static_cast<int32_t>(m_lstTargetArmies.size()) > TARGET_ROWS_IN_VIEW;
    for (const int32_t nArrow : {ARMY_LIST_UP, ARMY_LIST_DOWN})
        if (CDDSprite* pArrow = GetSprite(nArrow))
            pArrow->SetVisible(bMore);
}

// Turns the chosen row's sprite id back into an army id by taking off ARMY_ROW_BASE, and looks the
// army up afresh each time, so no pointer is kept to an army that may be gone. Null if nothing is
// chosen.
CWorldArmy* CDDDlgPalace::GetTargetArmy() const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pNation = GetDiplomacyNation();
    CWorldArmy* pArmy = pCampaign && m_nSelectedArmySpriteID >= 0
                            ? pCampaign->FindWorldArmy(m_nSelectedArmySpriteID - ARMY_ROW_BASE)
                            : nullptr;
    // Only an army of the chosen nation is a target.
    return pArmy && pNation && pArmy->GetNationID() == pNation->GetID() ? pArmy : nullptr;
}

// Picks the group of action buttons by how the player's nation stands to the army's owner. The
// player's own army, or one without a known owner, gives -1 for no group.
int32_t CDDDlgPalace::GetArmyActionGroup(const CWorldArmy* pArmy) const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pOwner = pArmy && pCampaign ? pCampaign->FindNation(pArmy->GetNationID()) : nullptr;
    if (!pOwner || !m_pPlayerNation || pOwner == m_pPlayerNation)
        return -1;
    if (m_pPlayerNation->IsFriendlyToID(pOwner->GetID()))
        return GROUP_ARMY_FRIEND;
    // Asked only of owners who aren't friendly; whoever is neither friendly nor open to a
    // declaration of war counts as an enemy.
    if (m_pPlayerNation->CanDeclareWarOn(pOwner))
        return GROUP_ARMY_NEUTRAL;
    return GROUP_ARMY_ENEMY;
}

// An arrow only takes its pressed look here and scrolls on release; a row is chosen at once. A
// press on anything else leaves the choice as it was.
void CDDDlgPalace::PressTargetCastleList(const CPoint2i& point)
{
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nID = pHit ? pHit->m_nID : -1;
    if (nID == CASTLE_LIST_UP || nID == CASTLE_LIST_DOWN)
    {
        pHit->SetCellColumn(TARGETS_PRESSED);
        return;
    }
    if (!TargetsIsCastleRow(nID))
        return;
    // Pressing the chosen castle again lets it go. Only the ids change here; the row's look
    // follows at the next layout.
    m_nSelectedCastleSpriteID = nID == m_nSelectedCastleSpriteID ? -1 : nID;
    m_nSelectedArmySpriteID = -1;
    // The action chosen before belonged to the former target's buttons.
    m_nSelectedActionSpriteID = -1;
}

void CDDDlgPalace::PressTargetArmyList(const CPoint2i& point)
{
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nID = pHit ? pHit->m_nID : -1;
    if (nID == ARMY_LIST_UP || nID == ARMY_LIST_DOWN)
    {
        pHit->SetCellColumn(TARGETS_PRESSED);
        return;
    }
    if (!TargetsIsArmyRow(nID))
        return;
    m_nSelectedArmySpriteID = nID == m_nSelectedArmySpriteID ? -1 : nID;
    m_nSelectedCastleSpriteID = -1;
    m_nSelectedActionSpriteID = -1;
}

// Puts a pressed arrow back to rest wherever the button comes up, but scrolls by one row only if
// the pointer is still on it, so a press can be called off by moving away.
void CDDDlgPalace::ReleaseTargetCastleList(const CPoint2i& point)
{
    for (const int32_t nArrow : {CASTLE_LIST_UP, CASTLE_LIST_DOWN})
        if (CDDSprite* pArrow = GetSprite(nArrow); pArrow && pArrow->m_nColumn == TARGETS_PRESSED)
        {
            pArrow->SetCellColumn(0);
            if (pArrow->ContainsPoint(point, true, false, false))
            {
                m_nCastleListScrollPos += nArrow == CASTLE_LIST_UP ? -1 : 1;
                UpdateTargetCastleRowVisibility();
            }
        }
}

void CDDDlgPalace::ReleaseTargetArmyList(const CPoint2i& point)
{
    for (const int32_t nArrow : {ARMY_LIST_UP, ARMY_LIST_DOWN})
        if (CDDSprite* pArrow = GetSprite(nArrow); pArrow && pArrow->m_nColumn == TARGETS_PRESSED)
        {
            pArrow->SetCellColumn(0);
            if (pArrow->ContainsPoint(point, true, false, false))
            {
                m_nArmyListScrollPos += nArrow == ARMY_LIST_UP ? -1 : 1;
                // This collects the armies again as well as moving the view, so a scroll click
                // also picks up armies that have come or gone.
                UpdateNationArmyRows(true);
            }
        }
}
