// Governors appointed by their nation: the risk a move carries, weighed as the person would weigh
// it, and the appointment itself. The castle's ReplaceGovernor holds the rule of who may refuse;
// here the capital pays for the move and a refusal becomes a rising.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"

namespace
{
// The palace asks the risks of every official, whatever his loyalty.
constexpr int32_t GOVERNOR_RISK_LOYALTY_LIMIT = 100;
} // namespace

SPostChangeRisk CCampaignData::GetPostChangeRisk(int32_t nPersonID, int32_t nNewJob, int32_t nOldJob,
                                                 int32_t nCastleID) const
{
    SPostChangeRisk risk;
    const CPerson* pPerson = FindPerson(nPersonID);
    if (!pPerson)
        return risk;
    risk.bMightRebel =
        pPerson->DecideToRebelOverJobChange(nNewJob, nOldJob, nCastleID, true, GOVERNOR_RISK_LOYALTY_LIMIT);
    risk.bDemotion = pPerson->IsJobChangeDemotion(nNewJob, nOldJob);
    risk.bLargerCity = pPerson->IsMoveToLargerCity(nCastleID);
    return risk;
}

SGovernorAppointment CCampaignData::AppointGovernor(int32_t nPersonID, int32_t nCastleID, int32_t nJob,
                                                    int32_t nSourceCastleID, int32_t nCost)
{
    SGovernorAppointment outcome;
    CPerson* pPerson = FindPerson(nPersonID);
    CCastle* pCastle = FindCastle(nCastleID);
    CNation* pNation = pCastle ? FindNation(pCastle->GetNationID()) : nullptr;
    CCastle* pCapital = pNation ? pNation->GetCapital() : nullptr;
    if (!pPerson)
        return outcome;
    outcome.eResult = EGovernorAppointment::NoSuchCastle;
    if (!pCastle)
        return outcome;
    outcome.eResult = EGovernorAppointment::ForeignCastle;
    if (!pNation || pPerson->GetNationID() != pNation->GetID())
        return outcome;
    const bool bCapital = pCastle == pCapital;
    if (pCastle->GetGovernor() == pPerson || (bCapital && pPerson->IsRuler()))
    {
        outcome.eResult = EGovernorAppointment::AlreadyGoverns;
        return outcome;
    }
    outcome.eResult = EGovernorAppointment::CapitalIsTheRulers;
    if (bCapital)
        return outcome;
    outcome.eResult = EGovernorAppointment::NotAvailable;
    if (!pPerson->IsActiveAdult())
        return outcome;
    // The capital pays before the persons answer: a refusal does not give the gold back.
    int32_t nGold = 0;
    if (nCost > 0)
    {
        outcome.eResult = EGovernorAppointment::CannotPay;
        if (!pCapital || !GetCastleGold(pCapital->m_nCastleID, nGold) || nGold < nCost)
            return outcome;
        SetCastleGold(pCapital->m_nCastleID, nGold - nCost);
    }
    CPerson* pOld = pCastle->GetGovernor();
    CCastle* pSource = FindCastle(nSourceCastleID);
    const int32_t nResult = pCastle->ReplaceGovernor(pPerson, nJob, nJob, pSource);
    CPerson* pRebel = nullptr;
    if (nResult & CCastle::GOVERNOR_OLD_REFUSED)
    {
        outcome.eResult = EGovernorAppointment::OldGovernorRebelled;
        pRebel = pOld;
    }
    else if (nResult & CCastle::GOVERNOR_NEW_REFUSED)
    {
        outcome.eResult = EGovernorAppointment::NewGovernorRebelled;
        pRebel = pPerson;
    }
    else
    {
        outcome.eResult = EGovernorAppointment::Appointed;
        // The displaced governor takes the post the new one left at his former castle.
        if (pOld && pSource && pSource != pCastle)
            TakeOverLeftPost(*pNation, *pOld, *pSource, nJob);
    }
    if (pRebel)
    {
        outcome.nRebelID = pRebel->GetID();
        if (const CNation* pNew = CreateANewNationWithRuler(*pRebel))
            outcome.nRebelNationID = pNew->GetID();
    }
    LOG_Message(200, "CCampaignData::AppointGovernor - person %d, castle %d: result %d\n", nPersonID, nCastleID,
                static_cast<int32_t>(outcome.eResult));
    return outcome;
}

void CCampaignData::TakeOverLeftPost(CNation& nation, CPerson& person, CCastle& source, int32_t nJob)
{
    if (nJob == PERSON_JOB_GOVERNOR)
    {
        source.ReplaceGovernor(&person, PERSON_JOB_GOVERNOR, PERSON_JOB_GOVERNOR, person.GetCastle());
        return;
    }
    // A job word may name more than one post: each is taken in the order of rank below the ruler.
    for (int32_t dwOffice : {PERSON_JOB_MINISTER3, PERSON_JOB_MINISTER4, PERSON_JOB_MINISTER5})
        if (nJob & dwOffice)
            nation.ReplaceMinister(&person, dwOffice, PERSON_JOB_GOVERNOR);
    if (nJob & PERSON_JOB_MINISTER2)
        nation.ReplaceMinister2(&person, PERSON_JOB_GOVERNOR);
    if (nJob & PERSON_JOB_PRIME_MINISTER)
        nation.ReplacePrimeMinister(&person, PERSON_JOB_GOVERNOR);
    if (nJob & PERSON_JOB_GENERAL)
        source.AssignGeneral(&person);
}
