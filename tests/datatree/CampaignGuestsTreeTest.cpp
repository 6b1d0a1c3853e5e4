// The guests of the data tree's first start campaign in an edition whose castles receive them:
// a new guest arrives as a guest, not as a general, and a castle that has ten guests receives no
// more, so that the guests of a long campaign stay few.
#include "StartCampaignTreeTest.h"

#include "CampaignEditionFlags.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
class CampaignGuestsTreeTest : public CStartCampaignTreeTest
{
};

TEST_F(CampaignGuestsTreeTest, NewGuestsArriveAsGuestsUntilTheCastleHasTen)
{
    CEditionScope edition(YARV_FLAGS);
    CCastle& castle = *m_pCampaign->FindCastle(THIRD_CASTLE);
    // The player's own castle: its guests wait for him and none is hired away.
    m_pCampaign->m_nPlayerNationID = castle.GetNationID();
    const int32_t nPersonsBefore = m_pCampaign->GetPersonList().GetCount();
    const auto guests = [&castle]
    {
        int32_t nGuests = 0;
        for (const CPerson* pPerson : castle.m_PersonList)
            nGuests += pPerson->IsVisitor() && pPerson->m_nAwayState == 0 ? 1 : 0;
        return nGuests;
    };
    const int32_t nGuestsBefore = guests();
    ASSERT_LT(nGuestsBefore, 10);
    for (int32_t nPass = 0; nPass < 200; ++nPass)
        m_pCampaign->ProcessCastleVisitors(castle);
    EXPECT_EQ(guests(), 10);
    EXPECT_EQ(m_pCampaign->GetPersonList().GetCount() - nPersonsBefore, 10 - nGuestsBefore)
        << "every newcomer is one of the guests";
}
} // namespace
