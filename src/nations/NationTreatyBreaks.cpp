// Ending treaties and joint attacks. A treaty break is recorded on both sides: the breaker runs
// it, then the partner runs it back without notice, so each side's broken set names the other and
// the friendliness falls twice. Third nations that liked the breaker hear of it when asked to.
#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "nations/NationPolicyBits.h"

#include "persons/HistoryList.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

namespace
{
// What sets one kind of treaty break apart from the others.
struct STreatyBreakKind
{
    CIntSet CNation::*pTreaties;
    CIntSet CNation::*pBroken;
    std::map<int32_t, CDate> CNation::*pDates;
    bool bRecordRecentBreak;
    bool bSpareAllies;
    // Third nations hear of it only above this friendliness toward the breaker.
    int32_t nNoticeAbove;
    int32_t (*pThirdChange)(int32_t nFriendliness);
    DWORD dwThirdCause;
    int32_t nChangeTowardPartner;
    int32_t nReignValue;
};

const STreatyBreakKind MILITARY_BREAK = {
    &CNation::m_setMilitaryTreaties,
    &CNation::m_setBrokenMilitaryTreaties,
    &CNation::m_mapMilitaryTreatyDates,
    true,
    true,
    75,
    [](int32_t f) { return (f - 50) / -5; },
    FRIEND_CAUSE_MILITARY_BROKEN,
    -25,
    CHistoryRecord::REIGN_MILITARY_TREATIES_BROKEN,
};
const STreatyBreakKind POLITICAL_BREAK = {
    &CNation::m_setPoliticalTreaties,
    &CNation::m_setBrokenPoliticalTreaties,
    &CNation::m_mapPoliticalTreatyDates,
    false,
    false,
    80,
    [](int32_t f) { return (f - 70) / -10; },
    FRIEND_CAUSE_POLITICAL_BROKEN,
    -15,
    CHistoryRecord::REIGN_POLITICAL_TREATIES_BROKEN,
};
const STreatyBreakKind TRADE_BREAK = {
    &CNation::m_setTradeTreaties,
    &CNation::m_setBrokenTradeTreaties,
    &CNation::m_mapTradeTreatyDates,
    false,
    false,
    90,
    [](int32_t) { return -1; },
    FRIEND_CAUSE_TRADE_BROKEN,
    -10,
    CHistoryRecord::REIGN_TRADE_TREATIES_BROKEN,
};

void NotifyThirdNations(CNation& breaker, const CNation& partner, const STreatyBreakKind& kind, int32_t nFriendliness)
{
    const CNationCampaign* pCampaign = breaker.GetCampaign();
    if (!pCampaign)
        return;
    const int32_t nChange = kind.pThirdChange(nFriendliness);
    for (CNation* pThird : pCampaign->GetNationList())
    {
        if (pThird == &breaker || pThird == &partner || (kind.bSpareAllies && pThird->IsMilitaryAlly(&breaker)))
            continue;
        pThird->AdjustFriendliness(&breaker, nChange, kind.dwThirdCause);
    }
}

void CountBreakInReign(const CNation& breaker, const STreatyBreakKind& kind)
{
    const CPerson* pRuler = breaker.GetRulerNoCheck();
    if (!pRuler)
        return;
    if (CHistoryRecord* pReign = pRuler->m_lstHistoryRefs.FindLatestForNation(breaker.m_nID))
        ++pReign->m_anReign[kind.nReignValue];
}

void BreakTreaty(CNation& breaker, CNation* pPartner, const STreatyBreakKind& kind, bool bNotify)
{
    if (!pPartner || !(breaker.*kind.pTreaties).Contains(pPartner->m_nID))
        return;
    (breaker.*kind.pBroken).insert(pPartner->m_nID);
    if (kind.bRecordRecentBreak)
        breaker.m_AIData.m_listRecentTreatyBreaks.Add(pPartner->m_nID);
    const int32_t nFriendliness = breaker.GetFriendliness(pPartner);
    if (bNotify && nFriendliness > kind.nNoticeAbove)
        NotifyThirdNations(breaker, *pPartner, kind, nFriendliness);
    (breaker.*kind.pTreaties).erase(pPartner->m_nID);
    (breaker.*kind.pDates).erase(pPartner->m_nID);
    breaker.AdjustFriendliness(pPartner, kind.nChangeTowardPartner, FRIEND_CAUSE_TREATY_BROKEN);
    // The partner ends its side the same way, quietly.
    BreakTreaty(*pPartner, &breaker, kind, false);
    CountBreakInReign(breaker, kind);
}

// A nation out of a joint attack: its record cleared and, for the AI, its aim given up.
void ClearJointAttack(CNation& nation)
{
    nation.m_JointAttack.Reset();
    if (!nation.IsComputerControlled())
        return;
    nation.m_dwPolicyFlags &= ~POLICY_JOINT_ATTACK;
    nation.m_nOffensiveTurns = -1;
    nation.m_Intelligence.m_nTargetEnemyID = -1;
}

CNation* FindCampaignNation(const CNation& nation, int32_t nNationID)
{
    const CNationCampaign* pCampaign = nation.GetCampaign();
    return pCampaign ? pCampaign->GetNationList().FindByID(nNationID) : nullptr;
}
} // namespace

void CNation::BreakMilitaryTreaty(CNation* pOther, int32_t /*nReason*/, CPerson* /*pUnused*/, bool bNotify)
{
    BreakTreaty(*this, pOther, MILITARY_BREAK, bNotify);
}

void CNation::BreakPoliticalTreaty(CNation* pOther, CPerson* /*pUnused*/, bool bNotify)
{
    BreakTreaty(*this, pOther, POLITICAL_BREAK, bNotify);
}

void CNation::BreakTradeTreaty(CNation* pOther, CPerson* /*pUnused*/, bool bNotify)
{
    BreakTreaty(*this, pOther, TRADE_BREAK, bNotify);
}

void CNation::LeaveJointAttack(CNation* pOrganizer)
{
    if (!pOrganizer)
        return;
    if (pOrganizer == this)
    {
        // Copied first: clearing a member never touches this list, but the ids must be whole.
        const CIntList members = m_JointAttack.m_listMemberIDs;
        for (int32_t nMemberID : members)
            if (CNation* pMember = FindCampaignNation(*this, nMemberID); pMember && pMember != this)
                ClearJointAttack(*pMember);
        ClearJointAttack(*this);
        return;
    }
    pOrganizer->m_JointAttack.m_listMemberIDs.Remove(m_nID);
    for (int32_t nMemberID : m_JointAttack.m_listMemberIDs)
        if (CNation* pMember = FindCampaignNation(*this, nMemberID); pMember && pMember != this)
            pMember->m_JointAttack.m_listMemberIDs.Remove(m_nID);
    m_JointAttack.Reset();
}

void CNation::LeaveJointAttackOnAttack(const CNation* pAttacker)
{
    if (!pAttacker || pAttacker->m_nID == m_JointAttack.m_nTargetID)
        return;
    LeaveJointAttack(FindCampaignNation(*this, m_JointAttack.m_nOrganizerID));
    m_Intelligence.m_nTargetEnemyID = pAttacker->m_nID;
}

void CNation::EndJointAttack(CNation* pPartner, CPerson* /*pMinister*/)
{
    if (!pPartner || pPartner == this)
    {
        // Nobody left to attack with: the record goes.
        if (m_JointAttack.m_nOrganizerID == m_nID)
            LeaveJointAttack(this);
        else
            ClearJointAttack(*this);
        return;
    }
    CNation& organizer = m_JointAttack.m_nOrganizerID == pPartner->m_nID ? *pPartner : *this;
    CNation& member = &organizer == this ? *pPartner : *this;
    if (member.m_JointAttack.m_nOrganizerID != organizer.m_nID)
        return;
    member.LeaveJointAttack(&organizer);
    ClearJointAttack(member);
    if (organizer.m_JointAttack.m_listMemberIDs.IsEmpty())
        organizer.LeaveJointAttack(&organizer);
}
