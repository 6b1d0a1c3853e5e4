// The tactic ability at the end of a round: a ready commander who has it looks along his army's
// path for a castle of a nation at war with his army's; the first one near a land step of the path
// (the player's capital aside) is taken without a battle, by a computer commander one time in two.
// Whatever he decided, the ability then waits six rounds.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/CampaignRound.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyRelationMasks.h"
#include "campaign/WorldArmyTurn.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
constexpr int32_t TRAIT_TACTIC_ABILITY = 0x100;
constexpr int32_t TACTIC_CASTLE_DISTANCE = 65;
constexpr int32_t COMPUTER_TACTIC_CHANCE = 50;
// A castle of this many people or more is too big to be talked into giving itself up by its
// numbers alone.
constexpr double TACTIC_FULL_POPULATION = 3000.0;
// The strength ratio that cancels out the castle's people.
constexpr double TACTIC_STRENGTH_SCALE = 3.0;
constexpr int32_t TACTIC_STRENGTH_RANGE = 2;
// A failed attempt costs an army this small the whole army.
constexpr int32_t TACTIC_FAILURE_SMALL_ARMY = 300;
// The army goes home as an army disbanded on the map does.
constexpr int32_t TACTIC_DISBAND_CAUSE = 0;
constexpr int32_t TACTIC_DEATH_CAUSE = 10;
constexpr int32_t TACTIC_DELAY_ROUNDS = 3;
} // namespace

void CCampaignData::TryTacticAbility(CPerson* pPerson)
{
    if (!pPerson || pPerson->m_nEventCooldown != 0 || (pPerson->GetTraitFlags() & TRAIT_TACTIC_ABILITY) == 0)
        return;
    CWorldArmy* pArmy = m_WorldArmyList.FindByOfficer(pPerson->GetID());
    const CCastle* pBase = pArmy ? pArmy->GetBaseCastle() : nullptr;
    if (!pBase)
        return;
    const CCastle* pPlayersCapital = m_CastleList.FindCapitalOf(m_nPlayerNationID);
    CCastle* pTarget = nullptr;
    for (const CPoint2i& point : pArmy->m_PathPoints)
    {
        if (m_InfluenceMap.IsWaterAt(m_PathMapInfo.WorldToCell(point)))
            continue;
        pTarget = m_CastleList.FindNearestWithin(point, pBase->GetNationID(), RELATION_MASK_WAR, TACTIC_CASTLE_DISTANCE,
                                                 false);
        if (!pTarget || pTarget != pPlayersCapital)
            break;
        pTarget = nullptr;
    }
    if (!pTarget)
        return;
    if (pPerson->m_nNationID == m_nPlayerNationID)
        GetCampaignInterface()->AskTacticAbility(pPerson, pTarget);
    else if (MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) <= COMPUTER_TACTIC_CHANCE)
        CWorldArmyTurn(*this).ChangeCityClan(*pTarget, pPerson->m_nNationID, true, false, pArmy->GetCommander());
    pPerson->m_nEventCooldown += CCampaignRound::ABILITY_COOLDOWN_ROUNDS;
}

int32_t CCampaignData::GetTacticTakeChance(double dStrengthRatio, int32_t nPopulation)
{
    const double s = dStrengthRatio / TACTIC_STRENGTH_SCALE;
    const double p = std::min(1.0, nPopulation / TACTIC_FULL_POPULATION);
    return MATH_Round((1.0 - p + s) * 0.5 * 100.0);
}

bool CCampaignData::RollTacticAbility(const CCastle* pCastle) const
{
    if (!pCastle)
        return false;
    const int32_t nChance = GetTacticTakeChance(pCastle->GetStrengthRatio(TACTIC_STRENGTH_RANGE, nullptr, nullptr),
                                                pCastle->GetPopulation());
    // Drawn whatever the chance, so that the month's draws do not depend on it.
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) < nChance;
}

CCampaignData::ETacticAttempt CCampaignData::UseTacticAbility(int32_t nPersonID, int32_t nCastleID)
{
    CPerson* pPerson = FindPerson(nPersonID);
    CCastle* pCastle = FindCastle(nCastleID);
    CWorldArmy* pArmy = pPerson ? m_WorldArmyList.FindByOfficer(nPersonID) : nullptr;
    // Only a living commander of the player's, with his army, against a castle not the player's.
    if (!pPerson || !pPerson->m_bAlive || pPerson->m_nNationID != m_nPlayerNationID || !pArmy || !pCastle ||
        pCastle->GetNationID() == m_nPlayerNationID)
    {
        LOG_Message(100, "CCampaignData::UseTacticAbility - person %d may not take castle %d\n", nPersonID, nCastleID);
        return ETacticAttempt::Refused;
    }
    if (RollTacticAbility(pCastle))
    {
        CWorldArmyTurn(*this).ChangeCityClan(*pCastle, pPerson->m_nNationID, true, false, pArmy->GetCommander());
        GetCampaignInterface()->OnTacticAbilityOutcome(pPerson, pCastle, true);
        return ETacticAttempt::Taken;
    }
    // The defenders saw through it: the army pays with its soldiers.
    ApplyTacticFailureOutcome(TACTIC_FAILURE_LOST_SOLDIERS, pArmy, *pPerson);
    GetCampaignInterface()->OnTacticAbilityOutcome(pPerson, pCastle, false);
    return ETacticAttempt::Failed;
}

void CCampaignData::ApplyTacticFailureOutcome(int32_t nResultFlags, CWorldArmy* pArmy, CPerson& person)
{
    if (!pArmy)
        return;
    if ((nResultFlags & TACTIC_FAILURE_DEATH) != 0)
    {
        person.SetTroopCount(1);
        person.Kill(TACTIC_DEATH_CAUSE, -1, true);
    }
    else if ((nResultFlags & TACTIC_FAILURE_LOST_SOLDIERS) != 0)
    {
        // A small army is lost, a larger one loses a share of its soldiers and supplies.
        if (pArmy->GetSoldiers(-1) < TACTIC_FAILURE_SMALL_ARMY)
            pArmy->Disband(0.0, false, TACTIC_DISBAND_CAUSE, false);
        else
            pArmy->TakeLosses(MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__) / 100.0, 1);
    }
    else if ((nResultFlags & TACTIC_FAILURE_DELAYED) != 0)
    {
        pArmy->m_dMovePointsLeft = 0.0;
        pArmy->m_nDelayTurns = TACTIC_DELAY_ROUNDS;
    }
}
