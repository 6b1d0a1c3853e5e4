// The marriage page of the court-rank editions: the ruler's family stands over the map's place as
// a column of buttons under a name and a spouse heading, each with the member's tiny portrait, his
// name and, when he is married, his spouse's tiny portrait (a married or absent member's button is
// dimmed). A button pressed makes its member the suitor (the couple panel shows him); his portrait
// dragged onto a candidate's row asks for the match, through the same checks as the other
// editions' button. A family longer than the rows that fit above the spreadsheet scrolls: the
// palace's list arrows stand beside the first and the last row in view, and the wheel over the
// buttons moves them a row a notch.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/ImageSet.h"

#include <algorithm>

namespace
{
constexpr const char* FAMILY_STRIP_PICTURE = "images\\wrld\\dlgPalace_panel_city_row.BMP";
constexpr int32_t FAMILY_STRIP_SET = 214917;
constexpr const char* FAMILY_NAME_PICTURE = "images\\wrld\\dlgPalace_btn_sheetHeading120.bmp";
constexpr const char* FAMILY_SPOUSE_PICTURE = "images\\wrld\\dlgPalace_btn_sheetHeading60.bmp";
constexpr int32_t FAMILY_NAME_SET = 214918;
constexpr int32_t FAMILY_SPOUSE_SET = 214919;
const CPoint2i FAMILY_STRIP_AT(200, 12);
// The spouse heading stands over the spouse's portrait on the buttons.
constexpr int32_t FAMILY_SPOUSE_HEADING_DX = 320;
const CPoint2i FAMILY_HEADING_LABEL_AT(3, 2);
// Over the palace map, whose place the family takes.
constexpr int32_t FAMILY_STRIP_DEPTH = 1280;
constexpr int32_t FAMILY_HEADING_DEPTH = 1281;
// The buttons end above the spreadsheet.
constexpr int32_t FAMILY_BOTTOM = 372;
constexpr int32_t FAMILY_FALLBACK_ROW_HEIGHT = 30;
constexpr int32_t FAMILY_PROSPECT_SET = 204209;
constexpr int32_t FAMILY_DRAG_THRESHOLD_SQUARED = 16;
constexpr float FAMILY_DIMMED_ALPHA = 0.5f;
constexpr int32_t FAMILY_HEADING_PRESSED = 2;
// The sort keys of the two headings and the direction bytes they read; the sex column's byte is
// one that neither heading sets back.
constexpr int32_t FAMILY_KEY_NAME = 0;
constexpr int32_t FAMILY_KEY_SPOUSE = 1;
constexpr int32_t FAMILY_SEX_FLAG = 7;
// The arrows are the person list's pictures, a little right of the buttons.
constexpr const char* FAMILY_UP_PICTURE = "images\\wrld\\dlgpalace_btn_uparrow.bmp";
constexpr const char* FAMILY_DOWN_PICTURE = "images\\wrld\\dlgpalace_btn_dnarrow.bmp";
constexpr int32_t FAMILY_UP_SET = 201569;
constexpr int32_t FAMILY_DOWN_SET = 201570;
constexpr int32_t FAMILY_ARROW_GAP = 4;
constexpr int32_t FAMILY_ARROW_PRESSED = 2;
constexpr int32_t FAMILY_WHEEL_NOTCH = 120;

bool FamilyIsMember(const CPersonList& family, int32_t nPersonID)
{
    return family.FindByID(nPersonID) != nullptr;
}
} // namespace

void CDDDlgPalace::InitMarriageFamilyPanel()
{
    if (GetSprite(MARRIAGE_PANEL_SPRITE))
        return;
    const CPoint2i at = GetTopLeft() + FAMILY_STRIP_AT;
    CDDSprite* pStrip = NewImageSetSprite(GAME_GetEditionPath(FAMILY_STRIP_PICTURE), FAMILY_STRIP_SET,
                                          MARRIAGE_PANEL_SPRITE, 1, 3, at.x, at.y, FAMILY_STRIP_DEPTH, false);
    if (!pStrip)
        return;
    pStrip->SetVisible(false);
    const struct
    {
        int32_t nID;
        int32_t nSet;
        const char* pPicture;
        int32_t dx;
        const char* pLabel;
    } headings[] = {
        {MARRIAGE_FAMILY_NAME_HEADING, FAMILY_NAME_SET, FAMILY_NAME_PICTURE, 0,
         "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NAME_LABEL"},
        {MARRIAGE_FAMILY_SPOUSE_HEADING, FAMILY_SPOUSE_SET, FAMILY_SPOUSE_PICTURE, FAMILY_SPOUSE_HEADING_DX,
         "LOCALTEXT_STD_PALACE_PERSONAL_SPREAD_SHEET_HEADING_SPOUSE_LABEL"},
    };
    for (const auto& heading : headings)
    {
        CDDImageSet* pSet = GetImageSet(heading.nSet);
        if (!pSet)
            pSet = NewButtonImageSet(GAME_GetEditionPath(heading.pPicture), heading.nSet, 3, true);
        CDDSprite* pHeading = NewSprite2(pSet, heading.nID, at.x + heading.dx, at.y, FAMILY_HEADING_DEPTH);
        if (!pHeading)
            continue;
        if (const CTextBlock* pTemplate = DLG_GetTextTemplate(heading.pLabel))
            pHeading->SetLabel(DLG_CopyTextBlock(pTemplate, 0, FAMILY_HEADING_LABEL_AT, pHeading->m_nDepth + 1));
        pHeading->SetVisible(false);
    }
}

int32_t CDDDlgPalace::GetMarriageFamilyRowsInView() const
{
    const CDDSprite* pStrip = GetSprite(MARRIAGE_PANEL_SPRITE);
    const CDDImageSet* pSet = GetImageSet(FAMILY_PROSPECT_SET);
    const int32_t nHeight = pSet && pSet->GetCellHeight() > 0 ? pSet->GetCellHeight() : FAMILY_FALLBACK_ROW_HEIGHT;
    const int32_t nTop = pStrip ? pStrip->m_nY + pStrip->m_nHeight - GetTopLeft().y : FAMILY_STRIP_AT.y;
    return std::clamp((FAMILY_BOTTOM - nTop) / nHeight, 0, MARRIAGE_FAMILY_ROWS);
}

void CDDDlgPalace::ShowMarriageFamily(bool bShow)
{
    InitMarriageFamilyPanel();
    CDDSprite* pStrip = GetSprite(MARRIAGE_PANEL_SPRITE);
    CCampaignData* pCampaign = GetCampaign();
    if (!pStrip || !pCampaign)
        return;
    pStrip->SetVisible(bShow);
    for (int32_t nID : {MARRIAGE_FAMILY_NAME_HEADING, MARRIAGE_FAMILY_SPOUSE_HEADING})
        if (CDDSprite* pHeading = GetSprite(nID))
        {
            pHeading->SetVisible(bShow);
            pHeading->SetCellColumn(0);
        }
    // The family is listed in its heading's order; a suitor who has left it is no longer chosen.
    SortMarriageFamily(m_nMarriageFamilySortKey);
    if (!FamilyIsMember(m_lstMarriageCandidates, m_nMarriageSuitorID))
        m_nMarriageSuitorID = -1;
    for (CPerson* pPerson : pCampaign->GetPersonList())
        if (CDDSprite* pButton = GetSprite(PROSPECT_BUTTON_BASE + pPerson->GetID());
            pButton && !FamilyIsMember(m_lstMarriageCandidates, pPerson->GetID()))
            pButton->SetVisible(false);
    CPoint2i at(0, pStrip->m_nHeight);
    const int32_t nInView = GetMarriageFamilyRowsInView();
    const int32_t nCount = m_lstMarriageCandidates.GetCount();
    m_nMarriageFamilyScrollPos = std::clamp(m_nMarriageFamilyScrollPos, 0, std::max(nCount - nInView, 0));
    for (int32_t i = 0; i < nCount; ++i)
    {
        CPerson* pPerson = m_lstMarriageCandidates.GetAt(i + 1);
        CDDSprite* pButton = GetSprite(PROSPECT_BUTTON_BASE + pPerson->GetID());
        if (!pButton)
        {
            CPoint2i first(0, 0);
            AddMarriageProspectButton(pPerson, first);
            PrepareMiniPortrait(pPerson);
            pButton = GetSprite(PROSPECT_BUTTON_BASE + pPerson->GetID());
        }
        if (!pButton)
            continue;
        pButton->m_bIndependent = true;
        // A married or absent member cannot be the suitor: his button stays dimmed.
        const bool bMarried = pPerson->m_nSpouseID > 0 && pCampaign->FindPerson(pPerson->m_nSpouseID);
        const bool bDimmed = bMarried || !pPerson->IsAliveAdult();
        pButton->SetTranslucent(bDimmed, true);
        pButton->SetAlpha(bDimmed ? FAMILY_DIMMED_ALPHA : 1.0f);
        // Only the rows from the scroll position stand in the list; the others wait hidden.
        const bool bInView = bShow && i >= m_nMarriageFamilyScrollPos && i < m_nMarriageFamilyScrollPos + nInView;
        pButton->SetPosition(pStrip->m_nX + at.x, pStrip->m_nY + at.y, false);
        if (bInView)
            at.y += pButton->m_nHeight;
        const CDDImageSet* pSet = pButton->GetImageSet();
        const int32_t nChosen = pSet ? pSet->GetColumns() - 1 : 0;
        pButton->SetCellColumn(pPerson->GetID() == m_nMarriageSuitorID ? nChosen : 0);
        pButton->SetVisible(bInView);
    }
    ShowMarriageFamilyArrows(bShow && nCount > nInView, nInView);
}

void CDDDlgPalace::ShowMarriageFamilyArrows(bool bShow, int32_t nInView)
{
    const CDDSprite* pStrip = GetSprite(MARRIAGE_PANEL_SPRITE);
    if (!pStrip)
        return;
    const struct
    {
        int32_t nID;
        int32_t nSet;
        const char* pPicture;
    } arrows[] = {{MARRIAGE_FAMILY_UP_ARROW, FAMILY_UP_SET, FAMILY_UP_PICTURE},
                  {MARRIAGE_FAMILY_DOWN_ARROW, FAMILY_DOWN_SET, FAMILY_DOWN_PICTURE}};
    const CDDImageSet* pButtons = GetImageSet(FAMILY_PROSPECT_SET);
    const int32_t x = pStrip->m_nX + (pButtons ? pButtons->GetCellWidth() : pStrip->m_nWidth) + FAMILY_ARROW_GAP;
    const int32_t nRowHeight =
        pButtons && pButtons->GetCellHeight() > 0 ? pButtons->GetCellHeight() : FAMILY_FALLBACK_ROW_HEIGHT;
    const int32_t nTop = pStrip->m_nY + pStrip->m_nHeight;
    for (const auto& arrow : arrows)
    {
        CDDSprite* pArrow = GetSprite(arrow.nID);
        if (!pArrow && !bShow)
            continue;
        if (!pArrow)
        {
            CDDImageSet* pSet = GetImageSet(arrow.nSet);
            if (!pSet)
                pSet = NewButtonImageSet(GAME_GetEditionPath(arrow.pPicture), arrow.nSet, 3, true);
            pArrow = NewSprite2(pSet, arrow.nID, 0, 0, FAMILY_HEADING_DEPTH);
        }
        if (!pArrow)
            continue;
        // The up arrow by the first row in view, the down arrow by the last.
        const int32_t y =
            arrow.nID == MARRIAGE_FAMILY_UP_ARROW ? nTop : nTop + nInView * nRowHeight - pArrow->m_nHeight;
        pArrow->SetPosition(x, y, false);
        pArrow->SetCellColumn(0);
        pArrow->SetVisible(bShow);
    }
}

void CDDDlgPalace::ScrollMarriageFamily(int32_t nRows)
{
    m_nMarriageFamilyScrollPos += nRows;
    ShowMarriageFamily(true);
}

bool CDDDlgPalace::PressMarriageFamilyArrow(CDDSprite* pHit)
{
    if (!pHit || (pHit->m_nID != MARRIAGE_FAMILY_UP_ARROW && pHit->m_nID != MARRIAGE_FAMILY_DOWN_ARROW))
        return false;
    pHit->SetCellColumn(FAMILY_ARROW_PRESSED);
    return true;
}

void CDDDlgPalace::ReleaseMarriageFamilyArrows(const CPoint2i& point)
{
    // An arrow let go over itself moves the family by a page of rows.
    for (int32_t nID : {MARRIAGE_FAMILY_UP_ARROW, MARRIAGE_FAMILY_DOWN_ARROW})
        if (CDDSprite* pArrow = GetSprite(nID); pArrow && pArrow->m_nColumn == FAMILY_ARROW_PRESSED)
        {
            pArrow->SetCellColumn(0);
            if (pArrow->ContainsPoint(point, true, false, false))
            {
                const int32_t nPage = GetMarriageFamilyRowsInView();
                ScrollMarriageFamily(nID == MARRIAGE_FAMILY_UP_ARROW ? -nPage : nPage);
            }
        }
}

bool CDDDlgPalace::WheelMarriageFamily(const CPoint2i& point, int32_t nDelta)
{
    const CDDSprite* pStrip = GetSprite(MARRIAGE_PANEL_SPRITE);
    const CDDImageSet* pButtons = GetImageSet(FAMILY_PROSPECT_SET);
    if (GetCurrentTab() != PALACE_TAB_MARRIAGE || HasMarriageInfoBox() || !pStrip || !pStrip->IsVisible() ||
        !pButtons || nDelta / FAMILY_WHEEL_NOTCH == 0)
        return false;
    // Over the buttons in view only: the wheel elsewhere is the other panels' business.
    const int32_t nTop = pStrip->m_nY + pStrip->m_nHeight;
    const int32_t nBottom = nTop + GetMarriageFamilyRowsInView() * pButtons->GetCellHeight();
    if (point.x < pStrip->m_nX || point.x >= pStrip->m_nX + pButtons->GetCellWidth() || point.y < nTop ||
        point.y >= nBottom)
        return false;
    // The wheel turned away from the player brings the earlier members back.
    ScrollMarriageFamily(-nDelta / FAMILY_WHEEL_NOTCH);
    return true;
}

bool CDDDlgPalace::PickMarriageFamilyButton(const CDDSprite* pHit, const CPoint2i& point)
{
    if (!pHit || HasMarriageInfoBox())
        return false;
    int32_t nPersonID = pHit->m_nID - PROSPECT_BUTTON_BASE;
    if (nPersonID < 0 || nPersonID >= PERSON_RANGE)
        nPersonID = pHit->m_nID - PROSPECT_PORTRAIT_BASE;
    if (nPersonID < 0 || nPersonID >= PERSON_RANGE || !FamilyIsMember(m_lstMarriageCandidates, nPersonID))
        return false;
    // The button press chooses the suitor in place of any spreadsheet choice, and may start a drag.
    ClearSelection();
    m_nMarriageSuitorID = nPersonID;
    m_nPendingPersonID = nPersonID;
    m_ptDragStart = point;
    ShowTabPanels(true, true);
    return true;
}

void CDDDlgPalace::StartMarriageFamilyDrag(const CPoint2i& point)
{
    if (HasMarriageInfoBox() || m_pDraggedSprite || m_nMarriageSuitorID == -1 ||
        (m_ptDragStart.x == NO_DRAG && m_ptDragStart.y == NO_DRAG))
        return;
    const CPoint2i d = point - m_ptDragStart;
    const CDDSprite* pButton = GetSprite(PROSPECT_BUTTON_BASE + m_nMarriageSuitorID);
    if (d.x * d.x + d.y * d.y < FAMILY_DRAG_THRESHOLD_SQUARED || !pButton || pButton->IsTranslucent())
        return;
    m_ptDragStart = CPoint2i(NO_DRAG, NO_DRAG);
    CCampaignData* pCampaign = GetCampaign();
    PrepareMiniPortrait(pCampaign ? pCampaign->FindPerson(m_nMarriageSuitorID) : nullptr);
    if (CDDSprite* pMini = GetSprite(HIDDEN_MINI_PORTRAIT_BASE + m_nMarriageSuitorID))
    {
        pMini->m_bNoHitTest = true;
        m_pDraggedSprite = pMini;
    }
}

bool CDDDlgPalace::PressMarriageFamilyHeading(CDDSprite* pHit)
{
    if (!pHit || HasMarriageInfoBox() ||
        (pHit->m_nID != MARRIAGE_FAMILY_NAME_HEADING && pHit->m_nID != MARRIAGE_FAMILY_SPOUSE_HEADING))
        return false;
    pHit->SetCellColumn(FAMILY_HEADING_PRESSED);
    return true;
}

void CDDDlgPalace::ReleaseMarriageFamilyHeading(const CPoint2i& point)
{
    int32_t nKey = -1;
    for (int32_t nID : {MARRIAGE_FAMILY_NAME_HEADING, MARRIAGE_FAMILY_SPOUSE_HEADING})
        if (CDDSprite* pHeading = GetSprite(nID); pHeading && pHeading->m_nColumn == FAMILY_HEADING_PRESSED)
        {
            pHeading->SetCellColumn(0);
            if (pHeading->ContainsPoint(point, true, false, false))
                nKey = nID == MARRIAGE_FAMILY_NAME_HEADING ? FAMILY_KEY_NAME : FAMILY_KEY_SPOUSE;
        }
    if (nKey == -1 || m_lstMarriageCandidates.GetCount() == 0)
        return;
    // A second press turns the order round; turned back to its first way, it sets the other
    // columns back to theirs.
    BYTE& bFlag = m_abMarriageSortFlags[nKey];
    const bool bWasSet = bFlag != 0;
    bFlag = bWasSet ? 0 : 1;
    if (bWasSet)
        for (int32_t i = 0; i < MARRIAGE_SORT_FLAGS; ++i)
            if (i != nKey && i != FAMILY_SEX_FLAG)
                m_abMarriageSortFlags[i] = 1;
    m_nMarriageFamilySortKey = nKey;
    // The new order is seen from its first member.
    m_nMarriageFamilyScrollPos = 0;
    ShowMarriageFamily(true);
}

void CDDDlgPalace::SortMarriageFamily(int32_t nSortKey)
{
    const bool bFlag = m_abMarriageSortFlags[nSortKey == FAMILY_KEY_SPOUSE ? FAMILY_KEY_SPOUSE : FAMILY_KEY_NAME] != 0;
    if (nSortKey == FAMILY_KEY_SPOUSE)
        bFlag ? m_lstMarriageCandidates.SortBySpouseNameDesc() : m_lstMarriageCandidates.SortBySpouseNameAsc();
    else
        bFlag ? m_lstMarriageCandidates.SortByNameDesc() : m_lstMarriageCandidates.SortByNameAsc();
    m_nMarriageFamilySortKey = nSortKey == FAMILY_KEY_SPOUSE ? FAMILY_KEY_SPOUSE : FAMILY_KEY_NAME;
}
