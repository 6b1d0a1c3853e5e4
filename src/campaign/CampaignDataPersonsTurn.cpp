// The persons' month: a child due to a father who has left the campaign is never born; what every
// grown person of a castle feels and remembers, and the talks the notable persons of the player's
// nation ask for.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"

#include <vector>

namespace
{
// The notice bits a person raises for the world map: a problem of his nation to report, and a
// complaint to voice.
constexpr int32_t NOTICE_PROBLEM_REPORT = 0x1;
constexpr int32_t NOTICE_COMPLAINT = 0x2;
constexpr int32_t NOTABLE_STAT = 90;

void SetNotice(CPerson& person, int32_t nBit, bool bSet)
{
    person.m_dwNoticeFlags = bSet ? person.m_dwNoticeFlags | nBit : person.m_dwNoticeFlags & ~nBit;
}
} // namespace

void CCampaignData::AI_MainPeople()
{
    LOG_Message(25, "Entering CDDModeWrld::AI_MainPeople():\n");
    RemoveUnbornWithoutFather();
    for (CCastle* pCastle : m_CastleList)
    {
        // By id: a person's month may move him (a rebel leaves), so the castle's list is not walked.
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : pCastle->m_PersonList)
            if (pPerson && !pPerson->IsChild(true))
                ids.push_back(pPerson->GetID());
        for (int32_t nID : ids)
        {
            CPerson* pPerson = FindPerson(nID);
            if (!pPerson || pPerson->m_nBaseCityID != pCastle->m_nCastleID)
                continue;
            pPerson->GainMonthlyPopularity();
            pPerson->LearnFromSpouse();
            pPerson->ReviewSatisfaction();
            pPerson->ApplyRivalry();
            pPerson->DriftLoyalty();
            pPerson->RecordMemoryTurn();
            if (m_nPlayerNationID == -1 || pPerson->m_nNationID != m_nPlayerNationID ||
                !pPerson->HasStatAbove(NOTABLE_STAT))
                continue;
            SetNotice(*pPerson, NOTICE_PROBLEM_REPORT, pPerson->CheckForProblemReport());
            SetNotice(*pPerson, NOTICE_COMPLAINT, pPerson->HasComplaint());
        }
    }
    LogDeadPersonsListed();
    LOG_Message(25, "Leaving CDDModeWrld::AI_MainPeople()\n");
}

void CCampaignData::RemoveUnbornWithoutFather()
{
    // A child made ahead of his birth whose father has left the campaign is never born.
    std::vector<int32_t> unborn;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && pPerson->m_nFatherID != -1 && pPerson->GetAge() < 0 && !FindPerson(pPerson->m_nFatherID))
            unborn.push_back(pPerson->GetID());
    for (int32_t nID : unborn)
        if (CPerson* pPerson = FindPerson(nID))
            pPerson->Kill(KILL_CAUSE_NATURAL, -1, true);
}

void CCampaignData::LogDeadPersonsListed() const
{
    const int32_t nRecordedID = m_nFallenPlayerPersonID;
    for (const CPerson* pPerson : m_PersonList)
        if (pPerson && !pPerson->m_bAlive && pPerson->GetID() != nRecordedID && !pPerson->m_bListed)
        {
            const CCastle* pCastle = FindCastle(pPerson->m_nBaseCityID);
            LOG_Message(100, "Found dead person in personlist: name:%s, id:%d, job:%d, cityname:%s\n",
                        pPerson->GetFullName(), pPerson->GetID(), static_cast<int32_t>(pPerson->GetJob()),
                        pCastle ? pCastle->GetName() : "");
        }
}
