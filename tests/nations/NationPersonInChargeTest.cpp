// Who speaks for the nation: the person at the capital of the highest office, where a slightly
// higher office gives way to a more popular holder.
#include "NationFixtures.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t HOME_NATION = 4;
constexpr int32_t HOME_CAPITAL = 20;

class NationPersonInChargeTest : public ::testing::Test
{
protected:
    NationPersonInChargeTest()
    {
        m_campaign.AddCastle(HOME_CAPITAL, HOME_NATION);
        m_pNation->m_nCapitalID = HOME_CAPITAL;
    }

    // Enters the person among the castles' persons, where the nation looks for candidates, and
    // bases him at the capital. The order of the calls is the order in which candidates are met.
    CPerson* AddAtCapital(int32_t nID, int32_t dwJob, int32_t nPopularity)
    {
        m_persons.push_back(MakeAdult(nID, HOME_NATION));
        CPerson* pPerson = m_persons.back().get();
        pPerson->m_dwJob = dwJob;
        pPerson->m_nBaseCityID = HOME_CAPITAL;
        pPerson->m_nPopularity = nPopularity;
        m_campaign.m_castlePersons.Add(pPerson);
        return pPerson;
    }

    CNationTestCampaign m_campaign;
    std::unique_ptr<CNation> m_pNation = MakeNation(HOME_NATION, &m_campaign);
    std::vector<std::unique_ptr<CPerson>> m_persons;
};
} // namespace

TEST_F(NationPersonInChargeTest, ASlightlyHigherOfficeTakesChargeOnlyWhenMorePopular)
{
    // The second office (700) first, then the military minister (703): three ranks apart.
    struct SCase
    {
        // The first person has popularity 100, so these cases lie on either side of the limit: an
        // equal 100 does not take charge, 101 does.
        int32_t nLaterPopularity;
        bool bLaterInCharge;
    };
    for (const SCase& c : {SCase{100, false}, SCase{101, true}})
    {
        // The list is emptied before the persons are destroyed, since it holds plain pointers to
        // them; false leaves the deleting to m_persons.
        m_campaign.m_castlePersons.Clear(false);
        m_persons.clear();
        CPerson* pFirst = AddAtCapital(1, PERSON_JOB_MINISTER_OF_OFFICE2, 100);
        CPerson* pLater = AddAtCapital(2, PERSON_JOB_MILITARY_MINISTER, c.nLaterPopularity);
        EXPECT_EQ(m_pNation->GetPersonInCharge(false), c.bLaterInCharge ? pLater : pFirst) << c.nLaterPopularity;
    }
}

TEST_F(NationPersonInChargeTest, AMuchHigherOfficeTakesChargeWhateverThePopularityAndTheRulerOnlyWhenAsked)
{
    // Far more popular than the two added after him, so popularity alone would keep him in charge.
    AddAtCapital(1, PERSON_JOB_GENERAL, 900);
    CPerson* pGovernor = AddAtCapital(2, PERSON_JOB_GOVERNOR, 5);
    EXPECT_EQ(m_pNation->GetPersonInCharge(false), pGovernor) << "a governor outranks a general by a hundred";
    CPerson* pRuler = AddAtCapital(3, PERSON_JOB_RULER, 0);
    EXPECT_EQ(m_pNation->GetPersonInCharge(false), pGovernor);
    EXPECT_EQ(m_pNation->GetPersonInCharge(true), pRuler);
    // Away or a visitor: not in charge.
    pRuler->m_nAwayState = 1;
    pGovernor->m_dwJob = PERSON_JOB_VISITOR;
    EXPECT_EQ(m_pNation->GetPersonInCharge(true)->m_nID, 1);
    // Nobody is based at castle -1, so there is no one to choose.
    m_pNation->m_nCapitalID = -1;
    EXPECT_EQ(m_pNation->GetPersonInCharge(true), nullptr);
}
