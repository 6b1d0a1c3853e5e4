/*
 * Turns clicks and Esc on the campaign menu into a pending action, and the player's choice into
 * the payload for the next mode. The message handler only records the action and restarts the
 * closing clock; SpecificAction later reaches CarryOutPendingAction through the derived menu's
 * UpdatePopUp. BuildHandOverData works from the game type, the edition and the chosen nation or
 * campaign, so a derived menu must have these set before it calls it. HandleEscMenuClosing puts
 * the opening state back.
 */
#include "frontend/DDModeCMenu.h"

#include "campaign/CampaignData.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "frontend/MissionInfo.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "worldmap/WorldInfo.h"

namespace
{
constexpr int32_t VK_ESCAPE_KEY = 27;
// The clans of the edition without a flag's three panels.
constexpr int32_t CLAN_NATIONS[CMENU_PANEL_COUNT] = {12, 9, 22};
constexpr int32_t START_CAMPAIGN_ID = 0;

bool ChoosesWithPanels()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}
} // namespace

CDDModeCMenu::CDDModeCMenu(CDDInterModeData* pRecord)
{
    // A null record, null data and data of another type all give a null pInfo, and m_Info then
    // keeps its default game type. The value is copied before the record is deleted below.
    auto* pInfo = pRecord ? dynamic_cast<CCampaignInfo*>(pRecord->m_pData) : nullptr;
    if (pInfo)
        m_Info.m_nGameType = pInfo->m_nGameType;
    else
        LOG_Message(75, "Error: invalid prevmodedata passed in\n");
    delete pRecord;
    // The panels animate their own way to the Esc menu.
    m_bEscMenuAllowed = 0;
    SetModeType(MODE_CMENU);
}

CDDModeCMenu::~CDDModeCMenu()
{
    DeleteScene();
}

void CDDModeCMenu::Release()
{
    DeleteScene();
}

void CDDModeCMenu::DeleteScene()
{
    // The scene owns the Return button, so that pointer is only cleared. With both pointers null,
    // a second call, such as the destructor's after Release, does nothing.
    delete m_pScene;
    m_pScene = nullptr;
    m_pReturnButton = nullptr;
}

void CDDModeCMenu::StartClosing()
{
    // With this flag cleared, a release on Return is ignored until HandleEscMenuClosing sets it
    // again. The pending action is not touched here; the callers set it right afterwards.
    m_bOpening = false;
    for (DWORD& dwDuration : m_adwPanelDuration)
        dwDuration = CMENU_CLOSING_MS;
    m_dwPopUpStartTime = SYS_GetTime();
}

void CDDModeCMenu::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    GAME_SetCursorStyle(2, true);
    if (g_pRenderer)
        g_pRenderer->ShowLoading(true);
    CDDMode::SignalModeChange(nMode);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}

int32_t CDDModeCMenu::SpecificAction()
{
    UpdatePopUp();
    return CDDMode::SpecificAction();
}

int32_t CDDModeCMenu::GetChoiceSpriteID(int32_t n)
{
    // For n = 2 this gives panel 1 + 2 - 1 = 2 or OK button 5 + 2 - 1 = 6.
    return ChoosesWithPanels() ? CMENU_SPRITE_FIRST_PANEL + n - 1 : CMENU_SPRITE_FIRST_OK + n - 1;
}

void CDDModeCMenu::ShowChoicesNormal()
{
    for (int32_t n = 1; n <= CMENU_PANEL_COUNT; ++n)
        if (CDDSprite* pChoice = m_pScene ? m_pScene->GetSprite(GetChoiceSpriteID(n)) : nullptr)
            pChoice->SetCellColumn(0);
}

LRESULT CDDModeCMenu::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeCMenu::HandleMessage\n");
    if (nMessage == WM_KEYDOWN && wParam == VK_ESCAPE_KEY)
    {
        StartClosing();
        m_nPendingAction = CMENU_ACTION_ESC_MENU;
    }
    else if (nMessage == WM_LBUTTONUP && m_pScene)
    {
        const CPoint2i point(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        const EEdition edition = GAME_GetEdition();
        // The first choice under the pointer ends the search. An OK button that was not pressed
        // leaves the loop without an action, but the Return test below still runs.
        for (int32_t n = 1; n <= CMENU_PANEL_COUNT; ++n)
        {
            CDDSprite* pChoice = m_pScene->GetSprite(GetChoiceSpriteID(n));
            if (!pChoice || !pChoice->GetRect().Contains(point))
                continue;
            // An OK button chooses only when it was pressed on itself.
            if (!ChoosesWithPanels() && pChoice->m_nColumn != 1)
                break;
            // Only a campaign game stores the choice; other game types leave both fields as they
            // are and still ask for the briefing. The second choice gives campaign 0 in
            // EDITION_DOLV, campaign 2 in the other panel editions, and nation CLAN_NATIONS[1] = 9
            // with OK buttons.
            if (m_Info.m_nGameType == CCampaignInfo::GAME_TYPE_CAMPAIGN)
            {
                if (edition == EDITION_DOLV)
                    m_nChosenCampaign = START_CAMPAIGN_ID;
                else if (ChoosesWithPanels())
                    m_nChosenCampaign = n;
                else
                    m_nChosenNation = CLAN_NATIONS[n - 1];
            }
            StartClosing();
            m_nPendingAction = CMENU_ACTION_BRIEFING;
            break;
        }
        // A choice made in the loop has already cleared m_bOpening through StartClosing, so one
        // release cannot replace the briefing with the main menu.
        if (m_pReturnButton && m_pReturnButton->IsActive() && m_pReturnButton->GetRect().Contains(point) && m_bOpening)
        {
            StartClosing();
            m_nPendingAction = CMENU_ACTION_MAIN_MENU;
        }
        // The looks are reset only now, because the loop takes column 1 as the sign of a pressed
        // OK button and the Return test reads the active state.
        ShowChoicesNormal();
        if (m_pReturnButton)
            m_pReturnButton->SetActive(false);
    }
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeCMenu::CarryOutPendingAction()
{
    if (m_nPendingAction == CMENU_ACTION_MAIN_MENU)
        SignalModeChange(MODE_MENU);
    else if (m_nPendingAction == CMENU_ACTION_ESC_MENU)
    {
        // Cleared before the Esc menu opens, so that the next UpdatePopUp does not open it again.
        m_nPendingAction = CMENU_ACTION_NONE;
        OpenEscMenu(false, false, 1);
    }
}

int32_t CDDModeCMenu::HandleEscMenuClosing(CDDDialog* pEscMenu)
{
    const int32_t nResult = CDDMode::HandleEscMenuClosing(pEscMenu);
    const DWORD adwOpening[CMENU_PANEL_COUNT] = {1000, 2000, 3000};
    for (int32_t i = 0; i < CMENU_PANEL_COUNT; ++i)
    {
        m_adwPanelDuration[i] = adwOpening[i];
        m_abArrivalSoundPlayed[i] = false;
    }
    m_bOpening = true;
    m_nPendingAction = CMENU_ACTION_NONE;
    m_dwPopUpStartTime = SYS_GetTime();
    return nResult;
}

void CDDModeCMenu::BuildHandOverData()
{
    // The order of the branches matters: the last campaign branch takes whichever edition the
    // tests before it did not name. When pPayload stays null, HandOver is not called and the
    // record is left as it was.
    const EEdition edition = GAME_GetEdition();
    CDDInterModeDataObj* pPayload = nullptr;
    if (m_Info.m_nGameType == CCampaignInfo::GAME_TYPE_MISSIONS)
    {
        auto* pMission = new CMissionInfo;
        pMission->m_nGameType = CCampaignInfo::GAME_TYPE_MISSIONS;
        pMission->m_nNationID = m_nChosenNation;
        pMission->m_pCampaignData = FRONTEND_TakeStartCampaign(START_CAMPAIGN_ID);
        if (pMission->m_pCampaignData)
            pMission->m_pCampaignData->m_nPlayerNationID = m_nChosenNation;
        pPayload = pMission;
    }
    else if (m_Info.m_nGameType == CCampaignInfo::GAME_TYPE_CAMPAIGN &&
             (edition == EDITION_CIRN || edition == EDITION_DOLV))
    {
        // Without a chosen campaign nothing goes on; a campaign the list lacks goes on as none.
        if (m_nChosenCampaign != -1)
        {
            auto* pMission = new CMissionInfo;
            pMission->m_nGameType = CCampaignInfo::GAME_TYPE_CAMPAIGN;
            pMission->m_pCampaignData = FRONTEND_TakeStartCampaign(m_nChosenCampaign);
            pMission->m_nCampaignID = m_nChosenCampaign;
            pPayload = pMission;
        }
    }
    else if (m_Info.m_nGameType == CCampaignInfo::GAME_TYPE_CAMPAIGN && edition == EDITION_BEXA)
    {
        // The edition's one campaign goes straight to the world map, played by the chosen nation;
        // without a start list nothing goes on.
        if (CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(START_CAMPAIGN_ID))
        {
            // The nation is entered as the player's and also taken from the computer; if the list
            // lacks it, only the second step is skipped.
            pCampaign->m_nPlayerNationID = m_nChosenNation;
            if (CNation* pNation = pCampaign->m_NationList.FindByID(m_nChosenNation))
                pNation->m_bComputerControlled = false;
            pPayload = CWorldInfo::NewCampaign(pCampaign, START_CAMPAIGN_ID);
        }
    }
    else if (m_Info.m_nGameType == CCampaignInfo::GAME_TYPE_CAMPAIGN)
    {
        auto* pMission = new CMissionInfo;
        pMission->m_nGameType = CCampaignInfo::GAME_TYPE_CAMPAIGN;
        pMission->m_nNationID = m_nChosenNation;
        pPayload = pMission;
    }
    if (pPayload)
        HandOver(pPayload);
}
