// The world map's frame: once per frame the edge scroll, the timed world pass and the next queued
// dialog; the turn handed to the player and the header that says whose turn it is.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "nations/Nation.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <typeinfo>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
constexpr int32_t SCREEN_RIGHT_EDGE = 1022;
constexpr int32_t SCREEN_BOTTOM_EDGE = 767;
constexpr DWORD SELECTION_ANIMATION_MS = 69;

} // namespace

int32_t CDDModeWrld::SpecificAction()
{
    if (!m_bInitFailed && m_pCampaignData)
    {
        if (!IsModeChangePending())
        {
            EdgeScroll();
            UpdateWorld();
            CheckCampaignEnd();
            SlideCityPanel();
            // The round goes on a step a frame while no army walks and no dialog waits.
            if (m_bEndTurnRequested && !m_pMovingArmy && !m_pDialog && !IsModeChangePending())
                ProceddEndTurn();
            if (!IsModeChangePending() && !m_DialogQueue.empty() && !m_pDialog)
            {
                CDDDialog* pDialog = m_DialogQueue.front();
                m_DialogQueue.pop_front();
                LOG_Message(200, "CDDModeWrld: a waiting dialog opens over the map (%s)\n", typeid(*pDialog).name());
                NewDialog(pDialog);
            }
        }
        m_nFrameCounter = (m_nFrameCounter + 1) % 8;
    }
    const int32_t nResult = CDDMode::SpecificAction();
    // A tip is shown in the status line's place: the line steps aside while it is up.
    if (m_pScene)
        if (CTextBlock* pLine = m_pScene->GetTextBlock(INFO_SLOT_TEXT))
            pLine->SetVisible(!(m_pScene->m_pToolTip && m_pScene->m_pToolTip->IsVisible()));
    return nResult;
}

void CDDModeWrld::UpdateWorld()
{
    const DWORD dwNow = SYS_GetTime();
    if (dwNow - m_dwLastAnimTime > SELECTION_ANIMATION_MS)
        m_dwLastAnimTime = dwNow;
    if (dwNow - m_dwLastStepTime >= static_cast<DWORD>(m_nStepInterval))
    {
        // After a slow frame the following frames each take one step until the clock has caught up.
        m_dwLastStepTime = m_dwLastStepTime == 0 ? dwNow : m_dwLastStepTime + static_cast<DWORD>(m_nStepInterval);
        if (m_pMovingArmy)
            AnimateMovingArmy();
    }
    for (CWorldArmy* pArmy : m_pCampaignData->m_WorldArmyList)
        if (!pArmy->IsFleet())
            AnimateArmyStatusIcons(*pArmy);
    AnimateBattleArmies();
    AnimateCastleMarks();
    UpdateDevelopmentMarkers();
    UpdateHoverCastleRelationMarker();
    // The clouds drift every frame, stepped or not.
    DriftEffectLevel();
    UpdateClouds();
}

void CDDModeWrld::EdgeScroll()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !IsMapFree() || !m_bPointerSeen)
        return;
    const DWORD dwNow = SYS_GetTime();
    if (dwNow - m_dwLastEdgeScrollTime < static_cast<DWORD>(STEP_INTERVAL_MS))
        return;
    m_dwLastEdgeScrollTime = dwNow;
    CPoint2i delta(0, 0);
    if (m_ptMouse.x <= 1)
        delta.x = -EDGE_SCROLL_PIXELS;
    else if (m_ptMouse.x > SCREEN_RIGHT_EDGE)
        delta.x = EDGE_SCROLL_PIXELS;
    if (m_ptMouse.y <= 1)
        delta.y = -EDGE_SCROLL_PIXELS;
    else if (m_ptMouse.y >= SCREEN_BOTTOM_EDGE)
        delta.y = EDGE_SCROLL_PIXELS;
    if (delta.x == 0 && delta.y == 0)
        return;
    pScene->Scroll(delta);
    m_ptViewCenter = pScene->m_rcView.GetCenter();
}

void CDDModeWrld::BeginPlayerTurn(bool bResetArmies)
{
    m_pCampaignData->BeginPlayerTurnArmies(bResetArmies);
    ShowPlayerTurn();
    ShowOldAgeWarning();
    // Castles may have changed hands and treaties been made or broken in the round.
    UpdateInfluenceMap();
    UpdateCastleIcons(m_pCampaignData->GetCastleList(), m_nCastleIconMode);
}

void CDDModeWrld::ShowPlayerTurn()
{
    if (CDDScrollScene* pScene = GetScrollScene(); pScene && m_ptViewCenter.x != -999999999)
        pScene->CenterOn(m_ptViewCenter);
    UpdateTurnHeader();
}

void CDDModeWrld::SetText(int32_t nTextID, const char* pKey, int32_t x, int32_t y, int32_t)
{
    m_pScene->RemoveTextBlock(nTextID, true);
    m_pScene->NewTextBlock(nTextID, DLG_GetTextTemplate(pKey), CPoint2i(x, y));
}
