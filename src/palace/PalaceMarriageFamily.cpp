// The marriage page of the court-rank editions: the ruler's family stands over the map's place as
// a column of buttons under a name and a spouse heading, each with the member's tiny portrait, his
// name and, when he is married, his spouse's tiny portrait (a married or absent member's button is
// dimmed). A button pressed makes its member the suitor (the couple panel shows him); his portrait
// dragged onto a candidate's row asks for the match, through the same checks as the other
// editions' button.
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
    for (int32_t i = 0; i < m_lstMarriageCandidates.GetCount(); ++i)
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
        const bool bInView = bShow && i < nInView;
        pButton->SetPosition(pStrip->m_nX + at.x, pStrip->m_nY + at.y, false);
        at.y += pButton->m_nHeight;
        const CDDImageSet* pSet = pButton->GetImageSet();
        const int32_t nChosen = pSet ? pSet->GetColumns() - 1 : 0;
        pButton->SetCellColumn(pPerson->GetID() == m_nMarriageSuitorID ? nChosen : 0);
        pButton->SetVisible(bInView);
    }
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
