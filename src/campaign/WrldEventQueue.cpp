// The campaign's queue of story events (see WrldEventQueue.h).
#include "campaign/WrldEventQueue.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignInterface.h"
#include "campaign/EventDB.h"
#include "campaign/WorldArmy.h"

#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <algorithm>
#include <utility>

namespace
{
// A person rises at an event only while his loyalty is at most this.
constexpr int32_t EVENT_REBEL_LOYALTY_LIMIT = 59;
// A spouse found at an event: of his nation's castles each is taken one time in five, else its
// capital; a young adult; a wife or husband at court seven times in ten.
constexpr int32_t EVENT_SPOUSE_CASTLE_CHANCE = 200;
constexpr double EVENT_SPOUSE_AGE_MEAN = 22.0;
constexpr double EVENT_SPOUSE_AGE_SIGMA = 1.0;
constexpr double EVENT_SPOUSE_AGE_MIN = 15.0;
constexpr double EVENT_SPOUSE_AGE_MAX = 30.0;
constexpr int32_t EVENT_SPOUSE_COURT_CHANCE = 70;
constexpr const char* EVENT_SPOUSE_DATA_FOLDER = "data\\cmn";
constexpr int32_t EVENT_POPULARITY_CAUSE = 3;

// The numbers are the codes that the event database's entries carry in their trigger actions, so
// they must not be renumbered. A code without a name here, such as 8, does nothing.
enum EWrldEventAction : int32_t
{
    EVENT_ACTION_NAME_CASTLE = 0,
    EVENT_ACTION_REBEL = 1,
    EVENT_ACTION_CHARISMA = 2,
    EVENT_ACTION_AMBITION = 3,
    EVENT_ACTION_POPULARITY = 4,
    EVENT_ACTION_HONOUR = 5,
    EVENT_ACTION_TREASURY = 6,
    EVENT_ACTION_SPOUSE = 7,
    EVENT_ACTION_CHILD = 10,
};

// The file and line handed on are those of this helper, the same for each draw made through it.
int32_t EventQueueDraw(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, 0, __FILE__, __LINE__);
}

// Each byte becomes the code unit of the same value, and a null text becomes an empty one. Without
// the cast to unsigned char, byte 0xE9 would widen to 0xFFE9 instead of 0x00E9 where char is
// signed.
std::u16string EventQueueWiden(const char* pText)
{
    std::u16string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return text;
}
} // namespace

// The queue takes ownership and runs its records in the order they were pushed; a null record is
// ignored.
void CWrldEventQueue::Push(std::unique_ptr<CWrldEventData> pRecord)
{
    if (pRecord)
        m_EventQueue.push_back(std::move(pRecord));
}

void CWrldEventQueue::Clear()
{
    m_EventQueue.clear();
    // The entry pointer belongs to the campaign's event database and is only valid beside its
    // record, so the two are dropped together.
    m_pCurrentEvent.reset();
    m_pCurrentEventEntry = nullptr;
}

// The result -1 covers both a subject that is gone and one that belongs to no nation;
// TriggerNextEvent skips the event in either case.
int32_t CWrldEventQueue::FindSubjectNationID(const CCampaignData& campaign, const CWrldEventData& record)
{
    switch (record.m_nSubjectType)
    {
    case WRLD_EVENT_SUBJECT_ARMY:
        if (const CWorldArmy* pArmy = campaign.FindWorldArmy(record.m_nSubjectID))
            return pArmy->GetNationID();
        return -1;
    case WRLD_EVENT_SUBJECT_PERSON:
        if (const CPerson* pPerson = campaign.FindPerson(record.m_nSubjectID))
            return pPerson->GetNationID();
        LOG_Message(100, "Warning: could not find event subject with personid:%d\n", record.m_nSubjectID);
        return -1;
    case WRLD_EVENT_SUBJECT_CASTLE:
        if (const CCastle* pCastle = campaign.FindCastle(record.m_nSubjectID))
            return pCastle->GetNationID();
        return -1;
    case WRLD_EVENT_SUBJECT_NATION:
        return campaign.FindNation(record.m_nSubjectID) ? record.m_nSubjectID : -1;
    default:
        return -1;
    }
}

// Takes events off the queue until one is to be shown to the player, and leaves it as the current
// event. False means that the queue ran empty, and then there is no current event.
bool CWrldEventQueue::TriggerNextEvent(CCampaignData& campaign)
{
    for (;;)
    {
        LOG_Message(100, "CDDModeWrld::TriggerNextEvent - Popping event data\n");
        // The previous record lives until this point, so its presenter can use it up to the next
        // call.
        m_pCurrentEvent.reset();
        m_pCurrentEventEntry = nullptr;
        if (m_EventQueue.empty())
            return false;
        m_pCurrentEvent = std::move(m_EventQueue.front());
        m_EventQueue.pop_front();
        // An event the database does not hold, or a subject that is gone, is skipped.
        const CEventEntry* pEntry = campaign.m_EventDB.m_lstEntries.FindByID(m_pCurrentEvent->m_nEventID);
        // The nation is settled before the actions run, because a rebel action can give the
        // subject a nation of his own; whether the news is foreign depends on where he stood
        // before.
        const int32_t nNationID = FindSubjectNationID(campaign, *m_pCurrentEvent);
        if (!pEntry || nNationID == -1)
            continue;
        m_pCurrentEventEntry = pEntry;
        const bool bForeign = nNationID != campaign.m_nPlayerNationID;
        // The list ends at its first -1 or at its full length. The actions also run for foreign
        // events that are then not shown, so their effects do not depend on the player seeing the
        // news.
        for (int32_t nAction : pEntry->m_anTriggerActions)
        {
            if (nAction == -1)
                break;
            ExecuteEventAction(campaign, nAction);
        }
        // Another nation's news reaches the player only when it is of a war declared.
        if (bForeign && (m_pCurrentEvent->m_nEventID != WRLD_EVENT_ID_WAR_DECLARED ||
                         pEntry->GetKind() == EVENT_KIND_OWN_PEOPLE_ONLY))
            continue;
        return true;
    }
}

// Returns how many events were presented, not how many were taken off the queue. The queue is
// looked at afresh on each pass, so an event pushed while another is presented is still run in
// this call.
int32_t CWrldEventQueue::RunAll(CCampaignData& campaign)
{
    int32_t nPresented = 0;
    while (TriggerNextEvent(campaign))
    {
        ++nPresented;
        campaign.GetCampaignInterface()->OnStoryEvent(*m_pCurrentEvent, *m_pCurrentEventEntry);
    }
    return nPresented;
}

// Works on the current record, which TriggerNextEvent must have set. Naming a castle and changing
// its gold need no person; the remaining actions apply only to an event whose subject is a person.
void CWrldEventQueue::ExecuteEventAction(CCampaignData& campaign, int32_t nAction)
{
    CWrldEventData* pRecord = m_pCurrentEvent.get();
    if (!pRecord)
        return;
    if (nAction == EVENT_ACTION_NAME_CASTLE)
    {
        // Our castles keep no alarm of their own: a castle subject is always named.
        if (const CCastle* pCastle = pRecord->m_nSubjectType == WRLD_EVENT_SUBJECT_CASTLE
                                         ? campaign.FindCastle(pRecord->m_nSubjectID)
                                         : nullptr)
            campaign.m_EventDB.SetSlot(EVENT_SLOT_C1, EventQueueWiden(pCastle->GetName()));
        return;
    }
    if (nAction == EVENT_ACTION_TREASURY)
    {
        // With 500 gold and a value of -200 the castle is set to 300. A value of -1 counts as not
        // set, so a loss of exactly one cannot be expressed.
        int32_t nGold = 0;
        if (pRecord->m_nValue1 != -1 && campaign.GetCastleGold(pRecord->m_nCastleID1, nGold))
            campaign.SetCastleGold(pRecord->m_nCastleID1, nGold + pRecord->m_nValue1);
        // The action then goes on as a child action: a person subject also gets a child, while an
        // event about another kind of subject ends at the person check below.
        nAction = EVENT_ACTION_CHILD;
    }
    CPerson* pPerson =
        pRecord->m_nSubjectType == WRLD_EVENT_SUBJECT_PERSON ? campaign.FindPerson(pRecord->m_nSubjectID) : nullptr;
    if (!pPerson)
    {
        if (nAction == EVENT_ACTION_REBEL)
            LOG_Message(100, "Government Person rebel event triggered, but person not found!(id:%d)\n",
                        pRecord->m_nSubjectID);
        return;
    }
    // The amount is the first value; one not set changes nothing.
    const int32_t nAmount = pRecord->m_nValue1 == -1 ? 0 : pRecord->m_nValue1;
    switch (nAction)
    {
    case EVENT_ACTION_REBEL:
        if (pPerson->IsAbleToRebel(EVENT_REBEL_LOYALTY_LIMIT))
        {
            LOG_Message(100, "Government Person rebel event triggered, for person:(id:%d,job:%d)\n", pPerson->GetID(),
                        pPerson->GetJob());
            campaign.CreateANewNationWithRuler(*pPerson);
        }
        else
            LOG_Message(100, "Warning: Government Person rebel event triggered, but person not able to do so!(id:%d)\n",
                        pPerson->GetID());
        break;
    case EVENT_ACTION_CHARISMA:
        pPerson->m_nCharisma += nAmount;
        break;
    case EVENT_ACTION_AMBITION:
        // Only ambition is bounded here: 95 with an amount of 10 becomes 99, whereas charisma and
        // honour take the plain sum.
        pPerson->m_nAmbition = std::clamp(pPerson->m_nAmbition + nAmount, 1, 99);
        break;
    case EVENT_ACTION_POPULARITY:
        pPerson->AdjustPopularity(nAmount, EVENT_POPULARITY_CAUSE, __FILE__, __LINE__);
        break;
    case EVENT_ACTION_HONOUR:
        pPerson->m_nHonour += nAmount;
        break;
    case EVENT_ACTION_SPOUSE:
        CreateSpouse(campaign, *pPerson);
        break;
    case EVENT_ACTION_CHILD:
        // When no child is made, the record's result person stays as it was.
        if (CPerson* pChild = pPerson->CreateChild(0))
            pRecord->m_pResultPerson = pChild;
        break;
    default:
        break;
    }
}

// Finds a castle, creates the spouse there and links the two persons. A spouse ID whose person the
// campaign no longer finds does not count as a marriage. The current event must be set, as it
// receives the result.
void CWrldEventQueue::CreateSpouse(CCampaignData& campaign, CPerson& person)
{
    // A person already married gets no second spouse.
    if (person.m_nSpouseID != -1 && campaign.FindPerson(person.m_nSpouseID))
        return;
    const int32_t nNationID = person.GetNationID();
    CCastle* pCastle = nullptr;
    // The first castle whose draw succeeds ends the search, so castles early in the list are
    // favoured: at one in five, the first is taken in 20% of cases, the second in 16%, the third
    // in 12.8%. Castles of other nations cost no draw.
    for (CCastle* pCandidate : campaign.m_CastleList)
        if (pCandidate->GetNationID() == nNationID && EventQueueDraw(1, 1000) <= EVENT_SPOUSE_CASTLE_CHANCE)
        {
            pCastle = pCandidate;
            break;
        }
    if (!pCastle)
        pCastle = campaign.m_CastleList.FindCapitalOf(nNationID);
    // This stands before the person is created, so giving up leaves nobody behind in the campaign.
    if (!pCastle)
        return;
    // The cast drops the fraction: a draw of 22.9 gives an age of 22.
    const auto nAge =
        static_cast<int32_t>(MATH_RandomGaussian(EVENT_SPOUSE_AGE_MEAN, EVENT_SPOUSE_AGE_SIGMA, 0, __FILE__, __LINE__,
                                                 true, EVENT_SPOUSE_AGE_MIN, EVENT_SPOUSE_AGE_MAX));
    CPerson* pSpouse = campaign.CreateCampaignPerson(-1);
    if (!pSpouse)
        return;
    // The spouse is kept whatever the naming gave, as a child is.
    pSpouse->InitRandom(pSpouse->m_nID, EVENT_SPOUSE_DATA_FOLDER, pCastle, pSpouse->GetCampaign(), -1, true, nullptr,
                        person.m_bMale ? 1 : 0, nAge, nullptr);
    // The spouse is taken out of the castle first and moved in again once the nation is set, so
    // that the move is made as one of that nation's people.
    pCastle->RemovePerson(pSpouse, false, false);
    pSpouse->SetNationID(nNationID);
    pSpouse->MoveToCastle(pCastle->m_nCastleID, false, false, false);
    // The comparison is strict: a draw of 69 gives the job, a draw of 70 leaves the one the spouse
    // already has.
    if (EventQueueDraw(1, 100) < EVENT_SPOUSE_COURT_CHANCE)
    {
        pSpouse->m_dwJob = PERSON_JOB_RULER_SPOUSE;
        // The job is written straight into the field, so the change has to be marked by hand.
        pSpouse->MarkChanged();
    }
    // Both sides of the marriage know of it.
    pSpouse->SetSpouseID(person.GetID());
    person.SetSpouseID(pSpouse->GetID());
    // RunAll hands the record on after the actions, so whoever presents the event finds the spouse
    // in it.
    m_pCurrentEvent->m_pResultPerson = pSpouse;
}
