/*
 * Answers which side an army is on by searching the id lists; an id in neither list gives false.
 */
#include "campaign/PendingEngagement.h"

#include <algorithm>

bool CPendingEngagement::IsAttacker(int32_t nArmyID) const
{
    return std::find(m_AttackerIDs.begin(), m_AttackerIDs.end(), nArmyID) != m_AttackerIDs.end();
}

bool CPendingEngagement::Contains(int32_t nArmyID) const
{
    return IsAttacker(nArmyID) || std::find(m_DefenderIDs.begin(), m_DefenderIDs.end(), nArmyID) != m_DefenderIDs.end();
}
