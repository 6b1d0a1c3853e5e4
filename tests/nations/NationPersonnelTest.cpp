// The computer's government personnel: which castles get a governor, who is offered the post, and
// the ruler's job put right.
#include "NationGovernmentFixture.h"

#include "foundation/RandStream.h"

#include <algorithm>
#include <set>

namespace
{
constexpr int32_t THIRD_CASTLE = 12;
constexpr int32_t GOVERNED_CASTLE = 13;

class NationPersonnelTest : public NationGovernmentFixture
{
protected:
    NationPersonnelTest()
    {
        m_campaign.AddCastle(THIRD_CASTLE, NATION);
        m_campaign.AddCastle(GOVERNED_CASTLE, NATION).pGovernor = m_pGovernor.get();
        m_pGovernor->m_nBaseCityID = GOVERNED_CASTLE;
        m_pSpouse->m_dwJob = PERSON_JOB_RULER_SPOUSE;
        m_pDespised->m_nPopularity = -1;
        for (CPerson* pPerson :
             {m_pRuler.get(), m_pGovernor.get(), m_pSpouse.get(), m_pDespised.get(), m_pGeneral.get(), m_pSecond.get()})
            m_campaign.m_castlePersons.Add(pPerson);
        m_pGeneral->m_nPopularity = 300;
        m_pSecond->m_nPopularity = 100;
        m_pSecond->m_nPoliticalSkill = 90;
        MATH_SeedRandomStream(0, 99);
    }

    std::vector<int32_t> OfferedCastles() const
    {
        std::vector<int32_t> castles;
        for (const auto& [nCastleID, nPersonID] : m_campaign.m_offers)
            castles.push_back(nCastleID);
        return castles;
    }
    std::vector<int32_t> OfferedPersons() const
    {
        std::vector<int32_t> persons;
        for (const auto& [nCastleID, nPersonID] : m_campaign.m_offers)
            persons.push_back(nPersonID);
        std::sort(persons.begin(), persons.end());
        return persons;
    }

    std::unique_ptr<CPerson> m_pGovernor = MakeAdult(102, NATION);
    std::unique_ptr<CPerson> m_pSpouse = MakeAdult(103, NATION);
    std::unique_ptr<CPerson> m_pDespised = MakeAdult(104, NATION);
    std::unique_ptr<CPerson> m_pSecond = MakeAdult(105, NATION);
};
} // namespace

TEST_F(NationPersonnelTest, EveryUngovernedCastleButTheCapitalIsOfferedToADifferentTrustedPerson)
{
    m_pRuler->m_dwJob = PERSON_JOB_GENERAL;
    m_pNation->AI_Check_GovernmentPersonnel(-1);
    EXPECT_EQ(OfferedCastles(), (std::vector<int32_t>{OTHER_CASTLE, THIRD_CASTLE}));
    // Neither the ruler, his spouse, a governor nor a despised person is offered a castle.
    EXPECT_EQ(OfferedPersons(), (std::vector<int32_t>{101, 105}));
    // The ruler bears the ruler's job again.
    EXPECT_EQ(m_pRuler->m_dwJob, PERSON_JOB_RULER);
}

TEST_F(NationPersonnelTest, OneCastleAloneAndCastlesLeftWhenNobodyIsLeftToOffer)
{
    m_pNation->AI_Check_GovernmentPersonnel(THIRD_CASTLE);
    ASSERT_EQ(OfferedCastles(), (std::vector<int32_t>{THIRD_CASTLE}));
    // The capital and a governed castle are never offered, even when asked for alone.
    for (int32_t nCastleID : {CAPITAL, GOVERNED_CASTLE})
        m_pNation->AI_Check_GovernmentPersonnel(nCastleID);
    EXPECT_EQ(m_campaign.m_offers.size(), 1u);

    // A single trusted person governs one castle; the other stays vacant.
    m_campaign.m_offers.clear();
    m_campaign.m_castles[THIRD_CASTLE].pGovernor = nullptr;
    m_pSecond->m_nPopularity = -5;
    m_pGeneral->m_dwJob = PERSON_JOB_GENERAL;
    m_pGeneral->m_nBaseCityID = CAPITAL;
    m_pNation->AI_Check_GovernmentPersonnel(-1);
    EXPECT_EQ(m_campaign.m_offers, (std::vector<std::pair<int32_t, int32_t>>{{OTHER_CASTLE, 101}}));
}

TEST_F(NationPersonnelTest, TheDrawPicksEitherTheMostPopularOrTheAblestPolitician)
{
    // Over many seeds the first castle goes to each of the two kinds of candidate.
    std::set<int32_t> firstChosen;
    for (int32_t nSeed = 1; nSeed <= 20; ++nSeed)
    {
        m_campaign.m_offers.clear();
        m_campaign.m_castles[OTHER_CASTLE].pGovernor = nullptr;
        m_campaign.m_castles[THIRD_CASTLE].pGovernor = nullptr;
        MATH_SeedRandomStream(0, nSeed);
        m_pNation->AI_Check_GovernmentPersonnel(OTHER_CASTLE);
        ASSERT_EQ(m_campaign.m_offers.size(), 1u);
        firstChosen.insert(m_campaign.m_offers[0].second);
    }
    EXPECT_EQ(firstChosen, (std::set<int32_t>{101, 105}));
}
