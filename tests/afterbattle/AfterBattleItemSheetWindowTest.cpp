// The items won in a battle, in the window: a click on one of them in the results screen's list
// opens that item's sheet (its icon, name and description) over the list; a click closes the sheet
// and the list stays for OK. The frames are saved in <build>/tests/screenshots/ (afbt_item_sheet.png,
// afbt_item_sheet_closed.png) for a person to look at.
#include "preparation/PreparationFixture.h"

#include "AfterBattleFixture.h"
#include "afterbattle/DDModeAfbtBexa.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"
#include "events/DlgSpecialItemInfo.h"
#include "persons/SpecialItem.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <string>
#include <vector>

namespace
{
struct AfterBattleItemSheetWindowTest : TGameWindowTest<prep::PreparationTest>
{
};

// Our tree's items by type: their names and the description text of each.
const struct
{
    int32_t nType;
    const char* pName;
} ITEM_SHEET_ITEMS[] = {{1, "Fennwatch Banner"}, {2, "Mirefield Crown"}, {5, "Tarrow Astrolabe"}};
} // namespace

TEST_F(AfterBattleItemSheetWindowTest, AClickOnAnItemWonShowsItsSheetAndAClickPutsItAway)
{
    UseEdition(EDITION_FLAG_CIRN);
    afbt::SRecordChoice choice;
    choice.nGameType = 1;
    choice.enemyDivisions = {0, 1, 2};
    CAfbtInfo* pRecord = afbt::MakeRecord(choice);
    pRecord->m_OwnResults.m_bArmyFlag = 1;
    CPerson* pFallen = pRecord->m_aEnemyPersons[0].FindByID(afbt::ENEMY_LORD + 1);
    ASSERT_NE(pFallen, nullptr);
    pFallen->m_bAlive = false;
    for (const auto& item : ITEM_SHEET_ITEMS)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = item.nType;
        pItem->m_strName = item.pName;
        std::snprintf(pItem->m_szIconFile, sizeof(pItem->m_szIconFile),
                      "images\\cmn\\specialitems\\cmn_specialitems_Item%03d.bmp", item.nType);
        pItem->m_strDescriptionKey = ("LOCALTEXT_PALACE_ITEM_DESCRIPTION_" + std::to_string(item.nType)).c_str();
        pItem->m_nOwnerID = pFallen->m_nID;
        pRecord->m_pCampaignData->m_SpecialItemList.Add(pItem);
    }
    auto* pHandOver = new CDDInterModeData;
    pHandOver->m_nPrevMode = MODE_BTTL3D;
    pHandOver->m_pData = pRecord;
    ASSERT_GE(GAME_Init(pHandOver, MODE_AFBT), 0);
    auto* pScreen = dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);

    const STestFrame list = Play(5);
    auto* pList = dynamic_cast<CDDDlgSpecialItemsList*>(pScreen->GetDialog());
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetEntrySprites().GetCount(), 3);
    std::vector<const CDDSprite*> entries(pList->GetEntrySprites().begin(), pList->GetEntrySprites().end());
    const CSpecialItem* pClicked = pList->GetEntryItem(entries[1]);
    ASSERT_NE(pClicked, nullptr);

    ClickSprite(entries[1]);
    const STestFrame sheet = Play(4);
    TEST_SaveFrame(sheet, "screenshots", "afbt_item_sheet.png");
    auto* pSheet = dynamic_cast<CDlgSpecialItemInfo*>(pList->m_pSubDialog);
    ASSERT_NE(pSheet, nullptr) << "the click opened no sheet";
    EXPECT_EQ(pSheet->m_pSpecialItem, pClicked);
    const CTextBlock* pName = pSheet->GetTextBlock(CDlgSpecialItemInfo::TEXT_NAME);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->GetTextString(), u"Mirefield Crown");
    const CTextBlock* pDescription = pSheet->GetTextBlock(CDlgSpecialItemInfo::TEXT_DESCRIPTION);
    ASSERT_NE(pDescription, nullptr);
    EXPECT_FALSE(pDescription->GetTextString().empty());
    // The sheet covers the list where its icon stands: the frame there changed.
    const CDDSprite* pIcon = pSheet->GetSprite(CDlgSpecialItemInfo::ICON_ID);
    ASSERT_NE(pIcon, nullptr);
    EXPECT_GT(pIcon->m_nWidth, 4) << "the item's icon is missing from the tree";
    EXPECT_GT(sheet.Difference(list, pIcon->GetRect()), 2.0);

    // A click anywhere puts the sheet away; the list is still there, and its OK goes on.
    Click(pSheet->GetTopLeft().x + 5, pSheet->GetTopLeft().y + 5);
    const STestFrame closed = Play(4);
    TEST_SaveFrame(closed, "screenshots", "afbt_item_sheet_closed.png");
    EXPECT_EQ(pList->m_pSubDialog, nullptr);
    ASSERT_EQ(pScreen->GetDialog(), pList);
    ClickSprite(pList->GetSprite(CDDDlgSpecialItemsList::SPRITE_OK));
    Play(3);
    EXPECT_NE(pScreen->GetDialog(), pList) << "OK closes the list";
}
