/*
 * Keeps the campaign menu's payload in m_Info while the briefing is up and builds the record for
 * the screen that follows. SignalModeChange fills that record first, clears m_Info next and passes
 * the request to CDDMode last, so the choices are read while m_Info still holds them. The virtual
 * AnimatePopUp and GetSelectedCampaign let an edition's briefing put its own behaviour into this
 * shared frame.
 */
#include "frontend/DDModeMission.h"

#include "campaign/CampaignData.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "frontend/CampaignInfo.h"
#include "frontend/NewCampaign.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "ui/Renderer.h"
#include "ui/Scene.h"
#include "worldmap/WorldInfo.h"

CDDModeMission::CDDModeMission(CDDInterModeData* pRecord)
{
    // A payload of another type casts to null just as a missing one does, so both end in the log
    // line with m_Info as constructed.
    auto* pInfo = pRecord ? dynamic_cast<CMissionInfo*>(pRecord->m_pData) : nullptr;
    if (pInfo)
        m_Info.TakeFrom(*pInfo);
    else
        LOG_Message(75, "Error: invalid prevmodedata passed in\n");
    delete pRecord;
    // Esc does nothing on the briefing: it has its own Return.
    m_bEscMenuAllowed = 0;
    SetModeType(MODE_MISSION);
}

CDDModeMission::~CDDModeMission()
{
    DeleteScene();
}

void CDDModeMission::Release()
{
    DeleteScene();
    m_Info.Clear();
}

void CDDModeMission::DeleteScene()
{
    delete m_pScene;
    m_pScene = nullptr;
}

int32_t CDDModeMission::GetSelectedCampaign() const
{
    const EEdition edition = GAME_GetEdition();
    if (edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV)
        return m_Info.m_nCampaignID == -1 ? 1 : m_Info.m_nCampaignID;
    return 0;
}

int32_t CDDModeMission::SpecificAction()
{
    AnimatePopUp();
    // Moving the pointer straight from the selected flag to another one resets the first to column
    // 0; this puts the selected mark back on the next pass.
    if (m_nSelectedFlag != -1 && m_pScene)
        if (CDDSprite* pFlag = m_pScene->GetSprite(m_nSelectedFlag))
            pFlag->SetCellColumn(2);
    return CDDMode::SpecificAction();
}

void CDDModeMission::BuildWorldMapHandOver()
{
    const int32_t nCampaignID = GetSelectedCampaign();
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(nCampaignID);
    if (!pCampaign)
        return; // nothing goes on
    const EEdition edition = GAME_GetEdition();
    const bool bFlagged = edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
    FRONTEND_PrepareNewCampaign(*pCampaign, m_Info.m_nNationID, bFlagged ? m_nDifficulty : pCampaign->m_nDifficulty);
    pCampaign->m_nRandomSeed = static_cast<int32_t>(FRONTEND_NewCampaignSeed());
    HandOver(CWorldInfo::NewCampaign(pCampaign, nCampaignID));
}

void CDDModeMission::SignalModeChange(int32_t nMode)
{
    if (!m_bAcceptsModeChange)
        return;
    const bool bHeld = m_pInterModeData && m_pInterModeData->m_pData;
    // A payload already in the record (a game loaded through the Esc menu) goes on as it is.
    if (!bHeld)
    {
        // Only these two screens get a payload here; for any other the record goes on as the
        // caller left it.
        if (nMode == MODE_WRLD)
            BuildWorldMapHandOver();
        else if (nMode == MODE_CMENU)
            HandOver(new CCampaignInfo(m_Info.m_nGameType));
    }
    // The briefing's own campaign stays behind on every road: the world map gets a fresh one.
    if (nMode == MODE_WRLD || nMode == MODE_CMENU || nMode == MODE_MENU)
        m_Info.Clear();
    if (g_pRenderer)
        g_pRenderer->ShowLoading(true);
    CDDMode::SignalModeChange(nMode);
    if (g_pRenderer)
        g_pRenderer->PopCursor();
}
