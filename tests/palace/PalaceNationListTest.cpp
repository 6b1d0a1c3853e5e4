// The nations tab's panel (the flags and the chosen nation's castles) as the tabs show and hide it;
// the covert castle view of the Yarv edition, entered by its own operation since no input leads
// there; and the Yarv item list: its rows, the card a row or a person row fills, and the details
// button that opens a long description; the treasures tab opening on the plain map in either layout.
#include "palace/PalaceFixture.h"

#include "BuildContext.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "platform/PathResolver.h"
#include "platform/VirtualKeys.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

namespace
{
constexpr DWORD NATLIST_YARV = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV;
constexpr int32_t NATLIST_MESSENGER_PANEL = 9714866;
constexpr int32_t NATLIST_FLAG_BASE = 9714876;
constexpr int32_t NATLIST_CASTLE_ROW_BASE = 9715384;
constexpr int32_t NATLIST_ROWS_IN_VIEW = 3;
constexpr int32_t NATLIST_CARD_PORTRAIT_BASE = 1362663;
constexpr int32_t NATLIST_CARD_LARGE_BASE = 8914287;
constexpr int32_t NATLIST_CARD_NAME_TEXT = 11300100;
// The abilities of the test's agents, by the marks' order: spying and rumours, then the army's delay.
constexpr int32_t NATLIST_AGENT_ABILITIES = 0x1 | 0x8 | 0x20;
constexpr bool NATLIST_LIT_MARKS[CDDDlgPalace::COVERT_CASTLE_MARKS] = {true, false, true,  false,
                                                                       true, false, false, false};

struct PalaceNationListTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pNation, nullptr);
    }
    // The castle rows in view, by castle id.
    std::vector<int32_t> ShownCastleRows() const
    {
        std::vector<int32_t> shown;
        for (const CCastle* pCastle : m_pData->GetCastleList())
            if (const CDDSprite* pRow = m_pPalace->GetSprite(NATLIST_CASTLE_ROW_BASE + pCastle->m_nCastleID);
                pRow && pRow->IsVisible())
                shown.push_back(pCastle->m_nCastleID);
        return shown;
    }
    bool AllOf(const std::vector<int32_t>& castles, int32_t nNationID) const
    {
        return std::ranges::all_of(castles,
                                   [&](int32_t c) { return m_pData->FindCastle(c)->GetNationID() == nNationID; });
    }
    bool Shown(int32_t nID) const
    {
        const CDDSprite* pSprite = m_pPalace->GetSprite(nID);
        return pSprite && pSprite->IsVisible();
    }
    CNation* m_pNation = nullptr;
};

TEST_F(PalaceNationListTest, TheNationsTabShowsTheFlagsAndCastlesARefreshKeepsThemAndTheOverviewPutsThemAway)
{
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_NATIONS));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_NATIONS);
    EXPECT_TRUE(Shown(NATLIST_MESSENGER_PANEL));
    // The player's own castles first.
    std::vector<int32_t> rows = ShownCastleRows();
    EXPECT_EQ(static_cast<int32_t>(rows.size()), std::min(NATLIST_ROWS_IN_VIEW, m_pNation->GetCastleCount()));
    EXPECT_TRUE(AllOf(rows, WORLD_TEST_NATION));

    // Another nation's flag: its castles; a refresh of the tab shows the same again.
    const CNation* pOther = nullptr;
    for (const CNation* pNation : m_pData->GetNationList())
        if (pNation != m_pNation && pNation->GetCastleCount() > 0 && Shown(NATLIST_FLAG_BASE + pNation->GetID()) &&
            !pOther)
            pOther = pNation;
    ASSERT_NE(pOther, nullptr);
    ClickSprite(m_pPalace->GetSprite(NATLIST_FLAG_BASE + pOther->GetID()));
    rows = ShownCastleRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(AllOf(rows, pOther->GetID()));
    m_pPalace->RefreshCurrentTab(0, 0);
    EXPECT_TRUE(Shown(NATLIST_MESSENGER_PANEL));
    EXPECT_EQ(ShownCastleRows(), rows);

    // The overview hides the panel and every castle row.
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    EXPECT_FALSE(Shown(NATLIST_MESSENGER_PANEL));
    EXPECT_TRUE(ShownCastleRows().empty());

    // A castle row is made hidden, labelled with the city's name; an army row carries a label.
    const CCastle* pCastle = m_pData->GetCastleList().FindCapitalOf(pOther->GetID());
    ASSERT_NE(pCastle, nullptr);
    const CDDSprite* pRow = m_pPalace->GetSprite(NATLIST_CASTLE_ROW_BASE + pCastle->m_nCastleID);
    ASSERT_NE(pRow, nullptr);
    const auto* pLabel = dynamic_cast<const CTextBlock*>(pRow->GetLabel());
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->GetTextString(), CDDModeWrld::GetCastleDisplayName(*pCastle));
    for (CWorldArmy* pArmy : m_pData->m_WorldArmyList)
        if (!m_pPalace->GetSprite(CDDDlgPalace::ARMY_ROW_BASE + pArmy->GetID()))
        {
            const CDDSprite* pArmyRow = m_pPalace->NewNationArmyRow(*pArmy);
            ASSERT_NE(pArmyRow, nullptr);
            EXPECT_FALSE(pArmyRow->IsVisible());
            EXPECT_NE(pArmyRow->GetLabel(), nullptr);
            break;
        }
}

TEST_F(PalaceNationListTest, TheCovertCastleViewListsTheCapitalsAgentsWithTheirMarksAndArrowsPastTen)
{
    // Agents of the capital: as many as it holds, up to twelve; one more waits without abilities.
    const CCastle* pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
    ASSERT_NE(pCapital, nullptr);
    std::vector<CPerson*> agents;
    CPerson* pUnable = nullptr;
    for (CPerson* pPerson : pCapital->m_PersonList)
        if (pPerson && pPerson->IsAliveAdult() && !pPerson->IsRuler())
        {
            pPerson->m_dwJob = PERSON_JOB_NINJA;
            pPerson->m_dwCategory = PERSON_CATEGORY_RECRUITED;
            if (!pUnable)
            {
                pUnable = pPerson;
                pUnable->m_dwAbilities = 0;
                continue;
            }
            pPerson->m_dwAbilities = NATLIST_AGENT_ABILITIES;
            agents.push_back(pPerson);
            if (agents.size() == 12)
                break;
        }
    ASSERT_GE(agents.size(), 2u);
    UseEdition(NATLIST_YARV);
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    m_pPalace->LeaveCurrentTab(false, true);
    EXPECT_FALSE(m_pPalace->EnterTab(PALACE_TAB_NINJA_CASTLES));
    EXPECT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_NINJA_CASTLES);
    EXPECT_TRUE(Shown(CDDDlgPalace::COVERT_CASTLE_BOX));
    const int32_t nRows = std::min<int32_t>(CDDDlgPalace::COVERT_CASTLE_ROWS, static_cast<int32_t>(agents.size()));
    for (int32_t k = 0; k < CDDDlgPalace::COVERT_CASTLE_ROWS; ++k)
        EXPECT_EQ(Shown(CDDDlgPalace::COVERT_CASTLE_ROW_BASE + k), k < nRows) << k;
    // Each row names its agent; his marks are lit for what he can do.
    EXPECT_EQ(static_cast<int32_t>(m_pPalace->m_mapNinjaCastleSprites.size()), nRows);
    for (const auto& [nKey, nAgentID] : m_pPalace->m_mapNinjaCastleSprites)
    {
        EXPECT_NE(nAgentID, pUnable->GetID());
        const auto* pLabel = dynamic_cast<const CTextBlock*>(
            m_pPalace->GetSprite(CDDDlgPalace::COVERT_CASTLE_ROW_BASE + nKey)->GetLabel());
        ASSERT_NE(pLabel, nullptr);
        EXPECT_EQ(pLabel->GetTextString(),
                  std::u16string(m_pData->GetPersonList().FindByID(nAgentID)->GetLocalizedName()));
        for (int32_t m = 0; m < CDDDlgPalace::COVERT_CASTLE_MARKS; ++m)
        {
            const CDDSprite* pMark = m_pPalace->GetSprite(nAgentID + CDDDlgPalace::COVERT_CASTLE_MARK_BASES[m]);
            ASSERT_NE(pMark, nullptr);
            EXPECT_TRUE(pMark->IsVisible());
            EXPECT_EQ(pMark->m_nColumn, NATLIST_LIT_MARKS[m] ? 1 : 0) << m;
        }
    }
    const bool bMore = agents.size() > static_cast<size_t>(CDDDlgPalace::COVERT_CASTLE_ROWS);
    EXPECT_EQ(Shown(CDDDlgPalace::COVERT_CASTLE_UP), bMore);
    EXPECT_EQ(Shown(CDDDlgPalace::COVERT_CASTLE_DOWN), bMore);

    // Leaving the view puts it all away.
    m_pPalace->LeaveCurrentTab(false, true);
    EXPECT_EQ(m_pPalace->GetCurrentTab(), -1);
    EXPECT_FALSE(Shown(CDDDlgPalace::COVERT_CASTLE_BOX));
    EXPECT_FALSE(Shown(CDDDlgPalace::COVERT_CASTLE_ROW_BASE));
    EXPECT_FALSE(Shown(agents.front()->GetID() + CDDDlgPalace::COVERT_CASTLE_MARK_BASES[0]));
}

TEST_F(PalaceNationListTest, TheYarvItemListFillsTheCardFromARowOrAPersonAndOpensALongDescription)
{
    // Three of the first nation's treasures brought to the capital; one carried by a general.
    CSpecialItemList* pItems = m_pData->GetSpecialItems();
    for (const int32_t nType : {14, 10, 25})
    {
        ASSERT_NE(pItems->FindByType(nType), nullptr);
        pItems->FindByType(nType)->PlaceAtCastle(m_pNation->m_nCapitalID);
        pItems->FindByType(nType)->m_nNationID = WORLD_TEST_NATION;
    }
    // The bow's description is long: the card waits for the details button.
    pItems->FindByType(25)->m_strDescriptionKey.SetText("LOCALTEXT_Cirn_CAMPAIGN1_DESCRIPTION");
    UseEdition(NATLIST_YARV);
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_SPECIAL_ITEMS));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_SPECIAL_ITEMS);
    EXPECT_TRUE(Shown(CDDDlgPalace::ITEM_LIST_HEADER));
    EXPECT_TRUE(Shown(CDDDlgPalace::ITEM_CARD));
    EXPECT_FALSE(Shown(CDDDlgPalace::MAP_SPRITE));
    EXPECT_FALSE(Shown(CDDDlgPalace::ITEM_PANEL_SPRITE));
    const int32_t nCount = m_pPalace->m_lstItems.GetCount();
    ASSERT_GE(nCount, 3);
    int32_t nShown = 0;
    for (int32_t i = 0; i < nCount; ++i)
        nShown += Shown(CDDDlgPalace::ITEM_LIST_ROW_BASE + m_pPalace->m_lstItems.GetAt(i)->m_nType);
    EXPECT_EQ(nShown, std::min(nCount, CDDDlgPalace::ITEM_LIST_ROWS_IN_VIEW));

    CPerson* pGeneral = nullptr;
    for (int32_t i = 1; i <= m_pPalace->m_PersonList.GetCount() && !pGeneral; ++i)
        if (CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i);
            pPerson->IsActiveAdult() && pPerson->GetSpecialItemCount() == 0 &&
            Shown(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID()))
            pGeneral = pPerson;
    ASSERT_NE(pGeneral, nullptr);
    ASSERT_TRUE(pItems->FindByType(14)->GiveToPerson(pGeneral, false));

    // The held item's row: its large picture and its holder on the card.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + 14));
    EXPECT_EQ(m_pPalace->m_nShownSpecialItemType, 14);
    EXPECT_EQ(m_pPalace->m_nPendingPersonID, pGeneral->GetID());
    EXPECT_TRUE(Shown(NATLIST_CARD_LARGE_BASE + 14));
    EXPECT_TRUE(Shown(NATLIST_CARD_PORTRAIT_BASE + pGeneral->GetID()));
    const CTextBlock* pName = m_pPalace->GetTextBlock(NATLIST_CARD_NAME_TEXT);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->GetTextString(), PalaceWiden(pItems->FindByType(14)->m_strName.GetText()));

    // An item nobody carries: its picture alone, the holder gone from the card.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + 10));
    EXPECT_FALSE(Shown(NATLIST_CARD_LARGE_BASE + 14));
    EXPECT_TRUE(Shown(NATLIST_CARD_LARGE_BASE + 10));
    EXPECT_FALSE(Shown(NATLIST_CARD_PORTRAIT_BASE + pGeneral->GetID()));
    EXPECT_EQ(m_pPalace->m_nPendingPersonID, -1);
    EXPECT_FALSE(Shown(CDDDlgPalace::ITEM_DETAILS_BUTTON));

    // A person's row puts him on the card.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pGeneral->GetID()));
    EXPECT_EQ(m_pPalace->m_nPendingPersonID, pGeneral->GetID());
    EXPECT_TRUE(Shown(NATLIST_CARD_PORTRAIT_BASE + pGeneral->GetID()));

    // The long description: the details button, and its picture with the whole text.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + 25));
    ASSERT_TRUE(Shown(CDDDlgPalace::ITEM_DETAILS_BUTTON));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_DETAILS_BUTTON));
    const auto* pPicture = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
    ASSERT_NE(pPicture, nullptr);
    const CTextBlock* pText = pPicture->GetTextBlock(0);
    ASSERT_NE(pText, nullptr);
    auto bare = [](std::u16string text)
    {
        std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
        return text;
    };
    EXPECT_EQ(bare(pText->GetTextString()), bare(PalaceTagText("LOCALTEXT_Cirn_CAMPAIGN1_DESCRIPTION")));
    EXPECT_EQ(pText->m_nWidth, 550);

    // Another tab puts the list and the card away.
    for (int32_t i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
    {
        m_pPalace->m_pSubDialog->m_bCloseRequested = true;
        Pass();
    }
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
    EXPECT_FALSE(Shown(CDDDlgPalace::ITEM_LIST_HEADER));
    EXPECT_FALSE(Shown(CDDDlgPalace::ITEM_LIST_ROW_BASE + 10));
    EXPECT_FALSE(Shown(NATLIST_CARD_LARGE_BASE + 25));
}
// A row carried onto a general's row asks; Yes gives him the item, its row turns faint with his
// face and he thanks the player; his portrait on the card takes it too; a person with five
// treasures and a faint person row are refused; a drop on nothing does nothing.
TEST_F(PalaceNationListTest, AYarvRowCarriedOntoAPersonAsksAndYesGivesHimTheItem)
{
    CSpecialItemList* pItems = m_pData->GetSpecialItems();
    const int32_t types[] = {14, 10, 25, 24, 18, 0};
    for (const int32_t nType : types)
    {
        ASSERT_NE(pItems->FindByType(nType), nullptr);
        pItems->FindByType(nType)->PlaceAtCastle(m_pNation->m_nCapitalID);
        pItems->FindByType(nType)->m_nNationID = WORLD_TEST_NATION;
    }
    UseEdition(NATLIST_YARV);
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_SPECIAL_ITEMS));
    ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_SPECIAL_ITEMS);
    std::vector<CPerson*> generals;
    for (int32_t i = 1; i <= m_pPalace->m_PersonList.GetCount() && generals.size() < 3; ++i)
        if (CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i);
            pPerson->IsActiveAdult() && pPerson->GetSpecialItemCount() == 0 &&
            Shown(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID()) &&
            !m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID())->IsTranslucent())
            generals.push_back(pPerson);
    ASSERT_EQ(generals.size(), 3u);
    auto carry = [this](int32_t nType, const CPoint2i& to)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + nType);
        ASSERT_TRUE(pRow && pRow->IsVisible());
        const int32_t x = pRow->m_nX + 30, y = pRow->m_nY + pRow->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Send(WM_MOUSEMOVE, 0, At(x + 6, y + 6));
        ASSERT_NE(m_pPalace->m_pDraggedItemSprite, nullptr);
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        EXPECT_EQ(m_pPalace->m_pDraggedItemSprite, nullptr);
    };
    auto rowPoint = [this](const CPerson* pPerson)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
        return CPoint2i(pRow->m_nX + 20, pRow->m_nY + pRow->m_nHeight / 2);
    };
    auto answer = [this](bool bYes)
    {
        ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog), nullptr);
        EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::CONFIRM_GIVE_ITEM);
        Send(WM_CHAR, bYes ? 'y' : 'n', 0);
        for (int i = 0; i < 3; ++i)
            Pass();
    };
    auto closeChildren = [this]
    {
        for (int i = 0; i < 8 && (m_pPalace->m_pSubDialog || !m_pPalace->m_lstPendingDialogs.empty()); ++i)
        {
            if (m_pPalace->m_pSubDialog)
                m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    };
    // Dropped on nothing: no question.
    carry(14, CPoint2i(1000, 740));
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    // No keeps the item; Yes gives it.
    CPerson* pFirst = generals[0];
    carry(14, rowPoint(pFirst));
    answer(false);
    EXPECT_FALSE(pItems->FindByType(14)->HasOwner());
    carry(14, rowPoint(pFirst));
    answer(true);
    EXPECT_EQ(pItems->FindByType(14)->GetOwner(), pFirst);
    const CDDSprite* pGiven = m_pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_ROW_BASE + 14);
    EXPECT_TRUE(pGiven->IsTranslucent());
    EXPECT_NE(m_pPalace->GetSprite(1061088 + 14), nullptr);
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::DLG_ID_GIFT_THANKS);
    closeChildren();
    // A given row is not carried again.
    {
        const int32_t x = pGiven->m_nX + 30, y = pGiven->m_nY + pGiven->m_nHeight / 2;
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Send(WM_MOUSEMOVE, 0, At(x + 6, y + 6));
        EXPECT_EQ(m_pPalace->m_pDraggedItemSprite, nullptr);
        Send(WM_LBUTTONUP, 0, At(x + 6, y + 6));
    }
    // His portrait on the card takes the item as his row does.
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + generals[2]->GetID()));
    const CDDSprite* pCardFace = m_pPalace->GetSprite(NATLIST_CARD_PORTRAIT_BASE + generals[2]->GetID());
    ASSERT_TRUE(pCardFace && pCardFace->IsVisible());
    carry(25, CPoint2i(pCardFace->m_nX + pCardFace->m_nWidth / 2, pCardFace->m_nY + pCardFace->m_nHeight / 2));
    answer(true);
    EXPECT_EQ(pItems->FindByType(25)->GetOwner(), generals[2]);
    closeChildren();
    // Five treasures are as many as he carries: the sixth is refused before it is asked.
    CPerson* pSecond = generals[1];
    auto refusedWith = [this](const char* pTag)
    {
        const CTextBlock* pText = m_pPalace->m_pSubDialog ? m_pPalace->m_pSubDialog->GetTextBlock(1001) : nullptr;
        auto bare = [](std::u16string text)
        {
            std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
            return text;
        };
        return m_pPalace->m_pSubDialog->m_nTextID == CDDDlgPalace::DLG_ID_GIFT_REFUSED && pText &&
               bare(pText->GetTextString()) == bare(PalaceTagText(pTag));
    };
    std::vector<CSpecialItem*> carried;
    for (int32_t i = 0; i < pItems->GetCount() && carried.size() < 5; ++i)
        if (CSpecialItem* pItem = pItems->GetAt(i); std::ranges::find(types, pItem->m_nType) == std::end(types))
            carried.push_back(pItem);
    ASSERT_EQ(carried.size(), 5u);
    for (CSpecialItem* pItem : carried)
        pItem->m_nOwnerID = pSecond->GetID();
    carry(10, rowPoint(pSecond));
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_TRUE(refusedWith("LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_TOO_MANY_ITEMS"));
    closeChildren();
    for (CSpecialItem* pItem : carried)
        pItem->m_nOwnerID = -1;
    // A faint row (a person not at hand) is refused before anything is asked.
    m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pSecond->GetID())->SetTranslucent(true, false);
    carry(10, rowPoint(pSecond));
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_TRUE(refusedWith("LOCALTEXT_Jusk_PALACE_SPECIALITEMSMODE_NOT_OWN_PERSON"));
    closeChildren();
    EXPECT_FALSE(pItems->FindByType(10)->HasOwner());
}
// Twenty items and more: rows 0-14 in view; the down arrow moves the view a row at a time to the
// last fifteen and no further; the name button sorts downwards first, and a second click upwards again.
TEST_F(PalaceNationListTest, TheYarvItemListScrollsWithinItsTwentyItemsAndSortsByName)
{
    CSpecialItemList* pItems = m_pData->GetSpecialItems();
    ASSERT_GE(pItems->GetCount(), 20);
    for (int32_t i = 0; i < 20; ++i)
    {
        pItems->GetAt(i)->ReleaseFromOwner();
        pItems->GetAt(i)->PlaceAtCastle(m_pNation->m_nCapitalID);
        pItems->GetAt(i)->m_nNationID = WORLD_TEST_NATION;
    }
    UseEdition(NATLIST_YARV);
    ASSERT_NE(OpenPalaceWithKey(), nullptr);
    ClickSprite(m_pPalace->GetSprite(PALACE_TAB_SPECIAL_ITEMS));
    const CSpecialItemList& list = m_pPalace->m_lstItems;
    // The nation's own treasures come with the twenty.
    const int32_t nLast = list.GetCount() - CDDDlgPalace::ITEM_LIST_ROWS_IN_VIEW;
    ASSERT_GE(nLast, 5);
    auto shownRows = [&]
    {
        std::vector<int32_t> shown;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (Shown(CDDDlgPalace::ITEM_LIST_ROW_BASE + list.GetAt(i)->m_nType))
                shown.push_back(i);
        return shown;
    };
    auto range = [](int32_t nFirst)
    {
        std::vector<int32_t> rows;
        for (int32_t i = nFirst; i < nFirst + CDDDlgPalace::ITEM_LIST_ROWS_IN_VIEW; ++i)
            rows.push_back(i);
        return rows;
    };
    EXPECT_EQ(shownRows(), range(0));
    for (int32_t nClick = 1; nClick <= nLast + 1; ++nClick)
    {
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_LIST_DOWN));
        EXPECT_EQ(shownRows(), range(std::min(nClick, nLast))) << nClick;
    }
    auto namesInOrder = [&](bool bAscending)
    {
        for (int32_t i = 1; i < list.GetCount(); ++i)
        {
            const std::string a = list.GetAt(i - 1)->m_strName.GetText(), b = list.GetAt(i)->m_strName.GetText();
            if (bAscending ? a > b : a < b)
                return false;
        }
        return true;
    };
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_SORT_BY_NAME));
    EXPECT_TRUE(namesInOrder(false));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_SORT_BY_NAME));
    EXPECT_TRUE(namesInOrder(true));
    EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::ITEM_SORT_BY_NAME)->m_nColumn, 0);
}
} // namespace

// The treasures open on the plain map in both layouts: the relations shown on the overview are put
// away and their toggle let go, so the overview after them shows no relations either.
TEST_F(PalaceNationListTest, TheTreasuresPutTheRelationsAwayAndReleaseTheirToggle)
{
    for (const DWORD dwEdition : {GAME_EDITION_FLAGS, NATLIST_YARV})
    {
        UseEdition(dwEdition);
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        CDDSprite* pToggle = m_pPalace->GetSprite(CDDDlgPalace::RELATIONS_TOGGLE);
        ASSERT_NE(pToggle, nullptr);
        ClickSprite(pToggle);
        ASSERT_TRUE(m_pPalace->IsOverlayTogglePressed(CDDDlgPalace::RELATIONS_TOGGLE)) << dwEdition;
        ASSERT_TRUE(Shown(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE)) << dwEdition;
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_SPECIAL_ITEMS));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_SPECIAL_ITEMS);
        EXPECT_FALSE(Shown(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE)) << dwEdition;
        EXPECT_EQ(pToggle->m_nColumn, 0) << dwEdition;
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        EXPECT_FALSE(Shown(CDDDlgPalace::RELATIONS_OVERLAY_SPRITE)) << dwEdition;
        Key(VK_ESCAPE);
        Pass();
        Pass();
        ASSERT_EQ(m_pMap->GetDialog(), nullptr);
    }
}
