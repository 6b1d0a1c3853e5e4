// What a battalion reports of its units: sums, averages and counts, its first unit, whether its
// units have mostly arrived and how many are fighting, and at the end of a battle its results.
#include "divisions/Battalion.h"

#include "battlefield/Battlefield.h"
#include "divisions/BattleResults.h"
#include "foundation/MathHelpers.h"
#include "persons/Person.h"
#include "units/Unit.h"

namespace
{
// A unit at its order's target stands within this of the target point of its next order.
constexpr int32_t ORDER_TARGET_RADIUS = 50;
// Unit action types of a unit that is fighting.
constexpr int32_t ACTION_FIGHTING_A = 7;
constexpr int32_t ACTION_FIGHTING_B = 8;
constexpr int32_t ACTION_FIGHTING_C = 10;
// The unit number that the army's results flag counts as lost.
constexpr int32_t FLAGGED_LOST_UNIT_NO = 3;

// The steadiness value of a person's first attribute table that weighs the losses of the results
// pass; 0 without a person.
int32_t GetResultsSteadiness(const CPerson* pPerson)
{
    return pPerson ? pPerson->m_tblAttributes.m_nBaseValue7 : 0;
}

bool IsAtOrderTarget(const CUnit& unit)
{
    return MATH_IsWithinDistance(unit.GetPosition(), unit.m_NextOrder.m_ptTarget, ORDER_TARGET_RADIUS);
}
} // namespace

int32_t CBattalion::GetCombatStrength(bool bAliveOnly, bool bSkipEliminated) const
{
    return m_Units.GetCombatStrength(bAliveOnly, bSkipEliminated);
}

int32_t CBattalion::GetTotalCombatValue(bool bSkipEliminated) const
{
    int32_t nValue = m_Units.GetTotalCombatValue(bSkipEliminated);
    return m_nBattalionType == 3 ? 2 * nValue : nValue;
}

int32_t CBattalion::GetTotalDefenceValue(bool bSkipEliminated) const
{
    int32_t nValue = m_Units.GetTotalDefenceValue(bSkipEliminated);
    return m_nBattalionType == 3 ? 2 * nValue : nValue;
}

int32_t CBattalion::GetAverageMorale() const
{
    return m_Units.GetAverageMorale();
}

int32_t CBattalion::GetAverageHealth() const
{
    return m_Units.GetAverageHealth();
}

int32_t CBattalion::GetAverageFatigue() const
{
    return m_Units.GetAverageFatigue();
}

double CBattalion::UpdateAverageCombatFactor()
{
    m_fAverageCombatFactor = m_Units.GetAverageCombatFactor();
    return m_fAverageCombatFactor;
}

void CBattalion::UpdateCombatFactors()
{
    m_Units.UpdateCombatFactors();
}

int32_t CBattalion::CountUnitsOnBattlefield() const
{
    return m_pBattlefield ? m_Units.CountInRect(m_pBattlefield->GetWorldRect()) : 0;
}

bool CBattalion::IsShooterType() const
{
    return m_nBattalionType == 3 || m_nBattalionType == 6;
}

bool CBattalion::HasType013() const
{
    return m_nBattalionType == 0 || m_nBattalionType == 1 || m_nBattalionType == 3;
}

CUnit* CBattalion::FindCarrier() const
{
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->m_pCarriedObject)
            return pUnit;
    }
    return nullptr;
}

bool CBattalion::HasFreeCarrier() const
{
    const CUnit* pCarrier = FindCarrier();
    return pCarrier && pCarrier->IsFree();
}

CUnit* CBattalion::FindUnitWithStateBit() const
{
    for (CUnit* pUnit : m_Units)
    {
        if (pUnit->m_dwState & CUnit::STATE_PICK_UP_AT_TARGET)
            return pUnit;
    }
    return nullptr;
}

void CBattalion::SetSelected(bool bSelected)
{
    for (CUnit* pUnit : m_Units)
        pUnit->ShowSprite(bSelected);
}

void CBattalion::SetSoundVolume(int32_t nVolume)
{
    m_nSoundVolume = nVolume;
    for (CUnit* pUnit : m_Units)
        pUnit->m_pSoundSource = m_pSound;
}

bool CBattalion::HasMostlyArrived()
{
    // The units held are counted first: without one the battalion has not arrived, and with half
    // of them held it has, so that the distances to the targets are measured only in between.
    int32_t nInFight = 0;
    int32_t nHeld = 0;
    for (const CUnit* pUnit : m_Units)
    {
        if (pUnit->m_bEliminated)
            continue;
        ++nInFight;
        nHeld += pUnit->m_bHeld;
    }
    m_bNoUnitsLeft = nInFight == 0;
    if (nHeld == 0)
        return false;
    const int32_t nNeeded = nInFight / 2;
    int32_t nArrived = nHeld;
    for (const CUnit* pUnit : m_Units)
    {
        if (nArrived >= nNeeded)
            return true;
        if (!pUnit->m_bEliminated && !pUnit->m_bHeld && (IsAtOrderTarget(*pUnit) || pUnit->WantsToFollow()))
            ++nArrived;
    }
    return nArrived >= nNeeded;
}

double CBattalion::GetFightingShare() const
{
    int32_t nInFight = 0;
    int32_t nFighting = 0;
    for (const CUnit* pUnit : m_Units)
    {
        if (pUnit->m_bEliminated)
            continue;
        ++nInFight;
        int32_t nAction = pUnit->GetActionType();
        if (nAction == ACTION_FIGHTING_A || nAction == ACTION_FIGHTING_B || nAction == ACTION_FIGHTING_C)
            ++nFighting;
    }
    return nInFight == 0 ? 0.0 : static_cast<double>(nFighting) / nInFight;
}

void CBattalion::WriteResults(CBattleResults& results)
{
    const CPerson* pGeneral = m_pArmy ? m_pArmy->GetGeneral() : nullptr;
    const CPerson* pDivisionGeneral = m_pDivision ? m_pDivision->GetGeneral() : nullptr;
    int32_t nSteadiness =
        GetResultsSteadiness(pGeneral) / 3 + GetResultsSteadiness(pDivisionGeneral) + GetResultsSteadiness(m_pLeader);
    bool bFlaggedLoss = m_pArmy && m_pArmy->HasResultsLossFlag();

    m_nUnitsTallied = 0;
    for (const CUnit* pUnit : m_Units)
    {
        ++m_nUnitsTallied;
        if (!pUnit->m_bAlive)
        {
            ++results.m_nKilled;
            if (pUnit->m_bLeader)
                results.m_bCommanderFallen = 1;
            continue;
        }
        if (bFlaggedLoss && pUnit->m_nUnitNo == FLAGGED_LOST_UNIT_NO)
        {
            ++results.m_nLost;
            continue;
        }
        // A unit that left the field, or broke, may still come back: the better its commanders,
        // the likelier. Each draw is made only when its case applies.
        if (!pUnit->m_bLeader && !pUnit->m_bActive && CUnit::RandomInRange(0, 120, __LINE__) > nSteadiness)
        {
            ++results.m_nLost;
            continue;
        }
        if (!pUnit->m_bLeader && pUnit->m_bEliminated && CUnit::RandomInRange(0, 180, __LINE__) > nSteadiness)
        {
            ++results.m_nLost;
            continue;
        }
        ++results.m_nSurvivors;
    }

    m_Reward.m_anCounters[REWARD_UNITS_LOST] = results.m_nLost;
    m_Reward.m_anCounters[REWARD_UNITS_KILLED] = results.m_nKilled;
    results.m_nRewardValue = m_Reward.m_anCounters[REWARD_LEADERS_LOST];
    results.m_pCommander = m_pLeader;
    results.m_nUnitKind = m_nBattalionType;
    results.m_nScore = m_Reward.GetScore(true);
    results.m_Reward.CopyFrom(m_Reward);
}
