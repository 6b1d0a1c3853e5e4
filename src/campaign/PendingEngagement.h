// An engagement the player was asked to command: the two sides as they met (attackers first), the
// army whose step started it, the castle fought for (-1 in the field) with its defenders' factor,
// and what the battle's hand-over noted of every army before the battle (its soldiers and
// strength), so that the outcome brought back can be measured against it. The campaign keeps it
// from the moment the player is asked until the engagement is reckoned or its battle's outcome is
// applied.
#pragma once

#include "platform/WinTypes.h"

#include <map>
#include <vector>

class CPendingEngagement
{
public:
    bool IsPending() const { return !m_AttackerIDs.empty() && !m_DefenderIDs.empty(); }
    void Clear() { *this = CPendingEngagement(); }
    bool IsAttacker(int32_t nArmyID) const;
    bool Contains(int32_t nArmyID) const;

    std::vector<int32_t> m_AttackerIDs;
    std::vector<int32_t> m_DefenderIDs;
    int32_t m_nStartingArmyID = -1;
    int32_t m_nCastleID = -1;
    double m_dCastleFactor = 1.0;
    // The supreme commander of the defenders when the engagement was held (0 for none).
    int32_t m_nDefendingGeneralID = 0;
    // The player's army chosen to lead (-1: his first), and the castle's commander he chose.
    int32_t m_nCommandedArmyID = -1;
    int32_t m_nCommanderID = 0;
    // Army id -> soldiers and strength when the battle was handed over.
    std::map<int32_t, int32_t> m_mapSoldiersBefore;
    std::map<int32_t, int32_t> m_mapStrengthBefore;
};
