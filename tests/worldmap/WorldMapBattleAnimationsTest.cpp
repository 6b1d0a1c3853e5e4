// The battle animation over an army on the sample campaign's map: a morale boost starts it at its
// first frame, it steps a frame every 150 ms of the clock however often the frame pass calls it,
// ends hidden after its last frame and lets the army go; without its sprites the army leaves at
// once; with the animations left running it plays on past its last frame.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>

namespace
{
struct WorldMapBattleAnimationsTest : WorldMapTest
{
    CDDModeWrld* m_pMap = nullptr;
    CWorldArmy* m_pArmy = nullptr;

    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = Open(NewCampaignRecord());
        ASSERT_NE(m_pMap, nullptr);
        CCastle* pCapital = m_pMap->GetCampaignData()->GetCastleList().FindCapitalOf(m_pMap->GetPlayerNationID());
        ASSERT_NE(pCapital, nullptr);
        m_pArmy = pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, 0x240F, 9, 24, false, 0, true, -1, 0, false, false,
                                            nullptr);
        ASSERT_NE(m_pArmy, nullptr);
        m_pMap->CreateMissingArmySprites();
    }
    CDDSprite* Upper() const
    {
        return m_pMap->GetScrollScene()->GetSprite(m_pArmy->GetID() + CDDModeWrld::MORALE_UPPER_SPRITE_BASE);
    }
    CDDSprite* Lower() const
    {
        return m_pMap->GetScrollScene()->GetSprite(m_pArmy->GetID() + CDDModeWrld::MORALE_LOWER_SPRITE_BASE);
    }
    bool IsAnimated() const
    {
        const std::vector<int32_t>& list = m_pMap->m_AnimatedArmies;
        return std::find(list.begin(), list.end(), m_pArmy->GetID()) != list.end();
    }
};
} // namespace

TEST_F(WorldMapBattleAnimationsTest, AMoraleBoostPlaysEachFrameOnceAndEndsHidden)
{
    ASSERT_TRUE(Upper() && Lower());
    const int32_t nFrames = Upper()->GetImageSet()->GetColumns();
    ASSERT_GT(nFrames, 2);
    EXPECT_FALSE(Upper()->IsVisible());
    m_pMap->OnMoraleBoost(m_pArmy, nullptr);
    EXPECT_TRUE(IsAnimated());
    EXPECT_TRUE(Upper()->IsVisible());
    EXPECT_EQ(Upper()->m_nColumn, 0);
    m_pMap->AnimateBattleArmies();
    EXPECT_EQ(Upper()->m_nColumn, 1);
    // Calls within 150 ms of the last frame change nothing.
    g_dwFrontendNow += 149;
    m_pMap->AnimateBattleArmies();
    m_pMap->AnimateBattleArmies();
    EXPECT_EQ(Upper()->m_nColumn, 1);
    EXPECT_EQ(Lower()->m_nColumn, 1);
    g_dwFrontendNow += 1;
    m_pMap->AnimateBattleArmies();
    EXPECT_EQ(Upper()->m_nColumn, 2);
    // On to the last frame, one frame a step; the next call ends it.
    for (int32_t nColumn = 3; nColumn < nFrames; ++nColumn)
    {
        g_dwFrontendNow += 150;
        m_pMap->AnimateBattleArmies();
        ASSERT_EQ(Lower()->m_nColumn, nColumn);
        ASSERT_TRUE(IsAnimated());
    }
    g_dwFrontendNow += 150;
    m_pMap->AnimateBattleArmies();
    EXPECT_FALSE(IsAnimated());
    EXPECT_FALSE(Upper()->IsVisible());
    EXPECT_FALSE(Lower()->IsVisible());
}

TEST_F(WorldMapBattleAnimationsTest, AnArmyWithoutItsSpritesLeavesAtOnceAndARunningOnePlaysOn)
{
    m_pMap->OnMoraleBoost(m_pArmy, nullptr);
    m_pMap->OnMoraleBoost(m_pArmy, nullptr);
    EXPECT_EQ(m_pMap->m_AnimatedArmies.size(), 1u) << "an army is listed once";
    m_pMap->m_bStopArmyAnimations = false;
    const int32_t nFrames = Upper()->GetImageSet()->GetColumns();
    for (int32_t n = 0; n < 2 * nFrames; ++n)
    {
        g_dwFrontendNow += 150;
        m_pMap->AnimateBattleArmies();
    }
    EXPECT_TRUE(IsAnimated()) << "the animation ended though it was to run on";
    m_pMap->RemoveArmySprites(*m_pArmy);
    m_pMap->AnimateBattleArmies();
    EXPECT_FALSE(IsAnimated());
    m_pMap->AnimateArmyBattleSprites(nullptr);
}
