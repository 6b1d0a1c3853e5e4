// The persons' month: what every grown person of a castle feels and remembers, and the talks the
// notable persons of the player's nation ask for.
#include "campaign/CampaignData.h"

#include "castles/Castle.h"
#include "persons/Person.h"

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

void CCampaignData::ProcessPersonsTurn()
{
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
            SetNotice(*pPerson, NOTICE_COMPLAINT, pPerson->HasRequest());
        }
    }
}
