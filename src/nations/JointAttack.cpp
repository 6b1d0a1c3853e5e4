// The joint attack packed into ints for the nation record, and read back from them.
#include "nations/JointAttack.h"

#include "foundation/Log.h"

#include <vector>

namespace
{
// Organiser, target, duration and the five parts of the date come before the members.
constexpr size_t JOINT_ATTACK_HEAD_INTS = 8;
constexpr int32_t SIGNED_MONTHS = 12;
constexpr int32_t SIGNED_MAX_DAY = 31;
constexpr int32_t SIGNED_HOURS = 24;
constexpr int32_t SIGNED_MINUTES = 60;

bool IsSignedPartWithin(int32_t nValue, int32_t nLow, int32_t nHigh)
{
    return nValue >= nLow && nValue <= nHigh;
}
} // namespace

CIntList CJointAttack::Pack() const
{
    CIntList packed;
    // An attack given up keeps its members (the policy forgets only its organiser and target), and
    // they count against the members of the next one: only the state of no attack at all is empty.
    const CJointAttack none;
    if (m_nOrganizerID == none.m_nOrganizerID && m_nTargetID == none.m_nTargetID && m_nDuration == none.m_nDuration &&
        m_listMemberIDs.IsEmpty() && !m_dateSigned.IsLaterThan(none.m_dateSigned) &&
        !m_dateSigned.IsEarlierThan(none.m_dateSigned))
        return packed;
    for (int32_t nValue : {m_nOrganizerID, m_nTargetID, m_nDuration, m_dateSigned.GetYear(), m_dateSigned.GetMonth(),
                           m_dateSigned.GetDay(), m_dateSigned.GetHour(), m_dateSigned.GetMinute()})
        packed.Add(nValue);
    for (int32_t nMemberID : m_listMemberIDs)
        packed.Add(nMemberID);
    return packed;
}

bool CJointAttack::Unpack(const CIntList& packed)
{
    Reset();
    if (packed.IsEmpty())
        return true;
    const std::vector<int32_t> v(packed.begin(), packed.end());
    const bool bFits = v.size() >= JOINT_ATTACK_HEAD_INTS && v.size() <= JOINT_ATTACK_HEAD_INTS + MAX_MEMBERS &&
                       IsSignedPartWithin(v[4], 0, SIGNED_MONTHS - 1) && IsSignedPartWithin(v[5], 1, SIGNED_MAX_DAY) &&
                       IsSignedPartWithin(v[6], 0, SIGNED_HOURS - 1) && IsSignedPartWithin(v[7], 0, SIGNED_MINUTES - 1);
    if (!bFits)
    {
        LOG_Message(100, "CJointAttack::Unpack - %d ints that are no joint attack\n", packed.GetCount());
        return false;
    }
    m_nOrganizerID = v[0];
    m_nTargetID = v[1];
    m_nDuration = v[2];
    m_dateSigned = CDate(v[3], v[4], v[5], v[6], v[7]);
    for (size_t i = JOINT_ATTACK_HEAD_INTS; i < v.size(); ++i)
        m_listMemberIDs.Add(v[i]);
    return true;
}
