// A world army's strength from its officers' troops, morale and commander, and its morale's rise
// and decay.
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
constexpr int32_t MORALE_MAX = 100;
// Decay stops at this morale and touches only armies above it.
constexpr int32_t MORALE_DECAY_FLOOR = 75;
constexpr int32_t MORALE_DECAY_WITHOUT_COMMANDER = 20;

// The leader's factor: leadership / 100 + 0.5, in single precision; 0 without a commander.
float StrengthLeaderFactor(const CPerson* pCommander)
{
    return pCommander ? static_cast<float>(pCommander->GetLeadership(false)) * 0.01f + 0.5f : 0.0f;
}

int32_t Scale(int32_t nValue, float fFactor)
{
    return static_cast<int32_t>(static_cast<float>(nValue) * fFactor);
}
} // namespace

int32_t CWorldArmy::GetStrength(bool bMorale, bool bLeader) const
{
    if (m_Officers.GetCount() == 0)
        return 0;
    int32_t nStrength = m_Officers.GetTotalStrength();
    if (bMorale)
        nStrength = Scale(nStrength, static_cast<float>(m_nMorale) * 0.01f + 0.5f);
    if (bLeader)
        nStrength = Scale(nStrength, StrengthLeaderFactor(GetCommander()));
    return nStrength;
}

int32_t CWorldArmy::GetFullStrength(bool bExtra, bool bLeader) const
{
    int32_t nStrength = 0;
    for (const CPerson* pOfficer : m_Officers)
        if (pOfficer)
        {
            const int32_t nType = pOfficer->m_nUnitType;
            nStrength = static_cast<int32_t>(
                nStrength + pOfficer->GetUnitTypeStrength(nType, CCastle::GetDivisionFullStrength(nType)));
        }
    if (bExtra)
        nStrength = static_cast<int32_t>(nStrength * 1.5);
    if (bLeader)
        nStrength = Scale(nStrength, StrengthLeaderFactor(GetCommander()));
    return nStrength;
}

double CWorldArmy::GetStrengthRatio() const
{
    // An army whose full strength is nothing (no officers, no leader) has no ratio to speak of.
    const int32_t nFull = GetFullStrength(true, true);
    return nFull != 0 ? static_cast<double>(GetStrength(true, true)) / nFull : 0.0;
}

int32_t CWorldArmy::GetSoldiers(int32_t nCategory) const
{
    int32_t nSoldiers = 0;
    for (const CPerson* pOfficer : m_Officers)
        if (pOfficer)
            nSoldiers += pOfficer->GetTroopsOfUnitKind(nCategory);
    return nSoldiers;
}

void CWorldArmy::AddMorale(int32_t n)
{
    m_nMorale = std::clamp(m_nMorale + n, 0, MORALE_MAX);
}

void CWorldArmy::DecayMorale()
{
    const CPerson* pCommander = GetCommander();
    const int32_t nDrop = pCommander ? (105 - pCommander->GetLeadership(false)) / 5 : MORALE_DECAY_WITHOUT_COMMANDER;
    if (m_nMorale > MORALE_DECAY_FLOOR)
        m_nMorale = std::max(m_nMorale - nDrop, MORALE_DECAY_FLOOR);
}
