// The palace of the Yarv edition and of the edition without a flag in a real window over our tree
// with the other editions' files: the nations tab with its flags and the chosen nation's castles,
// another nation's flag clicked; the treasures tab's list with an item and its holder on the card,
// a long description opened by the details button and an item carried onto a person and given;
// and the covert castle view, entered by its own operation. The pictures are saved in <build>/tests/screens/ (named by
// edition) for a person to look at.
#include "palace/PalaceFixture.h"
#include "palace/PalaceOtherEditionsWindowTest.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "platform/PathResolver.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "worldmap/DDModeWrld.h"

#include <filesystem>
#include <string>

namespace
{
constexpr int32_t NATLIST_WINDOW_CAMPAIGN = 2;
constexpr int32_t NATLIST_WINDOW_NATION = 5;
constexpr int32_t NATLIST_WINDOW_FLAG_BASE = 9714876;
constexpr int32_t NATLIST_WINDOW_CASTLE_ROW_BASE = 9715384;
constexpr int32_t NATLIST_WINDOW_ITEMS = 4;
constexpr DWORD NATLIST_WINDOW_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
const CRect2i NATLIST_WINDOW_LIST_AREA(160, 8, 622, 388);
const CRect2i NATLIST_WINDOW_CARD_AREA(622, 8, 1008, 520);

struct PalaceNationListWindowTest : PalaceOtherEditionsWindowTest
{
    void PlayNationsItemsAndCovertCastles(DWORD dwEdition, const std::string& edition);
};

void PalaceNationListWindowTest::PlayNationsItemsAndCovertCastles(DWORD dwEdition, const std::string& edition)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(NATLIST_WINDOW_CAMPAIGN, NATLIST_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(NATLIST_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    // Treasures in the capital, the first carried by a person of the capital; the last with a
    // description too long for the card.
    CSpecialItemList* pItems = pData->GetSpecialItems();
    ASSERT_GE(pItems->GetCount(), NATLIST_WINDOW_ITEMS);
    CPerson* pHolder = nullptr;
    for (CPerson* pPerson : pData->GetPersonList())
        if (pPerson->GetNationID() == NATLIST_WINDOW_NATION && pPerson->IsActiveAdult() && !pPerson->IsRuler() &&
            pPerson->GetCastle() && pPerson->GetSpecialItemCount() == 0 && !pHolder)
            pHolder = pPerson;
    ASSERT_NE(pHolder, nullptr);
    for (int32_t i = 0; i < NATLIST_WINDOW_ITEMS; ++i)
    {
        CSpecialItem* pItem = pItems->GetAt(i);
        pItem->ReleaseFromOwner();
        pItem->PlaceAtCastle(pNation->m_nCapitalID);
        pItem->m_nNationID = NATLIST_WINDOW_NATION;
    }
    CSpecialItem* pHeld = pItems->GetAt(0);
    CSpecialItem* pLong = pItems->GetAt(NATLIST_WINDOW_ITEMS - 1);
    pLong->m_strDescriptionKey.SetText("LOCALTEXT_Cirn_CAMPAIGN1_DESCRIPTION");
    ASSERT_TRUE(pHeld->GiveToPerson(pHolder, false));

    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    UseEdition(dwEdition);
    Send(WM_CHAR, 'p', 0);
    Play(2);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    auto clickSprite = [&](const CDDSprite* pSprite)
    {
        ASSERT_NE(pSprite, nullptr);
        ASSERT_TRUE(pSprite->IsVisible());
        Send(WM_MOUSEMOVE, 0, At(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2));
        Play(1);
        ClickSprite(pSprite);
        Play(2);
    };
    auto shownCastleRows = [&](int32_t nNationID)
    {
        int32_t nRows = 0;
        for (const CCastle* pCastle : pData->GetCastleList())
            if (const CDDSprite* pRow = pPalace->GetSprite(NATLIST_WINDOW_CASTLE_ROW_BASE + pCastle->m_nCastleID);
                pRow && pRow->IsVisible())
                nRows += pCastle->GetNationID() == nNationID ? 1 : -100;
        return nRows;
    };

    // The nations tab: the flags and the player's castles, then another nation's.
    clickSprite(pPalace->GetSprite(PALACE_TAB_NATIONS));
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_NATIONS);
    const STestFrame nations = Play(3);
    TEST_SaveFrame(nations, "screens", "PalaceNationsTab_" + edition + ".png");
    EXPECT_GT(shownCastleRows(NATLIST_WINDOW_NATION), 0);
    const CNation* pOther = nullptr;
    for (const CNation* pListed : pData->GetNationList())
        if (const CDDSprite* pFlag = pPalace->GetSprite(NATLIST_WINDOW_FLAG_BASE + pListed->GetID());
            pListed != pNation && pListed->GetCastleCount() > 0 && pFlag && pFlag->IsVisible() && !pOther)
            pOther = pListed;
    ASSERT_NE(pOther, nullptr);
    clickSprite(pPalace->GetSprite(NATLIST_WINDOW_FLAG_BASE + pOther->GetID()));
    EXPECT_GT(shownCastleRows(pOther->GetID()), 0);
    TEST_SaveFrame(Play(3), "screens", "PalaceNationsTabOther_" + edition + ".png");

    // The treasures: the list, the held item with its holder, the long description.
    clickSprite(pPalace->GetSprite(PALACE_TAB_SPECIAL_ITEMS));
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_SPECIAL_ITEMS);
    const STestFrame list = Play(3);
    TEST_SaveFrame(list, "screens", "PalaceItemList_" + edition + ".png");
    EXPECT_GT(list.Difference(nations, NATLIST_WINDOW_LIST_AREA), 2.0);
    clickSprite(pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + pHeld->m_nType));
    EXPECT_EQ(pPalace->m_nPendingPersonID, pHolder->GetID());
    const STestFrame held = Play(3);
    TEST_SaveFrame(held, "screens", "PalaceItemCard_" + edition + ".png");
    EXPECT_GT(held.Difference(list, NATLIST_WINDOW_CARD_AREA), 0.5);
    clickSprite(pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + pLong->m_nType));
    clickSprite(pPalace->GetSprite(CDDDlgPalace::ITEM_DETAILS_BUTTON));
    ASSERT_NE(dynamic_cast<CDDDlgClickableImage*>(pPalace->m_pSubDialog), nullptr);
    TEST_SaveFrame(Play(3), "screens", "PalaceItemDescription_" + edition + ".png");
    for (int32_t i = 0; i < 4 && pPalace->m_pSubDialog; ++i)
    {
        pPalace->m_pSubDialog->m_bCloseRequested = true;
        Play(2);
    }
    EXPECT_EQ(pPalace->m_pSubDialog, nullptr);

    // The long-described item carried onto a row in view: asked, Y gives it, he thanks.
    const CDDSprite* pFrom = pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + pLong->m_nType);
    const CDDSprite* pTo = nullptr;
    CPerson* pReceiver = nullptr;
    for (int32_t i = 1; i <= pPalace->m_PersonList.GetCount() && !pTo; ++i)
        if (CPerson* pPerson = pPalace->m_PersonList.GetAt(i); pPerson->GetSpecialItemCount() == 0)
            if (const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
                pRow && pRow->IsVisible() && !pRow->IsTranslucent())
            {
                pTo = pRow;
                pReceiver = pPerson;
            }
    ASSERT_TRUE(pFrom && pTo);
    const CPoint2i from(pFrom->m_nX + 30, pFrom->m_nY + pFrom->m_nHeight / 2);
    const CPoint2i to(pTo->m_nX + 20, pTo->m_nY + pTo->m_nHeight / 2);
    Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
    Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
    Play(1);
    for (int32_t k = 1; k <= 4; ++k)
    {
        Send(WM_MOUSEMOVE, 0, At(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4));
        Play(1);
    }
    Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    Play(2);
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::CONFIRM_GIVE_ITEM);
    TEST_SaveFrame(Play(3), "screens", "PalaceItemGiftAsked_" + edition + ".png");
    Send(WM_CHAR, 'y', 0);
    Play(3);
    EXPECT_EQ(pLong->GetOwner(), pReceiver);
    TEST_SaveFrame(Play(3), "screens", "PalaceItemGiftThanks_" + edition + ".png");
    for (int32_t i = 0; i < 4 && pPalace->m_pSubDialog; ++i)
    {
        pPalace->m_pSubDialog->m_bCloseRequested = true;
        Play(2);
    }
    TEST_SaveFrame(Play(3), "screens", "PalaceItemGiven_" + edition + ".png");

    // The covert castle view: no input leads there, its own operation enters it.
    CCastle* pCapital = pData->FindCastle(pNation->m_nCapitalID);
    ASSERT_NE(pCapital, nullptr);
    int32_t nAgents = 0;
    for (CPerson* pPerson : pCapital->m_PersonList)
        if (pPerson && pPerson->IsAliveAdult() && !pPerson->IsRuler() && nAgents < 3)
        {
            pPerson->m_dwJob = PERSON_JOB_NINJA;
            pPerson->m_dwCategory = PERSON_CATEGORY_RECRUITED;
            pPerson->m_dwAbilities = nAgents == 0 ? 0x1 | 0x20 : 0x2 | 0x8 | 0x100;
            ++nAgents;
        }
    ASSERT_GT(nAgents, 0);
    pPalace->LeaveCurrentTab(false, true);
    pPalace->EnterTab(PALACE_TAB_NINJA_CASTLES);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_NINJA_CASTLES);
    TEST_SaveFrame(Play(3), "screens", "PalaceCovertCastles_" + edition + ".png");
    EXPECT_TRUE(pPalace->GetSprite(CDDDlgPalace::COVERT_CASTLE_ROW_BASE)->IsVisible());
    Key(VK_ESCAPE);
    Play(3);
    EXPECT_EQ(pMap->GetDialog(), nullptr);
}
} // namespace

TEST_F(PalaceNationListWindowTest, TheYarvNationsTabItemListAndCovertCastlesShowInTheWindow)
{
    PlayNationsItemsAndCovertCastles(NATLIST_WINDOW_YARV, "yarv");
}

TEST_F(PalaceNationListWindowTest, TheFlaglessNationsTabItemListAndCovertCastlesShowInTheWindow)
{
    PlayNationsItemsAndCovertCastles(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED, "jusk");
}
