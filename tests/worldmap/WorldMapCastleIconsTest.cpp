// The castle icons of the mini-map's castle switches on the sample campaign: the class of each mode
// (supplies by thousands in this edition, the hand that governs, soldiers by five hundreds), a
// castle out of the player's sight always without an icon, and the three switches excluding each
// other.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

namespace
{
using WorldMapCastleIconsTest = WorldMapTest;

// Takes the first castle in list order whose nation ID differs from the player's and which
// IsVisibleTo denies him. Null means the campaign has no such castle, so the caller must check the
// result before using it.
const CCastle* ForeignCastleOutOfSight(const CCampaignData& campaign, int32_t nPlayer)
{
    const CNation* pPlayer = campaign.FindNation(nPlayer);
    for (const CCastle* pCastle : campaign.GetCastleList())
        if (pCastle->GetNationID() != nPlayer && !pCastle->IsVisibleTo(pPlayer))
            return pCastle;
    return nullptr;
}
} // namespace

TEST_F(WorldMapCastleIconsTest, EachModeGivesItsClass)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    CCastle* pCastle = pMap->GetCampaignData()->GetCastleList().FindCapitalOf(pMap->GetPlayerNationID());
    ASSERT_NE(pCastle, nullptr);
    // Below zero is class 0; from there the class is the whole thousands plus one, capped at 6. So
    // 999 gives 0 + 1 = 1, 4999 gives 4 + 1 = 5, and 90000 gives 6, not 91. The -5 row matters
    // because -5 / 1000 truncates to 0 in C++, which would otherwise put a debt in class 1.
    const std::pair<int32_t, int32_t> supplies[] = {{-5, 0},   {0, 1},    {999, 1},  {1000, 2},
                                                    {4999, 5}, {5000, 6}, {90000, 6}};
    for (const auto& [nSupplies, nColumn] : supplies)
    {
        pCastle->m_Resource.m_nSupplies = nSupplies;
        EXPECT_EQ(CDDModeWrld::GetCastleOverlayColumn(*pCastle, CDDModeWrld::CASTLE_ICON_SUPPLIES), nColumn)
            << nSupplies;
    }
    // The player's castle under his own hand, the bit that marks a castle handed over, the
    // computer's by role (attack, defence, supply, none).
    const std::pair<DWORD, int32_t> control[] = {{0, 0},        {0x80000, 1},  {0x100001, 3},
                                                 {0x100002, 4}, {0x100004, 5}, {0x100000, 6}};
    for (const auto& [dwFlags, nColumn] : control)
    {
        // The whole flag word is overwritten, so no bit of one row leaks into the next. With
        // 0x100000 set, the low bits choose the column: 0x100002 gives 4, and no low bit at all
        // gives 6.
        pCastle->m_dwFlags = dwFlags;
        EXPECT_EQ(CDDModeWrld::GetCastleOverlayColumn(*pCastle, CDDModeWrld::CASTLE_ICON_CONTROL), nColumn)
            << std::hex << dwFlags;
    }
    // The expected class comes from the castle's own total, so the check holds whatever garrison
    // the campaign data gives: 499 men would be class 1, 500 class 2, and 2500 or more class 6.
    const int32_t nSoldiers = pCastle->GetResourceTotal(CASTLE_CATEGORY_SOLDIERS, true, true, false, false);
    EXPECT_EQ(CDDModeWrld::GetCastleOverlayColumn(*pCastle, CDDModeWrld::CASTLE_ICON_SOLDIERS),
              std::min(nSoldiers / 500 + 1, 6));
    // -1 means no icon at all, as distinct from column 0, which is a real class.
    EXPECT_EQ(CDDModeWrld::GetCastleOverlayColumn(*pCastle, CDDModeWrld::CASTLE_ICON_HIDDEN), -1);
}

TEST_F(WorldMapCastleIconsTest, TheSwitchesShowTheIconsOfTheCastlesThePlayerSeesAndExcludeEachOther)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    const CDDScrollScene& scene = *pMap->GetScrollScene();
    const CCampaignData& campaign = *pMap->GetCampaignData();
    const CCastle* pOwn = campaign.GetCastleList().FindCapitalOf(pMap->GetPlayerNationID());
    const CCastle* pHidden = ForeignCastleOutOfSight(campaign, pMap->GetPlayerNationID());
    ASSERT_TRUE(pOwn && pHidden);
    // An icon's sprite ID is the castle's ID plus a fixed base. Both pointers are fetched once and
    // read again after every switch, so the switches must alter these sprites in place, not
    // replace them.
    const CDDSprite* pOwnIcon = scene.GetSprite(pOwn->m_nCastleID + CDDModeWrld::CASTLE_ICON_SPRITE_BASE);
    const CDDSprite* pHiddenIcon = scene.GetSprite(pHidden->m_nCastleID + CDDModeWrld::CASTLE_ICON_SPRITE_BASE);
    ASSERT_TRUE(pOwnIcon && pHiddenIcon);
    EXPECT_FALSE(pOwnIcon->IsVisible());

    ASSERT_TRUE(pMap->HandleMiniMapSwitch(CDDModeWrld::CASTLE_SUPPLY_BUTTON));
    EXPECT_EQ(pMap->m_nCastleIconMode, CDDModeWrld::CASTLE_ICON_SUPPLIES);
    EXPECT_TRUE(pOwnIcon->IsVisible());
    // The picture is a grid: the mode picks the row and the castle's class the column.
    EXPECT_EQ(pOwnIcon->m_nRow, CDDModeWrld::CASTLE_ICON_SUPPLIES);
    EXPECT_EQ(pOwnIcon->m_nColumn, CDDModeWrld::GetCastleOverlayColumn(*pOwn, CDDModeWrld::CASTLE_ICON_SUPPLIES));
    EXPECT_FALSE(pHiddenIcon->IsVisible()) << "a castle out of sight told its supplies";

    // Pressed while the supplies icons are still showing, so the new mode has to replace the old
    // one and release its button (column 0) as its own goes down (column 2).
    ASSERT_TRUE(pMap->HandleMiniMapSwitch(CDDModeWrld::CASTLE_SOLDIERS_BUTTON));
    EXPECT_EQ(pMap->m_nCastleIconMode, CDDModeWrld::CASTLE_ICON_SOLDIERS);
    EXPECT_EQ(scene.GetSprite(CDDModeWrld::CASTLE_SUPPLY_BUTTON)->m_nColumn, 0);
    EXPECT_EQ(scene.GetSprite(CDDModeWrld::CASTLE_SOLDIERS_BUTTON)->m_nColumn, 2);
    EXPECT_EQ(pOwnIcon->m_nRow, CDDModeWrld::CASTLE_ICON_SOLDIERS);

    // A second press of the active switch turns the icons off instead of choosing the mode again.
    ASSERT_TRUE(pMap->HandleMiniMapSwitch(CDDModeWrld::CASTLE_SOLDIERS_BUTTON));
    EXPECT_EQ(pMap->m_nCastleIconMode, CDDModeWrld::CASTLE_ICON_HIDDEN);
    EXPECT_FALSE(pOwnIcon->IsVisible());
    EXPECT_TRUE(pMap->AreAllCastlesOnLand());
}
