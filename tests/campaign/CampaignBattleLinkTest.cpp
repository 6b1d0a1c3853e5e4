// What a battle's commanders ask of the campaign their persons belong to: the commander of a
// campaign's person answers with that campaign (none outside one), which knows the mission played
// and hands the first special item of a type taken on the battlefield to a nation.
#include "CampaignFixture.h"

#include "divisions/PersonCommander.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "units/CampaignLink.h"

#include <gtest/gtest.h>

namespace
{
class CampaignBattleLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_campaign);
        m_campaign.m_nMissionNumber = 7;
        for (int32_t nType : {12, 30, 12})
        {
            auto* pItem = new CSpecialItem();
            pItem->m_nType = nType;
            pItem->m_nNationID = 2;
            pItem->m_pCampaign = &m_campaign;
            m_campaign.m_SpecialItemList.Add(pItem);
        }
    }

    CCampaignData m_campaign;
};
} // namespace

TEST_F(CampaignBattleLinkTest, ACampaignsCommanderAnswersWithItsCampaignAndAStrangerWithNone)
{
    CPerson member(true);
    member.m_nID = 4001;
    member.SetCampaign(&m_campaign);
    CPerson stranger(true);
    stranger.m_nID = 4002;
    const CPersonCommander own(member);
    const CPersonCommander other(stranger);
    ASSERT_EQ(own.GetCampaign(), static_cast<CCampaignLink*>(&m_campaign));
    EXPECT_EQ(own.GetCampaign()->GetMissionNumber(), 7);
    EXPECT_EQ(other.GetCampaign(), nullptr);
}

TEST_F(CampaignBattleLinkTest, AnItemTakenOnTheFieldGoesToTheNationFirstOfItsTypeOnly)
{
    CCampaignLink& link = m_campaign;
    EXPECT_TRUE(link.GiveSpecialItemToNation(12, 1));
    EXPECT_EQ(m_campaign.m_SpecialItemList.GetAt(0)->m_nNationID, 1);
    EXPECT_EQ(m_campaign.m_SpecialItemList.GetAt(0)->m_nOwnerID, -1);
    EXPECT_EQ(m_campaign.m_SpecialItemList.GetAt(1)->m_nNationID, 2);
    EXPECT_EQ(m_campaign.m_SpecialItemList.GetAt(2)->m_nNationID, 2);
    // A type the campaign does not hold gives nothing.
    EXPECT_FALSE(link.GiveSpecialItemToNation(44, 1));
    // No mission of the campaign waits for a marker.
    CUnitMissionEvent event;
    event.m_nMission = 7;
    event.m_nItemType = 12;
    EXPECT_EQ(link.EvaluateMissionEvent(event), -1);
}
