// The campaign's acts behind the palace's questions, on the start campaign: a general sent to
// another castle of his nation (and each refusal, the campaign unchanged), and a marriage proposed
// across nations: accepted it ends a war or makes allies, refused it costs friendliness and, below
// forty, brings war; each remembered refusal lowers the next chance until a yes clears them.
#include "worldmap/WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/Person.h"

#include <memory>

namespace
{
// Each test gets its own start campaign, owned by m_pData. The persons, nations and castles that
// the tests point to belong to that campaign, so resetting m_pData makes earlier pointers invalid
// and they must be looked up again.
struct PalaceActsTest : WorldMapTest
{
    void SetUp() override
    {
        // The base fixture is set up first, before the campaign is started.
        WorldMapTest::SetUp();
        m_pData.reset(StartCampaign());
        ASSERT_NE(m_pData, nullptr);
    }
    // An unmarried adult of the nation, not its ruler, other than the one given.
    CPerson* Single(int32_t nNationID, const CPerson* pBut = nullptr) const
    {
        // A spouse ID counts as a marriage only if it is above 0 and the campaign still finds that
        // person. Someone whose spouse is no longer in the campaign is therefore single here.
        for (CPerson* pPerson : m_pData->GetPersonList())
            if (pPerson != pBut && pPerson->GetNationID() == nNationID && pPerson->IsAliveAdult() &&
                !(pPerson->GetJob() & PERSON_JOB_RULER) &&
                (pPerson->m_nSpouseID <= 0 || !m_pData->FindPerson(pPerson->m_nSpouseID)))
                return pPerson;
        return nullptr;
    }
    CNation* OtherNation() const
    {
        // Asking for a single person as well ensures that the nation returned has someone to
        // marry, so later calls of Single for it succeed as long as the campaign is unchanged.
        for (CNation* pNation : m_pData->GetNationList())
            if (pNation->GetID() != WORLD_TEST_NATION && Single(pNation->GetID()))
                return pNation;
        return nullptr;
    }
    std::unique_ptr<CCampaignData> m_pData;
};

TEST_F(PalaceActsTest, AGeneralGoesToAnotherCastleOfHisNationAndNothingElseMoves)
{
    CPerson* pGeneral = nullptr;
    CPerson* pCourtier = nullptr;
    for (CPerson* pPerson : m_pData->GetPersonList())
        if (pPerson->GetNationID() == WORLD_TEST_NATION && pPerson->IsAliveAdult() && pPerson->m_nBaseCityID >= 0)
        {
            // The job is a set of bits, as the ruler test in Single shows, so equality picks
            // someone who is a general and nothing else. A second general also reaches the else
            // branch, where the job test keeps him from becoming the courtier.
            if (!pGeneral && pPerson->GetJob() == PERSON_JOB_GENERAL)
                pGeneral = pPerson;
            else if (!pCourtier && pPerson->GetJob() != PERSON_JOB_GENERAL)
                pCourtier = pPerson;
        }
    ASSERT_TRUE(pGeneral && pCourtier);
    const CCastle* pOwn = nullptr;
    const CCastle* pForeign = nullptr;
    for (const CCastle* pCastle : m_pData->GetCastleList())
    {
        // The general's own base is left out, because sending him there is the AlreadyThere case.
        // Without a break, the last castle that fits is the one used.
        if (pCastle->GetNationID() == WORLD_TEST_NATION && pCastle->m_nCastleID != pGeneral->m_nBaseCityID)
            pOwn = pCastle;
        // A castle with a negative nation ID belongs to no nation and would not serve as the
        // foreign one.
        if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION)
            pForeign = pCastle;
    }
    ASSERT_TRUE(pOwn && pForeign);
    const int32_t nHome = pGeneral->m_nBaseCityID;
    struct SCase
    {
        int32_t nPersonID;
        int32_t nCastleID;
        EPalaceTransfer eExpected;
    };
    // Each row breaks one condition and keeps the others valid, so the answer names the condition
    // that failed.
    const SCase refused[] = {
        {-5, pOwn->m_nCastleID, EPalaceTransfer::NoSuchPerson},
        {pGeneral->GetID(), 9999, EPalaceTransfer::NoSuchCastle},
        {pCourtier->GetID(), pOwn->m_nCastleID, EPalaceTransfer::NotAGeneral},
        {pGeneral->GetID(), pForeign->m_nCastleID, EPalaceTransfer::ForeignCastle},
        {pGeneral->GetID(), nHome, EPalaceTransfer::AlreadyThere},
    };
    for (const SCase& c : refused)
    {
        EXPECT_EQ(m_pData->TransferGeneral(c.nPersonID, c.nCastleID), c.eExpected);
        EXPECT_EQ(pGeneral->m_nBaseCityID, nHome);
    }
    // A general on his way somewhere is not sent from a castle he is not in.
    pGeneral->m_nAwayState = 1;
    EXPECT_EQ(m_pData->TransferGeneral(pGeneral->GetID(), pOwn->m_nCastleID), EPalaceTransfer::NotAvailable);
    EXPECT_EQ(pGeneral->m_nBaseCityID, nHome);
    pGeneral->m_nAwayState = 0;
    // The same call was refused while the away state was 1; with the state back at 0 it succeeds,
    // which shows that the state alone stood in the way.
    EXPECT_EQ(m_pData->TransferGeneral(pGeneral->GetID(), pOwn->m_nCastleID), EPalaceTransfer::Done);
    EXPECT_EQ(pGeneral->m_nBaseCityID, pOwn->m_nCastleID);
}

TEST_F(PalaceActsTest, AMarriageWithinTheNationIsAlwaysAccepted)
{
    CPerson* pMan = Single(WORLD_TEST_NATION);
    // Passing pMan keeps the search from returning the same person twice.
    CPerson* pWoman = Single(WORLD_TEST_NATION, pMan);
    ASSERT_TRUE(pMan && pWoman);
    CNation* pNation = m_pData->FindNation(WORLD_TEST_NATION);
    // Even a long list of refusals does not matter within the nation.
    for (int i = 0; i < 20; ++i)
        pNation->RecordMarriageRefusal(WORLD_TEST_NATION);
    // The first ID is the person asked for, the second the proposer. Both sides must end up
    // pointing at each other.
    EXPECT_EQ(m_pData->ProposeMarriage(pWoman->GetID(), pMan->GetID()), EMarriageProposal::SameNation);
    EXPECT_EQ(pMan->m_nSpouseID, pWoman->GetID());
    EXPECT_EQ(pWoman->m_nSpouseID, pMan->GetID());
    // Nobody marries twice.
    CPerson* pOther = Single(WORLD_TEST_NATION);
    // The two just married are now passed over, since each one's spouse can be found, so this is a
    // third person.
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(m_pData->ProposeMarriage(pOther->GetID(), pMan->GetID()), EMarriageProposal::Invalid);
    EXPECT_EQ(pMan->m_nSpouseID, pWoman->GetID());
}

TEST_F(PalaceActsTest, EachRefusalLowersTheNextChanceBySevenAndAHalfPoints)
{
    CNation* pAsked = OtherNation();
    CNation* pProposer = m_pData->FindNation(WORLD_TEST_NATION);
    CPerson* pMan = Single(WORLD_TEST_NATION);
    ASSERT_TRUE(pAsked && pProposer && pMan);
    // With charisma at 0 the refusals are the only thing that changes between the two readings.
    pMan->m_nCharisma = 0;
    const int32_t n0 = pAsked->GetMarriageAcceptChance(pProposer, pMan);
    pAsked->RecordMarriageRefusal(pProposer->GetID());
    pAsked->RecordMarriageRefusal(pProposer->GetID());
    const int32_t n2 = pAsked->GetMarriageAcceptChance(pProposer, pMan);
    // Two refusals at 7.5 points make 15. The chance is a whole number, so rounding may shift the
    // difference by one.
    EXPECT_NEAR(n0 - n2, 15, 1);
    pAsked->ForgetMarriageRefusals(pProposer->GetID());
    EXPECT_EQ(pAsked->GetMarriageAcceptChance(pProposer, pMan), n0);
    // Charm adds half the proposer's charisma in points.
    pMan->m_nCharisma = 20;
    // A charisma of 20 gives 20 / 2 = 10 points over the chance at 0.
    EXPECT_NEAR(pAsked->GetMarriageAcceptChance(pProposer, pMan) - n0, 10, 1);
}

TEST_F(PalaceActsTest, ARefusalCostsFriendlinessAndBelowFortyBringsWar)
{
    CNation* pAsked = OtherNation();
    CNation* pProposer = m_pData->FindNation(WORLD_TEST_NATION);
    ASSERT_TRUE(pAsked && pProposer);
    struct SCase
    {
        int32_t nFriendliness;
        EMarriageProposal eExpected;
        bool bWar;
    };
    // A refusal costs 10 points: 60 falls to 50 and peace holds, while 45 falls to 35, below
    // forty, and war follows.
    for (const SCase& c :
         {SCase{60, EMarriageProposal::Refused, false}, SCase{45, EMarriageProposal::RefusedWithWar, true}})
    {
        // Each case needs a campaign untouched by the one before. The old one is destroyed here,
        // so both nations are fetched again.
        m_pData.reset(StartCampaign());
        pAsked = OtherNation();
        pProposer = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_TRUE(pAsked && pProposer);
        CPerson* pMan = Single(WORLD_TEST_NATION);
        CPerson* pWoman = Single(pAsked->GetID());
        ASSERT_TRUE(pMan && pWoman);
        // A nation without a stored friendliness counts 50 but stores from 0: two steps reach it.
        for (int i = 0; i < 2; ++i)
            pAsked->AdjustFriendliness(pProposer, c.nFriendliness - pAsked->GetFriendliness(pProposer), 0);
        // For 60 with nothing stored, the first step adds 60 - 50 = 10 to 0, and the second reads
        // 10 and adds the missing 50. If a value was already stored, the first step reaches the
        // target and the second adds 0.
        ASSERT_EQ(pAsked->GetFriendliness(pProposer), c.nFriendliness);
        // Enough remembered refusals make a yes impossible.
        for (int i = 0; i < 40; ++i)
            pAsked->RecordMarriageRefusal(pProposer->GetID());
        // The 40 refusals take 40 * 7.5 = 300 points off the chance, far more than a percentage
        // can make up.
        EXPECT_EQ(m_pData->ProposeMarriage(pWoman->GetID(), pMan->GetID()), c.eExpected);
        // (A declaration of war sets its own friendliness.)
        if (!c.bWar)
        {
            EXPECT_EQ(pAsked->GetFriendliness(pProposer), c.nFriendliness - 10);
        }
        EXPECT_EQ(pAsked->IsAtWarWithNation(pProposer), c.bWar) << c.nFriendliness;
        // The 40 recorded above and the one just given; the refusal is remembered even when it
        // leads to war.
        EXPECT_EQ(pAsked->CountMarriageRefusals(pProposer->GetID()), 41);
        EXPECT_NE(pMan->m_nSpouseID, pWoman->GetID());
    }
}

TEST_F(PalaceActsTest, AnAcceptedMarriageEndsAWarOrMakesAllies)
{
    for (bool bAtWar : {true, false})
    {
        m_pData.reset(StartCampaign());
        CNation* pAsked = OtherNation();
        CNation* pProposer = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_TRUE(pAsked && pProposer);
        CPerson* pMan = Single(WORLD_TEST_NATION);
        CPerson* pWoman = Single(pAsked->GetID());
        ASSERT_TRUE(pMan && pWoman);
        // War is declared only if the start campaign does not already have it; the assertion below
        // confirms the state for both passes.
        if (bAtWar && !pProposer->IsAtWarWithNation(pAsked))
            pProposer->DeclareWar(pAsked, 0, 0, nullptr, nullptr);
        // Skipping leaves the whole test, but the pass with the war has already run by then.
        if (!bAtWar && pProposer->IsAtWarWithNation(pAsked))
            GTEST_SKIP() << "the nations start at war";
        ASSERT_EQ(pProposer->IsAtWarWithNation(pAsked), bAtWar);
        // One refusal is recorded so that the count of 0 after the wedding proves that a yes
        // clears it.
        pAsked->RecordMarriageRefusal(pProposer->GetID());
        // A charm beyond measure makes a yes certain.
        pMan->m_nCharisma = 40000;
        // The charisma of 40000 adds 20000 points, which outweighs the single refusal.
        const EMarriageProposal eOutcome = m_pData->ProposeMarriage(pWoman->GetID(), pMan->GetID());
        EXPECT_EQ(pMan->m_nSpouseID, pWoman->GetID());
        EXPECT_EQ(pAsked->CountMarriageRefusals(pProposer->GetID()), 0);
        if (bAtWar)
        {
            EXPECT_EQ(eOutcome, EMarriageProposal::PeaceMade);
            EXPECT_FALSE(pProposer->IsAtWarWithNation(pAsked));
        }
        else
        {
            // Either outcome is accepted, as long as a military treaty stands between the two
            // nations afterwards.
            EXPECT_TRUE(eOutcome == EMarriageProposal::AllianceMade || eOutcome == EMarriageProposal::AlliesCloser);
            EXPECT_TRUE(pProposer->HasMilitaryTreatyWith(pAsked));
        }
    }
}
} // namespace
