// The officers of a world army and its commander: who commands, whom the commander answers to, and
// an officer leaving (the last one taking the army with him when asked).
#include "campaign/WorldArmy.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmyCampaign.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "persons/Person.h"

namespace
{
// The governor's job rank: a commander below it is chosen again by leadership.
constexpr int32_t GOVERNOR_JOB_RANK = 500;

bool HoldsOfficer(const CPersonList& officers, const CPerson* p)
{
    for (const CPerson* pOfficer : officers)
        if (pOfficer == p)
            return true;
    return false;
}

void SetSuperiorOfAll(CPersonList& officers, int32_t nSuperiorID)
{
    for (CPerson* pOfficer : officers)
        if (pOfficer)
            pOfficer->m_nCommanderID = nSuperiorID;
}
} // namespace

CCastle* CWorldArmy::GetBaseCastle() const
{
    return m_pArmyCampaign ? m_pArmyCampaign->FindCastle(m_nBaseCastleID) : nullptr;
}

CNation* CWorldArmy::GetNation() const
{
    const CCastle* pCastle = GetBaseCastle();
    return pCastle ? pCastle->GetNation() : nullptr;
}

int32_t CWorldArmy::GetNationID() const
{
    const CCastle* pCastle = GetBaseCastle();
    return pCastle ? pCastle->GetNationID() : -1;
}

void CWorldArmy::AddOfficer(CPerson* p, bool bAsCommander, bool bSortByJobRank)
{
    if (!p)
        return;
    // Added twice he would be counted twice: an officer already held is placed anew.
    m_Officers.Remove(p, false);
    p->m_nWorldArmyID = m_nArmyID;
    if (bAsCommander)
    {
        m_nCommanderID = p->m_nID;
        p->m_nCommanderID = -1;
        for (CPerson* pOfficer : m_Officers)
            if (pOfficer)
                pOfficer->m_nCommanderID = p->m_nID;
        m_Officers.AddFront(p);
        return;
    }
    CPerson* pCommander = GetCommander();
    if (bSortByJobRank)
        m_Officers.InsertSortedByJobRank(p);
    else
        m_Officers.Add(p);
    if (pCommander)
        p->m_nCommanderID = pCommander->m_nID;
    else
    {
        m_nCommanderID = p->m_nID;
        p->m_nCommanderID = -1;
        pCommander = p;
    }
    if (m_Officers.GetAt(1) != pCommander)
    {
        m_Officers.Remove(pCommander, false);
        m_Officers.AddFront(pCommander);
    }
}

bool CWorldArmy::MakeCommander(CPerson* p)
{
    if (!p || !HoldsOfficer(m_Officers, p))
        return false;
    // The commander leads the list, as every other way of naming him leaves him.
    m_Officers.Remove(p, false);
    m_Officers.AddFront(p);
    m_nCommanderID = p->m_nID;
    SetSuperiorOfAll(m_Officers, p->m_nID);
    SetCommanderSuperior(-1);
    return true;
}

void CWorldArmy::ChooseCommander(int32_t nPersonID)
{
    if (MakeCommander(nPersonID != -1 ? m_Officers.FindByID(nPersonID) : nullptr))
        return;
    if (m_Officers.GetCount() == 0)
    {
        m_nCommanderID = -1;
        return;
    }
    m_Officers.SortByJobRankDesc();
    if (!m_Officers.GetAt(1)->IsRuler())
    {
        m_Officers.SortByLeadershipDesc(false);
        if (m_Officers.GetAt(1)->GetJobRank() < GOVERNOR_JOB_RANK)
            m_Officers.SortByLeadershipDesc(false);
    }
    MakeCommander(m_Officers.GetAt(1));
}

void CWorldArmy::SetCommanderSuperior(int32_t nPersonID)
{
    CPerson* pCommander = GetCommander();
    if (!pCommander)
        return;
    if (nPersonID != -1)
    {
        pCommander->m_nCommanderID = nPersonID;
        return;
    }
    const CPerson* pSuperior = nullptr;
    if (const CCastle* pCastle = GetBaseCastle())
    {
        if (!m_bNationalArmy)
            pSuperior = pCastle->FindBestLeader();
        else if (pCastle->m_pCampaignData && pCastle->GetNationID() != -1)
            pSuperior = pCastle->m_pCampaignData->GetPersonInCharge(pCastle->GetNationID());
    }
    pCommander->m_nCommanderID = pSuperior ? pSuperior->m_nID : -1;
}

bool CWorldArmy::RemoveOfficer(CPerson* p, bool bDeleteWhenEmpty)
{
    if (!p || !HoldsOfficer(m_Officers, p))
        return m_Officers.GetCount() > 0;
    m_Officers.Remove(p, false);
    p->m_nWorldArmyID = -1;
    if (p->m_nID == m_nCommanderID || !GetCommander())
        ChooseCommander(-1);
    else
        p->m_nCommanderID = -1;
    if (m_Officers.GetCount() > 0)
        return true;
    // The campaign deletes the army: nothing of it may be touched after this call.
    if (bDeleteWhenEmpty && m_pCampaignData)
        m_pCampaignData->RemoveWorldArmy(this);
    return false;
}
