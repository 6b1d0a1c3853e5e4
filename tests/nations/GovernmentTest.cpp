#include "NationFixtures.h"

#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<int32_t> Posts(const CGovernment& government)
{
    CIntList posts;
    government.GetAvailablePosts(posts);
    return std::vector<int32_t>(posts.begin(), posts.end());
}

std::vector<int32_t> Range(int32_t nFirst, int32_t nLast)
{
    std::vector<int32_t> values;
    for (int32_t n = nFirst; n <= nLast; ++n)
        values.push_back(n);
    return values;
}

// A nation linked with its government, and persons of its castles.
struct SLinkedNation
{
    SLinkedNation()
    {
        pNation->m_Government.SetNation(pNation.get());
        for (int32_t nID : {200, 201, 202})
        {
            persons.push_back(MakeAdult(nID, 3));
            campaign.m_castlePersons.Add(persons.back().get());
        }
    }
    CPerson& Person(int32_t n) { return *persons[static_cast<size_t>(n)]; }

    CNationTestCampaign campaign;
    std::unique_ptr<CNation> pNation = MakeNation(3, &campaign);
    std::vector<std::unique_ptr<CPerson>> persons;
};
} // namespace

TEST(GovernmentTest, ALinkedNationGrantsItsOwnPostsOnlyAndTheEditionsWithoutCourtNone)
{
    SLinkedNation linked;
    EXPECT_EQ(Posts(linked.pNation->m_Government), Range(32, 47));
    {
        CEditionScope yarv(EDITION_FLAG_YARV);
        EXPECT_TRUE(Posts(linked.pNation->m_Government).empty());
    }
    {
        CEditionScope jusk(0);
        EXPECT_TRUE(Posts(linked.pNation->m_Government).empty());
    }
}

TEST(GovernmentTest, GivingAndMovingPosts)
{
    SLinkedNation linked;
    CGovernment& government = linked.pNation->m_Government;
    CPerson& first = linked.Person(0);
    government.AssignToPost(40, &first);
    EXPECT_EQ(government.GetPostHolder(40), 200);
    EXPECT_EQ(first.m_nTitleRank, 40);
    EXPECT_EQ(government.GetPostHolder(47), CGovernment::POST_VACANT);

    // From post 35 to 36: 35 is vacant again.
    CPerson& second = linked.Person(1);
    government.AssignToPost(35, &second);
    government.AssignToPost(36, &second);
    EXPECT_EQ(government.GetPostHolder(35), CGovernment::POST_VACANT);
    EXPECT_EQ(government.GetPostHolder(36), 201);

    // A held post passes to the new person; the holder holds none, and the post the new one left
    // is vacant.
    government.AssignToPost(36, &first);
    EXPECT_EQ(government.GetPostHolder(36), 200);
    EXPECT_EQ(second.m_nTitleRank, CGovernment::NO_POST);
    EXPECT_EQ(government.GetPostHolder(40), CGovernment::POST_VACANT);

    // Closed posts stay closed.
    government.AssignToPost(5, &second);
    EXPECT_EQ(government.GetPostHolder(5), CGovernment::POST_CLOSED);
    EXPECT_EQ(second.m_nTitleRank, CGovernment::NO_POST);
}

TEST(GovernmentTest, NothingChangesForTheDeadTheYoungTheSamePostOrAHolderWhoHasGone)
{
    SLinkedNation linked;
    CGovernment& government = linked.pNation->m_Government;
    CPerson& holder = linked.Person(0);
    CPerson& dead = linked.Person(1);
    CPerson& child = linked.Person(2);
    government.AssignToPost(33, &holder);
    dead.m_bAlive = false;
    child.m_nBirthYear = 1545;
    for (CPerson* pPerson : {&dead, &child, &holder})
    {
        government.AssignToPost(33, pPerson);
        EXPECT_EQ(government.GetPostHolder(33), 200);
    }
    EXPECT_EQ(holder.m_nTitleRank, 33);

    // The holder has left the nation's castles: the post cannot be given.
    linked.campaign.m_castlePersons.Clear(false);
    auto pNewcomer = MakeAdult(300, 3);
    government.AssignToPost(33, pNewcomer.get());
    EXPECT_EQ(government.GetPostHolder(33), 200);
    EXPECT_EQ(pNewcomer->m_nTitleRank, CGovernment::NO_POST);
}

TEST(GovernmentTest, TheCourtGrantsACourtPostWhoseHolderIsAvailable)
{
    SLinkedNation linked;
    CGovernment& court = linked.pNation->m_Government;
    // The emperor's post, held by the court's ruler.
    court.m_anPosts[CGovernment::EMPEROR_POST] = 200;
    linked.Person(0).m_nTitleRank = 0;
    std::vector<int32_t> expected = Range(32, 47);
    expected.insert(expected.begin(), 0);
    EXPECT_EQ(Posts(court), expected);
    linked.Person(0).m_nAwayState = 3;
    EXPECT_EQ(Posts(court), Range(32, 47));
    // Without its nation, a government knows no castle persons.
    CGovernment unlinked;
    unlinked.m_anPosts[0] = CGovernment::POST_VACANT;
    unlinked.m_anPosts[1] = 200;
    EXPECT_EQ(Posts(unlinked).front(), 0);
    EXPECT_EQ(Posts(unlinked)[1], 32);
}

TEST(GovernmentTest, TheCampaignSetsTheRulersIntoTheirPosts)
{
    SLinkedNation linked;
    CNation& nation = *linked.pNation;
    nation.m_Government.SetNation(nullptr);
    nation.SetUpGovernment();
    EXPECT_EQ(nation.m_Government.GetNation(), nullptr) << "no ruler, no link";
    EXPECT_EQ(nation.m_nCourtNationID, -1);

    nation.m_pRuler = &linked.Person(0);
    nation.SetUpGovernment();
    EXPECT_EQ(nation.m_Government.GetNation(), &nation);
    EXPECT_EQ(nation.m_Government.GetPostHolder(32), 200);
    EXPECT_EQ(linked.Person(0).m_nTitleRank, 32);
    EXPECT_EQ(nation.m_nCourtNationID, CGovernment::COURT_NATION_ID);
    EXPECT_EQ(Posts(nation.m_Government), Range(32, 47));

    auto pCourt = MakeNation(CGovernment::COURT_NATION_ID, &linked.campaign);
    pCourt->m_pRuler = &linked.Person(1);
    pCourt->SetUpGovernment();
    EXPECT_EQ(pCourt->m_Government.GetPostHolder(0), 201);
    EXPECT_EQ(linked.Person(1).m_nTitleRank, 0);
    EXPECT_EQ(pCourt->m_nCourtNationID, -1);
}

namespace
{
// A nation of the court's edition with its court: both linked, the nation's ruler in its first
// post, the emperor in his, and one court rank opened in both tables.
struct SNationWithCourt : SLinkedNation
{
    static constexpr int32_t OPEN_COURT_RANK = 3;
    SNationWithCourt()
    {
        pCourt->m_Government.SetNation(pCourt.get());
        campaign.m_nations.Add(pNation.get());
        campaign.m_nations.Add(pCourt.get());
        pNation->m_pRuler = &Person(0);
        pNation->SetUpGovernment();
        pNation->m_Government.m_anPosts[OPEN_COURT_RANK] = CGovernment::POST_VACANT;
        pCourt->m_Government.m_anPosts[OPEN_COURT_RANK] = CGovernment::POST_VACANT;
    }
    std::unique_ptr<CNation> pCourt = MakeNation(CGovernment::COURT_NATION_ID, &campaign);
};
} // namespace

TEST(GovernmentTest, ACourtRankIsGrantedOnlyWhenOpenAndNotHeldAlready)
{
    SNationWithCourt court;
    CNation& nation = *court.pNation;
    CPerson& person = court.Person(1);
    struct SCase
    {
        int32_t nRank;
        ECourtRankGrant eExpected;
    };
    // The nation's own ranks are open, the closed court ranks are not, nor a rank outside the table;
    // a person without a rank holds the last one already.
    for (const SCase& c :
         {SCase{40, ECourtRankGrant::Grantable}, SCase{47, ECourtRankGrant::AlreadyHeld},
          SCase{5, ECourtRankGrant::NotOpen}, SCase{48, ECourtRankGrant::NotOpen}, SCase{-1, ECourtRankGrant::NotOpen}})
        EXPECT_EQ(nation.CheckCourtRankGrant(c.nRank, person), c.eExpected) << c.nRank;
    EXPECT_FALSE(nation.GrantCourtRank(5, &person));
    EXPECT_EQ(person.m_nTitleRank, CGovernment::NO_POST);

    EXPECT_TRUE(nation.GrantCourtRank(40, &person));
    EXPECT_EQ(nation.CheckCourtRankGrant(40, person), ECourtRankGrant::AlreadyHeld);
    EXPECT_FALSE(nation.GrantCourtRank(40, &person));
    EXPECT_EQ(nation.m_Government.GetPostHolder(40), 201);

    // The editions without a court grant nothing.
    CEditionScope yarv(EDITION_FLAG_YARV);
    EXPECT_EQ(nation.CheckCourtRankGrant(41, person), ECourtRankGrant::NotOpen);
    EXPECT_FALSE(nation.GrantCourtRank(41, &person));
    EXPECT_EQ(person.m_nTitleRank, 40);
}

TEST(GovernmentTest, ACourtRankIsRecordedByTheCourtTooTheNationsOwnRankOnlyByTheNation)
{
    SNationWithCourt court;
    CNation& nation = *court.pNation;
    CPerson& person = court.Person(1);
    EXPECT_TRUE(nation.GrantCourtRank(SNationWithCourt::OPEN_COURT_RANK, &person));
    EXPECT_EQ(nation.m_Government.GetPostHolder(SNationWithCourt::OPEN_COURT_RANK), 201);
    EXPECT_EQ(court.pCourt->m_Government.GetPostHolder(SNationWithCourt::OPEN_COURT_RANK), 201);

    // Moving on to a rank of the nation's own: the court's table is not told of it.
    EXPECT_TRUE(nation.GrantCourtRank(44, &person));
    EXPECT_EQ(nation.m_Government.GetPostHolder(44), 201);
    EXPECT_EQ(court.pCourt->m_Government.GetPostHolder(44), CGovernment::POST_VACANT);
    EXPECT_EQ(nation.m_Government.GetPostHolder(SNationWithCourt::OPEN_COURT_RANK), CGovernment::POST_VACANT);
    EXPECT_EQ(court.pCourt->m_Government.GetPostHolder(SNationWithCourt::OPEN_COURT_RANK), CGovernment::POST_VACANT);

    // The ruler's own first rank passes to the person, and the ruler holds none.
    EXPECT_TRUE(nation.GrantCourtRank(CGovernment::FIRST_NATION_POST, &person));
    EXPECT_EQ(court.Person(0).m_nTitleRank, CGovernment::NO_POST);
}

TEST(GovernmentTest, AGrantPassesAHeldRankOnEvenBeforeTheTableKnowsItsNation)
{
    // The world map leaves the tables unlinked; the first grant links the nation's own.
    SLinkedNation unlinked;
    CNation& nation = *unlinked.pNation;
    nation.m_Government.SetNation(nullptr);
    EXPECT_TRUE(nation.GrantCourtRank(40, &unlinked.Person(0)));
    EXPECT_TRUE(nation.GrantCourtRank(40, &unlinked.Person(1)));
    EXPECT_EQ(nation.m_Government.GetPostHolder(40), 201);
    EXPECT_EQ(unlinked.Person(0).m_nTitleRank, CGovernment::NO_POST);
}
