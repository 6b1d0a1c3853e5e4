// What a unit asks of its battalion: its commander, where it belongs, the enemy centres it shoots
// along, and the merit record that its kills, the leaders it kills and those it loses go into.
#include "divisions/Battalion.h"

#include "divisions/BattFormation.h"

namespace
{
// Battalions of these types gather on their position instead of taking formation slots.
constexpr int32_t GATHERING_TYPE_A = 4;
constexpr int32_t GATHERING_TYPE_B = 7;
} // namespace

const CUnitCommander* CBattalion::GetCommander() const
{
    return m_pDivision && m_pLeader ? m_pDivision->GetCommanderFor(m_pLeader) : nullptr;
}

CPoint2i CBattalion::GetUnitSlotPosition(int32_t nUnitNo) const
{
    const bool bGathers =
        m_nBattalionType == GATHERING_TYPE_A || m_nBattalionType == GATHERING_TYPE_B || m_nUnitCount < 2;
    if (bGathers || !m_pFormation)
        return m_ptPosition;
    return m_ptPosition + GetOwnSlotOffset(nUnitNo, static_cast<float>(GetFormationScale()));
}

CPoint2i CBattalion::GetOwnSlotOffset(int32_t nUnitNo, float fScale) const
{
    return m_pFormation->GetSlotOffset(nUnitNo, m_OwnSlotTurn.Follow(m_Orientation), fScale);
}

void CBattalion::SetUnderGateRoof(bool bInside)
{
    m_dwStatusFlags =
        bInside ? (m_dwStatusFlags | STATUS_UNDER_GATE_ROOF) : (m_dwStatusFlags & ~STATUS_UNDER_GATE_ROOF);
}

CPoint2i CBattalion::GetEnemyCentre(int32_t nWhich) const
{
    return nWhich == 0 ? m_ptFarFrontEnemyCentre : m_ptNearFrontEnemyCentre;
}

void CBattalion::SetLeaderLost()
{
    m_bLeaderLost = true;
}

void CBattalion::CountKill()
{
    ++m_Reward.m_anCounters[REWARD_KILLS];
}

void CBattalion::CountGeneralKilled()
{
    ++m_Reward.m_anCounters[REWARD_GENERALS_KILLED];
}

void CBattalion::CountDivisionLeaderKilled()
{
    ++m_Reward.m_anCounters[REWARD_DIVISION_LEADERS_KILLED];
}

void CBattalion::CountBattalionLeaderKilled()
{
    ++m_Reward.m_anCounters[REWARD_BATTALION_LEADERS_KILLED];
}

void CBattalion::CountLeaderLost()
{
    ++m_Reward.m_anCounters[REWARD_LEADERS_LOST];
}

void CBattalion::SetFirstLeaderKill()
{
    m_Reward.m_anCounters[REWARD_FIRST_LEADER_KILL] = 1;
}

void CBattalion::CountCapturedFlag()
{
    ++m_Reward.m_anCounters[CReward::COUNTER_FLAGS_TAKEN];
}
