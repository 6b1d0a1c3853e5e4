// The joint attack that a nation takes part in: who organised it, against whom, with which members
// and for how long. Kept while the campaign runs, never stored.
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

    CDate m_dateSigned;
    int32_t m_nOrganizerID = -1;
    int32_t m_nTargetID = -1;
    CIntList m_listMemberIDs;
    int32_t m_nDuration = -1;
};
