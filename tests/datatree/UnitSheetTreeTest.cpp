// Every soldier a battle of the tree's edition can hold has its sheet: whatever the civilization,
// nation, colour, side and unit type, the sheet the battle screen looks up has a path in the
// edition's catalogue, and the picture there loads at the grid its descriptor cuts it into, with a
// figure in its first cell.
#include "SharedTreeTest.h"

#include "battle/DDModeBattle3DTables.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"
#include "ui/MyImage.h"

#include <gtest/gtest.h>

#include <map>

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
