// The palace's life and its tabs: construction for the player's nation, the tab model (which tab
// is current, how a tab is left and entered), the players' figures, the refreshes the world map
// asks for while the palace is open, and the first-visit help pages.
#include "palace/DDDlgPalace.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/DlgHelp.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "ui/Renderer.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// The tabs GetCurrentTab tries, in its order.
constexpr int32_t PALACE_BUTTON_TABS[] = {PALACE_TAB_MAIN,          PALACE_TAB_MARRIAGE,  PALACE_TAB_CITIES,
                                          PALACE_TAB_SPECIAL_ITEMS, PALACE_TAB_DIPLOMACY, PALACE_TAB_TECH_TREE,
                                          PALACE_TAB_NATIONS,       PALACE_TAB_RANKING,   PALACE_TAB_TREATIES,
                                          PALACE_TAB_VISIT_EMPEROR, PALACE_TAB_NINJA,     PALACE_TAB_NINJA_CASTLES,
                                          PALACE_TAB_GOVERNMENT};
constexpr int32_t PALACE_PRESSED = 2;
constexpr int32_t CASTLE_SUPPLIES_CATEGORY = 5;

constexpr int32_t PALACE_HELP_PAGE = 1;

// The busy cursor over a slow rebuild, popped when the scope ends.
struct SPalaceBusyCursor
{
    SPalaceBusyCursor() { GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true); }
    ~SPalaceBusyCursor()
    {
        if (g_pRenderer)
            g_pRenderer->PopCursor();
    }
    SPalaceBusyCursor(const SPalaceBusyCursor&) = delete;
    SPalaceBusyCursor& operator=(const SPalaceBusyCursor&) = delete;
};
} // namespace

const CRect2i CDDDlgPalace::MAP_RECT(172, 21, 852, 330);

CDDDlgPalace::CDDDlgPalace(const CPoint2i& position, CDDModeWrld* pOwner)
    : CDDDialog(position, DIALOG_KIND, true), m_pModeWrld(pOwner)
{
    if (CCampaignData* pCampaign = GetCampaign())
    {
        m_pPlayerNation = pCampaign->FindNation(pCampaign->m_nPlayerNationID);
        m_pCapital = pCampaign->GetCastleList().FindCapitalOf(pCampaign->m_nPlayerNationID);
    }
    ResetPersonSortFlags();
    Init();
}

CDDDlgPalace::~CDDDlgPalace()
{
    // The persons are the campaign's: only the nodes go.
    m_PersonList.Clear(false);
    m_lstTransferPersons.Clear(false);
    m_lstMarriageList.Clear(false);
    m_lstItems.Clear(false);
    for (CDDDialog* pDialog : m_lstPendingDialogs)
        delete pDialog;
    m_lstPendingDialogs.clear();
}

int32_t CDDDlgPalace::TabHelpPage(int32_t nTab)
{
    switch (nTab)
    {
    case PALACE_TAB_MAIN:
        return 6;
    case PALACE_TAB_DIPLOMACY:
        return 7;
    case PALACE_TAB_CITIES:
        return 8;
    case PALACE_TAB_SPECIAL_ITEMS:
        return 9;
    case PALACE_TAB_MARRIAGE:
        return 10;
    case PALACE_TAB_TECH_TREE:
        return 11;
    case PALACE_TAB_NATIONS:
        return 12;
    default:
        return -1;
    }
}
CCampaignData* CDDDlgPalace::GetCampaign() const
{
    return m_pModeWrld ? m_pModeWrld->GetCampaignData() : nullptr;
}

HRESULT CDDDlgPalace::Init()
{
    {
        SPalaceBusyCursor busy;
        InitImagesAndSprites();
        UpdatePlayersInfo();
    }
    ShowFirstVisitHelp(PALACE_HELP_PAGE);
    return 0;
}

void CDDDlgPalace::ShowFirstVisitHelp(int32_t nHelpType)
{
    if (!g_pOptionsInfo || nHelpType < 0 || m_pSubDialog)
        return;
    // The palace's own pages come before any tab's.
    if (!g_pOptionsInfo->m_abHelpShown[PALACE_HELP_PAGE])
        nHelpType = PALACE_HELP_PAGE;
    else if (g_pOptionsInfo->m_abHelpShown[nHelpType])
        return;
    auto* pHelp = new CDlgHelp(nHelpType, true);
    // The palace's general page keeps no id: its closing leads on to the tab's own page.
    pHelp->m_nTextID = nHelpType == PALACE_HELP_PAGE ? -1 : nHelpType;
    SetSubDialog(pHelp);
    g_pOptionsInfo->m_abHelpShown[nHelpType] = 1;
    GAME_WriteOptions();
}

bool CDDDlgPalace::HandleHelpClosing(const CDDDialog* pChild)
{
    if (!pChild || pChild->m_nDialogID != DIALOG_TYPE_HELP)
        return false;
    // A tab's own page ends the chain; the general page shows the current tab's page next.
    const int32_t nPage = TabHelpPage(GetCurrentTab());
    if (pChild->m_nTextID != -1 || !g_pOptionsInfo)
        return true;
    if (nPage != -1)
    {
        auto* pHelp = new CDlgHelp(nPage, false);
        pHelp->m_nTextID = nPage;
        SetSubDialog(pHelp);
        g_pOptionsInfo->m_abHelpShown[nPage] = 1;
    }
    GAME_WriteOptions();
    return true;
}

int32_t CDDDlgPalace::GetCurrentTab() const
{
    for (int32_t nTab : PALACE_BUTTON_TABS)
        if (const CDDSprite* pButton = GetSprite(nTab); pButton && pButton->m_nColumn == PALACE_PRESSED)
            return nTab;
    return -1;
}

void CDDDlgPalace::LeaveCurrentTab(bool bAlsoGovernmentArmies, bool bReleaseButton)
{
    const int32_t nTab = GetCurrentTab();
    if (nTab == -1)
        return;
    if (nTab == PALACE_TAB_GOVERNMENT)
    {
        if (bAlsoGovernmentArmies)
            RemoveEmptyArmies();
        ShowGovernmentPanel(false);
    }
    ShowPersonnelPanel(false);
    ShowPlayersInfo(false);
    if (nTab == PALACE_TAB_NATIONS)
        ShowNationListPanel(false, false);
    if (nTab == PALACE_TAB_DIPLOMACY || nTab == PALACE_TAB_NATIONS)
    {
        ShowDiplomacyPanel(false);
        if (bReleaseButton)
            ForgetDiplomacyChoices();
        // Another nation chosen on the nations tab stays there: the other tabs are the player's.
        if (bReleaseButton && nTab == PALACE_TAB_NATIONS)
        {
            m_nSelectedNationID = m_pPlayerNation ? m_pPlayerNation->GetID() : -1;
            m_nSelectedCastleID = m_pCapital ? m_pCapital->m_nCastleID : -1;
        }
    }
    if (nTab == PALACE_TAB_RANKING)
        ShowRankingPanel(false);
    if (nTab == PALACE_TAB_TREATIES)
        ShowTreatiesPanel(false, false);
    if (nTab == PALACE_TAB_NINJA)
        ShowCovertMissionsPanel(false);
    if (nTab == PALACE_TAB_NINJA_CASTLES)
        ShowCovertCastlePanel(false);
    ShowGoverningPanels(false);
    if (nTab == PALACE_TAB_SPECIAL_ITEMS)
        ShowSpecialItemsPanel(false);
    if (bReleaseButton)
        if (CDDSprite* pButton = GetSprite(nTab))
            pButton->SetCellColumn(0);
}

bool CDDDlgPalace::EnterTab(int32_t nTab)
{
    switch (nTab)
    {
    case PALACE_TAB_MAIN:
        return EnterMainTab();
    case PALACE_TAB_RANKING:
        return EnterRankingTab();
    case PALACE_TAB_DIPLOMACY:
        return EnterDiplomacyTab();
    case PALACE_TAB_TREATIES:
        return EnterTreatiesTab();
    case PALACE_TAB_VISIT_EMPEROR:
        return EnterVisitEmperorTab();
    case PALACE_TAB_NINJA:
        return EnterNinjaTab();
    case PALACE_TAB_CITY_TRANSFER:
        return EnterCityTransferTab();
    case PALACE_TAB_NINJA_CASTLES:
        return EnterNinjaCastlesTab();
    case PALACE_TAB_GOVERNMENT:
        return EnterGovernmentTab();
    case PALACE_TAB_CITIES:
    case PALACE_TAB_TECH_TREE:
    case PALACE_TAB_MARRIAGE:
    case PALACE_TAB_SPECIAL_ITEMS:
    case PALACE_TAB_NATIONS:
    {
        const bool bEntered = nTab == PALACE_TAB_CITIES          ? EnterCitiesTab()
                              : nTab == PALACE_TAB_TECH_TREE     ? EnterTechTreeTab()
                              : nTab == PALACE_TAB_SPECIAL_ITEMS ? EnterSpecialItemsTab()
                              : nTab == PALACE_TAB_NATIONS       ? EnterNationsTab()
                                                                 : EnterMarriageTab();
        ShowFirstVisitHelp(TabHelpPage(nTab));
        return bEntered;
    }
    default:
        return EnterEmptyTab(nTab);
    }
}

bool CDDDlgPalace::EnterMainTab()
{
    SPalaceBusyCursor busy;
    m_nMapViewMode = 0;
    if (m_pPlayerNation)
        m_nSelectedNationID = m_pPlayerNation->GetID();
    UpdatePlayersInfo();
    m_lstSelectedCityRows.clear();
    m_lstPickedCastleIDs.clear();
    RefreshPersonList(m_nPersonSortOrder);
    m_nListScrollPos = m_nCityListScrollPos = 0;
    RefreshCityList(m_nCastleSortOrder);
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    // Put away before the map's rings are drawn for this tab: hiding it takes every ring away.
    ShowNationListPanel(false, false);
    ShowPersonnelPanel(true);
    ShowTabPanels(true, true);
    ShowPlayersInfo(true);
    m_bInfoPopupShown = false;
    m_nPendingPersonID = -1;
    ShowFirstVisitHelp(TabHelpPage(PALACE_TAB_MAIN));
    return false;
}

bool CDDDlgPalace::EnterEmptyTab(int32_t nTab)
{
    // The tabs whose pages are not laid out yet show the map over an empty action panel.
    SPalaceBusyCursor busy;
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_PersonList.Clear(false);
    m_nPendingPersonID = -1;
    ShowTabPanels(true, true);
    ShowFirstVisitHelp(TabHelpPage(nTab));
    return false;
}

void CDDDlgPalace::UpdatePlayersInfo()
{
    const CCampaignData* pCampaign = GetCampaign();
    // The messengers' editions tell of the player's nation outside the nations tab; the court
    // ranks' editions always of the nation chosen.
    const bool bPlayers = (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0 && GetCurrentTab() != PALACE_TAB_NATIONS;
    const int32_t nNationID = !bPlayers ? m_nSelectedNationID : m_pPlayerNation ? m_pPlayerNation->GetID() : -1;
    const CNation* pNation = pCampaign ? pCampaign->FindNation(nNationID) : nullptr;
    if (!pNation)
        return;
    int32_t figures[5] = {};
    for (CCastle* pCastle : pCampaign->GetCastleList())
    {
        if (pCastle->GetNationID() != nNationID)
            continue;
        if (const int32_t* pSupplies = pCastle->GetCategoryStock(CASTLE_SUPPLIES_CATEGORY))
            figures[0] += *pSupplies;
        ++figures[1];
        for (const CPerson* pPerson : pCastle->m_PersonList)
            figures[2] += (pPerson->GetJob() & PERSON_JOB_GENERAL) != 0;
    }
    for (const CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
        if (const CCastle* pHome = pCampaign->FindCastle(pArmy->GetBaseCastleID());
            pHome && pHome->GetNationID() == nNationID)
        {
            figures[3] += pArmy->GetSoldiers(-1);
            ++figures[4];
        }
    if (CTextBlock* pName = GetTextBlock(INFO_NATION_NAME_TEXT))
    {
        const CMyString name = pNation->GetName();
        pName->SetText(PalaceWiden(name.GetText()));
    }
    for (int32_t i = 0; i < 5; ++i)
        if (CTextBlock* pValue = GetTextBlock(INFO_FIRST_VALUE_TEXT + i))
            pValue->SetText(PalaceNumber(figures[i]));
}

void CDDDlgPalace::RefreshCurrentTab(int32_t /*nUnused1*/, int32_t /*nUnused2*/)
{
    const int32_t nTab = GetCurrentTab();
    if (nTab == -1)
        return;
    // The candidates are gathered again first: a dead one leaves the list before it is drawn.
    if (nTab == PALACE_TAB_CITIES && HasAssignGovernorPanel())
    {
        CollectGovernorCandidates();
        LayoutGovernorCandidateRows();
    }
    LeaveCurrentTab(false, false);
    RefreshPersonList(m_nPersonSortOrder);
    if (nTab == PALACE_TAB_MAIN)
    {
        ShowPersonnelPanel(true);
        ShowPlayersInfo(true);
    }
    if (nTab == PALACE_TAB_DIPLOMACY)
    {
        ShowPersonnelPanel(true);
        ShowDiplomacyPanel(true);
    }
    if (nTab == PALACE_TAB_NATIONS)
    {
        ShowPersonnelPanel(true);
        ShowNationListPanel(true, false);
    }
    if (nTab == PALACE_TAB_SPECIAL_ITEMS)
    {
        ShowPersonnelPanel(true);
        ShowSpecialItemsPanel(true);
        ShowGeneralEquipment(m_PersonList.FindByID(m_nPendingPersonID));
    }
    ShowTabPanels(true, true);
}

void CDDDlgPalace::OnWorldArmyRemoved(CWorldArmy* pArmy)
{
    CCampaignData* pCampaign = GetCampaign();
    const int32_t nTab = GetCurrentTab();
    // The chosen nation stays chosen: its rows are shown again below.
    const int32_t nChosenNationSprite = m_nSelectedNationSpriteID;
    LeaveCurrentTab(false, true);
    if (nTab == PALACE_TAB_DIPLOMACY)
        m_nSelectedNationSpriteID = nChosenNationSprite;
    // The army leaves the list while the panels are rebuilt without it, and comes back at its end:
    // what becomes of it is the map's business.
    const bool bListed = pCampaign && pArmy && pCampaign->m_WorldArmyList.FindByID(pArmy->GetID()) == pArmy;
    if (bListed)
        pCampaign->m_WorldArmyList.Remove(pArmy, false);
    m_nSelectedArmyID = -1;
    if (nTab == PALACE_TAB_MAIN || nTab == PALACE_TAB_MARRIAGE || nTab == PALACE_TAB_SPECIAL_ITEMS ||
        nTab == PALACE_TAB_DIPLOMACY)
    {
        RefreshPersonList(m_nPersonSortOrder);
        ShowPersonnelPanel(true);
    }
    if (nTab == PALACE_TAB_CITIES)
        ShowCitiesTabPanel(true);
    // The chosen nation's rows are drawn again without the army; the rest of the tab waits for a click.
    if (nTab == PALACE_TAB_DIPLOMACY)
    {
        UpdateNationArmyRows(true);
        ShowTargetCastleRows(true);
    }
    if (bListed)
        pCampaign->m_WorldArmyList.Add(pArmy);
}
