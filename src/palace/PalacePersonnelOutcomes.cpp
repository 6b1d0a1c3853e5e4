// What follows a dismissal or an execution ordered from a person's card. The card itself has the
// nation carry the act out (the nation's own dismissal and execution, the same the computer
// nations use); the palace only learns what came of it when the card closes. A person gone from
// the court leaves the palace's lists: his row's cells go, the lists of the current tab are
// rebuilt, and the player is told; one who rose instead is set up as the ruler of a nation of his
// own, and that news ends the palace's session so that the world map shows the new borders.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "ui/DDSprite.h"
#include "worldmap/WrldPersonCardHook.h"

#include <unordered_set>
#include <vector>

namespace
{
constexpr int32_t PERSONNEL_PICTURE_KIND = 3;
constexpr int32_t PERSONNEL_PERSON_CARD_KIND = 37;
constexpr int32_t PERSONNEL_GENERAL_INFO_KIND = 70;
// The person's rows in the other lists of the court-rank editions, by the person's id.
const int32_t PERSONNEL_OTHER_ROW_BASES[] = {1573224, 1212144, 1262145};
} // namespace

bool CDDDlgPalace::HandlePersonnelCardClosing(CDDDialog* pChild)
{
    if (!pChild)
        return false;
    const SPersonnelCardOutcome outcome = WRLD_ReadPersonnelOutcome(*pChild);
    if (outcome.nKind == 0)
        return false;
    const int32_t nPersonID = m_nCardPersonID;
    const int32_t nSpouseID = m_nCardSpouseID;
    m_nCardPersonID = m_nCardSpouseID = -1;
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign && nPersonID > 0 ? pCampaign->FindPerson(nPersonID) : nullptr;
    LOG_Message(200, "CDDDlgPalace: the card of person %d closes (fired %d, executed %d, fled %d, rebelled %d)\n",
                nPersonID, outcome.bFired, outcome.bExecuted, outcome.bFled, outcome.bRebelled);
    const bool bGone = outcome.bFired || outcome.bExecuted || outcome.bFled;
    if (bGone)
        ForgetPersonsGoneFromCampaign();
    if (outcome.nKind == PERSONNEL_PERSON_CARD_KIND)
    {
        if (bGone)
            RemoveCardPersonFromPanels(nPersonID);
        return true;
    }
    if (outcome.nKind != PERSONNEL_GENERAL_INFO_KIND)
        return false;
    if (outcome.bFired)
    {
        RefreshAfterPersonnelAct(false, nPersonID);
        QueuePersonnelResult("LOCALTEXT_STD_PERSONNEL_FIRE_SUCCESS", RESULT_FIRED);
    }
    else if (outcome.bExecuted || outcome.bFled)
    {
        if (outcome.bExecuted)
            ShowSpousePortraits(pCampaign ? pCampaign->FindPerson(nSpouseID) : nullptr, pPerson, true);
        RefreshAfterPersonnelAct(true, nPersonID);
        QueuePersonnelResult(outcome.bExecuted ? "LOCALTEXT_STD_PERSONNEL_EXECUTION_SUCCESS"
                                               : "LOCALTEXT_STD_PERSONNEL_EXECUTION_FAIL_FLED",
                             outcome.bExecuted ? RESULT_EXECUTED : RESULT_FLED);
    }
    else if (outcome.bRebelled && pPerson && pCampaign)
    {
        m_PersonList.Remove(pPerson, false);
        FoundRebelNation(*pPerson);
        UpdatePlayersInfo();
        QueuePersonnelResult("LOCALTEXT_STD_PERSONNEL_ACTION_FAIL_REBEL", RESULT_REBELLED);
    }
    else
        return false;
    return true;
}

void CDDDlgPalace::FoundRebelNation(CPerson& person)
{
    // The campaign raises his nation, as it does for any rising.
    if (CCampaignData* pCampaign = GetCampaign())
        pCampaign->CreateANewNationWithRuler(person);
}

void CDDDlgPalace::ForgetPersonsGoneFromCampaign()
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    const CPersonList& persons = pCampaign->GetPersonList();
    const std::unordered_set<const CPerson*> held(persons.begin(), persons.end());
    std::vector<CPerson*> gone;
    for (CPerson* pListed : m_PersonList)
        if (!held.contains(pListed))
            gone.push_back(pListed);
    for (CPerson* pGone : gone)
        m_PersonList.Remove(pGone, false);
}

void CDDDlgPalace::RemoveCardPersonFromPanels(int32_t nPersonID)
{
    // Out of the list first: the panels shown again below would give him a new row.
    if (CPerson* pPerson = m_PersonList.FindByID(nPersonID))
        m_PersonList.Remove(pPerson, false);
    RemovePersonRowCells(nPersonID);
    for (const int32_t nBase : PERSONNEL_OTHER_ROW_BASES)
        if (CDDSprite* pRow = GetSprite(nBase + nPersonID))
        {
            pRow->SetVisible(false);
            pRow->SetChildrenVisible(false);
        }
    switch (GetCurrentTab())
    {
    case PALACE_TAB_MAIN:
        ShowPersonnelPanel(true);
        break;
    case PALACE_TAB_NINJA_CASTLES:
        ShowCovertCastlePanel(true);
        break;
    case PALACE_TAB_GOVERNMENT:
        ShowGovernmentPanel(false);
        ShowGovernmentPanel(true);
        break;
    case PALACE_TAB_CITY_TRANSFER:
        ShowCityTable(true);
        break;
    case PALACE_TAB_MARRIAGE:
        ShowPersonnelPanel(true);
        ShowMarriagePanel(true);
        break;
    case PALACE_TAB_NINJA:
        ShowCovertMissionsPanel(true);
        break;
    case PALACE_TAB_CITIES:
        ShowCitiesTabPanel(true);
        break;
    case PALACE_TAB_SPECIAL_ITEMS:
        ShowPersonnelPanel(true);
        ShowSpecialItemsPanel(true);
        break;
    case PALACE_TAB_TREATIES:
        ShowTreatiesPanel(true, false);
        break;
    default:
        break;
    }
}

void CDDDlgPalace::RefreshAfterPersonnelAct(bool bExecution, int32_t nPersonID)
{
    const int32_t nTab = GetCurrentTab();
    UpdatePersonRows(false);
    RefreshPersonList(m_nPersonSortOrder);
    UpdatePersonRows(true);
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign ? pCampaign->FindPerson(nPersonID) : nullptr;
    if (nTab == PALACE_TAB_MAIN || nTab == PALACE_TAB_CITIES)
    {
        // A governor gone leaves his city's row without him.
        if (bExecution)
            ShowCityTable(false);
        else
            UpdateCityRows(false);
        RefreshCityList(m_nCastleSortOrder);
        if (bExecution)
            ShowCityTable(true);
        else
            UpdateCityRows(true);
        if (pPerson)
            m_PersonList.Remove(pPerson, false);
    }
    else if (nTab == PALACE_TAB_MARRIAGE)
    {
        ShowMarriagePanel(false);
        RebuildMarriageCandidates(m_nMarriageSortOrder);
        ShowMarriagePanel(true);
    }
    else if (bExecution && nTab == PALACE_TAB_NATIONS)
        ShowNationListPanel(true, false);
    UpdatePlayersInfo();
}

void CDDDlgPalace::QueuePersonnelResult(const char* pTag, int32_t nID)
{
    // Shown once no dialog is open, like the palace's other waiting pop-ups.
    QueueDialog(NewPictureMessage(pTag, nID, nullptr));
}

bool CDDDlgPalace::HandlePersonnelResultClosing(CDDDialog* pChild)
{
    if (!pChild || pChild->m_nDialogID != PERSONNEL_PICTURE_KIND)
        return false;
    const int32_t nID = pChild->m_nTextID;
    if (nID != RESULT_FIRED && nID != RESULT_EXECUTED && nID != RESULT_FLED)
        return false;
    const int32_t nTab = GetCurrentTab();
    if (nTab == PALACE_TAB_MARRIAGE)
    {
        UpdateMarriageCandidateRows(false);
        UpdateMarriageCandidateRows(true);
        UpdateCityRows(false);
    }
    else if (nTab == PALACE_TAB_MAIN || nTab == PALACE_TAB_CITIES)
    {
        UpdateCityRows(false);
        RefreshCityList(m_nCastleSortOrder);
        UpdateCityRows(true);
    }
    RefreshPersonList(m_nPersonSortOrder);
    UpdatePersonRows(true);
    return true;
}
