// The palace's person rows: the persons the map's view chooses (the nation's, one castle's, or the
// chosen armies' officers), listed by name, twelve rows at a time from the scroll position. A row is
// a slot cut from the row picture whose look is its state: normal, or chosen (a translucent row
// shows normal even when chosen). A row is made the first time a refresh meets its person and then
// only moved, refilled, shown and hidden; its text tells the person's name, post, castle and age.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>

namespace
{
constexpr const char* PALACE_ROW_PICTURE = "images\\wrld\\dlgPalace_panel_info_slot_medium.BMP";
constexpr const char* PALACE_DEFAULT_PORTRAIT = "images\\cmn\\portraits\\cmn_icon_Portrait0.bmp";
constexpr int32_t PALACE_ROW_SET = 22;
constexpr int32_t PALACE_ROW_X = 40;
// Under the spreadsheet's page tabs and headings.
constexpr int32_t PALACE_ROW_TOP = 434;
constexpr int32_t PALACE_ROW_HEIGHT = 21;
constexpr int32_t PALACE_ROW_DEPTH = 5;
constexpr int32_t PALACE_ROW_LOOK_CHOSEN = 2;
constexpr float PALACE_ROW_DIM_ALPHA = 0.5f;
const CPoint2i PALACE_ROW_TEXT_AT(8, 3);
constexpr int32_t PALACE_NAME_WIDTH = 110;
// The list's arrows stand one above the other right of the rows, clear of the flag row's arrows.
const CPoint2i PALACE_UP_ARROW_AT(592, 434);
constexpr int32_t PALACE_ARROW_DEPTH = 20;
// The name column: the row's own label.
constexpr int32_t PALACE_COLUMN_NAME = 7706658;

std::string PalaceSizedPath(const std::string& path, const char* pSize)
{
    const size_t nDot = path.rfind('.');
    return nDot == std::string::npos ? path + pSize : path.substr(0, nDot) + pSize + path.substr(nDot);
}

} // namespace

void CDDDlgPalace::CollectScopePersons(CPersonList& out) const
{
    const CCampaignData* pCampaign = GetCampaign();
    const int32_t nTab = GetCurrentTab();
    const bool bCourtRanks = HasTreatyMode();
    // The treaties list nations, and the court ranks' cities tab governs no one from a list.
    if (!pCampaign || nTab == PALACE_TAB_TREATIES || (bCourtRanks && nTab == PALACE_TAB_CITIES))
        return;
    // The messengers' editions list whom the player may appoint, not the nameless men anyone could
    // stand for: the court ranks' editions list everyone appointable, visitors and agents too.
    auto eligible = [bCourtRanks](const CPerson& person)
    { return person.IsAppointable() && (bCourtRanks || !person.CanBeReassigned(true)); };
    auto take = [&out, &eligible](CPerson* pPerson)
    {
        if (pPerson && eligible(*pPerson) && !out.FindByID(pPerson->GetID()))
            out.Add(pPerson);
    };
    auto takeCastle = [&take, bCourtRanks](const CCastle& castle)
    {
        CPersonList collected;
        castle.CollectPersons(collected, false, bCourtRanks, -1, false, false, true);
        for (CPerson* pPerson : collected)
            take(pPerson);
    };
    // The messengers' editions show the player's whole nation on every tab but the nations tab,
    // which, as every tab of the court ranks' editions, follows the map's view.
    if (!bCourtRanks && nTab != PALACE_TAB_NATIONS)
    {
        const int32_t nOwnID = m_pPlayerNation ? m_pPlayerNation->GetID() : -1;
        for (const CCastle* pCastle : pCampaign->GetCastleList())
            if (pCastle->GetNationID() == nOwnID)
                takeCastle(*pCastle);
        return;
    }
    switch (m_nMapViewMode)
    {
    case 0:
        for (const CCastle* pCastle : pCampaign->GetCastleList())
            if (pCastle->GetNationID() == m_nSelectedNationID && pCampaign->FindNation(m_nSelectedNationID))
                takeCastle(*pCastle);
        break;
    case 1:
    case 2:
        if (const CCastle* pCastle = pCampaign->FindCastle(m_nSelectedCastleID))
            takeCastle(*pCastle);
        break;
    case 3:
        for (int32_t nArmyID : m_lstSelectedArmyIDs)
            if (const CWorldArmy* pArmy = pCampaign->m_WorldArmyList.FindByID(nArmyID))
                for (CPerson* pOfficer : pArmy->m_Officers)
                    take(pOfficer);
        break;
    default:
        break;
    }
}

void CDDDlgPalace::ListPlayersPersonsAnew()
{
    m_nMapViewMode = 0;
    if (m_pPlayerNation)
        m_nSelectedNationID = m_pPlayerNation->GetID();
    UpdatePlayersInfo();
    RefreshPersonList(m_nPersonSortOrder);
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
}

void CDDDlgPalace::RefreshPersonList(int32_t nSortOrder)
{
    UpdatePersonRows(false);
    m_PersonList.Clear(false);
    CollectScopePersons(m_PersonList);
    SortPersonList(nSortOrder);
    // The selection follows its persons to their new rows; those no longer listed drop out.
    m_lstSelectedRows.clear();
    std::erase_if(m_lstSelectedPersonIDs, [this](int32_t nID) { return !m_PersonList.FindByID(nID); });
    for (int32_t i = 0; i < m_PersonList.GetCount(); ++i)
        if (std::find(m_lstSelectedPersonIDs.begin(), m_lstSelectedPersonIDs.end(),
                      m_PersonList.GetAt(i + 1)->GetID()) != m_lstSelectedPersonIDs.end())
            m_lstSelectedRows.push_back(i);
}

void CDDDlgPalace::ShowPersonnelPanel(bool bShow)
{
    if (!GetSprite(LIST_UP_ARROW))
    {
        const CDDSprite* pUp = NewSprite2(GetImageSet(201569), LIST_UP_ARROW, PALACE_UP_ARROW_AT.x,
                                          PALACE_UP_ARROW_AT.y, PALACE_ARROW_DEPTH);
        NewSprite2(GetImageSet(201570), LIST_DOWN_ARROW, PALACE_UP_ARROW_AT.x,
                   PALACE_UP_ARROW_AT.y + (pUp ? pUp->m_nHeight : 0), PALACE_ARROW_DEPTH);
    }
    ShowListArrows(bShow);
    ShowSpreadSheetFrame(bShow);
    UpdatePersonRows(bShow);
}

CDDSprite* CDDDlgPalace::GetPersonRow(const CPerson& person)
{
    if (CDDSprite* pRow = GetSprite(PERSON_ROW_BASE + person.GetID()))
        return pRow;
    return NewPersonRow(const_cast<CPerson&>(person));
}

CDDSprite* CDDDlgPalace::NewPersonRow(CPerson& person)
{
    const int32_t nID = PERSON_ROW_BASE + person.GetID();
    if (person.GetID() < 0 || person.GetID() >= PERSON_RANGE)
        return nullptr;
    CDDImageSet* pSet = GetImageSet(PALACE_ROW_SET);
    if (!pSet)
        pSet = NewButtonImageSet(GAME_GetEditionPath(PALACE_ROW_PICTURE), PALACE_ROW_SET, 3, false);
    CDDSprite* pRow = NewSprite2(pSet, nID, 0, 0, PALACE_ROW_DEPTH);
    if (!pRow)
        return nullptr;
    pRow->m_nUserData1 = person.GetID();
    if (CTextBlock* pText = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_PERSON_ROW"), 0, PALACE_ROW_TEXT_AT,
                                              pRow->m_nDepth + 1))
        pRow->SetLabel(pText);
    pRow->SetVisible(false);
    NewPersonRowPage1(person);
    NewPersonRowPage2(person);
    NewPersonRowPage3(person);
    NewPersonRowPage4(person);
    NewPersonRowPage5(person);
    NewPersonStatusIcons(*pRow, person);
    return pRow;
}

void CDDDlgPalace::UpdatePersonRows(bool bShow)
{
    const CCampaignData* pCampaign = GetCampaign();
    for (int32_t i = 0; i < m_PersonList.GetCount(); ++i)
    {
        CPerson* pPerson = m_PersonList.GetAt(i + 1);
        const bool bOnPage = i >= m_nListScrollPos && i < m_nListScrollPos + LIST_PAGE_ROWS;
        CDDSprite* pRow = bShow && bOnPage ? GetPersonRow(*pPerson) : GetSprite(PERSON_ROW_BASE + pPerson->GetID());
        if (!pRow)
            continue;
        const bool bVisible = bShow && bOnPage && pCampaign;
        const bool bFaint = IsPersonRowDimmed(*pPerson);
        pRow->SetTranslucent(bFaint, true);
        pRow->SetAlpha(bFaint ? PALACE_ROW_DIM_ALPHA : 1.0f);
        pRow->SetVisible(bVisible);
        if (bVisible)
            PaintPersonRow(*pRow, *pPerson, i - m_nListScrollPos);
        UpdatePersonRowPage1(bVisible, *pPerson, *pRow);
        UpdatePersonRowPage2(bVisible, *pPerson, *pRow);
        UpdatePersonRowPage3(bVisible, *pPerson, *pRow);
        UpdatePersonRowPage4(bVisible, *pPerson, *pRow);
        UpdatePersonRowPage5(bVisible, *pPerson, *pRow);
        UpdatePersonStatusIcons(bVisible, *pPerson, *pRow);
    }
}

bool CDDDlgPalace::IsPersonRowDimmed(const CPerson& person) const
{
    // A person the tab cannot act on is drawn faint, and a faint row is neither picked nor dragged:
    // only persons free at home in one of the nation's castles are offered, except that the
    // marriage tab offers everyone unmarried, the items tab everyone but an agent (he carries no
    // equipment), the cities tab the ruler too, and the overview tab plain generals only.
    const CCastle* pCastle = person.GetCastle();
    const bool bOwnCastle = pCastle && m_pPlayerNation && pCastle->GetNationID() == m_pPlayerNation->GetID();
    bool bDim = !(bOwnCastle && person.IsAvailableAtHome());
    const int32_t nJob = person.GetJob();
    switch (GetCurrentTab())
    {
    case PALACE_TAB_MARRIAGE:
        return person.m_nSpouseID > 0 && GetCampaign() && GetCampaign()->FindPerson(person.m_nSpouseID);
    case PALACE_TAB_SPECIAL_ITEMS:
        return nJob == PERSON_JOB_NINJA;
    case PALACE_TAB_CITIES:
        bDim = bDim && nJob != PERSON_JOB_RULER;
        break;
    case PALACE_TAB_MAIN:
        // Our overview also sends agents on their missions (this palace has no covert-missions
        // tab): an agent at home is offered too.
        if (person.IsNinja())
            bDim = !(bOwnCastle && person.IsAliveAdult() && person.m_nAwayState == 0);
        else
            bDim = bDim || nJob != PERSON_JOB_GENERAL;
        break;
    default:
        break;
    }
    return bDim;
}

void CDDDlgPalace::PaintPersonRow(CDDSprite& row, CPerson& person, int32_t nRow)
{
    row.SetPosition(GetTopLeft().x + PALACE_ROW_X, GetTopLeft().y + PALACE_ROW_TOP + nRow * PALACE_ROW_HEIGHT, false);
    const int32_t nIndex = nRow + m_nListScrollPos;
    // A translucent row is never drawn chosen.
    row.SetCellColumn(IsRowSelected(nIndex) && !row.IsTranslucent() ? PALACE_ROW_LOOK_CHOSEN : 0);
    // The row's label is the name column; the other columns are the page's cells.
    if (auto* pText = dynamic_cast<CTextBlock*>(row.GetLabel()))
    {
        pText->SetText(GetSpreadSheetCellText(PALACE_COLUMN_NAME, person));
        FitToOneLine(pText, PALACE_NAME_WIDTH);
    }
}

CDDImageSet* CDDDlgPalace::GetPortraitSet(CPerson& person, int32_t nBase, const char* pSize)
{
    const int32_t nSetID = nBase + person.GetID();
    if (CDDImageSet* pSet = GetImageSet(nSetID))
        return pSet;
    const std::string own = PalaceSizedPath(person.GetPortraitFileName(false), pSize);
    CDDImageSet* pSet = NewImageSet(own.c_str(), nSetID, 1, 1, false);
    // A missing picture comes back as a blank set: the default face takes its place.
    if (pSet && pSet->GetCellWidth() <= 4)
    {
        m_ImageSets.Remove(pSet);
        pSet = NewImageSet(PalaceSizedPath(GAME_GetEditionPath(PALACE_DEFAULT_PORTRAIT), pSize).c_str(), nSetID, 1, 1,
                           false);
    }
    return pSet;
}
