// The joint attack that a nation takes part in: who organised it, against whom, with which members
// and for how long. The nation record has no field of its own for it; it travels packed into one
// of the record's reserved int lists (NationFile.cpp), so that a campaign read from its save goes
// on with the attacks its nations had agreed.
#pragma once

#include "foundation/Date.h"
#include "foundation/IntList.h"

class CJointAttack
{
public:
    // The turns a signed joint attack lasts, and the most members it takes.
    static constexpr int32_t SIGNED_DURATION = 12;
    static constexpr int32_t MAX_MEMBERS = 3;

    CJointAttack() { Reset(); }

    // No attack: year 1, month 0, no organiser, no target, no members, no duration.
    void Reset()
    {
        m_dateSigned = CDate(1, 0, 1, 0, 0);
        m_nOrganizerID = -1;
        m_nTargetID = -1;
        m_listMemberIDs.Clear();
        m_nDuration = -1;
    }

    // The attack as ints: organiser, target, duration, the date signed (year, month, day, hour,
    // minute), then the members. No attack at all (as Reset leaves it) packs to no ints.
    CIntList Pack() const;
    // The attack from its ints; no ints, or ints that are no attack's (too few, too many members, a
    // date out of its ranges), leave no attack, the latter with a log line (false).
    bool Unpack(const CIntList& packed);

    CDate m_dateSigned;
    int32_t m_nOrganizerID = -1;
    int32_t m_nTargetID = -1;
    CIntList m_listMemberIDs;
    int32_t m_nDuration = -1;
};
