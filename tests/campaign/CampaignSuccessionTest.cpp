// The succession when the ruler's family gives no heir: in the Bexa edition two persons of the
// story are weighed for nation 7 by popularity alone, before the nation's men are.
#include "CampaignFixture.h"

#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t SEVENTH_NATION = 7;
constexpr int32_t SEVENTH_CAPITAL = 71;
constexpr int32_t SEVENTH_RULER = 10070;

TEST(CampaignSuccessionTest, TheStoryHeirsOfNationSevenAreWeighedByPopularityInTheBexaEdition)
{
    struct SCase
    {
        DWORD dwEdition;
        int32_t nExpectedHeir;
    };
    // Elsewhere the men of the capital are weighed: the only man is the heir.
    const SCase cases[] = {{EDITION_FLAG_BEXA, 10109}, {EDITION_FLAG_CIRN, 10107}};
    for (const SCase& c : cases)
    {
        CEditionScope edition(c.dwEdition);
        CCampaignData campaign;
        AddFixtureNation(campaign, SEVENTH_NATION, "Seventh", 0, SEVENTH_CAPITAL, SEVENTH_RULER);
        CPerson* pMan = AddFixturePerson(campaign, 10107, SEVENTH_NATION, SEVENTH_CAPITAL, PERSON_JOB_GENERAL);
        pMan->m_bMale = 1;
        pMan->m_nPopularity = 100;
        CPerson* pWoman = AddFixturePerson(campaign, 10109, SEVENTH_NATION, SEVENTH_CAPITAL, PERSON_JOB_GENERAL);
        pWoman->m_bMale = 0;
        pWoman->m_nPopularity = 900;
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        MATH_SeedRandomStream(0, 3);

        campaign.FindPerson(SEVENTH_RULER)->Kill(0, -1, true);

        const CPerson* pHeir = campaign.FindNation(SEVENTH_NATION)->GetRulerNoCheck();
        ASSERT_NE(pHeir, nullptr) << "edition " << c.dwEdition;
        EXPECT_EQ(pHeir->GetID(), c.nExpectedHeir) << "edition " << c.dwEdition;
    }
}
} // namespace
