// The world map's end of turn: the player ends his turn (Enter), and the campaign's round runs
// step by step, one step a frame, while the header says it is the computer's turn. An army that
// walks is shown walking, one step of its walk at every tick of the world pass (all at once when
// it walks out of view, unless the view follows it); when the round is over the player's turn
// begins. Every rule of the round is the campaign's (CCampaignRound); the screen only shows it.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyTurn.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "shell/Cursors.h"
#include "shell/Game.h"
#include "ui/DDScrollScene.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <cmath>

void CDDModeWrld::EndPlayerTurn()
{
    // An ordered army finishes its walk before the turn can end.
    if (!m_pCampaignData || !IsMapFree() || m_bEndTurnRequested || m_pMovingArmy)
        return;
    if (CDDScrollScene* pScene = GetScrollScene())
        m_ptViewCenter = pScene->m_rcView.GetCenter();
    m_nCastleSelectedAtEndTurn = m_nSelectedCastleID;
    ProceddEndTurn();
}

void CDDModeWrld::ProceddEndTurn()
{
    // The round waits while the player answers the command question or fights the battle.
    if (!m_pCampaignData || m_pCampaignData->HasPendingEngagement())
        return;
    SelectCastle(-1);
    if (!m_bEndTurnRequested)
    {
        m_bArmySelected = false;
        m_nSelectedArmyID = -1;
        m_bEndTurnRequested = true;
        UpdateTurnHeader();
        // The computer's-turn header is on screen during the long pass that follows.
        if (g_pRenderer)
            GAME_DrawScene();
        // The round begins with the production and spending pass over the whole campaign.
        GAME_SetCursorStyle(CURSOR_STYLE_WAIT, true);
        m_pCampaignData->GetRound().BeginRound();
        if (g_pRenderer)
            g_pRenderer->PopCursor();
    }
    CCampaignRound& round = m_pCampaignData->GetRound();
    // The round's end tells the screen through the campaign's interface: the colours, the
    // player's turn (which clears the request) and the autosave.
    const CCampaignRound::EStep step = round.Step();
    // Castles raise armies in the production pass and in their nation's place.
    CreateMissingArmySprites();
    if (step == CCampaignRound::EStep::ArmyToMove)
        m_pMovingArmy = round.GetMovingArmy();
}

void CDDModeWrld::ResumeRoundAfterBattle()
{
    // The battle was fought in the middle of the round: the rest of the round follows, a step a
    // frame, as if the map had never been left.
    m_bEndTurnRequested = true;
    UpdateTurnHeader();
}

void CDDModeWrld::CreateMissingArmySprites()
{
    const CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    for (const CWorldArmy* pArmy : m_pCampaignData->m_WorldArmyList)
        if (!pScene->GetSprite(pArmy->GetID() + (pArmy->IsFleet() ? FLEET_SPRITE_BASE : ARMY_SYMBOL_SPRITE_BASE)))
            UpdateArmySprite(*pArmy);
}

void CDDModeWrld::AnimateMovingArmy()
{
    CCampaignRound& round = m_pCampaignData->GetRound();
    // Zoomed out a step is a few pixels: an army in view takes as many steps a tick as make about
    // one step's way at full size, so that a turn with every army in view does not crawl.
    const CDDScrollScene* pView = GetScrollScene();
    const int32_t nStepsInView =
        pView && pView->m_dZoom > 0.0 ? std::max(1, static_cast<int32_t>(std::lround(1.0 / pView->m_dZoom))) : 1;
    int32_t nStepsTaken = 0;
    for (;;)
    {
        CWorldArmy* pArmy = round.GetMovingArmy();
        if (!pArmy)
        {
            m_pMovingArmy = nullptr;
            return;
        }
        // The view goes after an army it follows first; the army waits for it.
        if (FollowMovingArmy(*pArmy))
            return;
        const bool bFollowed = IsFollowingArmy(*pArmy);
        const int32_t nArmyID = pArmy->GetID();
        const CWorldArmyTurn::EWalk walk = round.StepMovingArmy();
        pArmy = m_pCampaignData->m_WorldArmyList.FindByID(nArmyID);
        if (pArmy)
            UpdateArmySprite(*pArmy);
        m_pMovingArmy = round.GetMovingArmy();
        if (walk != CWorldArmyTurn::EWalk::Walking)
            return;
        // An army out of view takes its steps at once: the player waits only for what he sees. One
        // the view follows takes a step a tick, the view after it.
        const CDDScrollScene* pScene = GetScrollScene();
        if (bFollowed || !pScene || !pArmy)
            return;
        if (pScene->m_rcView.Contains(pArmy->GetPosition(true)) && ++nStepsTaken >= nStepsInView)
            return;
    }
}

void CDDModeWrld::ApplyDesertion(int32_t nNationID)
{
    m_pCampaignData->ApplyDesertion(nNationID);
}

void CDDModeWrld::UpdateNationCastles(int32_t nNationID)
{
    m_pCampaignData->UpdateNationCastles(nNationID);
}

void CDDModeWrld::ReplanArmyPath(CWorldArmy& army)
{
    CWorldArmyTurn(*m_pCampaignData).ReplanArmyPath(army);
}

void CDDModeWrld::TryTacticAbility(CPerson* pPerson)
{
    m_pCampaignData->TryTacticAbility(pPerson);
}

bool CDDModeWrld::RollTacticAbility(const CCastle* pCastle) const
{
    return m_pCampaignData && m_pCampaignData->RollTacticAbility(pCastle);
}

void CDDModeWrld::OnNationColoursChanged(const std::vector<int32_t>& nationIDs)
{
    ShowNationColourChanges(nationIDs);
}

void CDDModeWrld::OnPlayerTurnBegins()
{
    m_bEndTurnRequested = false;
    m_pMovingArmy = nullptr;
    // Towns grew or shrank and sieges began or ended during the round.
    UpdateCastleStatusSprites();
    ShowPlayerTurn();
    // The castle the player had chosen comes back with this month's figures, when it still stands.
    if (m_nCastleSelectedAtEndTurn != -1 && m_pCampaignData->FindCastle(m_nCastleSelectedAtEndTurn))
        SelectCastle(m_nCastleSelectedAtEndTurn);
}

void CDDModeWrld::OnRoundEnded()
{
    LOG_Message(200, "CDDModeWrld: the player's turn begins in %d, month %d\n", m_pCampaignData->GetCurrentYear(),
                m_pCampaignData->GetCurrentDate().GetMonth() + 1);
    // The campaign is saved every month while the options' switch is on (the switch is the player's).
    AutoSave();
}
