// A person's governorship and how well he governs, those he leads, and the world army he serves in
// or commands, on a campaign of one nation.
#include "WorldCampaign.h"
#include "WorldCampaignIds.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t TOWN = 11;

class PersonPostsTest : public ::testing::Test
{
protected:
    PersonPostsTest()
    {
        m_campaign.AddWorldNation(NATION, CAPITAL, 100);
        m_campaign.AddWorldCastle(TOWN, NATION);
        m_campaign.AddPlaced(100, CAPITAL, PERSON_JOB_RULER);
        m_pGovernor = m_campaign.AddPlaced(1, TOWN, PERSON_JOB_GOVERNOR);
        m_campaign.m_governors[TOWN] = 1;
    }

    CEditionScope m_edition{EDITION_FLAG_CIRN};
    CWorldCampaign m_campaign;
    CPerson* m_pGovernor = nullptr;
};
} // namespace

TEST_F(PersonPostsTest, TheGovernorsSeatIsSettled)
{
    EXPECT_TRUE(m_pGovernor->IsCastleGovernor());
    CPerson* pOther = m_campaign.AddPlaced(2, TOWN);
    EXPECT_FALSE(pOther->IsCastleGovernor()) << "the seat is another's";
    EXPECT_EQ(pOther->m_dwJob, PERSON_JOB_GENERAL);

    // A vacant seat: he takes the job, and the holder of the job hands the seat over.
    m_campaign.m_governors.erase(TOWN);
    EXPECT_TRUE(pOther->IsCastleGovernor());
    EXPECT_EQ(pOther->m_dwJob, PERSON_JOB_GOVERNOR);
    EXPECT_EQ(m_campaign.m_governors[TOWN], 2);
    EXPECT_EQ(m_campaign.m_replacedGovernors, (std::vector<int32_t>{1, 2}));

    CPerson* pHomeless = m_campaign.AddPerson(3);
    EXPECT_FALSE(pHomeless->IsCastleGovernor());
}

TEST_F(PersonPostsTest, HowWellTheCapacityMatchesTheStock)
{
    struct SCase
    {
        int32_t nValue, nCapacity;
        float fExpected;
    };
    const SCase cases[] = {
        {100, 300, 1.0f}, // three times: (1 - 2) squared
        {100, 100, 1.0f}, {100, 200, 0.0f}, {100, 150, 0.25f},
        {100, 50, 0.25f}, {0, 300, 0.0f}, // nothing held: no match, no division by zero
    };
    for (const SCase& c : cases)
    {
        m_campaign.m_worldCastles[TOWN].anValue[5] = c.nValue;
        m_campaign.m_worldCastles[TOWN].anCapacity[5] = c.nCapacity;
        EXPECT_FLOAT_EQ(m_pGovernor->GetGovernorMatch(5), c.fExpected) << c.nValue << " " << c.nCapacity;
    }
    m_campaign.m_worldCastles[TOWN].anValue[5] = 100;
    m_campaign.m_worldCastles[TOWN].anCapacity[5] = 100;
    m_pGovernor->m_nAwayState = 2;
    EXPECT_EQ(m_pGovernor->GetGovernorMatch(5), 0.0f);
    m_pGovernor->m_nAwayState = 0;
    CPerson* pGeneral = m_campaign.AddPlaced(2, TOWN);
    EXPECT_EQ(pGeneral->GetGovernorMatch(5), 0.0f);

    // A full match always wins the roll; none only on a draw of 0.
    for (DWORD nSeed = 1; nSeed <= 20; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_TRUE(m_pGovernor->RollGovernorMatch(5));
    }
    m_campaign.m_worldCastles[TOWN].anCapacity[5] = 200;
    int32_t nWins = 0;
    for (DWORD nSeed = 1; nSeed <= 20; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        const bool bZero = MATH_RandomInRange(0, 100, 0, __FILE__, __LINE__) == 0;
        MATH_SeedRandomStream(0, nSeed);
        EXPECT_EQ(m_pGovernor->RollGovernorMatch(5), bZero);
        nWins += bZero ? 1 : 0;
    }
    EXPECT_LT(nWins, 20);
}

TEST_F(PersonPostsTest, WorldArmiesAreSearchedAtTheCastleThenTheCapital)
{
    CPerson* pOfficer = m_campaign.AddPlaced(2, TOWN);
    CPerson* pCourtier = m_campaign.AddPlaced(3, CAPITAL);
    // An army stationed at the town holds the officer; one elsewhere of the nation the courtier.
    m_campaign.m_armies.push_back({TOWN, {1, 2}, 1});
    m_campaign.m_armies.push_back({TOWN + 1, {3}, 3});
    m_campaign.m_worldCastles[TOWN + 1].nNationID = NATION;
    EXPECT_NE(pOfficer->FindWorldArmy(), nullptr);
    EXPECT_FALSE(pOfficer->IsWorldArmyCommander());
    EXPECT_TRUE(m_pGovernor->IsWorldArmyCommander());
    EXPECT_EQ(m_pGovernor->FindCommandedWorldArmy(), pOfficer->FindWorldArmy());
    // At the capital the nation's armies count; away from it only the castle's.
    EXPECT_NE(pCourtier->FindWorldArmy(), nullptr);
    EXPECT_TRUE(pCourtier->IsWorldArmyCommander());
    pCourtier->m_nBaseCityID = TOWN;
    EXPECT_EQ(pCourtier->FindWorldArmy(), nullptr);
    // Without a castle every army of the campaign counts.
    pCourtier->m_nBaseCityID = -1;
    EXPECT_NE(pCourtier->FindWorldArmy(), nullptr);

    // Without a campaign a person counts as a commander and follows nobody.
    CPerson loner(true);
    loner.m_nCommanderID = 5;
    EXPECT_TRUE(loner.IsWorldArmyCommander());
    EXPECT_EQ(loner.m_nCommanderID, -1);
    EXPECT_EQ(loner.FindWorldArmy(), nullptr);
}

TEST_F(PersonPostsTest, SubordinatesOfAGovernorAndOfACommander)
{
    CPerson* pGeneral = m_campaign.AddPlaced(2, TOWN);
    CPerson* pCommander = m_campaign.AddPlaced(3, TOWN);
    CPerson* pVisitor = m_campaign.AddPlaced(4, TOWN, PERSON_JOB_VISITOR);
    m_campaign.AddPlaced(5, TOWN); // neither general nor commander
    m_campaign.m_generals.insert({TOWN, 2});
    m_campaign.m_generals.insert({TOWN, 4});
    m_campaign.m_armies.push_back({TOWN, {3, 5}, 3});
    CPersonList list;
    list.Add(pVisitor);
    m_pGovernor->CollectSubordinates(&list);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(1), pGeneral);
    EXPECT_EQ(list.GetAt(2), pCommander);
    // The commander leads his army's other officers.
    pCommander->CollectSubordinates(&list);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(1)->m_nID, 5);
    // A general who leads nothing.
    pGeneral->CollectSubordinates(&list);
    EXPECT_EQ(list.GetCount(), 0);
    list.Clear(false);
}
