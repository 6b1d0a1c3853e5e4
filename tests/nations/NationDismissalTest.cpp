// A person dismissed on the ruler's order: the unrest in the castles by his popularity, the loss of
// a dismissed consort's children, the refusals, and how he leaves (his service ends, or he stays as
// a visitor who remembers who sent him away and the nation he served).
#include "NationGovernmentFixture.h"

#include "persons/PersonCauses.h"
#include "persons/PersonMemory.h"

#include <gtest/gtest.h>

namespace
{
using NationDismissalTest = NationGovernmentFixture;
} // namespace

TEST_F(NationDismissalTest, TheCastlesResentItByHisPopularityAndAConsortsChildrenFarWorse)
{
    auto pSubject = MakeAdult(103, NATION);
    auto pChild = MakeAdult(104, NATION);
    pChild->m_nFatherID = m_pGeneral->GetID();
    m_campaign.m_castlePersons.Add(pSubject.get());
    m_campaign.m_castlePersons.Add(pChild.get());
    m_pGeneral->m_nPopularity = 500;
    m_pGeneral->m_bMale = 1;
    m_pRuler->m_nSpouseID = m_pGeneral->GetID();
    pSubject->m_nSatisfaction = 50;
    pChild->m_nSatisfaction = 100;
    EXPECT_EQ(m_pNation->DismissPerson(m_pGeneral.get(), m_pRuler.get()), 0);
    EXPECT_EQ(pSubject->m_nSatisfaction, 50 - 5);
    EXPECT_EQ(pChild->m_nSatisfaction, 100 - 5 - 85);
    // Without a category his service ends: he is taken out, not put to death.
    EXPECT_EQ(m_pGeneral->m_nAwayState, -1);
    EXPECT_EQ(m_pGeneral->m_nKillCause, KILL_CAUSE_NONE);
}

TEST_F(NationDismissalTest, OneOfACategoryStaysAsAVisitorAndSomeCannotBeDismissed)
{
    for (int32_t dwJob : {PERSON_JOB_VISITOR, PERSON_JOB_RULER})
    {
        m_pGeneral->m_dwJob = dwJob;
        EXPECT_EQ(m_pNation->DismissPerson(m_pGeneral.get(), m_pRuler.get()), -1);
    }
    m_pGeneral->m_dwJob = PERSON_JOB_GENERAL;
    m_pGeneral->m_nAwayState = -1;
    EXPECT_EQ(m_pNation->DismissPerson(m_pGeneral.get(), m_pRuler.get()), -1);
    EXPECT_EQ(m_pNation->DismissPerson(nullptr, m_pRuler.get()), -1);
    m_pGeneral->m_nAwayState = 0;

    m_pGeneral->m_dwCategory = 0x2000;
    EXPECT_EQ(m_pNation->DismissPerson(m_pGeneral.get(), m_pRuler.get()), 0);
    EXPECT_TRUE(m_pGeneral->m_bAlive);
    EXPECT_EQ(m_pGeneral->m_dwJob, PERSON_JOB_VISITOR);
    EXPECT_TRUE(m_pGeneral->GetMemory().m_lstEnemyIDs.Contains(m_pRuler->GetID()));
    EXPECT_TRUE(m_pGeneral->GetMemory().m_lstFormerNationIDs.Contains(NATION));
}
