// The persons' month on the fixture campaign: a child made ahead of his birth is never born once
// his father has left the campaign; one whose father lives, and a child already born, stay.
#include "CampaignFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t TURN_CAPITAL = 101;
constexpr int32_t TURN_RULER = 10001;
constexpr int32_t TURN_GONE_FATHER = 10090;

bool IsAliveInCampaign(const CCampaignData& campaign, int32_t nID)
{
    const CPerson* pPerson = campaign.FindPerson(nID);
    return pPerson && pPerson->m_bAlive;
}
} // namespace

TEST(CampaignPersonsTurnTest, AChildDueToAFatherGoneIsNeverBornAndTheOthersStay)
{
    CCampaignData campaign(4);
    FillFixtureCampaign(campaign);
    const int32_t nYear = campaign.GetCurrentYear();
    struct SCase
    {
        const char* pWhat;
        int32_t nID;
        int32_t nFatherID;
        int32_t nBirthYear;
        bool bStays;
    };
    const SCase cases[] = {
        {"due, his father gone", 10080, TURN_GONE_FATHER, nYear + 2, false},
        {"due next year, his father gone", 10081, TURN_GONE_FATHER, nYear + 1, false},
        {"due, his father the ruler", 10082, TURN_RULER, nYear + 2, true},
        {"born, his father gone", 10083, TURN_GONE_FATHER, nYear - 3, true},
        {"due, no father known", 10084, -1, nYear + 2, true},
    };
    for (const SCase& c : cases)
    {
        CPerson* pChild = AddFixturePerson(campaign, c.nID, 1, TURN_CAPITAL, PERSON_JOB_RULER_SPOUSE);
        pChild->m_nFatherID = c.nFatherID;
        pChild->m_nBirthYear = c.nBirthYear;
    }
    campaign.SetOwnerPointers();
    campaign.ConvertLinkIDsToRealPointers();
    ASSERT_EQ(campaign.FindPerson(TURN_GONE_FATHER), nullptr);
    campaign.AI_MainPeople();
    for (const SCase& c : cases)
        EXPECT_EQ(IsAliveInCampaign(campaign, c.nID), c.bStays) << c.pWhat;
}
