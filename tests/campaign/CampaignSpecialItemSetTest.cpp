// The set of three special items in a real campaign: the nation that keeps every piece unowned in its
// castles grants peace whatever its chance, and both sides warm to each other.
#include "CampaignFixture.h"

#include "persons/SpecialItem.h"

#include <gtest/gtest.h>

namespace
{
class CampaignSpecialItemSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillFixtureCampaign(m_campaign);
        for (int32_t nType : {54, 55, 56})
        {
            auto* pItem = new CSpecialItem();
            pItem->m_nType = nType;
            pItem->m_nCastleID = 101;
            pItem->m_nNationID = 1;
            pItem->m_pCampaign = &m_campaign;
            m_campaign.m_SpecialItemList.Add(pItem);
        }
        N(1).m_setAtWar.insert(2);
        N(2).m_setAtWar.insert(1);
        N(1).AdjustFriendliness(&N(2), -50, FRIEND_CAUSE_ATTACK);
    }
    CNation& N(int32_t nID) { return *m_campaign.FindNation(nID); }
    CSpecialItem& Piece(int32_t n) { return *m_campaign.m_SpecialItemList.GetAt(n); }

    CCampaignData m_campaign;
};
} // namespace

TEST_F(CampaignSpecialItemSetTest, TheHolderOfTheWholeSetGrantsPeaceWhateverItsChance)
{
    ASSERT_TRUE(N(1).HoldsSpecialItemSet());
    EXPECT_FALSE(N(2).HoldsSpecialItemSet());
    // The pieces lie in the nation's castle as the campaign itself knows it.
    EXPECT_TRUE(Piece(0).IsInNation(1));
    EXPECT_FALSE(Piece(0).IsInNation(2));
    ASSERT_TRUE(N(1).SignPeace(&N(2), 7, nullptr, 0.0, 0.0)) << "a chance of nothing gives way to the set";
    EXPECT_FALSE(N(1).IsAtWarWithNation(&N(2)));
    EXPECT_FALSE(N(2).IsAtWarWithNation(&N(1)));
    EXPECT_EQ(N(1).GetFriendliness(&N(2)), 100);
    EXPECT_EQ(N(2).GetFriendliness(&N(1)), 100);
}

TEST_F(CampaignSpecialItemSetTest, APieceCarriedOrElsewhereBreaksTheSet)
{
    Piece(1).m_nCastleID = 102;
    EXPECT_FALSE(N(1).HoldsSpecialItemSet()) << "one piece lies in the enemy's castle";
    EXPECT_FALSE(N(2).HoldsSpecialItemSet());
    EXPECT_FALSE(N(1).SignPeace(&N(2), 7, nullptr, 0.0, 0.0));
    EXPECT_TRUE(N(1).IsAtWarWithNation(&N(2)));

    Piece(1).m_nCastleID = 101;
    Piece(2).m_nOwnerID = 10003;
    EXPECT_FALSE(N(1).HoldsSpecialItemSet()) << "a general carries one piece";
    m_campaign.m_SpecialItemList.Clear(true);
    EXPECT_FALSE(N(1).HoldsSpecialItemSet()) << "no piece at all is no set";
}
