// The story checks of the second world map after a visit's month.
#include "World2Fixture.h"

#include "foundation/RandStream.h"

#include <algorithm>

namespace
{
// Runs the world's story checks on the fixture's small campaign and judges them by the check
// numbers of the events they report. A test sets up flags, date or castle owners, lets
// CheckForEvents or PlayVisit fill an event list, then looks numbers up in it. Flags, date and
// owners live in the shared campaign and world, so a second call in a test sees what the first one
// changed. The list is therefore cleared between calls, or an old event would answer for a new
// one.
std::vector<int32_t> Checks(const std::vector<SWorld2Event>& events)
{
    std::vector<int32_t> anChecks;
    for (const SWorld2Event& event : events)
        anChecks.push_back(event.nCheck);
    return anChecks;
}

bool Has(const std::vector<SWorld2Event>& events, int32_t nCheck)
{
    const std::vector<int32_t> anChecks = Checks(events);
    return std::find(anChecks.begin(), anChecks.end(), nCheck) != anChecks.end();
}
} // namespace

TEST_F(World2Test, TheGoldMineAndTheRifleAreFoundInTheSameMonthInThatOrder)
{
    // Months count from 0, so this is the last month of 1542. The month that PlayVisit plays
    // brings the date into 1543.
    m_pCampaign->m_Date = CDate(1542, 11, 1, 8, 0);
    std::vector<SWorld2Event> events;
    ASSERT_TRUE(m_pWorld->PlayVisit(events));
    std::vector<int32_t> anChecks = Checks(events);
    auto it16 = std::find(anChecks.begin(), anChecks.end(), 16);
    auto it20 = std::find(anChecks.begin(), anChecks.end(), 20);
    ASSERT_NE(it16, anChecks.end());
    ASSERT_NE(it20, anChecks.end());
    // Both iterators point into the same vector and were found, so comparing them compares
    // positions in the order of the events.
    EXPECT_LT(it16, it20);
    EXPECT_FALSE(Has(events, 21)) << "the rifle is first used from 1545";
    // The mask 0x600 picks out the bits 0x200 and 0x400 and ignores any other flag the visit may
    // have set.
    EXPECT_EQ(m_pWorld->EventFlagsA() & 0x600, 0x600u);
    // Each happens once.
    events.clear();
    // The date is the same as after the visit, so it is not the year that keeps checks 16 and 20
    // away now.
    m_pWorld->CheckForEvents(events);
    EXPECT_FALSE(Has(events, 16));
    EXPECT_FALSE(Has(events, 20));
}

TEST_F(World2Test, OwnershipChecksAskTheirQuestionsWhenTheClanHoldsTheCastle)
{
    struct SCase
    {
        int32_t nCastle, nCheck;
        const char* pKey;
        int32_t nFileID;
    };
    for (const SCase& c : {SCase{23, 3, "LOCALTEXT_Bexa_EVENTS_COND_FOUND_SPECIAL_NINJA_TEAM", 10238},
                           SCase{11, 7, "LOCALTEXT_Bexa_EVENTS_QUES_MARRY_TOLMEK_LADY", 10156},
                           SCase{17, 12, "LOCALTEXT_Bexa_EVENTS_QUES_TAKE_DORVELSK_GOLD", 10161}})
    {
        // Builds a fresh campaign and world for each case, so castle 23, given away in the first,
        // is back with nation 6 in the second. Pointers fetched before this call must not be used
        // after it.
        SetUp();
        std::vector<SWorld2Event> events;
        m_pWorld->CheckForEvents(events);
        EXPECT_FALSE(Has(events, c.nCheck)) << c.nCheck;
        GiveCastle(c.nCastle, WORLD2_CLAN_NATION_ID);
        events.clear();
        m_pWorld->CheckForEvents(events);
        auto it =
            std::find_if(events.begin(), events.end(), [&](const SWorld2Event& e) { return e.nCheck == c.nCheck; });
        ASSERT_NE(it, events.end()) << c.nCheck;
        EXPECT_EQ(it->strTextKey, c.pKey);
        EXPECT_EQ(it->nFileID, c.nFileID);
        // Check 3 only tells something; checks 7 and 12 ask the player.
        EXPECT_EQ(it->bQuestion, c.nCheck != 3);
    }
}

TEST_F(World2Test, TheCooperationOfPartFourOpensTheAllianceRequestOnALaterVisit)
{
    // The assignment replaces the whole flag word, so the part 1 bit set by SetUp is gone.
    m_pWorld->SubCampaignFlags() = WORLD2_PART_4;
    std::vector<SWorld2Event> events;
    m_pWorld->CheckForEvents(events);
    EXPECT_TRUE(Has(events, 26));
    EXPECT_FALSE(Has(events, 25)) << "castle 19 is not the clan's";
    GiveCastle(19, WORLD2_CLAN_NATION_ID);
    events.clear();
    m_pWorld->CheckForEvents(events);
    EXPECT_TRUE(Has(events, 25));
    EXPECT_FALSE(Has(events, 26));
}

TEST_F(World2Test, TheBodyDoubleIsOfferedOnlyAfterHeWasFound)
{
    // Person 10080 is absent; the double is not yet found, so check 14 waits for a later visit.
    std::vector<SWorld2Event> events;
    // Tries up to 199 seeds until bit 0x2000 says he was found. The list is cleared at the start
    // of a round, so after the loop it holds the finding round's events, which the assertion on
    // check 15 reads.
    for (uint32_t nSeed = 1; nSeed < 200 && !(m_pWorld->EventFlagsA() & 0x2000); ++nSeed)
    {
        events.clear();
        MATH_SeedRandomStream(0, nSeed);
        m_pWorld->CheckForEvents(events);
        EXPECT_FALSE(Has(events, 14));
    }
    ASSERT_TRUE(Has(events, 15)) << "a draw of 5 or less finds him";
    events.clear();
    m_pWorld->CheckForEvents(events);
    EXPECT_TRUE(Has(events, 14));
}

TEST_F(World2Test, EffectsOfTheStoryReachTheCampaign)
{
    // Check 27: the rifle girl teaches castle 12's persons.
    m_pWorld->SubCampaignFlags() = WORLD2_PART_4;
    CPerson* pPerson = AddPerson(10600, 7, 12);
    Castle(12)->AddPresentPerson(pPerson);
    // The skill is raised by a difference, which gives exactly 50 from any start: from 20 it would
    // add 30. The lesson of check 27 then shows as a gain of 15.
    pPerson->AddSkillRifle(50 - pPerson->GetDivisionTypeSkill(3));
    ASSERT_EQ(pPerson->GetDivisionTypeSkill(3), 50);
    GiveCastle(20, WORLD2_CLAN_NATION_ID);
    std::vector<SWorld2Event> events;
    m_pWorld->CheckForEvents(events);
    ASSERT_TRUE(Has(events, 27));
    EXPECT_EQ(pPerson->GetDivisionTypeSkill(3), 65);
    // Check 19: the fourth wife comes from castle 7 to castle 12 in 1553.
    CPerson* pWife = AddPerson(10125, 6, 7);
    Castle(7)->AddPresentPerson(pWife);
    m_pCampaign->m_Date = CDate(1553, 0, 1, 8, 0);
    events.clear();
    m_pWorld->CheckForEvents(events);
    ASSERT_TRUE(Has(events, 19));
    EXPECT_EQ(pWife->m_nBaseCityID, 12);
}

TEST_F(World2Test, AfterEveryEventNothingIsQueued)
{
    // With every bit set in both words, the castles and the late year below cannot bring an event
    // back.
    m_pWorld->EventFlagsA() = 0xFFFFFFFFu;
    m_pWorld->EventFlagsB() = 0xFFFFFFFFu;
    for (int32_t nCastle : {9, 10, 11, 13, 14, 15, 17, 19, 20, 23})
        GiveCastle(nCastle, WORLD2_CLAN_NATION_ID);
    m_pCampaign->m_Date = CDate(1560, 0, 1, 8, 0);
    std::vector<SWorld2Event> events;
    m_pWorld->CheckForEvents(events);
    EXPECT_TRUE(events.empty());
}

// Visits played one after another on several seeds: the months go by, every story check happens
// at most once, and the dated ones come in their years whatever the seed.
TEST_F(World2Test, VisitsPlayTheStoryOnceOverTheYears)
{
    for (uint32_t nSeed : {3u, 41u, 977u})
    {
        SetUp();
        MATH_SeedRandomStream(0, nSeed);
        std::map<int32_t, int32_t> seen;
        // 144 visits of a month each lead from the start of 1542 to the start of 1554. The loop
        // takes no castle for the clan, and a visit that completed a part would return false and
        // stop the test.
        for (int32_t nVisit = 0; nVisit < 12 * 12; ++nVisit)
        {
            std::vector<SWorld2Event> events;
            ASSERT_TRUE(m_pWorld->PlayVisit(events));
            for (const SWorld2Event& event : events)
            {
                // The count stands first in the condition so that it rises for every event, not
                // just for check 16.
                if (++seen[event.nCheck] == 1 && event.nCheck == 16)
                {
                    EXPECT_EQ(m_pCampaign->m_Date.GetYear(), 1543) << nSeed;
                }
            }
        }
        EXPECT_EQ(m_pCampaign->m_Date.GetYear(), 1554) << nSeed;
        for (const auto& [nCheck, nTimes] : seen)
            EXPECT_EQ(nTimes, 1) << "check " << nCheck << " seed " << nSeed;
        // The map holds only checks that came up, so the loop above cannot notice a missing one;
        // this one does.
        for (int32_t nCheck : {15, 16, 17, 20, 21, 22})
            EXPECT_EQ(seen.count(nCheck), 1u) << "check " << nCheck << " seed " << nSeed;
    }
}
