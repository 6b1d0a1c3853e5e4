// The marriage tab: the nation's persons on the left (the suitors), on the right the persons of
// a nation who may marry (the candidates), six rows at a time. A flag of the row above them chooses
// the candidates' nation; the player's own is listed first. The player drops a suitor's portrait on a candidate, or
// chooses both and presses OK: the match is checked (the reasons against it listed), two rulers do
// not marry, and else the marriage is proposed to the candidate's nation, which decides.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>

namespace
{
constexpr int32_t PALACE_MARRIAGE_HEADING_TEXT = 3482682;
// Column 2 marks a chosen flag or row and also a pressed arrow. The release handlers read the
// column back to learn which button the press began on, so it must not be reset in between.
constexpr int32_t PALACE_MARRIAGE_CHOSEN = 2;
constexpr int32_t PALACE_MARRIAGE_OK_LABEL = 3832698;
constexpr int32_t PALACE_MARRIAGE_OK_SET = 15;
// The refusal lines take consecutive IDs from here: the heading gets 1201, the first reason 1202
// and so on.
constexpr int32_t PALACE_MARRIAGE_REASON_TEXT = 1201;
constexpr int32_t PALACE_MARRIAGE_REASON_LINE = 30;
const CPoint2i PALACE_MARRIAGE_HEADING_AT(646, 396);
const CPoint2i PALACE_MARRIAGE_OK_AT(890, 674);
const CPoint2i PALACE_MARRIAGE_PICTURE_AT(213, 171);
const CPoint2i PALACE_MARRIAGE_REASONS_AT(65, 35);
// The candidates' arrows, one above the other at the rows' right end (the target lists' pictures).
const CPoint2i PALACE_MARRIAGE_UP_AT(977, 445);
constexpr const char* PALACE_MARRIAGE_UP_PICTURE = "images\\wrld\\dlgPalace_btn_uparrow_short.BMP";
constexpr const char* PALACE_MARRIAGE_DOWN_PICTURE = "images\\wrld\\dlgPalace_btn_dnarrow_short.BMP";
constexpr int32_t PALACE_MARRIAGE_UP_SET = 256260;
constexpr int32_t PALACE_MARRIAGE_DOWN_SET = 256261;
constexpr int32_t PALACE_MARRIAGE_ARROW_DEPTH = 11;

// The reasons against a match, in the order they are told.
struct SPalaceMarriageReason
{
    int32_t nBit;
    const char* pTag;
};
// Each entry pairs one bit of the CheckMarriage result with the text that explains it; the table's
// order is the order on screen, whatever the bit values are.
constexpr SPalaceMarriageReason PALACE_MARRIAGE_REASONS[] = {
    {MARRIAGE_RULING_FAMILIES, "LOCALTEXT_PALACE_MARRIAGE_BOTH_RULING"},
    {MARRIAGE_SAME_SEX, "LOCALTEXT_PALACE_MARRIAGE_SAME_SEX"},
    {MARRIAGE_SAME_PERSON, "LOCALTEXT_PALACE_MARRIAGE_SAME_PERSON"},
    {MARRIAGE_MARRIED, "LOCALTEXT_PALACE_MARRIAGE_MARRIED"},
    {MARRIAGE_TOO_YOUNG, "LOCALTEXT_PALACE_MARRIAGE_TOO_YOUNG"},
    {MARRIAGE_AGE_GAP, "LOCALTEXT_PALACE_MARRIAGE_AGE_GAP"},
    {MARRIAGE_TOO_OLD, "LOCALTEXT_PALACE_MARRIAGE_TOO_OLD"},
    {MARRIAGE_NOT_AVAILABLE, "LOCALTEXT_PALACE_MARRIAGE_NOT_AVAILABLE"},
};
// Covers bits 1 to 8. Bit 0 is outside the mask, so a result with that bit alone does not stop the
// match.
constexpr int32_t PALACE_MARRIAGE_BLOCKERS = 0x1FE;
constexpr int32_t PALACE_MARRIAGE_IMPERIAL_NATION = 4;

} // namespace

// Makes the heading, the OK button and the two arrows once, all hidden. ShowMarriagePanel calls it
// every time, so the existing OK button serves as the sign that the work is done.
void CDDDlgPalace::InitMarriagePanel()
{
    if (GetSprite(MARRIAGE_OK_BUTTON))
        return;
    if (CTextBlock* pHeading =
            NewTextBlock(PALACE_MARRIAGE_HEADING_TEXT, DLG_GetTextTemplate("LOCALTEXT_PALACE_MARRIAGE_CANDIDATES_OF"),
                         PALACE_MARRIAGE_HEADING_AT))
        pHeading->SetVisible(false);
    InitMarriageHeadings();
    // Image sets are looked up before they are loaded, so one already present under the same
    // number is used again.
    CDDImageSet* pOkSet = GetImageSet(PALACE_MARRIAGE_OK_SET);
    if (!pOkSet)
        pOkSet = NewButtonImageSet(GAME_GetEditionPath("images\\cmn\\cmn_btn_ok.bmp"), PALACE_MARRIAGE_OK_SET, 3, true);
    CDDRolloverCmdBtn* pOk = NewRolloverCmb(pOkSet, MARRIAGE_OK_BUTTON, PALACE_MARRIAGE_OK_AT.x,
                                            PALACE_MARRIAGE_OK_AT.y, 10, false, CPoint2i(0, 3));
    // Without a button no template is fetched either, so this one test covers both failures.
    if (const CTextBlock* pTemplate = pOk ? DLG_GetTextTemplate("LOCALTEXT_CMN_BTN_OK_LABEL") : nullptr)
    {
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, PALACE_MARRIAGE_OK_LABEL, CPoint2i(0, 3), pOk->m_nDepth + 1);
        DLG_SetButtonLabels(pOk, pLabel, pLabel);
    }
    if (pOk)
        pOk->SetVisible(false);
    CDDImageSet* pUpSet = GetImageSet(PALACE_MARRIAGE_UP_SET);
    if (!pUpSet)
        pUpSet = NewButtonImageSet(GAME_GetEditionPath(PALACE_MARRIAGE_UP_PICTURE), PALACE_MARRIAGE_UP_SET, 3, true);
    CDDImageSet* pDownSet = GetImageSet(PALACE_MARRIAGE_DOWN_SET);
    if (!pDownSet)
        pDownSet =
            NewButtonImageSet(GAME_GetEditionPath(PALACE_MARRIAGE_DOWN_PICTURE), PALACE_MARRIAGE_DOWN_SET, 3, true);
    // The down arrow stands right below the up arrow: its y is 445 plus the up arrow's height.
    CDDSprite* pUp = NewSprite2(pUpSet, MARRIAGE_UP_ARROW, PALACE_MARRIAGE_UP_AT.x, PALACE_MARRIAGE_UP_AT.y,
                                PALACE_MARRIAGE_ARROW_DEPTH);
    CDDSprite* pDown = NewSprite2(pDownSet, MARRIAGE_DOWN_ARROW, PALACE_MARRIAGE_UP_AT.x,
                                  PALACE_MARRIAGE_UP_AT.y + (pUp ? pUp->m_nHeight : 0), PALACE_MARRIAGE_ARROW_DEPTH);
    for (CDDSprite* pArrow : {pUp, pDown})
        if (pArrow)
            pArrow->SetVisible(false);
}

// Moves the list by nRows, negative for upwards. The position may overshoot here, since
// LayOutMarriageRows clamps it: with ten candidates and six rows in view, a page down from 3 gives
// 9 and ends at 4.
void CDDDlgPalace::ScrollMarriageCandidates(int32_t nRows)
{
    m_nMarriageScrollPos += nRows;
    LayOutMarriageRows();
    UpdateMarriageCandidateRows(true);
}

// Settles whose candidates are listed, gathers and sorts them, and keeps the scroll position
// within the new list. It changes data only; the sprites follow when UpdateMarriageCandidateRows
// runs.
void CDDDlgPalace::RebuildMarriageCandidates(int32_t nSortKey)
{
    CCampaignData* pCampaign = GetCampaign();
    m_lstMarriageList.Clear(false);
    if (!pCampaign || !m_pPlayerNation)
        return;
    // Without a flag chosen the player's own nation is listed: marriages within it are his to make too.
    if (m_nMarriageNationID == -1 || !pCampaign->FindNation(m_nMarriageNationID))
        m_nMarriageNationID = m_pPlayerNation->GetID();
    // Keeps the selected flag in step with the nation. ChooseMarriageNation relies on this to find
    // the flag it must highlight.
    if (HasMarriageInfoBox())
        m_nSelectedNationSpriteID = NATION_FLAG_BASE + m_nMarriageNationID;
    // Candidates are reached through the castles the nation holds, so a person in no castle's list
    // does not appear. The test by ID keeps someone found in two lists from being added twice.
    for (const CCastle* pCastle : pCampaign->GetCastleList())
        if (pCastle->GetNationID() == m_nMarriageNationID)
            for (CPerson* pPerson : pCastle->m_PersonList)
                if (pPerson->IsAppointable() && !m_lstMarriageList.FindByID(pPerson->GetID()))
                    m_lstMarriageList.Add(pPerson);
    SortMarriageCandidates(nSortKey);
    // The new list may be shorter than the old one, and a position kept from before could point
    // past its end.
    const int32_t nLast = std::max(0, m_lstMarriageList.GetCount() - GetMarriageRowsInView());
    m_nMarriageScrollPos = std::clamp(m_nMarriageScrollPos, 0, nLast);
}

// Switches the list to another nation. The old flag must be reset before the rebuild, because
// RebuildMarriageCandidates overwrites m_nSelectedNationSpriteID and the old flag could then no
// longer be found.
void CDDDlgPalace::ChooseMarriageNation(int32_t nNationID)
{
    UpdateMarriageCandidateRows(false);
    if (CDDSprite* pOld = GetSprite(m_nSelectedNationSpriteID))
        pOld->SetCellColumn(0);
    m_nMarriageNationID = nNationID;
    // The former choice belongs to the former nation's list. Clearing it also hides the OK button
    // when the panels are shown again.
    m_nMarriageCandidateID = -1;
    m_nMarriageScrollPos = 0;
    RebuildMarriageCandidates(m_nMarriageSortOrder);
    if (CDDSprite* pFlag = GetSprite(m_nSelectedNationSpriteID))
        pFlag->SetCellColumn(PALACE_MARRIAGE_CHOSEN);
    ShowTabPanels(true, true);
}

// Ends a press on either flag arrow. The arrow returns to its normal look wherever the pointer is,
// but the row moves only if the button was let go over the arrow and no earlier movement is still
// running.
void CDDDlgPalace::ReleaseMarriageFlagArrows(const CPoint2i& point)
{
    // The arrows beside the row move it by one flag, as on the diplomacy tab.
    for (const int32_t nArrow : {FLAGS_LEFT_BUTTON, FLAGS_RIGHT_BUTTON})
        if (CDDSprite* pArrow = GetSprite(nArrow); pArrow && pArrow->m_nColumn == PALACE_MARRIAGE_CHOSEN)
        {
            pArrow->SetCellColumn(0);
            if (pArrow->ContainsPoint(point, true, false, false) && !m_bNationFlagsScrolling)
            {
                UpdateNationFlagVisibility();
                StartNationFlagScroll(nArrow == FLAGS_LEFT_BUTTON ? -1 : 1);
            }
        }
}

// Works in two passes: it hides every marriage row that exists, then, if bShow is set, makes and
// dresses the rows of the present list and lays them out.
void CDDDlgPalace::UpdateMarriageCandidateRows(bool bShow)
{
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    // Goes through all persons of the campaign and not just the list, because rows made for a
    // nation chosen earlier still exist and would otherwise stay on screen.
    for (CPerson* pPerson : pCampaign->GetPersonList())
        if (CDDSprite* pRow = GetSprite(MARRIAGE_ROW_BASE + pPerson->GetID()))
        {
            pRow->SetVisible(false);
            ShowMarriageRowCells(*pPerson, *pRow, false);
            UpdateMarriageRowIcons(*pPerson, *pRow, false);
        }
    if (!bShow)
        return;
    for (CPerson* pPerson : m_lstMarriageList)
    {
        CDDSprite* pRow = NewMarriageRow(*pPerson);
        if (!pRow)
            continue;
        // A married candidate is drawn faded and cannot be chosen.
        const bool bMarried = pPerson->m_nSpouseID > 0 && pCampaign->FindPerson(pPerson->m_nSpouseID);
        // The translucent state is more than a look: MarriageLeftButtonDown and
        // DropOnMarriageCandidate read it to refuse a married candidate. The spouse's ID must be
        // above 0 and the spouse still found in the campaign, otherwise the person counts as
        // unmarried.
        pRow->SetTranslucent(bMarried, false);
        pRow->SetAlpha(bMarried ? 0.5f : 1.0f);
        // A married person is never highlighted, even if his ID is still the chosen one.
        pRow->SetCellColumn(!bMarried && pPerson->GetID() == m_nMarriageCandidateID ? PALACE_MARRIAGE_CHOSEN : 0);
    }
    // The rows made above are still hidden and unplaced; this gives them their places and shows
    // those in view.
    LayOutMarriageRows();
}

// Shows or hides everything on the tab and brings it in line with the current choices. The
// handlers reach it again after each change, so it must be harmless to repeat.
void CDDDlgPalace::ShowMarriagePanel(bool bShow)
{
    InitMarriagePanel();
    if (CTextBlock* pHeading = GetTextBlock(PALACE_MARRIAGE_HEADING_TEXT))
    {
        const CCampaignData* pCampaign = GetCampaign();
        const CNation* pNation = pCampaign ? pCampaign->FindNation(m_nMarriageNationID) : nullptr;
        pHeading->SetText(PalaceTagText("LOCALTEXT_PALACE_MARRIAGE_CANDIDATES_OF") + u" " +
                          (pNation ? PalaceWiden(pNation->GetName().GetText()) : std::u16string()));
        // The row of flags tells whose candidates are listed where it stands.
        pHeading->SetVisible(bShow && !HasMarriageInfoBox());
    }
    // The flag row is hidden only while the marriage tab is the current one. Hiding this panel
    // from another tab leaves the flags as that tab has them.
    if (HasMarriageInfoBox() && (bShow || GetCurrentTab() == PALACE_TAB_MARRIAGE))
        ShowNationFlagRow(bShow);
    ShowMarriageHeadings(bShow);
    UpdateMarriageCandidateRows(bShow);
    for (int32_t nArrow : {MARRIAGE_UP_ARROW, MARRIAGE_DOWN_ARROW})
        if (CDDSprite* pArrow = GetSprite(nArrow))
        {
            pArrow->SetVisible(bShow);
            pArrow->SetCellColumn(0);
        }
    // OK needs both halves of a match: a candidate chosen in the rows and at least one person
    // selected on the left.
    if (CDDSprite* pOk = GetSprite(MARRIAGE_OK_BUTTON))
        pOk->SetVisible(bShow && m_nMarriageCandidateID != -1 && !m_lstSelectedPersonIDs.empty());
    // The editions of the messengers compare suitor and candidate; the others show the couple.
    if (HasMarriageInfoBox())
        ShowMarriageInfoBox(bShow);
    else
    {
        ShowMarriageFamily(bShow);
        ShowPendingCouple(bShow);
    }
}

// Starts the tab afresh: old selections are dropped before anything is drawn, and only then is the
// candidate list built and the panels shown. The sort order is the one setting here that outlasts
// a visit.
bool CDDDlgPalace::EnterMarriageTab()
{
    ListPlayersPersonsAnew();
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    if (!HasMarriageInfoBox())
        CollectRulerFamilyForMarriage(m_pPlayerNation);
    m_nMarriageCandidateID = -1;
    m_nMarriageSuitorID = -1;
    // With -1 the rebuild below falls back to the player's own nation.
    m_nMarriageNationID = -1;
    m_nMarriageScrollPos = 0;
    m_nMarriageFamilyScrollPos = 0;
    RebuildMarriageCandidates(m_nMarriageSortOrder);
    ShowPersonnelPanel(true);
    ShowPlayersInfo(false);
    ShowTabPanels(true, true);
    m_bInfoPopupShown = false;
    m_nPendingPersonID = -1;
    return false;
}

// Tries the possible targets in turn: flags, family buttons, candidate rows, then the buttons and
// headings that act on release. What is not used up by an early return also reaches
// OnMainTabLButtonDown, which gets the original message arguments.
void CDDDlgPalace::MarriageLeftButtonDown(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool bEntered)
{
    const CPoint2i point = DLG_PointOf(lParam);
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    CCampaignData* pCampaign = GetCampaign();
    // Sprite IDs are a base plus an object's ID, so subtracting the base gives the nation. The
    // range and the list of flags are both checked, since any other sprite also yields some number
    // here.
    const int32_t nFlagNationID = pHit ? pHit->m_nID - NATION_FLAG_BASE : -1;
    if (pCampaign && HasMarriageInfoBox() && nFlagNationID >= 0 && nFlagNationID < OBJECT_RANGE &&
        std::ranges::find(m_lstNationFlags, pHit->m_nID) != m_lstNationFlags.end())
    {
        // A flag of the row chooses whose candidates are listed, the player's own nation among them.
        if (nFlagNationID != m_nMarriageNationID && pCampaign->FindNation(nFlagNationID))
            ChooseMarriageNation(nFlagNationID);
        // A click on the flag already chosen ends here too and changes nothing.
        return;
    }
    // This only marks the arrow as pressed; ReleaseMarriageFlagArrows does the moving.
    if (pHit && (pHit->m_nID == FLAGS_LEFT_BUTTON || pHit->m_nID == FLAGS_RIGHT_BUTTON))
        pHit->SetCellColumn(PALACE_MARRIAGE_CHOSEN);
    if (PickMarriageFamilyButton(pHit, point))
        return;
    const int32_t nPersonID = pHit ? pHit->m_nID - MARRIAGE_ROW_BASE : -1;
    // A faded row fails this test, so clicking it leaves the previous choice in place. The range
    // check comes first and also guarantees that pHit is not null.
    if (nPersonID >= 0 && nPersonID < PERSON_RANGE && !pHit->IsTranslucent())
    {
        m_nMarriageCandidateID = nPersonID;
        ShowTabPanels(true, true);
        return;
    }
    if (pHit &&
        (pHit->m_nID == MARRIAGE_OK_BUTTON || pHit->m_nID == MARRIAGE_UP_ARROW || pHit->m_nID == MARRIAGE_DOWN_ARROW))
        pHit->SetCellColumn(2);
    // The first of the three to accept the press keeps it, so the candidates' headings are asked
    // last.
    if (!PressMarriageFamilyHeading(pHit) && !PressMarriageFamilyArrow(pHit))
        PressMarriageHeading(pHit);
    OnMainTabLButtonDown(hWnd, nMessage, wParam, lParam, bEntered);
}

// Finishes what the press began: a drag ends as a drop and nothing else is looked at; otherwise
// each pressed control is released, and OK is handled last.
void CDDDlgPalace::MarriageLeftButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (m_pDraggedSprite)
    {
        DropOnMarriageCandidate(point);
        return;
    }
    ReleaseMarriageHeading(point);
    ReleaseMarriageFlagArrows(point);
    ReleaseMarriageFamilyHeading(point);
    ReleaseMarriageFamilyArrows(point);
    // An arrow let go over itself moves the candidates by a page of rows.
    for (int32_t nArrow : {MARRIAGE_UP_ARROW, MARRIAGE_DOWN_ARROW})
        if (CDDSprite* pArrow = GetSprite(nArrow); pArrow && pArrow->m_nColumn == 2)
        {
            // The arrow is reset even when the pointer has left it, which lets the player call the
            // press off.
            pArrow->SetCellColumn(0);
            if (pArrow->ContainsPoint(point, true, false, false))
                ScrollMarriageCandidates(nArrow == MARRIAGE_UP_ARROW ? -GetMarriageRowsInView()
                                                                     : GetMarriageRowsInView());
        }
    // Both halves of the box follow the choices; the button shows once both are there.
    ShowCandidateInfo();
    ShowSuitorInfo();
    // Column 2 means that the press began on this button. Releasing over OK after pressing
    // elsewhere therefore does nothing.
    CDDSprite* pOk = GetSprite(MARRIAGE_OK_BUTTON);
    if (!pOk || pOk->m_nColumn != 2)
        return;
    pOk->SetCellColumn(0);
    CCampaignData* pCampaign = GetCampaign();
    // If several persons are selected on the left, the first of them is the suitor. Either lookup
    // may find nobody, and CheckMarriageMatch then returns without a message.
    if (pCampaign && pOk->ContainsPoint(point, true, false, false) && !m_lstSelectedPersonIDs.empty())
        CheckMarriageMatch(m_PersonList.FindByID(m_lstSelectedPersonIDs.front()),
                           m_lstMarriageList.FindByID(m_nMarriageCandidateID));
}

// Ends a drag: works out who was dragged from the portrait's ID and whom he was dropped on from
// the row under the pointer. A drop anywhere else just lets the portrait go.
void CDDDlgPalace::DropOnMarriageCandidate(const CPoint2i& point)
{
    CCampaignData* pCampaign = GetCampaign();
    m_pDraggedSprite->SetVisible(false);
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    // A spreadsheet row's portrait, or in the court-rank editions a family member's.
    int32_t nSuitorID = m_pDraggedSprite->m_nID - DRAG_PORTRAIT_BASE;
    if (m_pDraggedSprite->m_nID >= HIDDEN_MINI_PORTRAIT_BASE &&
        m_pDraggedSprite->m_nID < HIDDEN_MINI_PORTRAIT_BASE + PERSON_RANGE)
        nSuitorID = m_pDraggedSprite->m_nID - HIDDEN_MINI_PORTRAIT_BASE;
    // The suitor's ID must have been read by now, because the dragged sprite is given up here.
    DropDraggedSprite();
    const int32_t nCandidateID = pHit ? pHit->m_nID - MARRIAGE_ROW_BASE : -1;
    if (!pCampaign || nCandidateID < 0 || nCandidateID >= PERSON_RANGE)
        return;
    // A married candidate is refused with a message of its own, before the general check.
    if (pHit->IsTranslucent())
        return ShowPictureMessage("LOCALTEXT_PALACE_MARRIAGE_MARRIED", -1, false);
    // The suitor is sought in the whole campaign and not in m_PersonList. The final argument marks
    // the match as dropped, which makes the rank rule apply in every edition.
    CheckMarriageMatch(pCampaign->FindPerson(nSuitorID), m_lstMarriageList.FindByID(nCandidateID), true);
}

// Puts the match through its checks from the general to the particular: the persons themselves,
// two rulers, the other nation's willingness, its demand for rank. The first that fails shows its
// message and ends the matter; only a match that passes them all reaches the confirmation.
void CDDDlgPalace::CheckMarriageMatch(CPerson* pSuitor, CPerson* pCandidate, bool bDropped)
{
    if (!pSuitor || !pCandidate)
        return;
    const int32_t dwBits = pSuitor->CheckMarriage(pCandidate);
    if (dwBits & PALACE_MARRIAGE_BLOCKERS)
    {
        // Every reason against the match, under the refusal.
        auto* pPicture = new CDDDlgClickableImage(FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                                                  PALACE_MARRIAGE_PICTURE_AT, false);
        // The general refusal goes in first, so there is always a heading line above the reasons.
        std::vector<const char*> tags = {"LOCALTEXT_PALACE_MARRIAGE_NOT_POSSIBLE"};
        for (const SPalaceMarriageReason& reason : PALACE_MARRIAGE_REASONS)
            if (dwBits & reason.nBit)
                tags.push_back(reason.pTag);
        // A match refused for both sex and youth gives three lines at y 35, 65 and 95. The place
        // depends on i, so a text without a template leaves its line blank and the others do not
        // move up.
        for (size_t i = 0; i < tags.size(); ++i)
            if (const CTextBlock* pText = DLG_GetTextTemplate(tags[i]))
                pPicture->NewTextBlock(
                    PALACE_MARRIAGE_REASON_TEXT + static_cast<int32_t>(i), pText,
                    CPoint2i(PALACE_MARRIAGE_REASONS_AT.x,
                             PALACE_MARRIAGE_REASONS_AT.y + static_cast<int32_t>(i) * PALACE_MARRIAGE_REASON_LINE));
        SetSubDialog(pPicture);
        return;
    }
    // One ruler in the match is allowed; only two are turned away.
    if (pSuitor->IsRuler() && pCandidate->IsRuler())
        return ShowPictureMessage("LOCALTEXT_PALACE_MARRIAGE_TWO_RULERS", -1, false);
    const CCampaignData* pCampaign = GetCampaign();
    const CNation* pAsked = pCampaign ? pCampaign->FindNation(pCandidate->GetNationID()) : nullptr;
    // If the candidate's nation cannot be found, this check and the rank check below are both
    // passed over.
    if (pAsked && !pAsked->m_bAcceptsMarriage)
        return ShowPictureMessage("LOCALTEXT_PALACE_MARRIAGE_NOT_GIVEN", -1, false);
    // Nation 4's house marries only a ruler of one of the six highest titles; the button asks this
    // in one edition alone, a portrait let go on the row in all.
    const CNation* pOwn = pCampaign ? pCampaign->FindNation(pSuitor->GetNationID()) : nullptr;
    const bool bAsksRank = bDropped || GAME_GetEdition() == EDITION_JUSK;
    // The rank asked about is that of the ruler of the suitor's nation, even when the suitor is
    // someone else of that nation.
    if (bAsksRank && pAsked && pAsked->GetID() == PALACE_MARRIAGE_IMPERIAL_NATION && pOwn && !pOwn->RulerHasHighRank())
        return ShowPictureMessage("LOCALTEXT_PALACE_MARRIAGE_RANK_TOO_LOW", -1, false);
    // The candidate's ID goes first here, the reverse of this method's own parameter order.
    OpenMarriageConfirmation(pCandidate->GetID(), pSuitor->GetID());
}
