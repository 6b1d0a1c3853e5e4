// The guests of a small campaign's castles: they wander to a nearby castle and take its nation, and
// a computer nation's capital hires the recruits among them as agents while its treasury pays the
// wage and it does not keep too many agents already; the player's guests wait for the player.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/CampaignInterface.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The tests expect castle 102 to belong to nation 2, which no player leads, so its guests are
// hired without asking anyone.
constexpr int32_t COMPUTER_CAPITAL = 102;
constexpr int32_t GUESTS = 10;
// An upper bound on the random draws: a hire that has not come after 300 passes is taken as one
// that never comes.
constexpr int32_t PASSES = 300;

// Each test gets its own filled campaign, the Yarv edition and the same random seed. The edition
// lives in a global, so it is saved before the test and put back after it.
class CampaignVisitorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before SetEdition, which takes the bits outside the edition mask from the
        // saved value.
        m_dwSavedFlags = g_dwEditionFlags;
        SetEdition(EDITION_FLAG_YARV);
        FillFixtureCampaign(m_Data);
        // A fixed seed repeats the same draws on every run, so the pass in which a guest is hired
        // does not change between runs.
        MATH_SeedRandomStream(0, 11);
    }
    // GoogleTest runs this even when an ASSERT ended the test early, so the edition does not leak
    // into the next test.
    void TearDown() override { g_dwEditionFlags = m_dwSavedFlags; }

    // Replaces the edition bits and keeps the other saved flags. Passing 0 leaves no bit of the
    // edition mask set, which one of the cases below uses.
    void SetEdition(DWORD dwFlag) { g_dwEditionFlags = dwFlag | (m_dwSavedFlags & ~EDITION_MASK_ROOTED); }

    // Puts a recruited visitor into an existing castle: he takes the castle's nation, has it as
    // his base and stands in its person list. The castle is looked up without a null check, so it
    // must be in the campaign already.
    CPerson* AddGuest(int32_t nID, int32_t nCastleID)
    {
        CCastle* pCastle = m_Data.FindCastle(nCastleID);
        CPerson* pGuest = AddFixturePerson(m_Data, nID, pCastle->GetNationID(), nCastleID, PERSON_JOB_VISITOR);
        pGuest->m_dwCategory = PERSON_CATEGORY_RECRUITED;
        pGuest->SetBaseCity(pCastle);
        pCastle->AddPerson(pGuest);
        return pGuest;
    }

    // A full house of recruits: no new guest arrives to need the name lists.
    void FillWithGuests(int32_t nCastleID)
    {
        // A block of 100 IDs for each castle keeps the guests apart: castle 102 gets 30200 to
        // 30209, castle 103 gets 30300 to 30309.
        for (int32_t i = 0; i < GUESTS; ++i)
            AddGuest(20000 + nCastleID * 100 + i, nCastleID);
    }

    // Counts the agents before each pass and returns the passes run: 0 if there were enough
    // already, PASSES if the number was not reached before the last pass.
    int32_t RunPassesUntilAgents(int32_t nCastleID, int32_t nAgents)
    {
        CCastle& castle = *m_Data.FindCastle(nCastleID);
        int32_t nPass = 0;
        for (; nPass < PASSES && CCampaignData::CountCapitalAgents(castle) < nAgents; ++nPass)
            m_Data.ProcessCastleVisitors(castle);
        return nPass;
    }

    CCampaignData m_Data{4};
    DWORD m_dwSavedFlags = 0;
};
} // namespace

TEST_F(CampaignVisitorsTest, AComputerCapitalHiresARecruitAsAgentAndPaysHisWage)
{
    FillWithGuests(COMPUTER_CAPITAL);
    CCastle& capital = *m_Data.FindCastle(COMPUTER_CAPITAL);
    capital.m_Resource.m_nGold = 1000;
    // The gold of 1000 would pay four wages, but the passes stop as soon as one agent is counted.
    ASSERT_LT(RunPassesUntilAgents(COMPUTER_CAPITAL, 1), PASSES);
    EXPECT_EQ(CCampaignData::CountCapitalAgents(capital), 1);
    // One wage of 250 is gone: 1000 - 250 = 750. A second hire in the same pass would leave 500.
    EXPECT_EQ(capital.m_Resource.m_nGold, 750);
    CPersonList agents;
    for (CPerson* pPerson : capital.m_PersonList)
        if (pPerson->GetJob() == PERSON_JOB_NINJA)
            agents.Add(pPerson);
    ASSERT_EQ(agents.GetCount(), 1);
    const CPerson* pAgent = *agents.begin();
    EXPECT_EQ(pAgent->m_nNationID, 2);
    EXPECT_TRUE(pAgent->IsNinja());
    EXPECT_EQ(pAgent->m_nAwayState, 0);
}

// Each case takes away one condition for hiring and leaves the other met: 249 gold is one short of
// the wage with no agents kept, and 49 agents are kept with gold for 400 wages.
TEST_F(CampaignVisitorsTest, NoGuestIsHiredWhereTheTreasuryCannotPayOrTheCapitalKeepsEnoughAgents)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nGold;
        int32_t nAgentsKept;
    };
    // A capital with 49 agents leaves the Jusk guests a chance of 20 - 98: they never think of it.
    const SCase cases[] = {{EDITION_FLAG_YARV, 249, 0}, {0, 100000, 49}};
    int32_t nNextID = 30000;
    for (const SCase& c : cases)
    {
        // A new campaign for each case, so guests, agents and gold do not carry over to the next.
        CCampaignData data(4);
        FillFixtureCampaign(data);
        // The campaign is filled before the case's edition is set, so both cases start from a Yarv
        // campaign and differ only in how the passes treat it.
        SetEdition(c.dwEdition);
        CCastle& capital = *data.FindCastle(COMPUTER_CAPITAL);
        capital.m_Resource.m_nGold = c.nGold;
        for (int32_t i = 0; i < c.nAgentsKept; ++i)
        {
            CPerson* pAgent = AddFixturePerson(data, nNextID++, 2, COMPUTER_CAPITAL, PERSON_JOB_NINJA);
            pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
            capital.AddPerson(pAgent);
        }
        for (int32_t i = 0; i < GUESTS; ++i)
        {
            CPerson* pGuest = AddFixturePerson(data, nNextID++, 2, COMPUTER_CAPITAL, PERSON_JOB_VISITOR);
            pGuest->m_dwCategory = PERSON_CATEGORY_RECRUITED;
            capital.AddPerson(pGuest);
        }
        // All passes run without an early stop, so one hire in any of them would show in the count
        // or the gold below.
        for (int32_t nPass = 0; nPass < PASSES; ++nPass)
            data.ProcessCastleVisitors(capital);
        EXPECT_EQ(CCampaignData::CountCapitalAgents(capital), c.nAgentsKept) << c.nGold;
        EXPECT_EQ(capital.m_Resource.m_nGold, c.nGold);
    }
}

TEST_F(CampaignVisitorsTest, ThePlayersGuestsWaitForThePlayer)
{
    FillWithGuests(PLAYER_CAPITAL);
    m_Data.FindCastle(PLAYER_CAPITAL)->m_Resource.m_nGold = 100000;
    // A result of PASSES means that no agent was counted before the last pass, though the capital
    // could pay for 400.
    EXPECT_EQ(RunPassesUntilAgents(PLAYER_CAPITAL, 1), PASSES);
}

namespace
{
// Records the offers the campaign reports, guest and gold at the same index of the two lists. A
// null guest is kept as -1, so such a call still counts as an offer.
class CServiceOffers : public CEmptyCampaignInterface
{
public:
    void OnGuestOffersService(CPerson* pGuest, int32_t nGold) override
    {
        m_guests.push_back(pGuest ? pGuest->GetID() : -1);
        m_golds.push_back(nGold);
    }
    std::vector<int32_t> m_guests;
    std::vector<int32_t> m_golds;
};
} // namespace

// A recruit among the player's guests offers him his service, with the capital's gold to pay the
// wage; where the capital cannot pay it (below 250 gold), nobody offers.
TEST_F(CampaignVisitorsTest, APlayersRecruitOffersHisServiceWhereTheCapitalCanPayHim)
{
    // The wage exactly, and one gold less.
    for (const int32_t nGold : {250, 249})
    {
        SCOPED_TRACE(nGold);
        CCampaignData data(4);
        FillFixtureCampaign(data);
        CServiceOffers offers;
        data.SetCampaignInterface(&offers, false);
        CCastle& capital = *data.FindCastle(PLAYER_CAPITAL);
        capital.m_Resource.m_nGold = nGold;
        for (int32_t i = 0; i < GUESTS; ++i)
        {
            CPerson* pGuest = AddFixturePerson(data, 30000 + i, ALDMAR, PLAYER_CAPITAL, PERSON_JOB_VISITOR);
            pGuest->m_dwCategory = PERSON_CATEGORY_RECRUITED;
            capital.AddPerson(pGuest);
        }
        for (int32_t nPass = 0; nPass < PASSES; ++nPass)
            data.ProcessCastleVisitors(capital);
        // The recorder is declared after the campaign and so destroyed before it; detaching it
        // here keeps the campaign from holding a dangling pointer.
        data.SetCampaignInterface(nullptr, false);
        if (nGold < 250)
        {
            EXPECT_TRUE(offers.m_guests.empty());
            // Without offers the lists are empty, and front() below must not be called on them.
            continue;
        }
        ASSERT_FALSE(offers.m_guests.empty());
        // The guests' IDs start at 30000, so this also rules out the -1 of a null guest.
        EXPECT_GE(offers.m_guests.front(), 30000);
        EXPECT_EQ(offers.m_golds.front(), nGold);
        EXPECT_EQ(CCampaignData::CountCapitalAgents(capital), 0) << "the offer waits for the player's answer";
    }
}

// In the messenger editions only a guest of outstanding gifts offers himself, and no wage is named.
TEST_F(CampaignVisitorsTest, AGiftedGuestOffersHisServiceInTheMessengerEditions)
{
    // The gift must be above 90: 91 is the lowest skill that brings an offer, 90 brings none.
    for (const int32_t nStat : {91, 90})
    {
        SCOPED_TRACE(nStat);
        SetEdition(EDITION_FLAG_CIRN);
        CCampaignData data(4);
        FillFixtureCampaign(data);
        CServiceOffers offers;
        data.SetCampaignInterface(&offers, false);
        CCastle& capital = *data.FindCastle(PLAYER_CAPITAL);
        for (int32_t i = 0; i < GUESTS; ++i)
        {
            CPerson* pGuest = AddFixturePerson(data, 30000 + i, ALDMAR, PLAYER_CAPITAL, PERSON_JOB_VISITOR);
            // These guests are not marked as recruited, unlike those of the other tests; the skill
            // is what sets the two cases apart.
            pGuest->m_nPoliticalSkill = nStat;
            capital.AddPerson(pGuest);
            // A friend of the ruler likes him well enough to serve.
            data.FindPerson(ALDMAR_RULER)->m_Memory.m_lstFriendIDs.Add(pGuest->GetID());
        }
        for (int32_t nPass = 0; nPass < PASSES; ++nPass)
            data.ProcessCastleVisitors(capital);
        data.SetCampaignInterface(nullptr, false);
        EXPECT_EQ(nStat > 90, !offers.m_guests.empty());
        // An offer without a wage carries -1 as its gold. With skill 90 the list is empty and this
        // loop checks nothing.
        for (const int32_t nGold : offers.m_golds)
            EXPECT_EQ(nGold, -1);
    }
}

TEST_F(CampaignVisitorsTest, AWanderingGuestTakesTheNationOfTheCastleHeComesTo)
{
    CPerson* pGuest = AddGuest(20001, PLAYER_CAPITAL);
    // Stops at the first move, before the guest can wander on or back.
    for (int32_t nPass = 0; nPass < PASSES && pGuest->m_nBaseCityID == PLAYER_CAPITAL; ++nPass)
        m_Data.WanderVisitors();
    ASSERT_EQ(pGuest->m_nBaseCityID, COMPUTER_CAPITAL);
    EXPECT_EQ(pGuest->m_nNationID, 2);
    EXPECT_TRUE(pGuest->IsVisitor());
    // The castles' lists are kept apart from the guest's own base ID, so the move has to be
    // checked in both.
    EXPECT_NE(m_Data.FindCastle(COMPUTER_CAPITAL)->m_PersonList.FindByID(pGuest->GetID()), nullptr);
    EXPECT_EQ(m_Data.FindCastle(PLAYER_CAPITAL)->m_PersonList.FindByID(pGuest->GetID()), nullptr);
}

TEST_F(CampaignVisitorsTest, AGuestHiredAwayFromTheCapitalGoesThereAsItsAgentAndNoGeneral)
{
    auto* pCastle = new CCastle();
    pCastle->m_nCastleID = 103;
    pCastle->m_strName = "Brenn Watch";
    pCastle->m_nOwnerNationID = 2;
    pCastle->m_ptMapPosition = CPoint2i(1500, 800);
    m_Data.AddCastle(pCastle);
    // Only the owner's ID was set above; the pointer to the nation is filled in by hand here
    // instead of by SetOwnerPointers.
    pCastle->m_pNation = m_Data.FindNation(2);
    FillWithGuests(103);
    CCastle& capital = *m_Data.FindCastle(COMPUTER_CAPITAL);
    // The gold goes to the capital and not to castle 103, because the capital pays the wage even
    // for a guest found elsewhere.
    capital.m_Resource.m_nGold = 1000;
    int32_t nPass = 0;
    // The guests of castle 103 are processed while the agents are counted at the capital, so
    // RunPassesUntilAgents, which uses one castle for both, does not fit.
    for (; nPass < PASSES && CCampaignData::CountCapitalAgents(capital) == 0; ++nPass)
        m_Data.ProcessCastleVisitors(*pCastle);
    ASSERT_LT(nPass, PASSES);
    // Several guests may have been hired; the last agent found stands for them.
    const CPerson* pAgent = nullptr;
    for (const CPerson* pPerson : capital.m_PersonList)
        if (pPerson->GetJob() == PERSON_JOB_NINJA)
            pAgent = pPerson;
    ASSERT_NE(pAgent, nullptr);
    EXPECT_EQ(pAgent->m_nBaseCityID, COMPUTER_CAPITAL);
    EXPECT_EQ(capital.m_GeneralList.FindByID(pAgent->GetID()), nullptr);
    EXPECT_EQ(pCastle->m_PersonList.FindByID(pAgent->GetID()), nullptr);
    // One pass may hire several guests: each is paid for.
    EXPECT_EQ(capital.m_Resource.m_nGold, 1000 - 250 * CCampaignData::CountCapitalAgents(capital));
}
