// The palace's appointments to the ministries and the execution of a person: who takes which
// office, how far he travels, the unrest in the castles, and the refusals.
#include "NationGovernmentFixture.h"

#include "persons/HistoryRecord.h"
#include "persons/PersonCauses.h"
#include "persons/WorldCampaign.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// The general serves away from the capital, so that an appointment brings him there.
class NationAppointmentsTest : public NationGovernmentFixture
{
protected:
    NationAppointmentsTest() { m_pGeneral->m_nBaseCityID = OTHER_CASTLE; }

    // The prime minister of a nation of two castles, away from the capital, disloyal and simple.
    CPerson* PlaceDisloyalPrimeMinister(CWorldCampaign& world)
    {
        world.AddWorldNation(NATION, CAPITAL, -1);
        world.AddWorldCastle(OTHER_CASTLE, NATION);
        CPerson* pPrime = world.AddPlaced(102, OTHER_CASTLE, PERSON_JOB_PRIME_MINISTER);
        pPrime->m_nLoyalty = 20;
        pPrime->m_nHonour = 50;
        pPrime->m_nIntelligence = 10;
        m_campaign.m_persons.push_back(pPrime);
        return pPrime;
    }
};
} // namespace

TEST_F(NationAppointmentsTest, AnAppointeeComesToTheCapitalAndTakesTheOffice)
{
    EXPECT_EQ(m_pNation->AppointMinister2(nullptr, 0), 0);
    EXPECT_TRUE(m_campaign.m_happinessLost.empty());

    EXPECT_EQ(m_pNation->AppointMinister2(m_pGeneral.get(), PERSON_JOB_GENERAL), 1);
    EXPECT_EQ(m_campaign.m_transfers, (std::vector<std::pair<int32_t, int32_t>>{{101, CAPITAL}}));
    EXPECT_EQ(m_pGeneral->m_dwJob, PERSON_JOB_MINISTER_OF_OFFICE2);
    EXPECT_EQ(m_pNation->GetMinister2(false), m_pGeneral.get());
    EXPECT_EQ(m_campaign.m_happinessLost, (std::vector<std::pair<int32_t, int32_t>>{{NATION, 5}}));

    // At the capital already: no journey.
    m_campaign.m_transfers.clear();
    m_campaign.m_happinessLost.clear();
    struct SCase
    {
        int32_t dwJob;
        CPerson* (CNation::*pGetter)(bool) const;
    };
    const SCase cases[] = {{PERSON_JOB_MILITARY_MINISTER, &CNation::GetMinister4},
                           {PERSON_JOB_ECONOMIC_MINISTER, &CNation::GetMinister3},
                           {PERSON_JOB_CULTURE_MINISTER, &CNation::GetMinister5}};
    for (const SCase& c : cases)
    {
        EXPECT_EQ(m_pNation->AppointMinister(m_pGeneral.get(), m_pGeneral->m_dwJob, c.dwJob, 0, 0), 1);
        EXPECT_EQ(m_pGeneral->m_dwJob, c.dwJob);
        EXPECT_EQ((m_pNation.get()->*c.pGetter)(false), m_pGeneral.get()) << c.dwJob;
    }
    EXPECT_TRUE(m_campaign.m_transfers.empty());
    EXPECT_EQ(m_campaign.m_happinessLost.size(), 3u);
    EXPECT_EQ(m_campaign.m_happinessLost[0].second, 3);
    // Nobody appointed still upsets the castles a little.
    EXPECT_EQ(m_pNation->AppointMinister(nullptr, 0, PERSON_JOB_CULTURE_MINISTER, 0, 0), 1);
    EXPECT_EQ(m_campaign.m_happinessLost.back().second, 3);
}

TEST_F(NationAppointmentsTest, ADemotedPrimeMinisterMayRebelInstead)
{
    CEditionScope edition{EDITION_FLAG_CIRN};
    CWorldCampaign world;
    CPerson* pPrime = PlaceDisloyalPrimeMinister(world);
    EXPECT_EQ(m_pNation->AppointMinister2(pPrime, PERSON_JOB_PRIME_MINISTER), 64);
    EXPECT_EQ(pPrime->m_dwJob, PERSON_JOB_PRIME_MINISTER);
    EXPECT_EQ(m_pNation->GetMinister2(false), nullptr);
    EXPECT_EQ(m_pNation->AppointMinister(pPrime, PERSON_JOB_PRIME_MINISTER, PERSON_JOB_CULTURE_MINISTER, 0, 0), 8);
    EXPECT_EQ(m_campaign.m_happinessLost, (std::vector<std::pair<int32_t, int32_t>>{{NATION, 5}, {NATION, 10}}));
    // The limit is loyalty 100: only an honourable one is above rebellion.
    pPrime->m_nLoyalty = 100;
    EXPECT_EQ(m_pNation->AppointMinister2(pPrime, PERSON_JOB_PRIME_MINISTER), 64);
    pPrime->m_nHonour = 96;
    EXPECT_EQ(m_pNation->AppointMinister2(pPrime, PERSON_JOB_PRIME_MINISTER), 1);
    EXPECT_EQ(m_pNation->GetMinister2(false), pPrime);
}

TEST_F(NationAppointmentsTest, AnExecutionUpsetsTheNationByThePopularityOfTheCondemned)
{
    auto pSubject = MakeAdult(103, NATION);
    m_campaign.m_castlePersons.Add(pSubject.get());
    CHistoryRecord reign;
    reign.m_nNationID = NATION;
    m_pRuler->m_lstHistoryRefs.AddTail(&reign);

    // Any execution costs at least 5: a popularity is never below 1.
    struct SCase
    {
        int32_t nPopularity, nExpectedChange;
    };
    for (const SCase& c : {SCase{2500, -25}, SCase{75, -5}, SCase{0, -5}})
    {
        auto pCondemned = MakeAdult(200 + c.nPopularity, NATION);
        pCondemned->m_dwJob = PERSON_JOB_GENERAL;
        pCondemned->m_nPopularity = c.nPopularity;
        pSubject->m_nSatisfaction = 50;
        EXPECT_EQ(m_pNation->ExecutePerson(pCondemned.get(), 0), 0);
        EXPECT_EQ(pSubject->m_nSatisfaction, 50 + c.nExpectedChange) << c.nPopularity;
        EXPECT_FALSE(pCondemned->m_bAlive);
        EXPECT_EQ(pCondemned->m_nKillCause, KILL_CAUSE_FORMER_RULER);
    }
    EXPECT_EQ(reign.m_anReign[0], 3);
    m_pRuler->m_lstHistoryRefs.Clear(false);
}

TEST_F(NationAppointmentsTest, SomeCannotBeExecutedAndAgentsAreSentAway)
{
    for (int32_t dwJob : {PERSON_JOB_VISITOR, PERSON_JOB_RULER})
    {
        m_pGeneral->m_dwJob = dwJob;
        EXPECT_EQ(m_pNation->ExecutePerson(m_pGeneral.get(), 0), -1);
    }
    m_pGeneral->m_dwJob = PERSON_JOB_GENERAL;
    m_pGeneral->m_nAwayState = -1;
    EXPECT_EQ(m_pNation->ExecutePerson(m_pGeneral.get(), 0), -1);
    EXPECT_EQ(m_pNation->ExecutePerson(nullptr, 0), -1);

    // An agent of a category is sent away as a visitor; one without is removed, not put to death.
    auto pAgent = MakeAdult(104, NATION);
    pAgent->m_dwJob = PERSON_JOB_NINJA;
    pAgent->m_dwCategory = 0x2000;
    EXPECT_EQ(m_pNation->ExecutePerson(pAgent.get(), 0), 1);
    EXPECT_EQ(pAgent->m_dwJob, PERSON_JOB_VISITOR);
    EXPECT_TRUE(pAgent->m_bAlive);
    pAgent->m_dwJob = PERSON_JOB_NINJA;
    pAgent->m_dwCategory = 0;
    EXPECT_EQ(m_pNation->ExecutePerson(pAgent.get(), 0), 1);
    EXPECT_EQ(pAgent->m_nAwayState, -1);
    EXPECT_EQ(pAgent->m_nKillCause, KILL_CAUSE_NONE);
    EXPECT_TRUE(pAgent->m_bAlive);
}

TEST_F(NationAppointmentsTest, APrimeMinisterWhoRefusesCostsTheCastlesMoreThanOneWhoAccepts)
{
    EXPECT_EQ(m_pNation->AppointPrimeMinister(nullptr, 0, 0, 0), 0);
    EXPECT_TRUE(m_campaign.m_happinessLost.empty());

    EXPECT_EQ(m_pNation->AppointPrimeMinister(m_pGeneral.get(), PERSON_JOB_GENERAL, 0, 0), 1);
    EXPECT_EQ(m_campaign.m_transfers, (std::vector<std::pair<int32_t, int32_t>>{{101, CAPITAL}}));
    EXPECT_EQ(m_pGeneral->m_dwJob, PERSON_JOB_PRIME_MINISTER);
    EXPECT_EQ(m_pNation->GetPrimeMinister(false), m_pGeneral.get());
    EXPECT_EQ(m_campaign.m_happinessLost, (std::vector<std::pair<int32_t, int32_t>>{{NATION, 5}}));

    // A disloyal, simple prime minister serving at the other castle will not be called to a capital
    // no larger than his castle: he refuses, and the office stays with the general.
    CEditionScope edition{EDITION_FLAG_CIRN};
    CWorldCampaign world;
    CPerson* pPrime = PlaceDisloyalPrimeMinister(world);
    m_campaign.m_happinessLost.clear();
    EXPECT_EQ(m_pNation->AppointPrimeMinister(pPrime, PERSON_JOB_PRIME_MINISTER, 0, 0), 4);
    EXPECT_EQ(m_pNation->GetPrimeMinister(false), m_pGeneral.get());
    EXPECT_EQ(m_campaign.m_happinessLost, (std::vector<std::pair<int32_t, int32_t>>{{NATION, 15}}));
}
