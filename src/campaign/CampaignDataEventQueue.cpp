// The campaign's story events: the nations a person founds, the events the round raised carried
// out at its end, and the events the campaign's acts raise.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmyTurn.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

namespace
{
// The loyalty a founder's call adds when the castles of his nation weigh following him.
constexpr int32_t FOUNDER_JOIN_BONUS = 50;
} // namespace

CNation* CCampaignData::CreateANewNationWithRuler(CPerson& ruler, const CCastleList* pCastles, const CMyString& strName,
                                                  int32_t nRequestedID)
{
    const int32_t nOldID = ruler.GetNationID();
    // A nation drawn in white gives rise to nations nobody announces.
    const bool bAnnounced = CWorldArmyTurn::IsNationAnnounced(FindNation(nOldID), true);
    CNation* pNation = CreateANewNation(&ruler, FOUNDER_JOIN_BONUS, pCastles, 0, strName, nRequestedID);
    if (pNation)
    {
        GetCampaignInterface()->OnNationColoursChanged(ReassignNationColorsReportingChanges());
        if (bAnnounced)
            GetCampaignInterface()->OnNewNation(pNation, FindNation(nOldID));
    }
    VerifyCampaignIntegrity();
    return pNation;
}

int32_t CCampaignData::RunStoryEvents()
{
    return m_EventRecordQueue.RunAll(*this);
}

void CCampaignData::QueueCapitalMovedEvent(const SCapitalMovedNotice& notice)
{
    auto pRecord = std::make_unique<CWrldEventData>();
    pRecord->m_nEventID = WRLD_EVENT_ID_CAPITAL_MOVED;
    // About the nation, not the castle: by the round's end the castle may have changed hands too.
    pRecord->m_nSubjectType = WRLD_EVENT_SUBJECT_NATION;
    pRecord->m_nSubjectID = notice.nConqueredNationID;
    pRecord->m_nCastleID1 = notice.nNewCapitalID;
    pRecord->m_nCastleID2 = notice.nOldCapitalID;
    pRecord->m_nNationID1 = notice.nConqueredNationID;
    pRecord->m_nNationID2 = notice.nConqueringNationID;
    m_EventRecordQueue.Push(std::move(pRecord));
}
