// Persons and armies coming to a castle: transfers with their travel time, new generals, and a
// world army moving its base with its officers.
#include "castles/Castle.h"

#include "campaign/WorldArmy.h"
#include "castles/CastleCampaign.h"
#include "castles/CastlePersonLists.h"

#include "persons/Person.h"
#include "persons/PersonCampaign.h"

#include <algorithm>
#include <vector>

namespace
{
// A person leaves the lists of the castle he is in when another castle sends him on: an officer
// of an army of another castle goes where that army's castle sends him, and staying listed at home
// as well would keep him in two castles at once.
void LeaveHomeCastle(CPerson& person, const CCastle& sender, const CCastle& destination)
{
    CCastle* pHome = person.GetCastle();
    if (!pHome || pHome == &sender || pHome == &destination)
        return;
    pHome->m_GeneralList.Remove(&person, false);
    pHome->m_PersonList.Remove(&person, false);
    if (pHome->GetGovernor() == &person)
        pHome->SetGovernor(-1);
}
} // namespace

void CCastle::AssignGeneral(CPerson* pPerson)
{
    if (!pPerson || CASTLE_ListHolds(m_GeneralList, pPerson))
        return;
    // A person of another castle leaves its lists first: a person is present in one castle only.
    CCastle* pFrom = pPerson->GetCastle();
    if (pFrom && pFrom != this)
    {
        pFrom->m_GeneralList.Remove(pPerson, false);
        pFrom->m_PersonList.Remove(pPerson, false);
        if (pFrom->m_pGovernor == pPerson)
            pFrom->SetGovernor(-1);
    }
    if (m_pGovernor == pPerson)
        SetGovernor(-1);
    pPerson->m_nBaseCityID = m_nCastleID;
    pPerson->SetBaseCity(this);
    pPerson->m_dwJob = PERSON_JOB_GENERAL;
    pPerson->MarkChanged();
    AddPresentPerson(pPerson);
    m_GeneralList.Add(pPerson);
}

namespace
{
bool IsNoPoint(const CPoint2i& pt)
{
    return pt.x == CCastle::NO_POINT && pt.y == CCastle::NO_POINT;
}

// An agent who reported this month is held up: after a spy report a whole year, after another
// report (flag bit 31 clear) at least a turn.
constexpr DWORD REPORT_FLAG_SPY = 0x1;
constexpr DWORD REPORT_FLAG_HELD = 0x80000000;
constexpr int32_t SPY_REPORT_DELAY = 12;

void DelayReportingAgent(const CCastleCampaign& campaign, CPerson& agent)
{
    DWORD dwFlags = 0;
    CDate date;
    if (!campaign.GetFirstIntelligenceRecord(agent, dwFlags, date) ||
        campaign.GetCurrentDate().GetMonthsSince(date) != 0)
        return;
    if ((dwFlags & REPORT_FLAG_SPY) != 0)
        agent.m_nAwayState += SPY_REPORT_DELAY;
    else if ((dwFlags & REPORT_FLAG_HELD) == 0)
        agent.m_nAwayState = std::max(agent.m_nAwayState, 1);
}
} // namespace

void CCastle::TransferPerson(CPerson* pPerson, CCastle* pDestination, const CPoint2i& ptFrom, bool bDropJob,
                             bool bInstant)
{
    if (!pPerson || !pDestination || !pPerson->m_bAlive)
        return;
    const bool bInArmy = pPerson->m_nWorldArmyID != -1;
    const bool bAtDestination = pPerson->GetCastle() == pDestination;
    if (!bInArmy && bAtDestination && IsNoPoint(ptFrom))
        return;
    const CPoint2i origin = IsNoPoint(ptFrom) ? m_ptMapPosition : ptFrom;
    if (bInstant)
        pPerson->m_nAwayState = 0;
    else
        pPerson->m_nAwayState =
            std::max(pPerson->m_nAwayState, 0) + pDestination->GetMoveTurnsTo(*pDestination, origin);
    pPerson->m_nOriginCityID = m_nCastleID;
    if (pPerson->IsRecruitedLocal() && m_pCampaignData)
        DelayReportingAgent(*m_pCampaignData, *pPerson);
    if (pPerson->m_nNationID != pDestination->GetNationID() && (pPerson->m_dwJob & PERSON_JOB_RULER_SPOUSE) == 0)
    {
        pPerson->m_dwJob = PERSON_JOB_GENERAL;
        pPerson->MarkChanged();
    }
    // Children follow their father, keeping their job words.
    std::vector<CPerson*> children;
    for (CPerson* pChild : m_PersonList)
        if (pChild && pChild != pPerson && pChild->m_nFatherID == pPerson->m_nID && pChild->IsChild(true) &&
            pChild->GetCastle() != pDestination)
            children.push_back(pChild);
    for (CPerson* pChild : children)
    {
        const int32_t nJob = pChild->m_dwJob;
        TransferPerson(pChild, pDestination, ptFrom, false, false);
        pChild->m_dwJob = nJob;
        pChild->MarkChanged();
        // A child made a general for the move of nation only is none at the destination.
        if (nJob != PERSON_JOB_GENERAL)
            pDestination->m_GeneralList.Remove(pChild, false);
    }
    if (bAtDestination && pDestination == this)
        return;
    LeaveHomeCastle(*pPerson, *this, *pDestination);
    m_PersonList.Remove(pPerson, false);
    m_GeneralList.Remove(pPerson, false);
    if (m_pGovernor == pPerson)
        SetGovernor(-1);
    if (bDropJob && pPerson->m_dwJob != PERSON_JOB_RULER_SPOUSE)
        pPerson->m_dwJob = PERSON_JOB_GENERAL;
    pPerson->m_nBaseCityID = pDestination->m_nCastleID;
    pPerson->SetBaseCity(pDestination);
    pDestination->AddPresentPerson(pPerson);
    if (pPerson->m_dwJob == PERSON_JOB_GENERAL && !CASTLE_ListHolds(pDestination->m_GeneralList, pPerson))
        pDestination->m_GeneralList.Add(pPerson);
}

void CCastle::MoveWorldArmyTo(CCastle* pDestination, CWorldArmy* pArmy, CCastle* pRulerTo)
{
    if (!pDestination || !pArmy)
        return;
    m_WorldArmyList.Remove(pArmy, false);
    if (!pDestination->m_WorldArmyList.Contains(pArmy))
        pDestination->m_WorldArmyList.InsertSortedByID(pArmy);
    pArmy->m_nBaseCastleID = pDestination->m_nCastleID;
    for (CPerson* pOfficer : CPersonList(pArmy->m_Officers))
    {
        if (!pOfficer || pOfficer->GetCastle() == pDestination)
            continue;
        if (m_pGovernor == pOfficer)
        {
            SetGovernor(-1);
            pOfficer->m_dwJob = PERSON_JOB_GENERAL;
            pOfficer->MarkChanged();
        }
        else if (pOfficer->IsRuler() && pRulerTo)
        {
            const int32_t nJob = pOfficer->m_dwJob;
            TransferPerson(pOfficer, pRulerTo, pArmy->m_ptPosition, false, false);
            pOfficer->m_dwJob = nJob;
            continue;
        }
        // He leaves this castle's lists (or his own castle's) for the destination's, keeping his job
        // word and his army.
        LeaveHomeCastle(*pOfficer, *this, *pDestination);
        m_PersonList.Remove(pOfficer, false);
        m_GeneralList.Remove(pOfficer, false);
        pOfficer->m_nBaseCityID = pDestination->m_nCastleID;
        pOfficer->SetBaseCity(pDestination);
        pDestination->AddPresentPerson(pOfficer);
    }
}
