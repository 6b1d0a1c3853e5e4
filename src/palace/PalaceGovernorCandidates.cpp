// The assign-governor panel of the cities tab in the Yarv, Dolv and flagless editions. In Yarv and
// the edition without a flag it stands where the other tabs show the person list; the Dolv palace
// keeps its person list and sets the panel in the strip left of the map. It holds the nation's
// governor candidates (the ruler, and the persons whose post the nation does not move at will; in
// Dolv every person of its castles) with the city each governs and whether he is at home, with an
// army or on his way, sorted by a heading and scrolled by two arrows; beside it the chosen
// candidate's face and figures. A candidate at home is dragged onto a city, or chosen with a city
// of the table and OK: the appointment then goes the cities tab's way (its refusals, its question
// with the price where there is one, the campaign's appointment).
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int32_t CANDIDATES_PANEL_DEPTH = 10;
constexpr int32_t CANDIDATES_UPPER_SET = 205725;
constexpr int32_t CANDIDATES_LOWER_SET = 205726;
constexpr int32_t CANDIDATES_ROW_SET = 205734;
constexpr const char* CANDIDATES_UPPER_PICTURE = "images\\wrld\\dlgPalace_bkgnd_assign_governor_upper.BMP";
constexpr const char* CANDIDATES_LOWER_PICTURE = "images\\wrld\\dlgPalace_bkgnd_assign_governor_lower.BMP";
constexpr const char* CANDIDATES_ROW_PICTURE = "images\\wrld\\dlgPalace_btn_governorCandidate.bmp";
constexpr int32_t CANDIDATES_ROW_DEPTH = 11;
constexpr int32_t CANDIDATES_CELL_DEPTH = 13;
constexpr int32_t CANDIDATES_ARROW_DEPTH = 12;

// Where the panel's parts stand, by the edition's palace. Where the candidates take the person
// list's place, the list stands there and the chosen one's figures beside it; in the Dolv palace,
// which keeps the person list on the tab, the list stands in the strip left of the map with two
// lines a row, and the figures in one line under the map.
struct SCandidatesLayout
{
    CPoint2i upperAt;
    CPoint2i lowerAt;
    // The headings in the list's top band, the rows below them.
    CPoint2i headingsAt;
    int32_t nRowsTop;
    int32_t nRowHeight;
    int32_t nVisibleRows;
    const char* apHeadingLabels[3];
    // In a row: the tiny portrait, the name, the city (x -1: under the city heading, on the name's
    // line) and the status icon; the turns until he arrives beside the icon or under it.
    CPoint2i portraitAt;
    CPoint2i nameAt;
    int32_t nNameWidth;
    CPoint2i cityAt;
    int32_t nCityWidth;
    CPoint2i statusAt;
    bool bArrivalUnderIcon;
    int32_t nArrivalGap;
    // The arrows in the list: one under the other, or side by side.
    CPoint2i upArrowAt;
    bool bArrowsSideBySide;
    int32_t nArrowGap;
    // The figures: the face (tiny or mini), his name beside it, then each label and its value,
    // the next pair a step further.
    bool bTinyDetailsPortrait;
    CPoint2i detailsPortraitAt;
    CPoint2i detailsNameAt;
    int32_t nDetailsNameWidth;
    CPoint2i detailsFirstAt;
    CPoint2i detailsStep;
    int32_t nDetailsValueDx;
};

const SCandidatesLayout CANDIDATES_IN_LIST_PLACE = {
    .upperAt = CPoint2i(24, 384),
    .lowerAt = CPoint2i(440, 384),
    .headingsAt = CPoint2i(6, 4),
    .nRowsTop = 26,
    .nRowHeight = 32,
    .nVisibleRows = CDDDlgPalace::PALACE_CANDIDATE_VISIBLE_ROWS,
    .apHeadingLabels = {"LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_MODE_NAME",
                        "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_MODE_CITY",
                        "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_MODE_STATUS"},
    .portraitAt = CPoint2i(2, 1),
    .nameAt = CPoint2i(30, 7),
    .nNameWidth = 148,
    .cityAt = CPoint2i(-1, 7),
    .nCityWidth = 0,
    .statusAt = CPoint2i(311, 7),
    .bArrivalUnderIcon = false,
    .nArrivalGap = 15,
    .upArrowAt = CPoint2i(388, 26),
    .bArrowsSideBySide = false,
    .nArrowGap = 4,
    .bTinyDetailsPortrait = false,
    .detailsPortraitAt = CPoint2i(12, 12),
    .detailsNameAt = CPoint2i(48, 12),
    .nDetailsNameWidth = 104,
    .detailsFirstAt = CPoint2i(12, 84),
    .detailsStep = CPoint2i(0, 30),
    .nDetailsValueDx = 98,
};

const SCandidatesLayout CANDIDATES_BESIDE_MAP = {
    .upperAt = CPoint2i(4, 16),
    .lowerAt = CPoint2i(172, 342),
    .headingsAt = CPoint2i(4, 4),
    .nRowsTop = 26,
    .nRowHeight = 32,
    .nVisibleRows = 8,
    // The person list's own words: the strip has room for short headings only.
    .apHeadingLabels = {"LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_NAME_LABEL",
                        "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_LOCATION_LABEL",
                        "LOCALTEXT_PALACE_PERSONAL_SPREAD_SHEET_HEADING_STATUS_LABEL"},
    .portraitAt = CPoint2i(2, 1),
    .nameAt = CPoint2i(30, 2),
    .nNameWidth = 90,
    .cityAt = CPoint2i(30, 16),
    .nCityWidth = 90,
    .statusAt = CPoint2i(126, 3),
    .bArrivalUnderIcon = true,
    .nArrivalGap = 0,
    .upArrowAt = CPoint2i(52, 292),
    .bArrowsSideBySide = true,
    .nArrowGap = 6,
    .bTinyDetailsPortrait = true,
    .detailsPortraitAt = CPoint2i(8, 5),
    .detailsNameAt = CPoint2i(32, 8),
    .nDetailsNameWidth = 110,
    .detailsFirstAt = CPoint2i(162, 13),
    .detailsStep = CPoint2i(130, 0),
    .nDetailsValueDx = 86,
};

const SCandidatesLayout& CandidatesLayout()
{
    return CDDDlgPalace::CandidatesTakeThePersonListsPlace() ? CANDIDATES_IN_LIST_PLACE : CANDIDATES_BESIDE_MAP;
}

constexpr int32_t CANDIDATES_LOOK_CHOSEN = 1;
constexpr int32_t CANDIDATES_LOOK_PRESSED = 2;
constexpr float CANDIDATES_AWAY_ALPHA = 0.5f;
constexpr int32_t CANDIDATES_DRAG_THRESHOLD_SQUARED = 16;

// The cells' text blocks (+ person id).
constexpr int32_t CANDIDATES_NAME_TEXT_BASE = 2882009;
constexpr int32_t CANDIDATES_CITY_TEXT_BASE = 2932010;
constexpr int32_t CANDIDATES_ARRIVAL_TEXT_BASE = 2982011;

struct SCandidateHeading
{
    int32_t nID;
    int32_t nSet;
    const char* pPicture;
    int32_t nLabelID;
    const char* pToolTip;
};
constexpr SCandidateHeading CANDIDATE_HEADINGS[] = {
    {CDDDlgPalace::CANDIDATE_NAME_HEADING, 205727, "images\\wrld\\dlgPalace_btn_candidate_name.bmp", 2882006,
     "LOCALTEXT_Jusk_TOOLTIP_PALACE_ASSIGN_GOVERNOR_MODE_CANDIDATE_NAME"},
    {CDDDlgPalace::CANDIDATE_NAME_HEADING + 1, 205728, "images\\wrld\\dlgPalace_btn_candidate_city.bmp", 2882007,
     "LOCALTEXT_Jusk_TOOLTIP_PALACE_ASSIGN_GOVERNOR_MODE_CITY"},
    {CDDDlgPalace::CANDIDATE_STATUS_HEADING, 205729, "images\\wrld\\dlgPalace_btn_candidate_status.bmp", 2882008,
     "LOCALTEXT_Jusk_TOOLTIP_PALACE_ASSIGN_GOVERNOR_MODE_STATUS"},
};

struct SCandidateIcon
{
    int32_t nSet;
    const char* pPicture;
};
constexpr SCandidateIcon CANDIDATE_ICONS[] = {
    {CDDDlgPalace::CANDIDATE_ICON_ARRIVING, "images\\wrld\\dlgPalace_icon_arrivingPerson.bmp"},
    {CDDDlgPalace::CANDIDATE_ICON_IN_ARMY, "images\\wrld\\dlgPalace_icon_inArmy.bmp"},
    {CDDDlgPalace::CANDIDATE_ICON_IN_CITY, "images\\wrld\\dlgPalace_icon_inCity.bmp"},
};

// The details: a label and a value a line (+ person id).
struct SCandidateDetail
{
    int32_t nLabelID;
    int32_t nValueID;
    const char* pLabel;
};
constexpr SCandidateDetail CANDIDATE_DETAILS[] = {
    {3032012, 3232016, "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_MODE_POPULARITY"},
    {3082013, 3282017, "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_MODE_POL_SKILL"},
    {3132014, 3332018, "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_MODE_LOYALTY"},
    {3182015, 3382019, "LOCALTEXT_Jusk_PALACE_ASSIGN_GOVERNOR_MODE_AGE"},
};

bool CandidateGovernsOrRules(CPerson& person)
{
    return person.IsRuler() || person.IsCastleGovernor();
}

// The arriving icon's index (0), the army's (1) or the city's (2).
int32_t CandidateStatusIndex(const CCampaignData& campaign, const CPerson& person)
{
    const bool bOnHisWay = person.m_nAwayState >= 1 && person.GetAge(campaign.GetCurrentYear()) >= 15;
    const bool bOfficer = campaign.IsWorldArmyOfficer(person.GetID());
    // Sent to an army that has not taken him in yet: he is on his way too.
    const bool bJoining = person.m_nWorldArmyID >= 0 && campaign.FindWorldArmy(person.m_nWorldArmyID) && !bOfficer;
    return bOnHisWay || bJoining ? 0 : bOfficer ? 1 : 2;
}
} // namespace

bool CDDDlgPalace::HasAssignGovernorPanel()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_YARV || edition == EDITION_DOLV || edition == EDITION_JUSK;
}

bool CDDDlgPalace::CandidatesTakeThePersonListsPlace()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_YARV || edition == EDITION_JUSK;
}

int32_t CDDDlgPalace::GetVisibleCandidateRows()
{
    return CandidatesLayout().nVisibleRows;
}

void CDDDlgPalace::InitAssignGovernorPanel()
{
    if (!HasAssignGovernorPanel() || GetSprite(CANDIDATE_UPPER_PANEL))
        return;
    const SCandidatesLayout& layout = CandidatesLayout();
    CDDSprite* pUpper =
        NewSprite2(NewImageSet(GAME_GetEditionPath(CANDIDATES_UPPER_PICTURE), CANDIDATES_UPPER_SET, 1, 1, false),
                   CANDIDATE_UPPER_PANEL, layout.upperAt.x, layout.upperAt.y, CANDIDATES_PANEL_DEPTH);
    CDDSprite* pLower =
        NewSprite2(NewImageSet(GAME_GetEditionPath(CANDIDATES_LOWER_PICTURE), CANDIDATES_LOWER_SET, 1, 1, false),
                   CANDIDATE_LOWER_PANEL, layout.lowerAt.x, layout.lowerAt.y, CANDIDATES_PANEL_DEPTH);
    for (CDDSprite* pPanel : {pUpper, pLower})
        if (pPanel)
            pPanel->SetVisible(false);
    const CPoint2i origin = GetTopLeft() + layout.upperAt;
    const CPoint2i up = origin + layout.upArrowAt;
    const CDDSprite* pUp = NewSprite2(GetImageSet(201569), CANDIDATE_SCROLL_UP, up.x, up.y, CANDIDATES_ARROW_DEPTH);
    const int32_t nUpWidth = pUp ? pUp->m_nWidth : 0, nUpHeight = pUp ? pUp->m_nHeight : 0;
    const CPoint2i down = layout.bArrowsSideBySide ? up + CPoint2i(nUpWidth + layout.nArrowGap, 0)
                                                   : up + CPoint2i(0, nUpHeight + layout.nArrowGap);
    NewSprite2(GetImageSet(201570), CANDIDATE_SCROLL_DOWN, down.x, down.y, CANDIDATES_ARROW_DEPTH);
    int32_t x = origin.x + layout.headingsAt.x;
    for (size_t i = 0; i < std::size(CANDIDATE_HEADINGS); ++i)
    {
        const SCandidateHeading& heading = CANDIDATE_HEADINGS[i];
        CDDSprite* pHeading =
            NewSprite2(NewButtonImageSet(GAME_GetEditionPath(heading.pPicture), heading.nSet, 3, false), heading.nID, x,
                       origin.y + layout.headingsAt.y, CANDIDATES_ROW_DEPTH);
        if (!pHeading)
            continue;
        if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(layout.apHeadingLabels[i]), heading.nLabelID,
                                                   CPoint2i(3, 0), pHeading->m_nDepth + 1))
        {
            FitToOneLine(pLabel, pHeading->m_nWidth - 3);
            pHeading->SetLabel(pLabel);
        }
        if (const CTextBlock* pTip = DLG_GetTextTemplate(heading.pToolTip))
            NewToolTip(pHeading, pTip, 28, 744);
        x += pHeading->m_nWidth;
    }
    HideGovernorCandidatePanel();
    NewGovernorCandidateRows();
}

void CDDDlgPalace::CollectGovernorCandidates()
{
    // The rows of the list that was are put away: some of its persons may be gone from it.
    for (CPerson* pPerson : m_lstGovernorCandidates)
        if (CDDSprite* pRow = GetSprite(CANDIDATE_ROW_BASE + pPerson->GetID()))
        {
            pRow->SetVisible(false);
            PlaceGovernorCandidateCells(*pPerson, *pRow, false);
        }
    m_lstGovernorCandidates.Clear(false);
    if (!m_pPlayerNation)
        return;
    CPersonList persons;
    m_pPlayerNation->CollectCastlePersons(persons, SNationPersonFilter());
    // The Dolv court offers every person of its castles, the others the ruler and those whose post
    // the nation does not move at will. The dead are not offered (the campaign takes them out of
    // its lists).
    const bool bEveryone = GAME_GetEdition() == EDITION_DOLV;
    for (CPerson* pPerson : persons)
        if (pPerson->m_bAlive && (bEveryone || pPerson->IsGovernorCandidate()))
            m_lstGovernorCandidates.Add(pPerson);
}

void CDDDlgPalace::NewGovernorCandidateRows()
{
    if (!GetImageSet(CANDIDATES_ROW_SET))
        NewButtonImageSet(GAME_GetEditionPath(CANDIDATES_ROW_PICTURE), CANDIDATES_ROW_SET, 2, false);
    CollectGovernorCandidates();
    const CTextBlock* pNameTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_CANDIDATE_NAME");
    const CTextBlock* pCellTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_CANDIDATE_CELL");
    for (CPerson* pPerson : m_lstGovernorCandidates)
    {
        const int32_t nID = pPerson->GetID();
        if (nID < 0 || nID >= PERSON_RANGE || GetSprite(CANDIDATE_ROW_BASE + nID))
            continue;
        CDDSprite* pRow =
            NewSprite2(GetImageSet(CANDIDATES_ROW_SET), CANDIDATE_ROW_BASE + nID, 0, 0, CANDIDATES_ROW_DEPTH);
        if (!pRow)
            continue;
        pRow->m_nUserData1 = nID;
        pRow->SetVisible(false);
        if (CDDSprite* pPortrait = NewSprite2(GetTinyPortraitImageSet(*pPerson), CANDIDATE_TINY_PORTRAIT_BASE + nID, 0,
                                              0, CANDIDATES_CELL_DEPTH))
        {
            if (const CTextBlock* pTip = DLG_GetTextTemplate("LOCALTEXT_STD_TOOLTIP_TINY_PORTRAIT"))
                NewToolTip(pPortrait, pTip, 28, 744);
            pPortrait->SetVisible(false);
        }
        for (int32_t nText : {CANDIDATES_NAME_TEXT_BASE, CANDIDATES_CITY_TEXT_BASE, CANDIDATES_ARRIVAL_TEXT_BASE})
            if (CTextBlock* pText = NewTextBlock(
                    nText + nID, nText == CANDIDATES_NAME_TEXT_BASE ? pNameTemplate : pCellTemplate, CPoint2i(0, 0)))
            {
                pText->m_nDepth = CANDIDATES_CELL_DEPTH;
                pText->SetVisible(false);
            }
        if (CTextBlock* pName = GetTextBlock(CANDIDATES_NAME_TEXT_BASE + nID))
        {
            pName->SetText(pPerson->GetLocalizedName());
            FitToOneLine(pName, CandidatesLayout().nNameWidth);
        }
        if (!GetSprite(CANDIDATE_DRAG_PORTRAIT_BASE + nID))
            if (CDDSprite* pDrag =
                    NewSprite2(GetMiniPortraitImageSet(*pPerson), CANDIDATE_DRAG_PORTRAIT_BASE + nID, 0, 0, DRAG_DEPTH))
            {
                pDrag->m_bNoHitTest = true;
                pDrag->SetVisible(false);
            }
    }
}

int32_t CDDDlgPalace::UpdateCandidateStatus(CPerson& person)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return -1;
    const SCandidateIcon& icon = CANDIDATE_ICONS[CandidateStatusIndex(*pCampaign, person)];
    CDDImageSet* pSet = GetImageSet(icon.nSet);
    if (!pSet)
        pSet = NewImageSet(GAME_GetEditionPath(icon.pPicture), icon.nSet, 1, 1, true);
    // One icon a person: a new status takes the old icon's place.
    const int32_t nIconID = CANDIDATE_STATUS_ICON_BASE + person.GetID();
    if (const CDDSprite* pOld = GetSprite(nIconID); pOld && pOld->GetImageSet() != pSet)
        delete m_Sprites.Remove(nIconID);
    if (!GetSprite(nIconID))
        if (CDDSprite* pIcon = NewSprite2(pSet, nIconID, 0, 0, CANDIDATES_CELL_DEPTH))
            pIcon->SetVisible(false);
    if (CTextBlock* pArrival = GetTextBlock(CANDIDATES_ARRIVAL_TEXT_BASE + person.GetID()))
        pArrival->SetText(icon.nSet == CANDIDATE_ICON_ARRIVING && person.m_nAwayState >= 1
                              ? PalaceNumber(person.m_nAwayState)
                              : std::u16string());
    return icon.nSet;
}

void CDDDlgPalace::UpdateGovernorCandidateRows()
{
    const CCampaignData* pCampaign = GetCampaign();
    // The rows go with their panel.
    const CDDSprite* pPanel = GetSprite(CANDIDATE_UPPER_PANEL);
    const bool bShown = pCampaign && pPanel && pPanel->IsVisible();
    const SCandidatesLayout& layout = CandidatesLayout();
    const CPoint2i origin = GetTopLeft() + layout.upperAt;
    int32_t nIndex = 0;
    for (CPerson* pPerson : m_lstGovernorCandidates)
    {
        const int32_t nID = pPerson->GetID();
        CDDSprite* pRow = GetSprite(CANDIDATE_ROW_BASE + nID);
        const int32_t k = nIndex++ - m_nCandidateScrollPos;
        if (!pRow)
            continue;
        const bool bInView = bShown && k >= 0 && k < layout.nVisibleRows;
        const bool bAway = UpdateCandidateStatus(*pPerson) == CANDIDATE_ICON_ARRIVING;
        pRow->SetTranslucent(bAway, true);
        pRow->SetAlpha(bAway ? CANDIDATES_AWAY_ALPHA : 1.0f);
        // Chosen while he is the person the OK button would appoint.
        const bool bChosen = nID == m_nChosenCandidateID &&
                             std::find(m_lstSelectedPersonIDs.begin(), m_lstSelectedPersonIDs.end(), nID) !=
                                 m_lstSelectedPersonIDs.end();
        pRow->SetCellColumn(bChosen ? CANDIDATES_LOOK_CHOSEN : 0);
        if (bInView)
            pRow->SetPosition(origin.x + layout.headingsAt.x, origin.y + layout.nRowsTop + k * layout.nRowHeight,
                              false);
        pRow->SetVisible(bInView);
        PlaceGovernorCandidateCells(*pPerson, *pRow, bInView);
    }
}

void CDDDlgPalace::PlaceGovernorCandidateCells(CPerson& person, const CDDSprite& row, bool bInView)
{
    const int32_t nID = person.GetID();
    const SCandidatesLayout& layout = CandidatesLayout();
    const CDDSprite* pCityHeading = GetSprite(CANDIDATE_NAME_HEADING + 1);
    // The city cell names the city he governs, or rules from; under its heading, or under his name.
    const bool bUnderHeading = layout.cityAt.x < 0;
    const CPoint2i cityAt(bUnderHeading && pCityHeading ? pCityHeading->m_nX - row.m_nX : layout.cityAt.x,
                          layout.cityAt.y);
    CTextBlock* pCity = GetTextBlock(CANDIDATES_CITY_TEXT_BASE + nID);
    if (pCity && pCityHeading)
    {
        const CCastle* pCastle = person.GetCastle();
        pCity->SetText(CandidateGovernsOrRules(person) && pCastle ? CDDModeWrld::GetCastleDisplayName(*pCastle)
                                                                  : std::u16string());
        FitToOneLine(pCity, bUnderHeading ? pCityHeading->m_nWidth : layout.nCityWidth);
    }
    const auto placeText = [&](CTextBlock* pCell, const CPoint2i& at)
    {
        if (!pCell)
            return;
        pCell->m_nX = row.m_nX + at.x;
        pCell->m_nY = row.m_nY + at.y;
        pCell->SetVisible(bInView);
    };
    const auto placeSprite = [&](CDDSprite* pCell, const CPoint2i& at)
    {
        if (!pCell)
            return;
        pCell->SetPosition(row.m_nX + at.x, row.m_nY + at.y, false);
        pCell->SetVisible(bInView);
    };
    placeSprite(GetSprite(CANDIDATE_TINY_PORTRAIT_BASE + nID), layout.portraitAt);
    placeText(GetTextBlock(CANDIDATES_NAME_TEXT_BASE + nID), layout.nameAt);
    placeText(pCity, cityAt);
    CDDSprite* pIcon = GetSprite(CANDIDATE_STATUS_ICON_BASE + nID);
    placeSprite(pIcon, layout.statusAt);
    const CPoint2i icon(pIcon ? pIcon->m_nWidth : 0, pIcon ? pIcon->m_nHeight : 0);
    placeText(GetTextBlock(CANDIDATES_ARRIVAL_TEXT_BASE + nID),
              layout.statusAt + (layout.bArrivalUnderIcon ? CPoint2i(0, icon.y + layout.nArrivalGap)
                                                          : CPoint2i(icon.x + layout.nArrivalGap, 0)));
}

void CDDDlgPalace::LayoutGovernorCandidateRows()
{
    const int32_t nLast = std::max(0, m_lstGovernorCandidates.GetCount() - GetVisibleCandidateRows());
    m_nCandidateScrollPos = std::clamp(m_nCandidateScrollPos, 0, nLast);
    UpdateGovernorCandidateRows();
}

void CDDDlgPalace::SortGovernorCandidates(int32_t nKey)
{
    if (nKey < 0 || nKey >= static_cast<int32_t>(std::size(m_abCandidateSortFlags)))
        return;
    const bool bFlag = m_abCandidateSortFlags[nKey];
    switch (nKey)
    {
    case 0:
        bFlag ? m_lstGovernorCandidates.SortByNameDesc() : m_lstGovernorCandidates.SortByNameAsc();
        break;
    case 1:
        bFlag ? m_lstGovernorCandidates.SortByLocationDesc(true) : m_lstGovernorCandidates.SortByLocationAsc(true);
        break;
    default:
        bFlag ? m_lstGovernorCandidates.SortByStatusAwayFirst() : m_lstGovernorCandidates.SortByStatusHomeFirst();
        break;
    }
    m_nCandidateSortOrder = nKey;
    LayoutGovernorCandidateRows();
}

void CDDDlgPalace::HandleCandidateHeadingClick(const CPoint2i& point)
{
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nKey = pHit ? pHit->m_nID - CANDIDATE_NAME_HEADING : -1;
    if (nKey < 0 || nKey > 2 || pHit->m_nColumn != CANDIDATES_LOOK_PRESSED || m_lstGovernorCandidates.GetCount() == 0)
        return;
    m_abCandidateSortFlags[nKey] = !m_abCandidateSortFlags[nKey];
    SortGovernorCandidates(nKey);
}

void CDDDlgPalace::ShowGovernorCandidateDetails(CPerson& person, bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    const CDDSprite* pPanel = GetSprite(CANDIDATE_LOWER_PANEL);
    if (!pCampaign || !pPanel)
        return;
    const int32_t nID = person.GetID();
    const SCandidatesLayout& layout = CandidatesLayout();
    CDDSprite* pPortrait = GetSprite(CANDIDATE_DETAILS_PORTRAIT_BASE + nID);
    if (!pPortrait)
    {
        pPortrait =
            NewSprite2(layout.bTinyDetailsPortrait ? GetTinyPortraitImageSet(person) : GetMiniPortraitImageSet(person),
                       CANDIDATE_DETAILS_PORTRAIT_BASE + nID, pPanel->m_nX + layout.detailsPortraitAt.x,
                       pPanel->m_nY + layout.detailsPortraitAt.y, CANDIDATES_CELL_DEPTH);
        if (pPortrait)
        {
            DecoratePortrait(pPortrait, nID, person);
            // His name beside the face (from the face's corner).
            if (CTextBlock* pName = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_CANDIDATE_NAME"), 0,
                                                      layout.detailsNameAt, pPortrait->m_nDepth + 1))
            {
                pName->SetText(person.GetLocalizedName());
                FitToOneLine(pName, layout.nDetailsNameWidth);
                pPortrait->SetLabel(pName);
            }
        }
    }
    if (pPortrait)
        pPortrait->SetVisible(bShow);
    // The figures are written afresh each time: they change with the turns.
    const std::u16string values[] = {PalaceNumber(person.GetPopularity()), PalaceNumber(person.m_nPoliticalSkill),
                                     person.IsRuler() ? std::u16string(u"--") : PalaceNumber(person.GetLoyalty()),
                                     PalaceNumber(person.GetAge(pCampaign->GetCurrentYear()))};
    const CTextBlock* pValueTemplate = DLG_GetTextTemplate("LOCALTEXT_PALACE_CITY_CELL");
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(CANDIDATE_DETAILS)); ++i)
    {
        const SCandidateDetail& detail = CANDIDATE_DETAILS[i];
        const CPoint2i at = CPoint2i(pPanel->m_nX, pPanel->m_nY) - GetTopLeft() + layout.detailsFirstAt +
                            CPoint2i(i * layout.detailsStep.x, i * layout.detailsStep.y);
        CTextBlock* pLabel = GetTextBlock(detail.nLabelID + nID);
        if (!pLabel)
            pLabel = NewTextBlock(detail.nLabelID + nID, DLG_GetTextTemplate(detail.pLabel), at);
        CTextBlock* pValue = GetTextBlock(detail.nValueID + nID);
        if (!pValue)
            pValue = NewTextBlock(detail.nValueID + nID, pValueTemplate, at + CPoint2i(layout.nDetailsValueDx, 0));
        for (CTextBlock* pText : {pLabel, pValue})
            if (pText)
            {
                pText->m_nDepth = CANDIDATES_CELL_DEPTH;
                pText->SetVisible(bShow);
            }
        if (pValue)
            pValue->SetText(values[i]);
    }
}

void CDDDlgPalace::HideGovernorCandidatePanel()
{
    for (int32_t nID : {CANDIDATE_UPPER_PANEL, CANDIDATE_LOWER_PANEL, CANDIDATE_SCROLL_UP, CANDIDATE_SCROLL_DOWN})
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(false);
    for (const SCandidateHeading& heading : CANDIDATE_HEADINGS)
        if (CDDSprite* pHeading = GetSprite(heading.nID))
            pHeading->SetVisible(false);
    CCampaignData* pCampaign = GetCampaign();
    if (CPerson* pChosen = pCampaign ? pCampaign->FindPerson(m_nChosenCandidateID) : nullptr)
        ShowGovernorCandidateDetails(*pChosen, false);
}

void CDDDlgPalace::ShowCitiesTabPanel(bool bShow)
{
    if (HasAssignGovernorPanel())
    {
        InitAssignGovernorPanel();
        HideGovernorCandidatePanel();
        if (bShow)
        {
            // Where the panel stands in the person list's place, the list's rows make room.
            if (CandidatesTakeThePersonListsPlace())
                UpdatePersonRows(false);
            for (int32_t nID :
                 {CANDIDATE_UPPER_PANEL, CANDIDATE_LOWER_PANEL, CANDIDATE_SCROLL_UP, CANDIDATE_SCROLL_DOWN})
                if (CDDSprite* pSprite = GetSprite(nID))
                    pSprite->SetVisible(true);
            for (const SCandidateHeading& heading : CANDIDATE_HEADINGS)
                if (CDDSprite* pHeading = GetSprite(heading.nID))
                    pHeading->SetVisible(true);
            CCampaignData* pCampaign = GetCampaign();
            if (CPerson* pChosen = pCampaign ? pCampaign->FindPerson(m_nChosenCandidateID) : nullptr)
                ShowGovernorCandidateDetails(*pChosen, true);
        }
        // Rows out of the tab are hidden by their own refresh.
        UpdateGovernorCandidateRows();
    }
    ShowCityTable(bShow);
}

bool CDDDlgPalace::PressGovernorCandidatePanel(const CPoint2i& point)
{
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    if (!pHit)
        return false;
    if (pHit->m_nID >= CANDIDATE_SCROLL_UP && pHit->m_nID <= CANDIDATE_STATUS_HEADING)
    {
        pHit->SetCellColumn(CANDIDATES_LOOK_PRESSED);
        return true;
    }
    int32_t nID = pHit->m_nID - CANDIDATE_ROW_BASE;
    if (nID < 0 || nID >= PERSON_RANGE)
        nID = pHit->m_nID - CANDIDATE_TINY_PORTRAIT_BASE;
    if (nID < 0 || nID >= PERSON_RANGE || !m_lstGovernorCandidates.FindByID(nID))
        return false;
    // The release over the same row chooses him; a move with the button held carries him off.
    m_nPressedCandidateID = nID;
    m_ptDragStart = point;
    return true;
}

void CDDDlgPalace::ReleaseGovernorCandidatePanel(const CPoint2i& point)
{
    HandleCandidateHeadingClick(point);
    const CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    const int32_t nHitID = pHit ? pHit->m_nID : -1;
    for (int32_t nID = CANDIDATE_SCROLL_UP; nID <= CANDIDATE_STATUS_HEADING; ++nID)
        if (CDDSprite* pSprite = GetSprite(nID); pSprite && pSprite->m_nColumn == CANDIDATES_LOOK_PRESSED)
        {
            pSprite->SetCellColumn(0);
            if (nID != nHitID)
                continue;
            if (nID == CANDIDATE_SCROLL_UP || nID == CANDIDATE_SCROLL_DOWN)
            {
                m_nCandidateScrollPos += nID == CANDIDATE_SCROLL_UP ? -1 : 1;
                LayoutGovernorCandidateRows();
            }
        }
    const int32_t nPressed = m_nPressedCandidateID;
    m_nPressedCandidateID = -1;
    const bool bOnRow = nHitID == CANDIDATE_ROW_BASE + nPressed || nHitID == CANDIDATE_TINY_PORTRAIT_BASE + nPressed;
    CPerson* pChosen = nPressed != -1 && bOnRow ? m_lstGovernorCandidates.FindByID(nPressed) : nullptr;
    if (!pChosen)
        return;
    CCampaignData* pCampaign = GetCampaign();
    if (CPerson* pBefore = pCampaign ? pCampaign->FindPerson(m_nChosenCandidateID) : nullptr;
        pBefore && pBefore != pChosen)
        ShowGovernorCandidateDetails(*pBefore, false);
    ShowGovernorCandidateDetails(*pChosen, true);
    m_nChosenCandidateID = pChosen->GetID();
    m_lstSelectedPersonIDs.assign(1, pChosen->GetID());
    ShowTabPanels(true, true);
}

void CDDDlgPalace::CitiesMouseMove(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    CCampaignData* pCampaign = GetCampaign();
    if (!m_pDraggedSprite && m_nPressedCandidateID != -1 && m_ptDragStart.x != NO_DRAG && pCampaign)
    {
        const CPoint2i d = point - m_ptDragStart;
        CPerson* pPerson = m_lstGovernorCandidates.FindByID(m_nPressedCandidateID);
        if (d.x * d.x + d.y * d.y >= CANDIDATES_DRAG_THRESHOLD_SQUARED && pPerson)
        {
            m_ptDragStart = CPoint2i(NO_DRAG, NO_DRAG);
            m_nPressedCandidateID = -1;
            m_pDraggedSprite = GetSprite(CANDIDATE_DRAG_PORTRAIT_BASE + pPerson->GetID());
            // A governor goes only to one of the nation's own cities: the others leave the map.
            if (m_pDraggedSprite && m_pPlayerNation)
                ShowOnlyNationOnMap(m_pPlayerNation->GetID());
        }
    }
    if (m_pDraggedSprite)
        MoveDraggedSprite(m_pDraggedSprite, point);
}
