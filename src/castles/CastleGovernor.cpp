// A change of governor: the new governor or the old one may refuse, a ruler who takes a castle
// makes it his capital, and the castle's order pays for the upheaval.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"

#include "persons/Person.h"

#include <algorithm>

namespace
{
constexpr int32_t REFUSAL_ORDER_LOSS = 25;
constexpr int32_t CHANGE_ORDER_LOSS = 5;
constexpr int32_t REFUSAL_LOYALTY_LIMIT = 100;

// The castle's public order drops by the amount, never below 0 by this drop.
void LowerOrder(CCastle* pCastle, int32_t nAmount)
{
    // The clamp limits the loss to what is there: order 15 with a loss of 25 drops by 15 to 0, and
    // an order already negative stays unchanged.
    if (pCastle)
        pCastle->m_nOrder -= std::clamp(pCastle->m_nOrder, 0, nAmount);
}
} // namespace

// Both people are asked before any post changes hands here, the new governor first; if he refuses,
// the old one is not asked. After that the old governor is removed, then the new one is brought in
// and appointed. Null for the new governor leaves the post without a successor.
int32_t CCastle::ReplaceGovernor(CPerson* pNewGovernor, int32_t nOldJob, int32_t nNewJobOfOld, CCastle* pInitiator)
{
    CPerson* pOld = m_pGovernor;
    if (pNewGovernor == pOld)
        return GOVERNOR_UNCHANGED;
    if (pNewGovernor && pNewGovernor->DecideToRebelOverJobChange(PERSON_JOB_GOVERNOR, nOldJob, m_nCastleID, false,
                                                                 REFUSAL_LOYALTY_LIMIT))
    {
        // The new man's refusal costs order in the castle he belongs to, while the old governor's
        // refusal below costs it in this one.
        LowerOrder(pNewGovernor->GetCastle(), REFUSAL_ORDER_LOSS);
        return GOVERNOR_NEW_REFUSED;
    }
    if (pOld &&
        pOld->DecideToRebelOverJobChange(nNewJobOfOld, PERSON_JOB_GOVERNOR, pInitiator ? pInitiator->m_nCastleID : -1,
                                         false, REFUSAL_LOYALTY_LIMIT))
    {
        LowerOrder(this, REFUSAL_ORDER_LOSS);
        return GOVERNOR_OLD_REFUSED;
    }
    if (pOld)
    {
        if (pOld->IsRuler())
        {
            if (CCastle* pHome = pOld->GetCastle())
                pHome->m_GeneralList.Remove(pOld, false);
            if (m_pCampaignData)
                m_pCampaignData->MoveNationCapital(GetNationID(), m_nCastleID);
            SetGovernor(-1);
        }
        else
        {
            if (m_pGovernor == pOld)
            {
                pOld->RemoveFromPosts(false);
                ReleaseFromPosts(*pOld);
            }
            // He stays on as a general only if this castle started the change and his new job
            // includes that bit.
            if (pInitiator == this && (nNewJobOfOld & PERSON_JOB_GENERAL) != 0)
                AssignGeneral(pOld);
        }
    }
    if (!pNewGovernor)
    {
        LowerOrder(this, CHANGE_ORDER_LOSS);
        return GOVERNOR_REPLACED;
    }
    const bool bRuler = pNewGovernor->IsRuler();
    CCastle* pFrom = pNewGovernor->GetCastle();
    if (pFrom != this)
    {
        // A governor of another castle must give up that post first, or both castles would name
        // him.
        if (!bRuler && pFrom && pFrom->m_pGovernor == pNewGovernor)
        {
            pNewGovernor->RemoveFromPosts(false);
            pFrom->ReleaseFromPosts(*pNewGovernor);
        }
        // An officer sets out from where his army stands and leaves it.
        CWorldArmy* pArmy = m_pCampaignData && pNewGovernor->m_nWorldArmyID != -1
                                ? m_pCampaignData->FindWorldArmy(pNewGovernor->m_nWorldArmyID)
                                : nullptr;
        // The position is read before he leaves the army, because the transfer below starts from
        // it.
        const CPoint2i ptFrom = pArmy ? pArmy->GetPosition(true) : CPoint2i(NO_POINT, NO_POINT);
        if (pArmy)
            pArmy->RemoveOfficer(pNewGovernor, true);
        if (pFrom)
        {
            pFrom->m_GeneralList.Remove(pNewGovernor, false);
            // The job word is saved and put back, so the transfer cannot change it.
            const int32_t dwJob = pNewGovernor->m_dwJob;
            pFrom->TransferPerson(pNewGovernor, this, ptFrom, false, false);
            pNewGovernor->m_dwJob = dwJob;
        }
        if (!bRuler)
            AddPerson(pNewGovernor);
    }
    if (bRuler)
    {
        if (m_pCampaignData)
            m_pCampaignData->MoveNationCapital(GetNationID(), m_nCastleID);
        // A ruler holds the castle through the capital, not as governor, so the governor's post is
        // cleared.
        SetGovernor(-1);
    }
    else
    {
        pNewGovernor->RemoveFromPosts(false);
        ReleaseFromPosts(*pNewGovernor);
        // Set after the old posts are cleared, and by assignment, so no earlier job bits remain.
        pNewGovernor->m_dwJob = PERSON_JOB_GOVERNOR;
        pNewGovernor->MarkChanged();
        SetGovernor(pNewGovernor->m_nID);
    }
    // A completed change costs this loss once, whether a ruler or a governor moved in.
    LowerOrder(this, CHANGE_ORDER_LOSS);
    return GOVERNOR_REPLACED;
}
