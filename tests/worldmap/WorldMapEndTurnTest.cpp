// The end of the player's turn on the world map: Enter keeps the view's centre and starts the
// round, which goes on a step a frame (an army's walk a step a tick) while the header says it is
// the computer's turn; at its end the month has turned once and the player's turn begins where he
// left the view.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignRound.h"
#include "platform/VirtualKeys.h"
#include "ui/DDScrollScene.h"
#include "worldmap/DDModeWrld.h"

namespace
{
using WorldMapEndTurnTest = WorldMapTest;
// More frames than any round of the test campaign takes.
constexpr int32_t ROUND_FRAME_LIMIT = 20000;

TEST_F(WorldMapEndTurnTest, EnterPlaysTheRoundFrameByFrameAndHandsThePlayerTheNextMonth)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pCampaign = pMap->GetCampaignData();
    CDDScrollScene* pScene = pMap->GetScrollScene();
    ASSERT_NE(pScene, nullptr);
    // Frames in which an army was walking on the map.
    int32_t nWalkingFrames = 0;
    for (int32_t nRound = 0; nRound < 2; ++nRound)
    {
        const CDate start = pCampaign->m_Date;
        pScene->CenterOn(CPoint2i(WORLD_TEST_FIELD_WIDTH / 2, WORLD_TEST_FIELD_HEIGHT / 2));
        const CPoint2i centre = pScene->m_rcView.GetCenter();
        Key(VK_RETURN);
        EXPECT_TRUE(pMap->m_bEndTurnRequested) << nRound;
        EXPECT_EQ(pMap->m_ptViewCenter, centre);
        EXPECT_TRUE(pCampaign->GetRound().IsRunning());
        EXPECT_EQ(pCampaign->m_Date.GetMonthsSince(start), 0);
        // The view wanders while the computer plays (the edge scroll, an army followed).
        pScene->CenterOn(CPoint2i(0, 0));
        int32_t nFrames = 0;
        while (pMap->m_bEndTurnRequested && nFrames < ROUND_FRAME_LIMIT)
        {
            ASSERT_EQ(Pass(), 0);
            ++nFrames;
            nWalkingFrames += pMap->m_pMovingArmy ? 1 : 0;
        }
        EXPECT_FALSE(pMap->m_bEndTurnRequested) << nRound;
        EXPECT_GT(nFrames, 1) << "a step a frame";
        EXPECT_EQ(pMap->m_pMovingArmy, nullptr);
        EXPECT_FALSE(pCampaign->GetRound().IsRunning());
        EXPECT_EQ(pCampaign->m_Date.GetMonthsSince(start), 1) << nRound;
        EXPECT_EQ(pCampaign->m_nCurrentNationID, WORLD_TEST_NATION);
        EXPECT_EQ(pScene->m_rcView.GetCenter(), centre);
        // The player's turn lasts: no frame moves the month on by itself.
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(Pass(), 0);
        EXPECT_EQ(pCampaign->m_Date.GetMonthsSince(start), 1) << nRound;
    }
    EXPECT_GT(nWalkingFrames, 0);
}
} // namespace
