// The player's answer to a guest who offers to serve him.
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonEditions.h"

namespace
{
// What an agent costs the capital that takes him in.
constexpr int32_t SERVICE_AGENT_WAGE = 250;
// A merchant of rare goods sells; he never serves.
constexpr int32_t SERVICE_MERCHANT_CATEGORY = 0x40;
} // namespace

CCampaignData::EVisitorService CCampaignData::TakeVisitorIntoService(int32_t nVisitorID)
{
    CPerson* pVisitor = FindPerson(nVisitorID);
    CCastle* pCastle = pVisitor ? FindCastle(pVisitor->m_nBaseCityID) : nullptr;
    CCastle* pCapital = m_CastleList.FindCapitalOf(m_nPlayerNationID);
    if (!pVisitor || !pVisitor->m_bAlive || !pVisitor->IsVisitor() || !pCastle || !pCapital ||
        pCastle->GetNationID() != m_nPlayerNationID || pVisitor->m_dwCategory == SERVICE_MERCHANT_CATEGORY)
    {
        LOG_Message(100, "CCampaignData::TakeVisitorIntoService - person %d is no guest of the player's castles\n",
                    nVisitorID);
        return EVisitorService::Refused;
    }
    const CPoint2i noPoint(CCastle::NO_POINT, CCastle::NO_POINT);
    if (PERSON_IsMessengerEdition())
    {
        pVisitor->m_dwJob = PERSON_JOB_GENERAL;
        pCastle->TransferPerson(pVisitor, pCapital, noPoint, true, false);
        // Sent off with his posts dropped; he arrives as the general he was taken on as.
        pVisitor->m_dwJob = PERSON_JOB_GENERAL;
        pVisitor->MarkChanged();
        return EVisitorService::Taken;
    }
    if (pCapital->m_Resource.m_nGold < SERVICE_AGENT_WAGE)
        return EVisitorService::NotEnoughGold;
    pVisitor->m_dwJob = PERSON_JOB_NINJA;
    pCastle->TransferPerson(pVisitor, pCapital, noPoint, true, false);
    pVisitor->m_dwJob = PERSON_JOB_NINJA;
    pVisitor->MarkChanged();
    // Only a guest recruited for hire asks for a wage.
    if (pVisitor->IsRecruitedLocal())
        pCapital->m_Resource.m_nGold -= SERVICE_AGENT_WAGE;
    return EVisitorService::Taken;
}
