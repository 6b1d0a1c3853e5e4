// The palace's special-items tab over the world map of the start campaign, driven as the player
// drives it: a general picked in the list shows his slots and skills; items dragged from the row
// onto the equipment area are given within the per-kind limits (a third arm, and any item of a kind
// the edition does not know, refused with the picture); an item dropped on the slot of one of its
// kind exchanges the two, on a slot of another kind it is refused; a slot's item dragged back onto
// the row is taken back. Every gift is the item's own operation: the model's skills show it.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

namespace
{
// The treasures of the first nation's castles moved to the tested nation: three arms (17), two
// pieces of gear (14), a bow (15); and one item made of a kind no person of this edition may carry.
constexpr int32_t ITEMS_TEST_ARMS[] = {14, 10, 0};
constexpr int32_t ITEMS_TEST_GEAR[] = {25, 18};
constexpr int32_t ITEMS_TEST_BOW = 24;
constexpr int32_t ITEMS_TEST_ODD_KIND = 9;
constexpr int32_t ITEMS_TEST_ODD_CATEGORY = 3;
constexpr int32_t ITEMS_TEST_PICTURE_TEXT = 0;

struct PalaceSpecialItemsTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pNation = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pNation, nullptr);
        MoveItemsToTheNation();
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_SPECIAL_ITEMS));
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_SPECIAL_ITEMS);
    }
    void MoveItemsToTheNation()
    {
        const int32_t nCapital = m_pNation->m_nCapitalID;
        auto bring = [&](int32_t nType)
        {
            CSpecialItem* pItem = m_pData->GetSpecialItems()->FindByType(nType);
            ASSERT_NE(pItem, nullptr) << nType;
            pItem->PlaceAtCastle(nCapital);
            pItem->m_nNationID = WORLD_TEST_NATION;
        };
        for (int32_t nType : ITEMS_TEST_ARMS)
            bring(nType);
        for (int32_t nType : ITEMS_TEST_GEAR)
            bring(nType);
        bring(ITEMS_TEST_BOW);
        bring(ITEMS_TEST_ODD_KIND);
        m_pData->GetSpecialItems()->FindByType(ITEMS_TEST_ODD_KIND)->m_nCategory = ITEMS_TEST_ODD_CATEGORY;
    }
    CSpecialItem* Item(int32_t nType) const { return m_pData->GetSpecialItems()->FindByType(nType); }
    CPerson* PickGeneral()
    {
        for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < m_pPalace->m_PersonList.GetCount(); ++i)
        {
            CPerson* pPerson = m_pPalace->m_PersonList.GetAt(i + 1);
            if (pPerson->IsActiveAdult() && pPerson->GetSpecialItemCount() == 0)
            {
                ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID()));
                return m_pPalace->m_nPendingPersonID == pPerson->GetID() ? pPerson : nullptr;
            }
        }
        return nullptr;
    }
    // The row is scrolled until the item's icon is in view (the arrows, as the player would).
    const CDDSprite* RowIcon(int32_t nType)
    {
        const CDDSprite* pIcon = m_pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_ICON_BASE + nType);
        for (int32_t i = 0; i < 4 && pIcon && !pIcon->IsVisible(); ++i)
        {
            ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_RIGHT_ARROW));
            for (int32_t f = 0; f < 6; ++f)
                Pass();
        }
        return pIcon && pIcon->IsVisible() ? pIcon : nullptr;
    }
    void Drag(const CDDSprite* pFrom, const CPoint2i& to)
    {
        ASSERT_NE(pFrom, nullptr);
        const int32_t x = pFrom->m_nX + pFrom->m_nWidth / 2, y = pFrom->m_nY + pFrom->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        ASSERT_NE(m_pPalace->m_pDraggedItemSprite, nullptr);
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    }
    // An empty part of the equipment area, clear of every slot.
    static CPoint2i EmptyEquipmentPoint() { return CPoint2i(980, 670); }
    static CPoint2i SlotPoint(const CDDSprite* pSlot)
    {
        return CPoint2i(pSlot->m_nX + pSlot->m_nWidth / 2, pSlot->m_nY + pSlot->m_nHeight / 2);
    }
    CDDSprite* Slot(int32_t k) const { return m_pPalace->GetSprite(CDDDlgPalace::ITEM_SLOT_FIRST + k); }
    int32_t SlotSet(int32_t k) const
    {
        const CDDSprite* pSlot = Slot(k);
        return pSlot && pSlot->GetImageSet() ? pSlot->GetImageSet()->GetID() : -1;
    }
    bool PictureSays(const char* pTag) const
    {
        const auto* pPicture = dynamic_cast<const CDDDlgClickableImage*>(m_pPalace->m_pSubDialog);
        const CTextBlock* pText = pPicture ? pPicture->GetTextBlock(ITEMS_TEST_PICTURE_TEXT) : nullptr;
        auto bare = [](std::u16string text)
        {
            std::erase_if(text, [](char16_t c) { return c == u' ' || c == u'\n' || c == u'\r'; });
            return text;
        };
        return pText && bare(pText->GetTextString()) == bare(PalaceTagText(pTag));
    }
    void CloseChild()
    {
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
    std::u16string Text(int32_t nID) const
    {
        const CTextBlock* pText = m_pPalace->GetTextBlock(nID);
        return pText && pText->IsVisible() ? pText->GetTextString() : u"(hidden)";
    }
    CNation* m_pNation = nullptr;
};

TEST_F(PalaceSpecialItemsTest, ArmsTakeTheFirstSlotsAThirdIsRefusedAndSkillsShowTheBonus)
{
    CPerson* pGeneral = PickGeneral();
    ASSERT_NE(pGeneral, nullptr);
    for (int32_t k = 0; k < CDDDlgPalace::ITEM_SLOT_COUNT; ++k)
        EXPECT_FALSE(Slot(k)->IsVisible()) << "an empty slot is not drawn, " << k;
    const int32_t nCombat = pGeneral->GetCombatSkill(false);
    EXPECT_EQ(Text(CDDDlgPalace::ITEM_FIRST_STAT_TEXT + 3), PalaceNumber(nCombat));
    EXPECT_EQ(Text(CDDDlgPalace::ITEM_FIRST_STAT_TEXT + 4), u"(hidden)") << "no bonus without items";

    Drag(RowIcon(14), EmptyEquipmentPoint());
    ASSERT_EQ(Item(14)->m_nOwnerID, pGeneral->GetID());
    EXPECT_EQ(SlotSet(0), CDDDlgPalace::ITEM_MINI_SET_BASE + 14);
    EXPECT_TRUE(Slot(0)->IsVisible());
    Drag(RowIcon(10), EmptyEquipmentPoint());
    ASSERT_EQ(Item(10)->m_nOwnerID, pGeneral->GetID());
    EXPECT_EQ(SlotSet(1), CDDDlgPalace::ITEM_MINI_SET_BASE + 10);
    // The two arms' bonuses in the table and in the person the battle and the campaign read.
    EXPECT_EQ(Text(CDDDlgPalace::ITEM_FIRST_STAT_TEXT + 4), u"+ 30");
    EXPECT_EQ(pGeneral->GetCombatSkill(true), nCombat + 30);
    EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_ICON_BASE + 14)->IsVisible(), false)
        << "a given item leaves the row";

    Drag(RowIcon(0), EmptyEquipmentPoint());
    EXPECT_EQ(Item(0)->m_nOwnerID, -1);
    EXPECT_TRUE(PictureSays("LOCALTEXT_Bexa_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED"));
    CloseChild();
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_ICON_BASE + 0)->IsTranslucent());

    // An item of a kind the edition does not know is never carried.
    Drag(RowIcon(ITEMS_TEST_ODD_KIND), EmptyEquipmentPoint());
    EXPECT_EQ(Item(ITEMS_TEST_ODD_KIND)->m_nOwnerID, -1);
    EXPECT_TRUE(PictureSays("LOCALTEXT_Bexa_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED"));
    CloseChild();
}

TEST_F(PalaceSpecialItemsTest, AnItemExchangesWithOneOfItsKindNotWithAnother)
{
    CPerson* pGeneral = PickGeneral();
    ASSERT_NE(pGeneral, nullptr);
    Drag(RowIcon(25), EmptyEquipmentPoint());
    ASSERT_EQ(Item(25)->m_nOwnerID, pGeneral->GetID());
    // Gear takes the fourth slot.
    ASSERT_EQ(SlotSet(3), CDDDlgPalace::ITEM_MINI_SET_BASE + 25);
    Drag(RowIcon(18), SlotPoint(Slot(3)));
    EXPECT_EQ(Item(18)->m_nOwnerID, pGeneral->GetID());
    EXPECT_EQ(Item(25)->m_nOwnerID, -1);
    EXPECT_EQ(Item(25)->m_nNationID, WORLD_TEST_NATION) << "taken back, it stays with the nation";
    EXPECT_EQ(SlotSet(3), CDDDlgPalace::ITEM_MINI_SET_BASE + 18);
    EXPECT_NE(RowIcon(25), nullptr) << "the old one is back in the row";
    EXPECT_EQ(Text(CDDDlgPalace::ITEM_FIRST_STAT_TEXT + 4), u"+ 7") << "the new one's bonus";

    Drag(RowIcon(ITEMS_TEST_BOW), SlotPoint(Slot(3)));
    EXPECT_TRUE(PictureSays("LOCALTEXT_Bexa_GENERAL_INFO_POPUP_UNABLE_TO_SWAP_DIFFERENT_ITEM_TYPES"));
    EXPECT_EQ(Item(ITEMS_TEST_BOW)->m_nOwnerID, -1);
    EXPECT_EQ(Item(18)->m_nOwnerID, pGeneral->GetID());
    CloseChild();
}

TEST_F(PalaceSpecialItemsTest, ASlotsItemDraggedOntoTheRowIsTakenBack)
{
    CPerson* pGeneral = PickGeneral();
    ASSERT_NE(pGeneral, nullptr);
    Drag(RowIcon(ITEMS_TEST_BOW), EmptyEquipmentPoint());
    ASSERT_EQ(Item(ITEMS_TEST_BOW)->m_nOwnerID, pGeneral->GetID());
    ASSERT_EQ(SlotSet(2), CDDDlgPalace::ITEM_MINI_SET_BASE + ITEMS_TEST_BOW) << "the bow's own slot";
    EXPECT_EQ(Text(CDDDlgPalace::ITEM_FIRST_STAT_TEXT + 19), u"+ 10") << "the archers' bonus";

    Drag(Slot(2), CPoint2i(700, 410));
    EXPECT_EQ(Item(ITEMS_TEST_BOW)->m_nOwnerID, -1);
    EXPECT_FALSE(Slot(2)->IsVisible());
    EXPECT_EQ(SlotSet(2), CDDDlgPalace::ITEM_EMPTY_SLOT_SET);
    EXPECT_EQ(Text(CDDDlgPalace::ITEM_FIRST_STAT_TEXT + 19), u"(hidden)");
    // Dropped anywhere else, nothing changes.
    Drag(RowIcon(ITEMS_TEST_BOW), CPoint2i(300, 200));
    EXPECT_EQ(Item(ITEMS_TEST_BOW)->m_nOwnerID, -1);
    EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_ICON_BASE + ITEMS_TEST_BOW)->IsTranslucent());
    EXPECT_EQ(m_pPalace->m_pDraggedItemSprite, nullptr);
}

TEST_F(PalaceSpecialItemsTest, WithoutAGeneralAPressStartsNoDragAndTheRowScrollsWithinItsIcons)
{
    const CDDSprite* pIcon = RowIcon(14);
    ASSERT_NE(pIcon, nullptr);
    Send(WM_LBUTTONDOWN, 0, At(pIcon->m_nX + 5, pIcon->m_nY + 5));
    EXPECT_EQ(m_pPalace->m_pDraggedItemSprite, nullptr);
    Send(WM_LBUTTONUP, 0, At(pIcon->m_nX + 5, pIcon->m_nY + 5));
    // The nation holds eight items here, its own treasure among them: six in view, two scrolls
    // to the last, and the left arrow at the first does nothing.
    const int32_t nIcons = static_cast<int32_t>(m_pPalace->m_lstItemIcons.size());
    ASSERT_GT(nIcons, CDDDlgPalace::ITEM_ICONS_IN_VIEW);
    const int32_t nMaxFirst = nIcons - CDDDlgPalace::ITEM_ICONS_IN_VIEW;
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_LEFT_ARROW));
    EXPECT_FALSE(m_pPalace->m_bItemIconsScrolling);
    const int32_t xFirst = m_pPalace->m_lstItemIcons.front()->m_nX;
    for (int32_t nPress = 0; nPress < nMaxFirst + 2; ++nPress)
    {
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::ITEM_ROW_RIGHT_ARROW));
        for (int32_t f = 0; f < 6; ++f)
            Pass();
    }
    EXPECT_EQ(m_pPalace->m_nFirstItemIcon, nMaxFirst);
    const int32_t nStep = m_pPalace->m_lstItemIcons.front()->m_nWidth + 23;
    EXPECT_EQ(m_pPalace->m_lstItemIcons.front()->m_nX, xFirst - nMaxFirst * nStep);
    int32_t nShown = 0;
    for (const CDDSprite* pShown : m_pPalace->m_lstItemIcons)
        nShown += pShown->IsVisible();
    EXPECT_EQ(nShown, CDDDlgPalace::ITEM_ICONS_IN_VIEW);
}
// The list's sort buttons exist only where an edition builds them: made here beside the palace's
// crest, each click on one turns its order (the first one sorts downwards).
TEST_F(PalaceSpecialItemsTest, TheListSortsByNameAndByHolderEachClickTurningTheOrder)
{
    CDDImageSet* pSet = m_pPalace->GetImageSet(CDDDlgPalace::ITEM_TINY_SET_BASE + 14);
    ASSERT_NE(pSet, nullptr);
    const CDDSprite* pByName = m_pPalace->NewSprite2(pSet, CDDDlgPalace::ITEM_SORT_BY_NAME, 60, 100, 50);
    const CDDSprite* pByOwner = m_pPalace->NewSprite2(pSet, CDDDlgPalace::ITEM_SORT_BY_OWNER, 60, 200, 50);
    ASSERT_TRUE(pByName && pByOwner);
    CPerson* pGeneral = PickGeneral();
    ASSERT_NE(pGeneral, nullptr);
    ASSERT_TRUE(Item(10)->GiveToPerson(pGeneral, false));
    const CSpecialItemList& list = m_pPalace->m_lstItems;
    ASSERT_GT(list.GetCount(), 2);
    auto name = [&](int32_t i) { return std::string(list.GetAt(i)->m_strName.GetText()); };
    auto namesInOrder = [&](bool bAscending)
    {
        for (int32_t i = 1; i < list.GetCount(); ++i)
            if (bAscending ? name(i - 1) > name(i) : name(i - 1) < name(i))
                return false;
        return true;
    };
    ClickSprite(pByName);
    EXPECT_TRUE(namesInOrder(false));
    EXPECT_EQ(m_pPalace->m_nItemSortOrder, 0);
    ClickSprite(pByName);
    EXPECT_TRUE(namesInOrder(true));
    EXPECT_EQ(pByName->m_nColumn, 0) << "the button is let go";

    // By holder: downwards the items nobody carries come first, upwards last.
    ClickSprite(pByOwner);
    EXPECT_EQ(m_pPalace->m_nItemSortOrder, 1);
    EXPECT_EQ(list.GetAt(list.GetCount() - 1), Item(10));
    ClickSprite(pByOwner);
    EXPECT_EQ(list.GetAt(0), Item(10));
    for (int32_t i = 1; i < list.GetCount(); ++i)
        EXPECT_FALSE(list.GetAt(i)->HasOwner()) << i;

    // An empty list is not sorted: the direction stays.
    m_pPalace->m_lstItems.Clear(false);
    const bool bNameUp = m_pPalace->m_abItemSortFlags[0];
    ClickSprite(pByName);
    EXPECT_EQ(m_pPalace->m_abItemSortFlags[0], bNameUp);
}
// The card of the item list exists only where an edition builds it: without it nothing is made;
// made here, the holder's portrait, his items in a row and the item's large picture are its children.
TEST_F(PalaceSpecialItemsTest, TheCardShowsTheHolderAndHisItemsOnlyWhereItExists)
{
    CPerson* pGeneral = PickGeneral();
    ASSERT_NE(pGeneral, nullptr);
    ASSERT_TRUE(Item(14)->GiveToPerson(pGeneral, false));
    ASSERT_TRUE(Item(25)->GiveToPerson(pGeneral, false));
    const int32_t nPortraitID = 1362663 + pGeneral->GetID();
    m_pPalace->ShowPersonOnItemCard(pGeneral, true);
    m_pPalace->ShowItemDetails(Item(14), true);
    EXPECT_EQ(m_pPalace->GetSprite(nPortraitID), nullptr);
    EXPECT_EQ(m_pPalace->GetSprite(8914287 + 14), nullptr);

    CDDImageSet* pSet = m_pPalace->GetImageSet(CDDDlgPalace::ITEM_TINY_SET_BASE + 10);
    ASSERT_NE(pSet, nullptr);
    const CDDSprite* pCard = m_pPalace->NewSprite2(pSet, CDDDlgPalace::ITEM_CARD, 100, 50, 40);
    ASSERT_NE(pCard, nullptr);
    m_pPalace->ShowPersonOnItemCard(pGeneral, true);
    m_pPalace->ShowItemDetails(Item(14), true);
    const CDDSprite* pPortrait = m_pPalace->GetSprite(nPortraitID);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_TRUE(pPortrait->IsVisible());
    EXPECT_EQ(pPortrait->GetParent(), pCard);
    EXPECT_EQ(pPortrait->GetPosition(), pCard->GetPosition() + CPoint2i(13, 16));
    const CDDSprite* pFirst = m_pPalace->GetSprite(8912783 + 14);
    const CDDSprite* pSecond = m_pPalace->GetSprite(8912783 + 25);
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->GetPosition(), pCard->GetPosition() + CPoint2i(11, 145));
    EXPECT_EQ(pSecond->GetPosition(), pCard->GetPosition() + CPoint2i(11 + pFirst->m_nWidth + 3, 145));
    const CDDSprite* pLarge = m_pPalace->GetSprite(8914287 + 14);
    ASSERT_NE(pLarge, nullptr);
    EXPECT_TRUE(pLarge->IsVisible());
    EXPECT_EQ(pLarge->GetPosition(), pCard->GetPosition() + CPoint2i(12, 372));
    m_pPalace->ShowPersonOnItemCard(pGeneral, false);
    EXPECT_FALSE(pPortrait->IsVisible());
    EXPECT_FALSE(pFirst->IsVisible());
    EXPECT_TRUE(CDDDlgPalace::TextFitsItemInfoBox(nullptr));
}
} // namespace
