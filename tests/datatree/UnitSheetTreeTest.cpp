// Every soldier a battle of the tree's edition can hold has its sheet: whatever the civilization,
// nation, colour, side and unit type, the sheet the battle screen looks up has a path in the
// edition's catalogue, and the picture there loads at the grid its descriptor cuts it into, with a
// figure in its first cell.
#include "SharedTreeTest.h"

#include "CampaignSource.h"
#include "NationFlagColours.h"

#include "battle/DDModeBattle3DTables.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/FileStream.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "shell/NationColorName.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
class UnitSheetTreeTest : public CSharedTreeTest
{
};

// Whether any pixel of the first cell is drawn (32-bit pictures with alpha).
bool FirstCellHasFigure(const CMyImage& image)
{
    for (int32_t y = 0; y < BTTL3D::UNIT_CELL_SIZE; ++y)
        for (int32_t x = 0; x < BTTL3D::UNIT_CELL_SIZE; ++x)
            if (image.GetPixels()[size_t(y) * size_t(image.GetPitch()) + size_t(x) * 4 + 3] != 0)
                return true;
    return false;
}
// Of the colours given, the one most of the pixels the recolouring changed lie close to (-1 for
// none): the dress, whatever the skin, hair and arms around it.
int UNIT_SHEET_DressColour(const CMyImage& before, const CMyImage& after, const std::vector<int>& candidates)
{
    std::map<int, int> counts;
    for (int32_t y = 0; y < after.GetHeight(); ++y)
        for (int32_t x = 0; x < after.GetWidth(); ++x)
        {
            const size_t at = size_t(y) * size_t(after.GetPitch()) + size_t(x) * 4;
            const BYTE* p = after.GetPixels() + at;
            const BYTE* q = before.GetPixels() + at;
            if (p[3] == 0 || (p[0] == q[0] && p[1] == q[1] && p[2] == q[2]))
                continue;
            const uint32_t rgb = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            for (int nColour : candidates)
            {
                const int dr = int(rgb >> 16 & 0xFF) - int(NATION_RGB[nColour] >> 16 & 0xFF);
                const int dg = int(rgb >> 8 & 0xFF) - int(NATION_RGB[nColour] >> 8 & 0xFF);
                const int db = int(rgb & 0xFF) - int(NATION_RGB[nColour] & 0xFF);
                if (dr * dr + dg * dg + db * db < 60 * 60)
                    ++counts[nColour];
            }
        }
    int nBest = -1;
    for (const auto& [nColour, nCount] : counts)
        if (nBest == -1 || nCount > counts[nBest])
            nBest = nColour;
    return nBest;
}
} // namespace

TEST_F(UnitSheetTreeTest, EveryCivilizationsSoldiersHaveALoadableSheet)
{
    const BTTL3D::ECivilization6Side sides[] = {BTTL3D::CIVILIZATION_6_OWN, BTTL3D::CIVILIZATION_6_OTHER};
    std::map<int32_t, bool> checked; // by file id: whether it loaded as it should
    int32_t nSoldierKinds = 0;
    for (int32_t nCivilization = 1; nCivilization <= 9; ++nCivilization)
        for (int32_t nNation : {1, 3, 6, 7})
            for (int32_t nColour : {0, 11, 18})
                for (BTTL3D::ECivilization6Side eSide : sides)
                    for (int32_t nType = 0; nType <= 9; ++nType)
                    {
                        const int32_t nFileId =
                            BTTL3D::GetUnitBillboardFileId(nCivilization, nNation, nColour, nType, eSide);
                        if (nFileId < 0)
                            continue;
                        ++nSoldierKinds;
                        if (checked.count(nFileId))
                            continue;
                        const std::string path = FILE_GetCirnFileName(nFileId);
                        checked[nFileId] = false;
                        ASSERT_FALSE(path.empty()) << "civilization " << nCivilization << " sheet " << nFileId;
                        CBillboardDesc desc;
                        BTTL3D::GetBillboardDesc(nFileId, desc);
                        CMyImage image;
                        ASSERT_EQ(image.LoadBmp(PLAT_ResolvePath(path.c_str()).c_str()), 0) << path;
                        EXPECT_EQ(image.GetWidth(), desc.m_nColumns * BTTL3D::UNIT_CELL_SIZE) << path;
                        EXPECT_EQ(image.GetHeight(), desc.m_nRows * BTTL3D::UNIT_CELL_SIZE) << path;
                        EXPECT_TRUE(FirstCellHasFigure(image)) << path;
                        checked[nFileId] = true;
                    }
    // Every civilization's table rows were met (civilization 6 on both sides).
    EXPECT_GT(nSoldierKinds, 9 * 8);
    EXPECT_TRUE(checked.count(9343) && checked.count(9351) && checked.count(7084) && checked.count(9296));
}

// One nation, one colour: a sample nation's soldiers of civilization 6 (the sheets the Yarv and
// Cirn editions give every army), on the player's side and on the other, come out of the tree's
// picture in the colour the campaigns' source gives the nation, the one the world map paints it in,
// once the battle has recoloured the sheet as it loads.
TEST_F(UnitSheetTreeTest, EachSidesSoldiersWearTheColourTheMapShowsTheirNationIn)
{
    SSource source;
    std::string error;
    ASSERT_TRUE(DT_ReadCampaignSource(std::filesystem::path(GAME_DATA_DIR) / "wrld/campaigns.txt", source, error))
        << error;
    std::vector<int> colours;
    for (const SNationSource& nation : source.nations)
        colours.push_back(nation.nColor);
    CColorConversionDB table;
    CFileStream stream;
    ASSERT_TRUE(stream.Open(PLAT_ResolvePath("Cirn\\data\\cmn\\cmn_data_PurpleToAll18.cdb").c_str(), "rb"));
    ASSERT_TRUE(table.Read(stream));
    for (const SNationSource& nation : source.nations)
        for (BTTL3D::ECivilization6Side eSide : {BTTL3D::CIVILIZATION_6_OWN, BTTL3D::CIVILIZATION_6_OTHER})
        {
            const int32_t nSheet = BTTL3D::GetUnitBillboardFileId(6, nation.nID, nation.nColor, 0, eSide);
            SCOPED_TRACE(testing::Message() << nation.name << ", side " << eSide << ", sheet " << nSheet);
            const int32_t nColour = BTTL3D::GetSideSheetColour(nSheet, nation.nColor);
            ASSERT_EQ(nColour, nation.nColor);
            CMyImage drawn, worn;
            const std::string path = PLAT_ResolvePath(FILE_GetCirnFileName(nSheet));
            ASSERT_EQ(drawn.LoadBmp(path.c_str()), 0);
            ASSERT_EQ(worn.LoadBmp(path.c_str()), 0);
            const std::string name = std::string("Purple to ") + GAME_GetNationColorName(nColour);
            const CColorConversion* pEntry = table.GetEntry(table.FindByName(name.c_str()));
            ASSERT_NE(pEntry, nullptr) << name;
            BTTL3D::RecolourImage(worn, *pEntry);
            EXPECT_EQ(UNIT_SHEET_DressColour(drawn, worn, colours), nation.nColor);
        }
}
