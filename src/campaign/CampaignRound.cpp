// The campaign's round as a step function (see CampaignRound.h).
#include "campaign/CampaignRound.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/LogRestart.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// The tactic ability's trait bit.
constexpr int32_t TRAIT_TACTIC_ABILITY = 0x100;
} // namespace

CCampaignRound::CCampaignRound(CCampaignData& campaign) : m_Campaign(campaign), m_ArmyTurn(campaign) {}

CCampaignRound::EStep CCampaignRound::Step()
{
    // Nothing moves on while an engagement waits for the player's answer or his battle.
    if (m_Campaign.HasPendingEngagement() || m_Campaign.HasPendingSuccession())
        return EStep::WaitingForPlayer;
    if (!m_bRunning)
        BeginRound();
    for (;;)
    {
        if (FindNextArmyToMove())
            return EStep::ArmyToMove;
        EndNationTurn();
        if (IsLastNation())
        {
            EndRound();
            return EStep::RoundOver;
        }
        BeginNextNation();
        // A nation without armies to walk passes at the next step, as the world map shows it.
        if (!HasUnmovedArmy())
            return EStep::NationPassed;
    }
}

void CCampaignRound::BeginRound()
{
    m_bRunning = true;
    m_nMovingArmyID = -1;
    m_Campaign.m_nCurrentNationID = -1;
    // A round begins with no army marked as walked: the marks are not saved, and an army that went
    // over to a nation whose walk had begun would otherwise keep last round's mark and stand still
    // in a campaign played on, yet walk in the same campaign read from its save.
    for (CWorldArmy* pArmy : m_Campaign.m_WorldArmyList)
        pArmy->m_bMovedThisTurn = false;
    m_Campaign.SeedMonthStreams();
    m_Campaign.InformNations();
    LOG_Message(100, "World Mode::ProceddEndTurn:Entering From AI_Main\n");
    m_Campaign.AI_MainProductionAndSpending();
    LOG_Message(100, "World Mode::ProceddEndTurn:Exited From AI_Main\n");
    m_NationOrder.clear();
    for (const CNation* pNation : m_Campaign.m_NationList)
        m_NationOrder.push_back(pNation->GetID());
}

CWorldArmy* CCampaignRound::FindNextArmyToMove()
{
    if (CWorldArmy* pMoving = GetMovingArmy())
        return pMoving;
    while (CWorldArmy* pArmy = m_Campaign.FindIdleArmyOfNation(m_Campaign.m_nCurrentNationID))
    {
        if (pArmy->m_PathPoints.IsEmpty())
        {
            pArmy->m_bMovedThisTurn = true;
            continue;
        }
        StartWalk(*pArmy);
        return pArmy;
    }
    return nullptr;
}

bool CCampaignRound::BeginWalk(CWorldArmy& army)
{
    if (GetMovingArmy() || !CanSetOut(army))
        return false;
    StartWalk(army);
    return true;
}

bool CCampaignRound::CanSetOut(const CWorldArmy& army)
{
    return !army.m_PathPoints.IsEmpty() && army.m_dMovePointsLeft > 0.0;
}

void CCampaignRound::StartWalk(CWorldArmy& army)
{
    m_nMovingArmyID = army.GetID();
    m_ptWalkOrigin = army.m_ptPosition;
    m_bWalkWithoutPoints = army.m_dMovePointsLeft <= 0.0;
}

CWorldArmy* CCampaignRound::GetMovingArmy() const
{
    return m_nMovingArmyID == -1 ? nullptr : m_Campaign.m_WorldArmyList.FindByID(m_nMovingArmyID);
}

CWorldArmyTurn::EWalk CCampaignRound::StepMovingArmy()
{
    CWorldArmy* pArmy = GetMovingArmy();
    if (!pArmy)
    {
        m_nMovingArmyID = -1;
        return CWorldArmyTurn::EWalk::Over;
    }
    const CWorldArmyTurn::EWalk walk = m_ArmyTurn.StepArmyWalk(*pArmy, m_ptWalkOrigin);
    if (walk != CWorldArmyTurn::EWalk::Walking)
    {
        // An engagement may have disbanded the army on the way; one that waits for the player ends
        // the walk too: the battle or the reckoning decides where the army stands.
        if (CWorldArmy* pWalked = GetMovingArmy())
        {
            // An army that spent its points on the walk its order began halts where it halted
            // then: it raids nothing a second time.
            if (walk == CWorldArmyTurn::EWalk::Over && !m_bWalkWithoutPoints)
                FinishArmyMove(*pWalked);
            else
                pWalked->m_bMovedThisTurn = true;
        }
        m_nMovingArmyID = -1;
    }
    return walk;
}

void CCampaignRound::FinishArmyMove(CWorldArmy& army)
{
    army.m_bMovedThisTurn = true;
    m_Campaign.BurnNearestDevelopment(army);
}

void CCampaignRound::WalkMovingArmy()
{
    while (GetMovingArmy() && StepMovingArmy() == CWorldArmyTurn::EWalk::Walking)
    {
    }
}

void CCampaignRound::PlayToEnd()
{
    for (;;)
    {
        WalkMovingArmy();
        // A round that waits for the player cannot go on without him; headless nobody commands.
        const EStep step = Step();
        if (step == EStep::RoundOver || step == EStep::WaitingForPlayer)
            return;
    }
}

void CCampaignRound::EndNationTurn()
{
    const int32_t nNationID = m_Campaign.m_nCurrentNationID;
    if (m_Campaign.m_NationList.FindByID(nNationID))
        m_Campaign.AI_CheckForArmiesInNationsTerritory(nNationID);
}

bool CCampaignRound::IsLastNation() const
{
    const int32_t nCurrent = m_Campaign.m_nCurrentNationID;
    auto it = nCurrent == -1 ? m_NationOrder.begin() : std::find(m_NationOrder.begin(), m_NationOrder.end(), nCurrent);
    if (it != m_NationOrder.end() && nCurrent != -1)
        ++it;
    // The round is over when no nation of the round's order after the current one is still there.
    return std::none_of(it, m_NationOrder.end(),
                        [this](int32_t nID) { return m_Campaign.m_NationList.FindByID(nID) != nullptr; });
}

void CCampaignRound::BeginNextNation()
{
    const int32_t nCurrent = m_Campaign.m_nCurrentNationID;
    auto it = nCurrent == -1 ? m_NationOrder.begin() : std::find(m_NationOrder.begin(), m_NationOrder.end(), nCurrent);
    if (it != m_NationOrder.end() && nCurrent != -1)
        ++it;
    while (it != m_NationOrder.end() && !m_Campaign.m_NationList.FindByID(*it))
        ++it;
    if (it == m_NationOrder.end())
        return;
    const int32_t nNationID = *it;
    m_Campaign.m_nCurrentNationID = nNationID;
    m_Campaign.AI_MainNations(nNationID);
    m_Campaign.UpdateNationCastles(nNationID);
    m_Campaign.PrepareNationArmies(nNationID);
    m_Campaign.ApplyDesertion(nNationID);
    const bool bPlayers = nNationID == m_Campaign.m_nPlayerNationID;
    m_ArmyTurn.BeginPathMemo();
    for (CWorldArmy* pArmy : m_Campaign.m_WorldArmyList)
    {
        if (pArmy->GetNationID() != nNationID)
            continue;
        // The player's own armies keep the paths he gave them; their points came back when his
        // turn began.
        if (!bPlayers)
            pArmy->StartTurn();
        if (!bPlayers || pArmy->m_bComputerControlled)
            m_ArmyTurn.ReplanArmyPath(*pArmy);
        pArmy->m_bMovedThisTurn = false;
    }
    m_ArmyTurn.EndPathMemo();
}

bool CCampaignRound::HasUnmovedArmy() const
{
    return m_Campaign.FindIdleArmyOfNation(m_Campaign.m_nCurrentNationID) != nullptr;
}

void CCampaignRound::EndRound()
{
    m_bRunning = false;
    m_nMovingArmyID = -1;
    CCampaignInterface* pInterface = m_Campaign.GetCampaignInterface();
    m_Campaign.m_InfluenceMap.AssignCellOwners();
    if (m_Campaign.m_nCurrentNationID != NATION_WITHOUT_COLOUR_REFRESH)
        pInterface->OnNationColoursChanged(m_Campaign.ReassignNationColorsReportingChanges());
    m_Campaign.BurnDownDevelopments();
    m_Campaign.AdvanceMonths(1);
    TrySpecialAbilities();
    m_Campaign.CheckForEvents();
    m_Campaign.RunStoryEvents();
    m_Campaign.BeginPlayerTurnArmies(true);
    pInterface->OnPlayerTurnBegins();
    if (IsLogRestartDate(m_Campaign.m_Date))
        LOG_Restart();
    pInterface->OnRoundEnded();
}

void CCampaignRound::TrySpecialAbilities()
{
    m_Campaign.CountDownEventCooldowns();
    // Governors develop their castles by their ability in one edition only.
    if (GAME_GetEdition() == EDITION_JUSK)
        for (CPerson* pPerson : m_Campaign.GetPersonList())
            m_Campaign.TryDevelopmentAbility(pPerson);
    std::vector<int32_t> tacticians;
    for (const CPerson* pPerson : m_Campaign.GetPersonList())
        if (pPerson && pPerson->m_nEventCooldown == 0 && (pPerson->GetTraitFlags() & TRAIT_TACTIC_ABILITY) != 0)
            tacticians.push_back(pPerson->GetID());
    // Those noted who have left the campaign meanwhile are passed over.
    for (int32_t nID : tacticians)
        if (CPerson* pPerson = m_Campaign.FindPerson(nID))
            m_Campaign.TryTacticAbility(pPerson);
}

bool CCampaignRound::IsLogRestartDate(const CDate& date)
{
    const int32_t nYear = date.GetYear();
    return nYear != LOG_RESTART_FIRST_YEAR && (nYear - LOG_RESTART_FIRST_YEAR) % LOG_RESTART_YEARS == 0 &&
           date.GetMonth() == 0;
}
