// The decisions to rebel, the foreign nation that backs a rebel, and a person's moves and posts, on a
// campaign of a few nations.
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t HOME = 11;
constexpr int32_t BACKER = 12;
constexpr int32_t LEADER = 101;

class PersonRebellionTest : public ::testing::Test
{
protected:
    PersonRebellionTest()
    {
        m_campaign.AddWorldNation(NATION, CAPITAL, RULER);
        m_campaign.AddWorldCastle(HOME, NATION);
        m_campaign.AddWorldCastle(BACKER, NATION);
        m_campaign.AddPlaced(RULER, CAPITAL, PERSON_JOB_RULER);
        // The governor of HOME, open to rebellion: an official of low loyalty away from the capital.
        m_pRebel = m_campaign.AddPlaced(1, HOME, PERSON_JOB_GOVERNOR);
        m_pRebel->m_nLoyalty = 30;
        m_pRebel->m_nHonour = 50;
        m_pRebel->m_nBoldness = 60;
        m_pRebel->m_nIntelligence = 50;
        m_pRebel->m_nPopularity = 5000;
        // BACKER's leader follows him gladly (chance 100).
        CPerson* pLeader = m_campaign.AddPlaced(LEADER, BACKER, PERSON_JOB_GOVERNOR);
        pLeader->m_nLoyalty = 0;
        pLeader->m_nHonour = 50;
        m_campaign.m_worldCastles[BACKER].nMoveCostToCapital = 100;
        m_campaign.m_worldCastles[BACKER].nBestLeaderID = LEADER;
    }
    void SetPowers(int32_t nBacker, int32_t nCapital, int32_t nHome = 0)
    {
        m_campaign.m_worldCastles[BACKER].nMilitaryPower = nBacker;
        m_campaign.m_worldCastles[CAPITAL].nMilitaryPower = nCapital;
        m_campaign.m_worldCastles[HOME].nMilitaryPower = nHome;
    }
    // A foreign nation with a capital at a distance from HOME, at war with the rebel's and bordering it.
    void AddForeignNation(int32_t nNationID, int32_t nOwn, int32_t nTreaty, int64_t nDistance, bool bAtWar = true,
                          bool bBordering = true)
    {
        const int32_t nCapitalID = nNationID * 10;
        m_campaign.AddWorldNation(nNationID, nCapitalID, -1);
        m_campaign.m_worldNations[nNationID].anStrength[5] = nOwn;
        m_campaign.m_worldNations[nNationID].anStrength[4] = nTreaty;
        m_campaign.m_worldCastles[nCapitalID].nX = nDistance;
        if (bAtWar)
            m_campaign.m_relationFlags[{nNationID, NATION}] = 0x1;
        if (bBordering)
            m_campaign.m_borders.insert({nNationID, NATION});
    }

    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
    CPerson* m_pRebel = nullptr;
};
} // namespace

// Offered his own post at his own castle (the castle made him its governor again), an official open
// to rebellion has nothing to refuse; the same post at a lesser castle he may refuse, at a greater
// one he takes; another post weighs its rank.
TEST_F(PersonRebellionTest, NobodyRefusesThePostHeHoldsWhereHeHoldsIt)
{
    SetPowers(100, 0);
    m_campaign.m_worldCastles[HOME].nPopulation = 5000;
    m_campaign.m_worldCastles[BACKER].nPopulation = 1000;
    m_campaign.m_worldCastles[CAPITAL].nPopulation = 9000;
    struct SCase
    {
        const char* pWhat;
        int32_t dwJobA;
        int32_t nDestination;
        bool bRefuses;
    };
    const SCase cases[] = {
        {"his own post at his own castle", PERSON_JOB_GOVERNOR, HOME, false},
        {"the same post at a lesser castle", PERSON_JOB_GOVERNOR, BACKER, true},
        {"the same post at a greater castle", PERSON_JOB_GOVERNOR, CAPITAL, false},
        {"a general's post at his own castle", PERSON_JOB_GENERAL, HOME, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        EXPECT_EQ(m_pRebel->DecideToRebelOverJobChange(c.dwJobA, PERSON_JOB_GOVERNOR, c.nDestination, true, 100),
                  c.bRefuses);
    }
}

TEST_F(PersonRebellionTest, TheCastlesThatBackHimDecide)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nBacker, nOthers;
        bool bForced;
        bool bBackingNation;
        bool bExpected;
        int32_t nExpectedChance;
    };
    const SCase cases[] = {
        {"overwhelming support", 100, 0, false, false, true, 1000000},
        // 10 x 10 x 100 / 10001 truncates to 0; no nation backs him.
        {"weak support, no backer", 10, 100, false, false, false, 0},
        // 0.85 x 1000 + 10 = 860; 860 x 860 x 100 / 10001 = 7395: above 75.
        {"weak support, a strong backer", 10, 100, false, true, true, 7395},
        // 50 x 50 x 100 / 10001 = 24 > 50 - 60: a forced official goes.
        {"forced with some support", 50, 100, true, false, true, 24},
        {"unforced with some support", 50, 100, false, false, false, 24},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        SetPowers(c.nBacker, c.nOthers);
        m_campaign.m_relationFlags.clear();
        m_campaign.m_borders.clear();
        if (c.bBackingNation)
            AddForeignNation(2, 1000, 0, 500);
        int32_t nChance = -1;
        MATH_SeedRandomStream(0, 7);
        EXPECT_EQ(m_pRebel->DecideToRebel(&nChance, 89, c.bForced, true), c.bExpected);
        EXPECT_EQ(nChance, c.nExpectedChance);
    }
}

TEST_F(PersonRebellionTest, ACastlesLeaderBacksTheRebelByHisChanceAndTheRebelsBoldness)
{
    // With the rebel far more popular than the ruler and the leader's castle at move cost 3 from
    // the capital, the leader's chance of following is 90 less his loyalty. He backs a rebel of
    // boldness above 85 from a chance above 40, above 65 from 50, above 50 from 60, any from 70;
    // the castle he holds is all the support there is, so the rebel rises exactly when it backs him.
    struct SCase
    {
        int32_t nBoldness, nLeaderLoyalty;
        bool bRises;
    };
    const SCase cases[] = {{86, 49, true},  {86, 50, false}, {85, 49, false}, {66, 39, true},
                           {66, 40, false}, {65, 39, false}, {51, 29, true},  {51, 30, false},
                           {50, 29, false}, {50, 19, true},  {0, 19, true},   {50, 20, false}};
    SetPowers(100, 0);
    m_campaign.m_worldCastles[BACKER].nMoveCostToCapital = 3;
    for (const SCase& c : cases)
    {
        m_pRebel->m_nBoldness = c.nBoldness;
        m_campaign.FindPerson(LEADER)->m_nLoyalty = c.nLeaderLoyalty;
        int32_t nChance = -1;
        MATH_SeedRandomStream(0, 7);
        EXPECT_EQ(m_pRebel->DecideToRebel(&nChance, 89, false, true), c.bRises)
            << "boldness " << c.nBoldness << ", leader's loyalty " << c.nLeaderLoyalty;
    }
}

TEST_F(PersonRebellionTest, WithoutBackingCastlesNobodyRebels)
{
    SetPowers(1000, 0);
    m_campaign.m_worldCastles[BACKER].nBestLeaderID = -1;
    AddForeignNation(2, 100000, 0, 500);
    int32_t nChance = -1;
    EXPECT_FALSE(m_pRebel->DecideToRebel(&nChance, 89, true, true));
    EXPECT_EQ(nChance, -1);
    // A leader at the capital does not count either.
    m_campaign.m_worldCastles[CAPITAL].nBestLeaderID = LEADER;
    EXPECT_FALSE(m_pRebel->DecideToRebel(&nChance, 89, true, true));
}

TEST_F(PersonRebellionTest, TheSafeAndTheSimple)
{
    SetPowers(0, 1000);
    int32_t nChance = -1;
    m_pRebel->m_nLoyalty = 95;
    EXPECT_FALSE(m_pRebel->DecideToRebel(&nChance, 89, false, true));
    // Forced, an official of loyalty up to 100 goes when the chance (0) beats 50 - boldness.
    EXPECT_TRUE(m_pRebel->DecideToRebel(&nChance, 89, true, true));
    EXPECT_EQ(nChance, 0);
    m_pRebel->m_nBoldness = 40;
    EXPECT_FALSE(m_pRebel->DecideToRebel(&nChance, 89, true, true));
    m_pRebel->m_nBoldness = 60;
    m_pRebel->m_nLoyalty = 30;
    m_pRebel->m_nIntelligence = 14;
    nChance = -1;
    EXPECT_TRUE(m_pRebel->DecideToRebel(&nChance, 89, false, true));
    EXPECT_EQ(nChance, -1);
}

TEST_F(PersonRebellionTest, AJobChangeIsRefusedOnlyWhenResentedAndBacked)
{
    SetPowers(100, 0);
    m_campaign.m_worldCastles[HOME].nPopulation = 1000;
    m_campaign.AddWorldCastle(13, NATION);
    m_campaign.m_worldCastles[13].nPopulation = 2000;
    struct SCase
    {
        const char* pWhat;
        int32_t dwJobA, dwJobB, nDestination;
        bool bQuick;
        bool bExpected;
    };
    const SCase cases[] = {
        {"demoted to general", PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, CAPITAL, true, true},
        {"demoted, weighed", PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, CAPITAL, false, true},
        // The prime minister's post ranks 400 above the governor's: welcome.
        {"promoted", PERSON_JOB_PRIME_MINISTER, PERSON_JOB_GOVERNOR, CAPITAL, true, false},
        {"same post, larger castle", PERSON_JOB_GOVERNOR, PERSON_JOB_GOVERNOR, 13, true, false},
        {"same post, smaller castle", PERSON_JOB_GOVERNOR, PERSON_JOB_GOVERNOR, CAPITAL, true, true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(m_pRebel->DecideToRebelOverJobChange(c.dwJobA, c.dwJobB, c.nDestination, c.bQuick, 89), c.bExpected)
            << c.pWhat;
    // Without support the weighed answer is no, the quick one still yes.
    SetPowers(0, 100);
    EXPECT_FALSE(m_pRebel->DecideToRebelOverJobChange(PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, CAPITAL, false, 89));
    EXPECT_TRUE(m_pRebel->DecideToRebelOverJobChange(PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, CAPITAL, true, 89));
    m_pRebel->m_nLoyalty = 95;
    EXPECT_FALSE(m_pRebel->DecideToRebelOverJobChange(PERSON_JOB_GENERAL, PERSON_JOB_GOVERNOR, CAPITAL, true, 89));
}

TEST_F(PersonRebellionTest, TheBackerDependsOnTheDraw)
{
    AddForeignNation(2, 500, 0, 900);
    AddForeignNation(3, 100, 900, 100);
    AddForeignNation(4, 500, 600, 500);
    AddForeignNation(5, 9999, 9999, 1, true, false); // not bordering
    AddForeignNation(6, 9999, 9999, 1, false, true); // at peace
    bool abSeen[4] = {};
    for (DWORD nSeed = 1; nSeed <= 60; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        const int32_t nDraw = MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
        MATH_SeedRandomStream(0, nSeed);
        // Strongest (2 before 4 on the tie), nearest capital, strongest with its allies, or none.
        const int32_t nRange = nDraw < 15 ? 0 : nDraw < 75 ? 1 : nDraw < 95 ? 2 : 3;
        const int32_t anExpected[] = {2, 3, 4, -1};
        EXPECT_EQ(m_pRebel->ChooseBackingNation(), anExpected[nRange]) << nDraw;
        abSeen[nRange] = true;
    }
    for (bool bSeen : abSeen)
        EXPECT_TRUE(bSeen);
}

TEST_F(PersonRebellionTest, TheRootedEditionsEarlyRivalBacksWithoutADraw)
{
    CEditionScope rooted{0};
    m_campaign.m_nations.clear();
    m_campaign.m_worldNations.clear();
    m_campaign.AddWorldNation(NATION, CAPITAL, 367);
    m_campaign.AddWorldCastle(HOME, NATION);
    m_campaign.AddPlaced(367, CAPITAL, PERSON_JOB_RULER);
    AddForeignNation(2, 5000, 0, 1);
    AddForeignNation(22, 0, 0, 9000);
    m_campaign.m_nations[22].nRulerID = 495;
    m_campaign.AddPlaced(495, 220, PERSON_JOB_RULER);
    m_campaign.m_date = CDate(1551, 0, 1, 0, 0);
    const int32_t nCalls = MATH_GetRandomCallCount();
    EXPECT_EQ(m_pRebel->ChooseBackingNation(), 22);
    EXPECT_EQ(MATH_GetRandomCallCount(), nCalls);
    m_campaign.m_date = CDate(1552, 0, 1, 0, 0);
    MATH_SeedRandomStream(0, 1);
    const int32_t nCallsLater = MATH_GetRandomCallCount();
    m_pRebel->ChooseBackingNation();
    EXPECT_EQ(MATH_GetRandomCallCount(), nCallsLater + 1);
}

TEST_F(PersonRebellionTest, LeavingThePostsMakesAVisitor)
{
    m_campaign.m_governors[HOME] = 1;
    m_campaign.m_worldNations[NATION].nPrimeMinisterID = 1;
    m_campaign.m_armies.push_back({HOME, {1}});
    m_campaign.m_armies.push_back({BACKER, {LEADER, 1}});
    m_pRebel->RemoveFromPosts(false);
    EXPECT_EQ(m_pRebel->m_dwJob, PERSON_JOB_VISITOR);
    EXPECT_EQ(m_campaign.GetCastleGovernor(HOME), nullptr);
    EXPECT_EQ(m_campaign.m_worldNations[NATION].nPrimeMinisterID, -1);
    // Every army of his nation lets him go whatever the flag; the one he alone led is gone.
    ASSERT_EQ(m_campaign.m_armies.size(), 1u);
    EXPECT_EQ(m_campaign.m_armies[0].officers, std::vector<int32_t>{LEADER});
    EXPECT_EQ(m_campaign.m_changed.back(), 1);

    CPerson* pSpouse = m_campaign.AddPlaced(2, CAPITAL, PERSON_JOB_RULER_SPOUSE);
    pSpouse->RemoveFromPosts(true);
    EXPECT_EQ(pSpouse->m_dwJob, PERSON_JOB_RULER_SPOUSE);
    EXPECT_EQ(m_campaign.m_nationPostsLeft, std::vector<int32_t>{1});
}

TEST_F(PersonRebellionTest, MovingBetweenCastles)
{
    // Only set: the location and its castle, nothing else.
    EXPECT_TRUE(m_pRebel->MoveToCastle(BACKER, true, false, false));
    EXPECT_EQ(m_pRebel->m_nBaseCityID, BACKER);
    EXPECT_EQ(m_pRebel->GetCastle(), m_campaign.FindCastle(BACKER));
    EXPECT_TRUE(m_campaign.m_departures.empty());
    EXPECT_FALSE(m_pRebel->MoveToCastle(99, true, false, false));
    EXPECT_EQ(m_pRebel->GetCastle(), nullptr);

    // A full move: the old castle lets him go, the new one takes him in.
    m_pRebel->MoveToCastle(HOME, true, false, false);
    EXPECT_TRUE(m_pRebel->MoveToCastle(CAPITAL, false, true, true));
    EXPECT_EQ(m_campaign.m_departures, (std::vector<std::pair<int32_t, int32_t>>{{1, HOME}}));
    EXPECT_EQ(m_campaign.m_arrivals, (std::vector<std::pair<int32_t, int32_t>>{{1, CAPITAL}}));
    EXPECT_EQ(m_pRebel->GetCastle(), m_campaign.FindCastle(CAPITAL));
    // Where he is already: nothing moves.
    EXPECT_TRUE(m_pRebel->MoveToCastle(CAPITAL, false, true, true));
    EXPECT_EQ(m_campaign.m_departures.size(), 1u);
    // From nowhere: no castle lets him go.
    CPerson* pHomeless = m_campaign.AddPerson(3);
    EXPECT_TRUE(pHomeless->MoveToCastle(HOME, false, false, false));
    EXPECT_EQ(m_campaign.m_departures.size(), 1u);
    EXPECT_EQ(pHomeless->m_nNationID, NATION);
}
