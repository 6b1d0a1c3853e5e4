// The host screen's weather report: the chances of the date at the attack time, snow in the winter
// months instead of rain, and fog, which the attack-time button changes with the daylight.
#include "frontend/FrontendFixture.h"

#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
constexpr int32_t HOST_FOG_VALUE = 21;
constexpr int32_t HOST_RAIN_LABEL = 22;
constexpr int32_t HOST_RAIN_VALUE = 23;
constexpr int32_t HOST_SNOW_LABEL = 24;
constexpr int32_t HOST_SNOW_VALUE = 25;
constexpr int32_t HOST_ATTACK_TIME_BUTTON = 514;

struct LobbyHostScreenTest : FrontendTest
{
    static const CTextBlock* Block(int32_t nID) { return g_pCurrentMode->GetScene()->GetTextBlock(nID); }
};

TEST_F(LobbyHostScreenTest, TheWinterReportGivesSnowAndFogAtEachAttackTime)
{
    ASSERT_GE(GAME_Init(nullptr, MODE_MCREATEGAME), 0);
    ASSERT_NE(g_pCurrentMode, nullptr);
    for (int32_t nID : {HOST_SNOW_LABEL, HOST_SNOW_VALUE, HOST_RAIN_LABEL, HOST_RAIN_VALUE, HOST_FOG_VALUE})
        ASSERT_NE(Block(nID), nullptr) << nID;
    EXPECT_TRUE(Block(HOST_SNOW_LABEL)->IsVisible()) << "the host's date is in January";
    EXPECT_TRUE(Block(HOST_SNOW_VALUE)->IsVisible());
    EXPECT_FALSE(Block(HOST_RAIN_LABEL)->IsVisible());
    EXPECT_FALSE(Block(HOST_RAIN_VALUE)->IsVisible());
    std::set<std::u16string> fogs;
    for (int nClick = 0; nClick < 3; ++nClick)
    {
        const std::u16string fog = Block(HOST_FOG_VALUE)->GetTextString();
        ASSERT_FALSE(fog.empty());
        EXPECT_EQ(fog.back(), u'%');
        fogs.insert(fog);
        ClickSprite(g_pCurrentMode->GetScene()->GetSprite(HOST_ATTACK_TIME_BUTTON));
        Pass(GAME_FRAME_INTERVAL_MS + 1);
    }
    EXPECT_GE(fogs.size(), 2u) << "fog lies thicker at dawn than in the afternoon";
}
} // namespace
