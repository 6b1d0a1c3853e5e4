// The campaign's queue of story events: records of the event database's events, oldest first. The
// round takes them one by one at its end (CCampaignRound::EndRound), so the headless campaign and
// the world map carry out the same events: each record's event is looked up in the event database,
// its subject found, the event's actions carried out, and the record is told to the screen when the
// player is to read it (his own subject; news of a war about anybody; never an event about only
// his own people for another nation's subject).
#pragma once

#include "campaign/WrldEventData.h"

#include <deque>
#include <memory>

class CCampaignData;
class CEventDB;
class CEventEntry;

// The event codes the campaign's own acts raise.
constexpr int32_t WRLD_EVENT_ID_WAR_DECLARED = 1;
constexpr int32_t WRLD_EVENT_ID_CAPITAL_MOVED = 6;

class CWrldEventQueue
{
public:
    CWrldEventQueue() = default;
    CWrldEventQueue(const CWrldEventQueue&) = delete;
    CWrldEventQueue& operator=(const CWrldEventQueue&) = delete;

    void Push(std::unique_ptr<CWrldEventData> pRecord);
    // Lets the current record go and takes the next one the campaign can carry out, carrying out
    // its event's actions. True when a record was taken that the player is to read (the current
    // record and entry); false once the queue is empty, with no current record.
    bool TriggerNextEvent(CCampaignData& campaign);
    // Carries out one action code on the current record; nothing without one or for an unknown code.
    void ExecuteEventAction(CCampaignData& campaign, int32_t nAction);
    // Takes every record in turn until the queue is empty; the number the player is to read.
    int32_t RunAll(CCampaignData& campaign);
    void Clear();

    int32_t GetCount() const { return static_cast<int32_t>(m_EventQueue.size()); }
    const CWrldEventData* GetCurrentEvent() const { return m_pCurrentEvent.get(); }
    const CEventEntry* GetCurrentEventEntry() const { return m_pCurrentEventEntry; }
    // The nation of the record's subject; -1 when the subject is not found.
    static int32_t FindSubjectNationID(const CCampaignData& campaign, const CWrldEventData& record);

private:
    void CreateSpouse(CCampaignData& campaign, CPerson& person);

    std::deque<std::unique_ptr<CWrldEventData>> m_EventQueue;
    std::unique_ptr<CWrldEventData> m_pCurrentEvent;
    const CEventEntry* m_pCurrentEventEntry = nullptr;
};
