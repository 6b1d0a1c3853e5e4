// The succession of the player's ruler: the candidates, the question to the screen, and the
// player's choice installed as the nation's own rule installs its heir.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>

void CCampaignData::CollectSuccessorCandidates(int32_t nFormerRulerID, const CPersonList& family,
                                               CPersonList& out) const
{
    out.Clear(false);
    CPersonList pool = family;
    if (pool.GetCount() == 0)
        for (CPerson* pPerson : m_PersonList)
            if (pPerson->IsChildOf(nFormerRulerID))
                pool.Add(pPerson);
    for (CPerson* pPerson : pool)
    {
        if (out.GetCount() >= MAX_SUCCESSOR_CANDIDATES)
            break;
        // The same men the nation's own rule would choose from.
        if (pPerson && pPerson->m_bAlive && pPerson->m_bMale && !pPerson->IsChild(true) &&
            pPerson->GetID() != nFormerRulerID)
            out.Add(pPerson);
    }
}

bool CCampaignData::AskPlayerForSuccessor(int32_t nNationID, int32_t nFormerRulerID, const CPersonList& family)
{
    if (HasPendingSuccession())
        return false;
    CPersonList candidates;
    CollectSuccessorCandidates(nFormerRulerID, family, candidates);
    // Nobody to choose from: the nation's own rule finds or makes an heir.
    if (candidates.GetCount() == 0)
        return false;
    std::vector<int32_t> ids;
    for (const CPerson* pPerson : candidates)
        ids.push_back(pPerson->GetID());
    if (!GetCampaignInterface()->OnSuccessorChoice(nNationID, nFormerRulerID, ids))
        return false;
    m_nPendingSuccessionNationID = nNationID;
    m_nPendingFormerRulerID = nFormerRulerID;
    m_PendingSuccessorIDs = ids;
    return true;
}

bool CCampaignData::AppointSuccessor(int32_t nPersonID)
{
    if (!HasPendingSuccession())
        return false;
    CNation* pNation = FindNation(m_nPendingSuccessionNationID);
    CPerson* pHeir = FindPerson(nPersonID);
    const bool bCandidate =
        std::find(m_PendingSuccessorIDs.begin(), m_PendingSuccessorIDs.end(), nPersonID) != m_PendingSuccessorIDs.end();
    if (nPersonID != -1 && (!bCandidate || !pHeir || !pHeir->m_bAlive))
    {
        LOG_Message(100, "CCampaignData::AppointSuccessor - person %d may not succeed\n", nPersonID);
        return false;
    }
    const int32_t nFormerID = m_nPendingFormerRulerID;
    CPersonList family;
    for (int32_t nID : m_PendingSuccessorIDs)
        if (CPerson* pPerson = FindPerson(nID))
            family.Add(pPerson);
    m_nPendingSuccessionNationID = -1;
    m_nPendingFormerRulerID = -1;
    m_PendingSuccessorIDs.clear();
    if (!pNation)
        return true;
    if (pHeir)
        InstallSuccessor(*pNation, *pHeir, nFormerID);
    else
        // The player left the choice to the nation: its own rule.
        ChooseSuccessorByNationRule(*pNation, nFormerID, family);
    return true;
}
