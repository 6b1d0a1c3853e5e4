// The governors who would follow a rising person, and the persons who go over to another nation
// as they are, on the fixture campaign with three towns of Aldmar beside its capital.
#include "CampaignFixture.h"

#include "persons/PersonList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr int32_t WEAK_ALDMAR = 1;
constexpr int32_t WEAK_BRENN = 2;
constexpr int32_t WEAK_CAPITAL = 101;
constexpr int32_t WEAK_BRENN_CAPITAL = 102;
constexpr int32_t WEAK_TOWNS[] = {103, 104, 105};
constexpr int32_t WEAK_RISER = 10010;
constexpr int32_t WEAK_CAPITAL_GOVERNOR = 10011;
// The governors of the three towns, in town order.
constexpr int32_t WEAK_GOVERNORS[] = {10012, 10013, 10014};
constexpr int32_t WEAK_RISER_POPULARITY = 1000;

class NationWeakerGovernorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_Data);
        int32_t nTown = 0;
        for (int32_t nCastleID : WEAK_TOWNS)
        {
            auto* pTown = new CCastle();
            pTown->m_nCastleID = nCastleID;
            pTown->m_strName = "Aldmar Town";
            pTown->m_nOwnerNationID = WEAK_ALDMAR;
            pTown->m_ptMapPosition = CPoint2i(700 + 100 * nTown, 500);
            m_Data.AddCastle(pTown);
            AddFixturePerson(m_Data, WEAK_GOVERNORS[nTown++], WEAK_ALDMAR, nCastleID, PERSON_JOB_GOVERNOR);
        }
        m_pRiser = AddFixturePerson(m_Data, WEAK_RISER, WEAK_ALDMAR, WEAK_CAPITAL, PERSON_JOB_GENERAL);
        AddFixturePerson(m_Data, WEAK_CAPITAL_GOVERNOR, WEAK_ALDMAR, WEAK_CAPITAL, PERSON_JOB_GOVERNOR);
        m_Data.SetOwnerPointers();
        m_Data.ConvertLinkIDsToRealPointers();
        nTown = 0;
        for (int32_t nCastleID : WEAK_TOWNS)
            m_Data.FindCastle(nCastleID)->SetGovernor(WEAK_GOVERNORS[nTown++]);
        m_Data.FindCastle(WEAK_CAPITAL)->SetGovernor(WEAK_CAPITAL_GOVERNOR);
        m_pRiser->m_nPopularity = WEAK_RISER_POPULARITY;
        m_pRiser->m_nLoyalty = 10;
        m_pRiser->m_nHonour = 40;
        // Every governor would follow unless a case says otherwise: far less popular, disloyal.
        for (int32_t nID : WEAK_GOVERNORS)
            SetGovernor(nID, 100, 30, 40);
        SetGovernor(WEAK_CAPITAL_GOVERNOR, 100, 30, 40);
    }
    void SetGovernor(int32_t nID, int32_t nPopularity, int32_t nLoyalty, int32_t nHonour)
    {
        CPerson* pGovernor = m_Data.FindPerson(nID);
        pGovernor->m_nPopularity = nPopularity;
        pGovernor->m_nLoyalty = nLoyalty;
        pGovernor->m_nHonour = nHonour;
    }
    std::vector<int32_t> Weaker() const
    {
        CPersonList weaker;
        m_Data.FindNation(WEAK_ALDMAR)->CollectWeakerGovernors(m_pRiser, weaker);
        std::vector<int32_t> ids;
        for (const CPerson* pPerson : weaker)
            ids.push_back(pPerson->GetID());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    CCampaignData m_Data{4};
    CPerson* m_pRiser = nullptr;
};
} // namespace

TEST_F(NationWeakerGovernorsTest, AGovernorFollowsWhenOutshoneByAQuarterAndNotKeptLoyal)
{
    // The first town's governor is changed by each case; the two others always follow.
    struct SCase
    {
        const char* pWhat;
        int32_t nPopularity;
        int32_t nLoyalty;
        int32_t nHonour;
        bool bFollows;
    };
    const SCase cases[] = {
        {"outshone by far", 100, 30, 40, true},
        {"a quarter less popular, short of one", 799, 30, 40, true},
        {"exactly a quarter less popular", 800, 30, 40, false},
        {"as popular", 1000, 30, 40, false},
        {"loyalty 59 does not hold him", 100, 59, 40, true},
        {"loyalty 60 holds him", 100, 60, 40, false},
        {"honour 96 holds him", 100, 30, 96, false},
        {"honour 95 does not", 100, 30, 95, true},
    };
    for (const SCase& c : cases)
    {
        SetGovernor(WEAK_GOVERNORS[0], c.nPopularity, c.nLoyalty, c.nHonour);
        std::vector<int32_t> expected = {WEAK_GOVERNORS[1], WEAK_GOVERNORS[2]};
        if (c.bFollows)
            expected.insert(expected.begin(), WEAK_GOVERNORS[0]);
        EXPECT_EQ(Weaker(), expected) << c.pWhat;
    }
}

TEST_F(NationWeakerGovernorsTest, NeitherTheCapitalsGovernorNorTheRiserHimselfIsCounted)
{
    // The capital's governor is as weak and disloyal as the others, and stays out.
    EXPECT_EQ(Weaker(), (std::vector<int32_t>{WEAK_GOVERNORS[0], WEAK_GOVERNORS[1], WEAK_GOVERNORS[2]}));
    // A governor rising himself is not his own follower.
    CPerson* pTownGovernor = m_Data.FindPerson(WEAK_GOVERNORS[0]);
    pTownGovernor->m_nPopularity = WEAK_RISER_POPULARITY * 2;
    CPersonList weaker;
    m_Data.FindNation(WEAK_ALDMAR)->CollectWeakerGovernors(pTownGovernor, weaker);
    EXPECT_EQ(weaker.FindByID(WEAK_GOVERNORS[0]), nullptr);
    EXPECT_EQ(weaker.GetCount(), 2);
}

TEST_F(NationWeakerGovernorsTest, APersonAtTheCapitalIsSafeFromRisingWhileAtMostOneGovernorWouldFollow)
{
    // Governors held back one by one: 3, 2, 1, 0 followers.
    const bool expectedSafe[] = {false, false, true, true};
    for (int32_t nHeld = 0; nHeld <= 3; ++nHeld)
    {
        for (int32_t i = 0; i < 3; ++i)
            SetGovernor(WEAK_GOVERNORS[i], 100, i < nHeld ? 90 : 30, 40);
        EXPECT_EQ(m_pRiser->IsSafeFromRebellion(59, false), expectedSafe[nHeld]) << nHeld << " held back";
    }
}

TEST_F(NationWeakerGovernorsTest, AGovernorJoiningTakesHisCastleAndAGeneralComesToTheCapitalAsHeIs)
{
    // The town's governor goes over with his town.
    CPerson* pTownGovernor = m_Data.FindPerson(WEAK_GOVERNORS[1]);
    pTownGovernor->JoinNation(WEAK_BRENN);
    EXPECT_EQ(m_Data.FindCastle(WEAK_TOWNS[1])->GetNationID(), WEAK_BRENN);
    EXPECT_EQ(pTownGovernor->GetNationID(), WEAK_BRENN);
    EXPECT_EQ(m_Data.FindCastle(WEAK_TOWNS[0])->GetNationID(), WEAK_ALDMAR);

    // A general keeps what a new subject would have set afresh: loyalty, satisfaction, popularity.
    m_pRiser->m_nSatisfaction = 33;
    m_pRiser->DefectToNation(WEAK_BRENN);
    EXPECT_EQ(m_pRiser->GetNationID(), WEAK_BRENN);
    EXPECT_EQ(m_pRiser->m_nBaseCityID, WEAK_BRENN_CAPITAL);
    EXPECT_NE(m_Data.FindCastle(WEAK_BRENN_CAPITAL)->m_PersonList.FindByID(WEAK_RISER), nullptr);
    EXPECT_EQ(m_Data.FindCastle(WEAK_CAPITAL)->m_PersonList.FindByID(WEAK_RISER), nullptr);
    EXPECT_EQ(m_pRiser->m_nLoyalty, 10);
    EXPECT_EQ(m_pRiser->m_nSatisfaction, 33);
    EXPECT_EQ(m_pRiser->m_nPopularity, WEAK_RISER_POPULARITY);
    // The capital where he served keeps its own governor.
    EXPECT_EQ(m_Data.FindCastle(WEAK_CAPITAL)->GetGovernor()->GetID(), WEAK_CAPITAL_GOVERNOR);
}
