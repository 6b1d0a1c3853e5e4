// The influence overlay on the sample campaign: off until a switch is pressed (nothing painted),
// the influence-zone switch paints each nation's land in its colour, the treaty switch in the
// player's standing (his own land and his allies' one colour, his enemies' another), the two
// switches exclude each other and a second press puts the overlay away.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/PathMapInformation.h"
#include "nations/Nation.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "worldmap/DDModeWrld.h"

namespace
{
using WorldMapInfluenceTest = WorldMapTest;

// The colours in the data tree's tile sheet: a tile's middle is its fill, whatever its borders.
DWORD SheetFill(const CDDScrollScene& scene, int32_t nColourColumn)
{
    const CDDImageSet* pSheet = scene.GetImageSet(CDDModeWrld::INFLUENCE_TILE_SET);
    return pSheet->GetImage()->GetPixel(nColourColumn * pSheet->GetCellWidth() + pSheet->GetCellWidth() / 2,
                                        pSheet->GetCellHeight() / 2);
}

// The overlay's picture in the middle of the castle's cell.
DWORD OverlayAtCastle(const CDDModeWrld& map, const CCastle& castle)
{
    const CDDImageSet* pOverlay = map.GetScrollScene()->GetImageSet(CDDModeWrld::INFLUENCE_OVERLAY_SET);
    const CPathMapInformation& grid = map.GetCampaignData()->m_PathMapInfo;
    const CPoint2i cell = grid.WorldToCell(castle.GetMapPoint());
    const int32_t w = grid.GetCellSize().cx / CDDModeWrld::INFLUENCE_OVERLAY_SCALE;
    const int32_t h = grid.GetCellSize().cy / CDDModeWrld::INFLUENCE_OVERLAY_SCALE;
    return pOverlay->GetImage()->GetPixel(cell.x * w + w / 2, cell.y * h + h / 2);
}

const CCastle* CapitalOfAnotherColour(const CCampaignData& campaign, int32_t nPlayer)
{
    const int32_t nPlayerColour = campaign.FindNation(nPlayer)->m_nColorIndex;
    for (const CNation* pNation : campaign.GetNationList())
        if (pNation->GetID() != nPlayer && pNation->m_nColorIndex != nPlayerColour)
            if (const CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(pNation->GetID()))
                return pCapital;
    return nullptr;
}
} // namespace

TEST_F(WorldMapInfluenceTest, TheZoneSwitchPaintsEachNationsLandInItsColour)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene& scene = *pMap->GetScrollScene();
    CCampaignData& campaign = *pMap->GetCampaignData();
    // Both switches off: nothing is painted, the overlay is not there.
    pMap->UpdateInfluenceMap();
    EXPECT_EQ(pMap->m_nInfluencePaintCount, 0);
    EXPECT_EQ(scene.GetSprite(CDDModeWrld::INFLUENCE_AREA_SPRITE), nullptr);
    ASSERT_NE(scene.GetSprite(CDDModeWrld::INFLUENCE_ZONES_BUTTON), nullptr);
    ASSERT_NE(scene.GetSprite(CDDModeWrld::TREATY_MAP_BUTTON), nullptr);
    EXPECT_FALSE(pMap->HandleMiniMapSwitch(CDDModeWrld::END_TURN_BUTTON));

    ASSERT_TRUE(pMap->HandleMiniMapSwitch(CDDModeWrld::INFLUENCE_ZONES_BUTTON));
    EXPECT_EQ(pMap->m_nInfluencePaintCount, 1);
    const CDDSprite* pOverlay = scene.GetSprite(CDDModeWrld::INFLUENCE_AREA_SPRITE);
    ASSERT_NE(pOverlay, nullptr);
    EXPECT_TRUE(pOverlay->IsVisible());
    EXPECT_TRUE(pOverlay->IsTranslucent());
    // The sprite covers the whole world's grid.
    const CPathMapInformation& grid = campaign.m_PathMapInfo;
    EXPECT_EQ(pOverlay->m_nWidth, grid.GetGridSize().cx * grid.GetCellSize().cx);
    EXPECT_EQ(pOverlay->m_nHeight, grid.GetGridSize().cy * grid.GetCellSize().cy);
    const int32_t nPlayer = pMap->GetPlayerNationID();
    const CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(nPlayer);
    const CCastle* pOther = CapitalOfAnotherColour(campaign, nPlayer);
    ASSERT_TRUE(pCapital && pOther);
    EXPECT_EQ(OverlayAtCastle(*pMap, *pCapital), SheetFill(scene, campaign.FindNation(nPlayer)->m_nColorIndex));
    EXPECT_EQ(OverlayAtCastle(*pMap, *pOther), SheetFill(scene, pOther->GetNation()->m_nColorIndex));
    EXPECT_NE(OverlayAtCastle(*pMap, *pCapital), OverlayAtCastle(*pMap, *pOther));
}

TEST_F(WorldMapInfluenceTest, TheTreatySwitchPaintsThePlayersStandingAndTheSwitchesExcludeEachOther)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene& scene = *pMap->GetScrollScene();
    CCampaignData& campaign = *pMap->GetCampaignData();
    const int32_t nPlayer = pMap->GetPlayerNationID();
    const CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(nPlayer);
    const CCastle* pEnemy = CapitalOfAnotherColour(campaign, nPlayer);
    ASSERT_TRUE(pCapital && pEnemy);
    campaign.FindNation(nPlayer)->m_setAtWar.insert(pEnemy->GetNationID());

    ASSERT_TRUE(pMap->HandleMiniMapSwitch(CDDModeWrld::INFLUENCE_ZONES_BUTTON));
    ASSERT_TRUE(pMap->HandleMiniMapSwitch(CDDModeWrld::TREATY_MAP_BUTTON));
    EXPECT_EQ(scene.GetSprite(CDDModeWrld::INFLUENCE_ZONES_BUTTON)->m_nColumn, 0);
    EXPECT_EQ(scene.GetSprite(CDDModeWrld::TREATY_MAP_BUTTON)->m_nColumn, 2);
    EXPECT_EQ(pMap->m_nInfluencePaintCount, 2);
    EXPECT_EQ(OverlayAtCastle(*pMap, *pCapital), SheetFill(scene, 11));
    EXPECT_EQ(OverlayAtCastle(*pMap, *pEnemy), SheetFill(scene, 0));

    // A second press puts the overlay away and paints nothing.
    ASSERT_TRUE(pMap->HandleMiniMapSwitch(CDDModeWrld::TREATY_MAP_BUTTON));
    EXPECT_EQ(scene.GetSprite(CDDModeWrld::TREATY_MAP_BUTTON)->m_nColumn, 0);
    EXPECT_FALSE(scene.GetSprite(CDDModeWrld::INFLUENCE_AREA_SPRITE)->IsVisible());
    EXPECT_EQ(pMap->m_nInfluencePaintCount, 2);
}
