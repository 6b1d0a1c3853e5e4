// The officers who come over to the player's house after missions 5 and 8 of the Yarv campaign:
// the one won over rides from his castle to the house's capital and is reported; after mission 12
// nobody comes, and other editions move nobody.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "foundation/Edition.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
constexpr int32_t ENEMY_CASTLE = 102;

struct SJoinCase
{
    const char* pName;
    DWORD dwEdition;
    int32_t nCode;
    int32_t nPersonID;
    bool bAlive;
    int32_t nCastleID;
    bool bJoins;
};

const SJoinCase JOIN_CASES[] = {
    {"after mission 5", EDITION_FLAG_YARV, 55, 10079, true, ENEMY_CASTLE, true},
    {"after mission 8", EDITION_FLAG_YARV, 56, 10283, true, ENEMY_CASTLE, true},
    {"after mission 12 nobody", EDITION_FLAG_YARV, 57, 10283, true, ENEMY_CASTLE, false},
    {"a fallen officer stays", EDITION_FLAG_YARV, 56, 10283, false, ENEMY_CASTLE, false},
    {"already at the capital: not reported", EDITION_FLAG_YARV, 56, 10283, true, PLAYER_CAPITAL, false},
    {"the Cirn edition moves nobody", EDITION_FLAG_CIRN, 56, 10283, true, ENEMY_CASTLE, false},
};

TEST(CampaignMissionGeneralsTest, TheOfficerWonOverRidesToThePlayersCapital)
{
    for (const SJoinCase& c : JOIN_CASES)
    {
        CEditionScope edition(c.dwEdition);
        CCampaignData campaign;
        FillFixtureCampaign(campaign);
        CPerson* pOfficer = AddFixturePerson(campaign, c.nPersonID, 2, c.nCastleID, PERSON_JOB_GENERAL);
        pOfficer->m_bAlive = c.bAlive;
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
        ASSERT_NE(pOfficer->GetCastle(), nullptr) << c.pName;
        CIntList first;
        CIntList second;
        // Left-overs of an earlier call do not survive.
        first.Add(7);
        second.Add(8);
        campaign.SetUpMissionGenerals(c.nCode, true, &first, &second);
        EXPECT_EQ(second.GetCount(), 0) << c.pName;
        ASSERT_EQ(first.GetCount(), c.bJoins ? 1 : 0) << c.pName;
        if (!c.bJoins)
        {
            EXPECT_EQ(pOfficer->GetCastle()->m_nCastleID, c.nCastleID) << c.pName;
            continue;
        }
        EXPECT_EQ(*first.begin(), c.nPersonID) << c.pName;
        EXPECT_EQ(pOfficer->GetCastle()->m_nCastleID, PLAYER_CAPITAL) << c.pName;
        EXPECT_EQ(pOfficer->GetNationID(), 1) << c.pName;
    }
}
} // namespace
