// The battle's weather announcements say what the player sees: each announcement and the end that
// follows it read the words of its own weather (a heavy snow once read "Darkness falls" at ten in the
// morning). The pop-up of a weather message shows the text 3624 places after its id.
#include "SharedTreeTest.h"

#include "battle/DDModeBattle3DTables.h"
#include "foundation/StringConversion.h"
#include "foundation/TextMaps.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr int32_t WEATHER_TEXT_BLOCKS = 5135;
constexpr int32_t WEATHER_MESSAGE_TEXT_OFFSET = 3624;

class BattleWeatherTextsTest : public CSharedTreeTest
{
};

std::string WeatherWords(const CTextBlock& block)
{
    char text[256] = {};
    STR_WideToNarrow(text, block.GetText(), static_cast<int32_t>(sizeof(text)));
    return text;
}

} // namespace

TEST_F(BattleWeatherTextsTest, EachAnnouncementAndItsEndNameTheirOwnWeather)
{
    CStrToIntMap index;
    ASSERT_TRUE(GAME_ReadTextDefinitions(index, "Cirn\\data\\cmn\\cmn_data_EnglishTextDefs.map"));
    CLocalTextManager manager(WEATHER_TEXT_BLOCKS);
    manager.SetTextDefinitionMap(&index);
    manager.Read(PLAT_ResolvePath(FILE_GetFileName(FILEID_LOCAL_TEXT)).c_str(), 0);
    struct SCase
    {
        int32_t nMessage;
        const char* pWord;
    };
    const SCase cases[] = {
        {BTTL3D::ANNOUNCE_HEAVY_RAIN, "Heavy rain"}, {BTTL3D::ANNOUNCE_HEAVY_RAIN + 1, "rain is easing"},
        {BTTL3D::ANNOUNCE_HEAVY_SNOW, "Heavy snow"}, {BTTL3D::ANNOUNCE_HEAVY_SNOW + 1, "snow is easing"},
        {BTTL3D::ANNOUNCE_DARKNESS, "Darkness"},     {BTTL3D::ANNOUNCE_DARKNESS + 1, "light returns"},
    };
    for (const SCase& c : cases)
    {
        const CTextBlock* pBlock = manager.GetTextBlock(c.nMessage + WEATHER_MESSAGE_TEXT_OFFSET);
        ASSERT_NE(pBlock, nullptr) << c.nMessage;
        const std::string words = WeatherWords(*pBlock);
        EXPECT_NE(words.find(c.pWord), std::string::npos) << "message " << c.nMessage << " reads \"" << words << "\"";
    }
}
