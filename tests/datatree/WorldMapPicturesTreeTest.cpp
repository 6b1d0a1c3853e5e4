// The world map's background and mini-map of the data tree, painted from the path-map grid: the
// background spans the world (60 x 40 pixels a cell) in 8 bits a pixel stored top row first, the
// form the world map loads fastest; the middle of open sea is blue, the middle of open plains
// green, and the mini-map shows the same land and sea at its own size.
#include "SharedTreeTest.h"

#include "WorldMapSource.h"

#include "campaign/WrldTerrainColorMap.h"
#include "foundation/FileStream.h"
#include "platform/PathResolver.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace
{
class WorldMapPicturesTreeTest : public CSharedTreeTest
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(DT_ReadWorldMapSource(std::filesystem::path(GAME_DATA_DIR) / "wrld/worldmap.txt", m_source, error))
            << error;
    }

    int32_t Code(int32_t x, int32_t y) const
    {
        int32_t nCode = 0;
        CWrldTerrainColorMap::GetTerrainCode(EDITION_CIRN, m_source.GetColour(x, y), y, MAP_ROWS, nCode);
        return nCode;
    }

    // A cell whose eight neighbours have its code too, away from any border.
    bool IsOpen(int32_t x, int32_t y, int32_t nCode) const
    {
        if (x < 1 || y < 1 || x >= MAP_COLUMNS - 1 || y >= MAP_ROWS - 1)
            return false;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (Code(x + dx, y + dy) != nCode)
                    return false;
        return true;
    }

    SWorldMapSource m_source;
};

constexpr int32_t SEA = 64;
constexpr int32_t PLAINS = 1;

// 0x00BBGGRR as GetPixelColor gives it.
bool IsBlue(DWORD c)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return b > r + 20 && b > g;
}

bool IsGreen(DWORD c)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return g > r && g > b + 20;
}
} // namespace

TEST_F(WorldMapPicturesTreeTest, TheBackgroundIsTheWorldInEightBitsTopRowFirst)
{
    const std::string path = PLAT_ResolvePath(GAME_GetEditionPath("images\\wrld\\CampaignLong\\wrld_bkgnd_big.bmp"));
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::vector<char> header(30);
    file.read(header.data(), 30);
    int32_t nWidth = 0, nHeight = 0;
    uint16_t nBits = 0;
    std::memcpy(&nWidth, &header[18], 4);
    std::memcpy(&nHeight, &header[22], 4);
    std::memcpy(&nBits, &header[28], 2);
    EXPECT_EQ(nWidth, 12960);
    EXPECT_EQ(nHeight, -6160);
    EXPECT_EQ(nBits, 8);
}

TEST_F(WorldMapPicturesTreeTest, OpenSeaIsBlueAndOpenPlainsGreenInTheBackgroundAndTheMiniMap)
{
    CMyImage background, miniMap;
    ASSERT_EQ(background.LoadBmp(
                  PLAT_ResolvePath(GAME_GetEditionPath("images\\wrld\\CampaignLong\\wrld_bkgnd_big.bmp")).c_str()),
              S_OK);
    ASSERT_EQ(miniMap.LoadBmp(PLAT_ResolvePath(FILE_GetFileName(2331)).c_str()), S_OK);
    ASSERT_EQ(background.GetWidth(), MAP_COLUMNS * 60);
    ASSERT_EQ(background.GetHeight(), MAP_ROWS * 40);
    ASSERT_EQ(miniMap.GetWidth(), 218);
    ASSERT_EQ(miniMap.GetHeight(), 156);
    int32_t nSea = 0, nPlains = 0;
    for (int32_t y = 0; y < MAP_ROWS; ++y)
        for (int32_t x = 0; x < MAP_COLUMNS; ++x)
        {
            const bool bSea = IsOpen(x, y, SEA), bPlains = IsOpen(x, y, PLAINS);
            if (!bSea && !bPlains)
                continue;
            const DWORD big = background.GetPixelColor(x * 60 + 30, y * 40 + 20);
            const DWORD mini = miniMap.GetPixelColor((x * 218 + 109) / MAP_COLUMNS, (y * 156 + 78) / MAP_ROWS);
            EXPECT_TRUE(bSea ? IsBlue(big) : IsGreen(big)) << x << ", " << y << std::hex << " " << big;
            EXPECT_TRUE(bSea ? IsBlue(mini) : IsGreen(mini)) << x << ", " << y << std::hex << " " << mini;
            (bSea ? nSea : nPlains)++;
        }
    EXPECT_GT(nSea, 1000);
    EXPECT_GT(nPlains, 100);
}
