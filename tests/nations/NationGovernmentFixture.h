// What the tests of a nation's government share: a nation of two castles with its ruler at the
// capital and a loyal general, who serves at the capital unless a test sends him elsewhere.
#pragma once

#include "NationFixtures.h"

#include <gtest/gtest.h>

class NationGovernmentFixture : public ::testing::Test
{
protected:
    static constexpr int32_t NATION = 3;
    static constexpr int32_t CAPITAL = 10;
    static constexpr int32_t OTHER_CASTLE = 11;

    NationGovernmentFixture()
    {
        m_pRuler = MakeAdult(100, NATION);
        m_pRuler->m_dwJob = PERSON_JOB_RULER;
        m_pGeneral = MakeAdult(101, NATION);
        m_pGeneral->m_dwJob = PERSON_JOB_GENERAL;
        m_pGeneral->m_nBaseCityID = CAPITAL;
        // Loyal enough never to rebel.
        m_pGeneral->m_nLoyalty = 100;
        m_campaign.m_persons = {m_pRuler.get(), m_pGeneral.get()};
        m_campaign.AddCastle(CAPITAL, NATION);
        m_campaign.AddCastle(OTHER_CASTLE, NATION);
        m_pNation->m_nCapitalID = CAPITAL;
        m_pNation->m_pRuler = m_pRuler.get();
    }

    CNationTestCampaign m_campaign;
    std::unique_ptr<CNation> m_pNation = MakeNation(NATION, &m_campaign);
    std::unique_ptr<CPerson> m_pRuler;
    std::unique_ptr<CPerson> m_pGeneral;
};
