// A castle without a governor takes one: its best leader, or else one of its generals chosen by
// what the nation's ruler values in a governor.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "persons/Person.h"
#include "persons/PersonList.h"

namespace
{
constexpr int32_t GENERALS_WEIGHED = 5;
// A clever ruler picks by leadership for a castle of the first role; a charming one by popularity.
constexpr int32_t CLEVER_RULER = 70;
constexpr int32_t CHARMING_RULER = 50;
constexpr DWORD ROLE_LEADERSHIP = 0x1;
} // namespace

void CCastle::AppointGovernorIfNone()
{
    if (m_pGovernor || IsCapital())
        return;
    CPerson* pCandidate = FindBestLeader();
    if (!pCandidate)
    {
        CPersonList generals;
        SelectGeneralsForArmy(&generals, true, GENERALS_WEIGHED, false, false, 0, nullptr);
        const CPerson* pRuler = m_pCampaignData ? m_pCampaignData->GetNationRuler(GetNationID(), false) : nullptr;
        if (!pRuler)
            generals.SortByPopularityDesc();
        else if (pRuler->m_nIntelligence > CLEVER_RULER && (m_dwFlags & ROLE_LEADERSHIP) != 0)
            generals.SortByLeadershipDesc(false);
        else if (pRuler->m_nCharisma >= CHARMING_RULER)
            generals.SortByPopularityDesc();
        else
            generals.SortByPoliticsDesc();
        pCandidate = generals.GetCount() > 0 ? generals.GetAt(1) : nullptr;
    }
    if (pCandidate)
        ReplaceGovernor(pCandidate, pCandidate->GetJob(), pCandidate->GetJob(), this);
}
