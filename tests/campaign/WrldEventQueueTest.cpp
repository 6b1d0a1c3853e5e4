// The campaign's queue of story events: records taken oldest first, a record whose event or subject
// is gone skipped for the next, what the player reads (his own subjects, a war declared anywhere,
// never news of only another nation's people), each action's effect on the subject, and the
// capital's move raised by a castle changing hands.
#include "CampaignFixture.h"

#include "campaign/CampaignInterface.h"
#include "campaign/EventEntry.h"
#include "campaign/WrldEventQueue.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Fixture: nation 1 (the player's; capital 101, ruler 10001, general 10003), nation 2 (capital
// 102, ruler 10002).
constexpr int32_t QUEUE_GENERAL = 10003;
constexpr int32_t QUEUE_FOREIGN_RULER = 10002;
constexpr int32_t QUEUE_SECOND_CASTLE = 103;

// Stands in for the game's interface and notes each story event it is told of, so that a test can
// tell an event the player read from one that was merely carried out.
class CStoryEventsTold : public CEmptyCampaignInterface
{
public:
    void OnStoryEvent(const CWrldEventData& record, const CEventEntry& entry) override
    {
        m_Told.push_back({record.m_nEventID, entry.m_nID});
        // Filled together with m_Told, so the same index in both vectors means the same event.
        m_CastleIDs.push_back(record.m_nCastleID1);
    }
    std::vector<std::pair<int32_t, int32_t>> m_Told;
    std::vector<int32_t> m_CastleIDs;
};

class WrldEventQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_Campaign);
        // The campaign gets a plain pointer to a member of the fixture, which TearDown takes back.
        m_Campaign.SetCampaignInterface(&m_Told, false);
        // Event 1 news of the realm, 5 only about one's own people, 6 news naming a castle, 7 court
        // life raising charisma, 9 a treasury filled.
        AddEntry(1, 1, {-1, -1, -1});
        AddEntry(5, 4, {-1, -1, -1});
        AddEntry(6, 1, {0, -1, -1});
        AddEntry(7, 3, {2, -1, -1});
        AddEntry(9, 3, {6, -1, -1});
        // A fixed seed makes the random draws of a test the same on every run.
        MATH_SeedRandomStream(0, 3);
    }
    // m_Told is declared after m_Campaign and is therefore destroyed first. Without this reset the
    // campaign would still hold a pointer to it while being destroyed itself.
    void TearDown() override { m_Campaign.SetCampaignInterface(nullptr, false); }

    // Puts an event into the campaign's database. The actions fill the trigger slots from the
    // front, and the events of SetUp pass -1 for a slot without an action. The list must not be
    // longer than m_anTriggerActions, as the loop does not check it.
    void AddEntry(int32_t nID, int32_t nKind, std::vector<int32_t> actions)
    {
        auto pEntry = std::make_unique<CEventEntry>();
        pEntry->m_nID = nID;
        pEntry->m_anAttributes[EVENT_KIND_ATTRIBUTE] = nKind;
        for (size_t i = 0; i < actions.size(); ++i)
            pEntry->m_anTriggerActions[i] = actions[i];
        m_Campaign.m_EventDB.m_lstEntries.Add(std::move(pEntry));
    }
    // Queues one record. The first castle is 101 whatever the subject is, so a test about another
    // castle has to name it as the subject. The value is the amount an action works with, such as
    // the 5 added to charisma by event 7.
    void Queue(int32_t nEventID, int32_t nSubjectType, int32_t nSubjectID, int32_t nValue = -1)
    {
        auto pRecord = std::make_unique<CWrldEventData>();
        pRecord->m_nEventID = nEventID;
        pRecord->m_nSubjectType = nSubjectType;
        pRecord->m_nSubjectID = nSubjectID;
        pRecord->m_nValue1 = nValue;
        pRecord->m_nCastleID1 = 101;
        m_Campaign.m_EventRecordQueue.Push(std::move(pRecord));
    }
    CWrldEventQueue& Events() { return m_Campaign.m_EventRecordQueue; }

    CCampaignData m_Campaign;
    CStoryEventsTold m_Told;
};
} // namespace

TEST_F(WrldEventQueueTest, AnEmptyQueueLetsTheCurrentRecordGoAndDoesNothingElse)
{
    Queue(7, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL, 5);
    ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
    ASSERT_NE(Events().GetCurrentEvent(), nullptr);
    // Read after the first event has already acted, so an unchanged value below shows that the
    // second call did not carry out the old record again.
    const int32_t nCharisma = m_Campaign.FindPerson(QUEUE_GENERAL)->m_nCharisma;
    EXPECT_FALSE(Events().TriggerNextEvent(m_Campaign));
    // The record taken by the first call stays current only until the next call, even when that
    // call finds nothing to take. A pointer from GetCurrentEvent must not be kept across it.
    EXPECT_EQ(Events().GetCurrentEvent(), nullptr);
    EXPECT_EQ(Events().GetCurrentEventEntry(), nullptr);
    EXPECT_EQ(m_Campaign.FindPerson(QUEUE_GENERAL)->m_nCharisma, nCharisma);
}

TEST_F(WrldEventQueueTest, ARecordWhoseSubjectOrEventIsGoneIsSkippedForTheNextInTheSameCall)
{
    // Each of the first four records has one thing wrong and is otherwise usable, with the same
    // amount of 5. If any of them acted on the general, his charisma would rise by more than 5 in
    // the end.
    Queue(7, WRLD_EVENT_SUBJECT_PERSON, 99999, 5);          // nobody
    Queue(42, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL, 5); // no such event
    Queue(7, WRLD_EVENT_SUBJECT_ARMY, 99999, 5);            // no such army
    Queue(7, 9, QUEUE_GENERAL, 5);                          // no such kind of subject
    Queue(7, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL, 5);
    const int32_t nCharisma = m_Campaign.FindPerson(QUEUE_GENERAL)->m_nCharisma;
    ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
    // A single call has used up all five records: four skipped, the fifth now current.
    EXPECT_EQ(Events().GetCount(), 0);
    EXPECT_EQ(Events().GetCurrentEvent()->m_nSubjectID, QUEUE_GENERAL);
    EXPECT_EQ(Events().GetCurrentEventEntry()->m_nID, 7);
    EXPECT_EQ(m_Campaign.FindPerson(QUEUE_GENERAL)->m_nCharisma, nCharisma + 5) << "only the last one acted";
}

// One record to queue and whether TriggerNextEvent should return true for it, which means that the
// player reads it.
struct SPresentCase
{
    int32_t nEventID;
    int32_t nSubjectType;
    int32_t nSubjectID;
    bool bPresented;
};

TEST_F(WrldEventQueueTest, ThePlayerReadsHisOwnEventsAndOfOthersOnlyAWarDeclared)
{
    // Events 1 and 6 are both of kind 1, yet only event 1 is read of a foreign subject, so the
    // kind alone does not decide. Event 5 is of kind 4 and is read of the player's own general but
    // not of nation 2.
    const SPresentCase cases[] = {
        {7, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL, true},        // his general
        {5, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL, true},        // his own people's news
        {6, WRLD_EVENT_SUBJECT_CASTLE, 101, true},                  // his castle
        {1, WRLD_EVENT_SUBJECT_NATION, 1, true},                    // his nation
        {7, WRLD_EVENT_SUBJECT_PERSON, QUEUE_FOREIGN_RULER, false}, // another nation's ruler
        {6, WRLD_EVENT_SUBJECT_CASTLE, 102, false},                 // another nation's castle
        {1, WRLD_EVENT_SUBJECT_NATION, 2, true},                    // a war declared anywhere
        {5, WRLD_EVENT_SUBJECT_NATION, 2, false},                   // another's own news
    };
    for (const SPresentCase& c : cases)
    {
        // One record per case, so the returned value speaks for that record alone.
        Queue(c.nEventID, c.nSubjectType, c.nSubjectID, 1);
        EXPECT_EQ(Events().TriggerNextEvent(m_Campaign), c.bPresented)
            << "event " << c.nEventID << " subject " << c.nSubjectID;
        // Drops what the case left behind, so the next one starts from an empty queue.
        Events().Clear();
    }
    // A war of kind 4 (only about one's own people) is not read of another nation.
    m_Campaign.m_EventDB.m_lstEntries.FindByID(1)->m_anAttributes[EVENT_KIND_ATTRIBUTE] = 4;
    // The same record was read in the loop above while event 1 was of kind 1. The change comes
    // after the loop because that case needs the old kind.
    Queue(1, WRLD_EVENT_SUBJECT_NATION, 2);
    EXPECT_FALSE(Events().TriggerNextEvent(m_Campaign));
}

TEST_F(WrldEventQueueTest, AForeignSubjectsEventIsCarriedOutThoughThePlayerDoesNotReadIt)
{
    Queue(7, WRLD_EVENT_SUBJECT_PERSON, QUEUE_FOREIGN_RULER, 4);
    const int32_t nCharisma = m_Campaign.FindPerson(QUEUE_FOREIGN_RULER)->m_nCharisma;
    // RunStoryEvents returns the number of events the player read, not of those carried out: 0
    // here, although the ruler gains 4 charisma.
    EXPECT_EQ(m_Campaign.RunStoryEvents(), 0);
    EXPECT_TRUE(m_Told.m_Told.empty());
    EXPECT_EQ(m_Campaign.FindPerson(QUEUE_FOREIGN_RULER)->m_nCharisma, nCharisma + 4);
}

// One action run directly: the value the subject starts from, the amount in the record and the
// value expected afterwards.
struct SActionCase
{
    int32_t nAction;
    int32_t nStart;
    int32_t nAmount;
    int32_t nExpected;
};

TEST_F(WrldEventQueueTest, EachActionChangesTheSubjectByTheEventsAmount)
{
    CPerson& general = *m_Campaign.FindPerson(QUEUE_GENERAL);
    // Ambition is held between 1 and 99, so 95 + 10 ends at 99 and 5 - 10 at 1. Charisma has no
    // such limit at the bottom: 40 - 50 gives -10.
    const SActionCase cases[] = {
        {2, 40, 7, 47},    // charisma
        {2, 40, -50, -10}, // charisma is not held
        {3, 40, 7, 47},    // ambition
        {3, 95, 10, 99},   // ambition at most 99
        {3, 5, -10, 1},    // and at least 1
        {5, 50, -8, 42},   // honour
        {8, 50, 30, 50},   // nothing
        {9, 50, 30, 50},   // nothing more
    };
    for (const SActionCase& c : cases)
    {
        // All three values get the same start, so one expected number serves whichever of them the
        // action changes.
        general.m_nCharisma = general.m_nAmbition = general.m_nHonour = c.nStart;
        Queue(7, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL, c.nAmount);
        // ExecuteEventAction takes the subject and the amount from the current record, so a record
        // has to be triggered first.
        ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
        // Triggering event 7 has already run its own action 2 on the general. Without setting the
        // values back, the first case would go from 40 to 47 and then to 54 instead of the
        // expected 47.
        general.m_nCharisma = general.m_nAmbition = general.m_nHonour = c.nStart;
        Events().ExecuteEventAction(m_Campaign, c.nAction);
        // Honour is the value looked at for action 5 and also for 8 and 9, where it has to stay at
        // 50.
        const int32_t nValue = c.nAction == 2   ? general.m_nCharisma
                               : c.nAction == 3 ? general.m_nAmbition
                                                : general.m_nHonour;
        EXPECT_EQ(nValue, c.nExpected) << "action " << c.nAction << " amount " << c.nAmount;
        Events().Clear();
    }
}

TEST_F(WrldEventQueueTest, AFilledTreasuryAddsTheAmountToTheCastleAndAChildIsBorn)
{
    m_Campaign.FindCastle(101)->m_Resource.m_nGold = 1000;
    // The birth needs a couple: the ruler and this consort get opposite sexes and name each other
    // as spouse.
    CPerson* pConsort = AddFixturePerson(m_Campaign, 10060, 1, 101, PERSON_JOB_RULER_SPOUSE);
    pConsort->m_bMale = 0;
    pConsort->m_nSpouseID = 10001;
    m_Campaign.FindPerson(10001)->m_bMale = 1;
    m_Campaign.FindPerson(10001)->m_nSpouseID = 10060;
    // Both calls come after the new person and the spouse IDs are in place, since the links
    // between persons are made from those IDs.
    m_Campaign.SetOwnerPointers();
    m_Campaign.ConvertLinkIDsToRealPointers();
    Queue(9, WRLD_EVENT_SUBJECT_PERSON, 10001, 250);
    ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
    // 1000 + 250. The second event below adds its 100 on top of this, which gives 1350.
    EXPECT_EQ(m_Campaign.FindCastle(101)->m_Resource.m_nGold, 1250);
    // The event leaves the person it brought into the world in the current record, so it has to be
    // read before Clear.
    const CPerson* pChild = Events().GetCurrentEvent()->m_pResultPerson;
    ASSERT_NE(pChild, nullptr);
    EXPECT_TRUE(pChild->IsChildOf(10001));
    // Without a subject person the gold still comes; nobody is born.
    Events().Clear();
    Queue(9, WRLD_EVENT_SUBJECT_CASTLE, 101, 100);
    ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
    EXPECT_EQ(m_Campaign.FindCastle(101)->m_Resource.m_nGold, 1350);
    EXPECT_EQ(Events().GetCurrentEvent()->m_pResultPerson, nullptr);
}

TEST_F(WrldEventQueueTest, ASpouseIsFoundOfTheOtherSexAtOneOfTheNationsCastlesAndBothAreMarried)
{
    CPerson& general = *m_Campaign.FindPerson(QUEUE_GENERAL);
    general.m_bMale = 1;
    // Event 7 is there only to make the general the current subject. The 7 passed to
    // ExecuteEventAction below is an action number and has nothing to do with the event's ID.
    Queue(7, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL);
    ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
    Events().ExecuteEventAction(m_Campaign, 7);
    const CPerson* pSpouse = Events().GetCurrentEvent()->m_pResultPerson;
    ASSERT_NE(pSpouse, nullptr);
    EXPECT_EQ(pSpouse->m_bMale, 0);
    EXPECT_EQ(pSpouse->GetNationID(), 1);
    EXPECT_EQ(pSpouse->m_nBaseCityID, 101);
    // The marriage has to be entered on both sides: each spouse holds the ID of the other.
    EXPECT_EQ(pSpouse->m_nSpouseID, QUEUE_GENERAL);
    EXPECT_EQ(general.m_nSpouseID, pSpouse->GetID());
    EXPECT_GE(pSpouse->GetAge(), 15);
    EXPECT_LE(pSpouse->GetAge(), 30);
    // A married person gets no second spouse.
    Events().ExecuteEventAction(m_Campaign, 7);
    EXPECT_EQ(general.m_nSpouseID, pSpouse->GetID());
}

TEST_F(WrldEventQueueTest, ARulerCalledToRiseFoundsNoNation)
{
    // Person 10001 already rules nation 1, so action 1 must neither add a nation nor take him out
    // of his own.
    Queue(7, WRLD_EVENT_SUBJECT_PERSON, 10001);
    ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
    const int32_t nNations = m_Campaign.m_NationList.GetCount();
    Events().ExecuteEventAction(m_Campaign, 1);
    EXPECT_EQ(m_Campaign.m_NationList.GetCount(), nNations);
    EXPECT_EQ(m_Campaign.FindPerson(10001)->GetNationID(), 1);
}

TEST_F(WrldEventQueueTest, ACourtsMoveIsReadByTheNationThatLostItsCapitalNamingTheNewOne)
{
    SCapitalMovedNotice notice;
    notice.nOldCapitalID = 101;
    notice.nNewCapitalID = QUEUE_SECOND_CASTLE;
    notice.nConqueredNationID = 1;
    notice.nConqueringNationID = 2;
    m_Campaign.QueueCapitalMovedEvent(notice);
    // Only the loser and the winner change places. The player's nation 1 is now the conqueror, so
    // this second move is not news for him.
    notice.nConqueredNationID = 2;
    notice.nConqueringNationID = 1;
    m_Campaign.QueueCapitalMovedEvent(notice);
    ASSERT_EQ(Events().GetCount(), 2);
    EXPECT_EQ(m_Campaign.RunStoryEvents(), 1) << "the other nation's move is carried out unread";
    ASSERT_EQ(m_Told.m_Told.size(), 1u);
    EXPECT_EQ(m_Told.m_Told[0].first, WRLD_EVENT_ID_CAPITAL_MOVED);
    // The record names the new capital, 103, as its first castle, not the lost 101.
    EXPECT_EQ(m_Told.m_CastleIDs[0], QUEUE_SECOND_CASTLE);
    // The unread record has left the queue as well.
    EXPECT_EQ(Events().GetCount(), 0);
}

TEST_F(WrldEventQueueTest, ANewsOfACastleNamesTheCastleFirst)
{
    // The castle's name goes into the slot even though the player does not read the event, so
    // filling the slots does not depend on presentation.
    Queue(6, WRLD_EVENT_SUBJECT_CASTLE, 102);
    EXPECT_FALSE(Events().TriggerNextEvent(m_Campaign)) << "another nation's castle";
    EXPECT_EQ(m_Campaign.m_EventDB.GetSlot(EVENT_SLOT_C1), u"Brenn Keep");
    Queue(6, WRLD_EVENT_SUBJECT_PERSON, QUEUE_GENERAL);
    // The slot still holds the name from the first event. Without clearing it, the check for an
    // empty slot would find the old name.
    m_Campaign.m_EventDB.ClearSlots();
    // Queue put castle 101 into this record too, yet the slot stays empty: the name comes from a
    // subject that is a castle, not from the record's first castle.
    ASSERT_TRUE(Events().TriggerNextEvent(m_Campaign));
    EXPECT_EQ(m_Campaign.m_EventDB.GetSlot(EVENT_SLOT_C1), u"") << "no castle to name";
}
