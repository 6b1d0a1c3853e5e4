// A nation's flag wears one colour on every screen: the world map's castle flags, the campaign
// menu's flags, the dialogs' and the palace's flags, their small flags and the results' banners all
// show a sample nation in the colour its source gives it, the one the map paints its land in.
#include "SharedTreeTest.h"

#include "CampaignSource.h"
#include "NationFlagColours.h"

#include "platform/PathResolver.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
class NationFlagPicturesTreeTest : public CSharedTreeTest
{
};

int Distance(uint32_t a, uint32_t b)
{
    const int dr = int(a >> 16 & 0xFF) - int(b >> 16 & 0xFF);
    const int dg = int(a >> 8 & 0xFF) - int(b >> 8 & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// Of the colours given, the one the most pixels of the picture lie close to; -1 when none does.
int DominantColour(const CMyImage& image, const std::vector<int>& candidates)
{
    std::map<int, int> counts;
    for (int32_t y = 0; y < image.GetHeight(); ++y)
        for (int32_t x = 0; x < image.GetWidth(); ++x)
        {
            const uint32_t bgr = image.GetPixelColor(x, y); // blue in the high byte
            const uint32_t pixel = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
            for (int nColour : candidates)
                if (Distance(pixel, NATION_RGB[nColour]) < 50 * 50)
                    ++counts[nColour];
        }
    int nBest = -1;
    for (const auto& [nColour, nCount] : counts)
        if (nBest == -1 || nCount > counts[nBest])
            nBest = nColour;
    return nBest;
}
} // namespace

TEST_F(NationFlagPicturesTreeTest, EveryPictureOfANationsFlagWearsItsColour)
{
    SSource source;
    std::string error;
    ASSERT_TRUE(DT_ReadCampaignSource(std::filesystem::path(GAME_DATA_DIR) / "wrld/campaigns.txt", source, error))
        << error;
    std::vector<int> colours;
    for (const SNationSource& nation : source.nations)
        colours.push_back(nation.nColor);
    const char* patterns[] = {
        "Cirn\\images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",        // dialogs, palace
        "Cirn\\images\\cmn\\nationflags\\cmn_btn_NationFlag%.3dMini.bmp",    // small flags of the lists
        "Cirn\\images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d_World.bmp",  // the world map's castles
        "Cirn\\images\\cmn\\nationflags\\cmn_btn_NationFlag%.3dTiny.bmp",    // the briefing
        "Cirn\\images\\cmn\\nationflags\\cirn_cmn_btn_NationBanner%.3d.bmp", // the results
    };
    for (const SNationSource& nation : source.nations)
        for (const char* pPattern : patterns)
        {
            char path[160];
            std::snprintf(path, sizeof(path), pPattern, nation.nID);
            CMyImage image;
            ASSERT_EQ(image.LoadBmp(PLAT_ResolvePath(path).c_str()), 0) << path;
            EXPECT_EQ(DominantColour(image, colours), nation.nColor) << nation.name << ": " << path;
        }
}

// The battle's army flags: the clan flag a sample nation's id chooses in the battle's table wears
// that nation's colour, so the flags over a player's men are his, not his enemy's.
TEST_F(NationFlagPicturesTreeTest, TheBattlesClanFlagOfASampleNationWearsItsColour)
{
    SSource source;
    std::string error;
    ASSERT_TRUE(DT_ReadCampaignSource(std::filesystem::path(GAME_DATA_DIR) / "wrld/campaigns.txt", source, error))
        << error;
    std::vector<int> colours;
    for (const SNationSource& nation : source.nations)
        colours.push_back(nation.nColor);
    // The battle's clan flags of nations 1 to 8, in the order of its table.
    const char* clanFlags[] = {"Vrass_Tembrel", "Drath_Drath",  "Horsk_Vemm",  "Olbrek_Temmar",
                               "Gurrek_Pauv",   "Vrass_Kolmin", "Fesk_Borvil", "Vrass_Orbek"};
    for (const SNationSource& nation : source.nations)
    {
        if (nation.nID < 1 || nation.nID > 8)
            continue;
        const std::string path =
            std::string("Cirn\\terrain\\MeshTex_clan_") + clanFlags[nation.nID - 1] + "_campFlag.jpg";
        CMyImage image;
        ASSERT_EQ(image.LoadJpeg(PLAT_ResolvePath(path.c_str()).c_str()), 0) << path;
        EXPECT_EQ(DominantColour(image, colours), nation.nColor) << nation.name << ": " << path;
    }
}
