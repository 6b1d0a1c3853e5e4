/*
 * Holds the debriefing's payload from construction to the mode change. The constructor moves the
 * payload into m_Info, and SignalModeChange decides by the target mode whether the campaign is
 * made into a battle or deleted. Derived screens supply HandleEngagementData and extend
 * SignalModeChange, ending in the version here.
 */
#include "frontend/DDModeDebrief.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "foundation/SysClock.h"
#include "platform/Window.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"

namespace
{
constexpr UINT DEBRIEF_KEY_ESCAPE = 0x1B;
} // namespace

CDDModeDebrief::CDDModeDebrief(CDDInterModeData* pRecord)
{
    // Without a record, or with a payload of another type, the cast gives null and m_Info keeps
    // its defaults.
    auto* pInfo = pRecord ? dynamic_cast<CDebriefInfo*>(pRecord->m_pData) : nullptr;
    if (pInfo)
        m_Info.TakeFrom(*pInfo);
    else
        LOG_Message(75, "Error: invalid prevmodedata passed in\n");
    // The payload must be taken before this; pRecord and pInfo are not to be used below.
    delete pRecord;
    SetModeType(MODE_DEBRIEF);
    if (m_Info.m_nSeedMode != CDebriefInfo::SEED_MODE_KEEP)
    {
        MATH_SeedRandomStream(0, SYS_GetCalendarSecondOfMinute());
    }
}

CDDModeDebrief::~CDDModeDebrief()
{
    DeleteScene();
}

void CDDModeDebrief::Release()
{
    DeleteScene();
    delete m_Info.TakeCampaignData();
}

void CDDModeDebrief::DeleteScene()
{
    delete m_pScene;
    // Release and the destructor both come through here, so the pointer is cleared to make a
    // second delete harmless.
    m_pScene = nullptr;
}

LRESULT CDDModeDebrief::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeDebriefMenu::HandleMessage\n");
    if (nMessage == WM_KEYDOWN && wParam == DEBRIEF_KEY_ESCAPE)
        SignalModeChange(MODE_TCTC);
    return CDDMode::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

void CDDModeDebrief::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    if (nMode == MODE_TCTC && !m_Info.m_pCampaignData)
    {
        // Without a mission campaign there is no battle to set up, and the preparation screen
        // would send the player straight back here: he goes back to the main menu instead.
        LOG_Message(200, "CDDModeDebrief: no mission campaign, back to the main menu\n");
        nMode = MODE_MENU;
    }
    GAME_SetCursorStyle(2, true);
    // This has to precede the base call, which signals the change. Other target modes leave the
    // campaign in m_Info.
    if (nMode == MODE_TCTC)
        HandleEngagementData();
    else if (nMode == MODE_MENU)
        delete m_Info.TakeCampaignData();
    if (g_pRenderer)
        g_pRenderer->ShowLoading(true);
    CDDMode::SignalModeChange(nMode);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}
