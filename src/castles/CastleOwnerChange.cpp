// A castle changing hands: its stocks shrink by the loss, its persons join the new owner, flee to
// the old owner's capital, are captured or die, and the nations' castle lists follow.
#include "castles/Castle.h"

#include "castles/CastleCampaign.h"
#include "castles/CastleList.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <vector>

namespace
{
constexpr int32_t SATISFACTION_CAUSE_CONQUEST = 8;
constexpr int32_t JOB_GENERAL_OR_GOVERNOR = PERSON_JOB_GENERAL | PERSON_JOB_GOVERNOR;
constexpr int32_t JOB_RULER_OR_OFFICE = 0x4750;
constexpr DWORD FLAGS_CLEARED_ON_CHANGE = 0x1 | 0x2 | 0x80000 | 0x100000;
constexpr DWORD FLAG_NOT_PLAYERS = 0x2;
constexpr int32_t KILL_CAUSE_NONE = 0;

int32_t Draw()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

bool IsKeepingPostsEdition()
{
    const EEdition edition = GAME_GetEdition();
    return edition == EDITION_CIRN || edition == EDITION_BEXA || edition == EDITION_DOLV;
}
} // namespace

CCastle* CCastle::ChangeOwnerNation(CNation* pNewNation, double dLoss, bool bConquest)
{
    if (!pNewNation)
        return nullptr;
    const int32_t nOldID = GetNationID();
    const int32_t nNewID = pNewNation->GetID();
    if (dLoss > 0.0)
    {
        m_Resource.ScaleSoldiers(1.0 - dLoss);
        m_Resource.m_nSupplies += static_cast<int32_t>(-m_Resource.m_nSupplies * dLoss * 0.5);
    }
    CCastle* pRefuge = nullptr;
    if (m_pCampaignData && nOldID != -1)
        pRefuge = m_pCampaignData->GetCastleList().FindByID(m_pCampaignData->GetNationCapitalID(nOldID));
    if (pRefuge == this)
        pRefuge = nullptr;
    const CPerson* pNewRuler = pNewNation->GetRuler(false);
    const int32_t nNewRulerID = pNewRuler ? pNewRuler->m_nID : -1;
    // The dying are killed after the walk, by id: a death takes the person out of every list.
    std::vector<int32_t> dying;
    auto leavePosts = [this](CPerson& person)
    {
        m_GeneralList.Remove(&person, false);
        if (m_pGovernor == &person)
            SetGovernor(-1);
        person.m_dwJob = PERSON_JOB_VISITOR;
        person.MarkChanged();
    };
    auto join = [&](CPerson& person)
    {
        person.SetNationID(nNewID);
        person.AdjustSatisfaction(-10, SATISFACTION_CAUSE_CONQUEST);
    };
    for (CPerson* pPerson : CPersonList(m_PersonList))
    {
        if (!pPerson)
            continue;
        if (pPerson->m_dwJob == PERSON_JOB_NINJA)
            leavePosts(*pPerson);
        if (!bConquest)
        {
            pPerson->SetNationID(nNewID);
            pPerson->AdjustSatisfaction(-5, SATISFACTION_CAUSE_CONQUEST);
            continue;
        }
        if (GAME_GetEdition() == EDITION_BEXA || (!pPerson->HasStatAbove(90) && !pPerson->m_bListed))
        {
            dying.push_back(pPerson->m_nID);
            continue;
        }
        const int32_t nLuck = pPerson->GetLuck(true);
        const bool bFlees = nLuck > Draw() && (Draw() < 90 || nLuck >= 100);
        if (bFlees && pRefuge)
        {
            if (pPerson->m_dwJob & JOB_GENERAL_OR_GOVERNOR)
                pRefuge->AssignGeneral(pPerson);
            else if (pPerson->m_dwJob & JOB_RULER_OR_OFFICE)
                dying.push_back(pPerson->m_nID);
            else
            {
                const int32_t nJob = pPerson->m_dwJob;
                TransferPerson(pPerson, pRefuge, CPoint2i(NO_POINT, NO_POINT), true, false);
                pPerson->m_dwJob = nJob;
            }
            continue;
        }
        if (bFlees)
        {
            // Nowhere to flee: captured by the new owner.
            join(*pPerson);
            if (nNewRulerID != -1)
                pPerson->GetMemory().m_lstEnemyIDs.Add(nNewRulerID);
            if (IsKeepingPostsEdition() && pPerson->GetRulerAffinity(nNewID, -1) <= Draw())
                leavePosts(*pPerson);
            if (pPerson->m_dwJob & PERSON_JOB_RULER)
            {
                pPerson->m_dwJob = PERSON_JOB_GOVERNOR;
                SetGovernor(pPerson->m_nID);
            }
            continue;
        }
        if (pPerson->GetRulerAffinity(nNewID, -1) > Draw() || Draw() > 10)
            join(*pPerson);
        else
            dying.push_back(pPerson->m_nID);
    }
    SetOwner(nNewID, pNewNation);
    for (int32_t nID : dying)
        if (CPerson* pPerson = m_PersonList.FindByID(nID))
            pPerson->Kill(KILL_CAUSE_NONE, -1, true);
    m_dwFlags &= ~FLAGS_CLEARED_ON_CHANGE;
    if (!m_pCampaignData || nNewID != m_pCampaignData->GetPlayerNationID())
        m_dwFlags |= FLAG_NOT_PLAYERS;
    if (m_pCampaignData)
    {
        if (CCastleList* pOld = m_pCampaignData->GetNationCastles(nOldID))
            pOld->Remove(this);
        if (CCastleList* pNew = m_pCampaignData->GetNationCastles(nNewID))
            pNew->Add(this);
    }
    return nullptr;
}
