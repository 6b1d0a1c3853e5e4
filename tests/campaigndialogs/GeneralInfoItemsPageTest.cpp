// The general-info pop-up's special-items page over a general of the start campaign, with items of
// his nation added to the campaign: the grid and its scroll, and, in the edition that allows it,
// dragging items onto the slots (equip, the limits' message, the swap, the refusal across kinds)
// and back onto the grid; the other editions only show them.
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/SpecialItem.h"

#include <algorithm>
#include <memory>

using namespace cdlg;
using Items = CGeneralInfoItems;

namespace
{
struct GeneralInfoItemsPageTest : CampaignDialogsTest
{
    void SetUp() override
    {
        CampaignDialogsTest::SetUp();
        m_pGeneral = General();
        ASSERT_NE(m_pGeneral, nullptr);
        m_persons.Add(m_pGeneral);
        m_dwFlags = g_dwEditionFlags;
    }
    void TearDown() override
    {
        g_dwEditionFlags = m_dwFlags;
        CampaignDialogsTest::TearDown();
    }
    CSpecialItem* NewItem(int32_t nCategory)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 1 + m_nNextType++;
        pItem->m_nCategory = nCategory;
        pItem->m_pCampaign = m_pCampaign;
        pItem->m_nNationID = m_pGeneral->m_nNationID;
        m_pCampaign->m_SpecialItemList.Add(pItem);
        return pItem;
    }
    std::unique_ptr<CDDDlgYarvGeneralInfo> OpenOnItems()
    {
        auto dialog = std::make_unique<CDDDlgYarvGeneralInfo>(CPoint2i(162, 88), m_pGeneral, m_persons, m_pCampaign,
                                                              CDDDlgYarvGeneralInfo::SOptions());
        dialog->ShowPage(CGeneralInfoPages::PAGE_ITEMS);
        return dialog;
    }
    static CPoint2i Centre(const CDDSprite* pSprite)
    {
        return CPoint2i(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
    }
    static void Drag(CDDDlgYarvGeneralInfo& dialog, const CDDSprite* pFrom, const CPoint2i& to)
    {
        ASSERT_NE(pFrom, nullptr);
        const CPoint2i from = Centre(pFrom);
        SendTo(dialog, WM_LBUTTONDOWN, from.x, from.y);
        SendTo(dialog, WM_MOUSEMOVE, to.x, to.y);
        SendTo(dialog, WM_LBUTTONUP, to.x, to.y);
    }
    static const CDDSprite* Icon(const CDDDlgYarvGeneralInfo& dialog, const CSpecialItem* pItem)
    {
        return dialog.GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM + pItem->m_nType);
    }
    // The message a refused drop shows (unwrapped), closed by a click.
    static std::u16string TakeMessage(CDDDlgYarvGeneralInfo& dialog)
    {
        if (!dialog.m_pSubDialog)
            return u"";
        std::u16string text = Text(*dialog.m_pSubDialog, 0);
        std::replace(text.begin(), text.end(), u'\n', u' ');
        ClickOn(dialog, 5, 5);
        dialog.Action();
        return text;
    }

    CPerson* m_pGeneral = nullptr;
    CPersonList m_persons;
    DWORD m_dwFlags = 0;
    int32_t m_nNextType = 0;
};
} // namespace

TEST_F(GeneralInfoItemsPageTest, DraggingEquipsSwapsAndTakesOffItemsThroughTheSlots)
{
    CSpecialItem* pSword = NewItem(Items::CATEGORY_WEAPON);
    CSpecialItem* pSpear = NewItem(Items::CATEGORY_WEAPON);
    CSpecialItem* pAxe = NewItem(Items::CATEGORY_WEAPON);
    CSpecialItem* pHorse = NewItem(Items::CATEGORY_HORSE);
    const int32_t nGeneral = m_pGeneral->GetID();

    // This edition only shows the items: a drag changes nothing.
    auto shown = OpenOnItems();
    const CDDSprite* pBookPlace = shown->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_SLOT_BACKGROUND + 4);
    ASSERT_NE(pBookPlace, nullptr);
    ASSERT_TRUE(Icon(*shown, pSword) && Icon(*shown, pSword)->IsVisible());
    Drag(*shown, Icon(*shown, pSword), Centre(pBookPlace));
    EXPECT_EQ(pSword->m_nOwnerID, -1);

    g_dwEditionFlags |= EDITION_FLAG_YARV;
    auto dialog = OpenOnItems();
    const CPoint2i freeSpace = Centre(dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_SLOT_BACKGROUND + 4));
    const CDDSprite* pFirstWeapon = dialog->GetSprite(Items::FIRST_SLOT);
    ASSERT_NE(pFirstWeapon, nullptr);
    EXPECT_FALSE(pFirstWeapon->IsVisible()) << "an empty slot is hidden";
    Drag(*dialog, Icon(*dialog, pSword), freeSpace);
    EXPECT_EQ(pSword->m_nOwnerID, nGeneral);
    EXPECT_TRUE(pFirstWeapon->IsVisible());
    EXPECT_TRUE(Icon(*dialog, pSword)->IsTranslucent()) << "a worn item is greyed in the grid";
    EXPECT_EQ(dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_DRAG), nullptr) << "the dragged picture stays";
    Drag(*dialog, Icon(*dialog, pSpear), freeSpace);
    EXPECT_EQ(pSpear->m_nOwnerID, nGeneral);
    EXPECT_TRUE(dialog->GetSprite(Items::FIRST_SLOT + 1)->IsVisible());

    // A third weapon has no slot.
    Drag(*dialog, Icon(*dialog, pAxe), freeSpace);
    EXPECT_EQ(pAxe->m_nOwnerID, -1);
    EXPECT_EQ(TakeMessage(*dialog),
              DLG_GetTextTemplate("LOCALTEXT_Yarv_GENERAL_INFO_POPUP_MAX_ITEM_TYPE_EQUIPPED")->GetTextString());

    // A horse onto a weapon's slot is refused; the axe onto it takes the sword's place.
    Drag(*dialog, Icon(*dialog, pHorse), Centre(pFirstWeapon));
    EXPECT_EQ(pHorse->m_nOwnerID, -1);
    EXPECT_EQ(
        TakeMessage(*dialog),
        DLG_GetTextTemplate("LOCALTEXT_Yarv_GENERAL_INFO_POPUP_UNABLE_TO_SWAP_DIFFERENT_ITEM_TYPES")->GetTextString());
    Drag(*dialog, Icon(*dialog, pAxe), Centre(pFirstWeapon));
    EXPECT_EQ(pAxe->m_nOwnerID, nGeneral);
    EXPECT_EQ(pSword->m_nOwnerID, -1);
    EXPECT_FALSE(Icon(*dialog, pSword)->IsTranslucent());

    // A slot's item dropped outside the grid stays; dropped on the grid it goes back to the nation.
    const CDDSprite* pSecondWeapon = dialog->GetSprite(Items::FIRST_SLOT + 1);
    Drag(*dialog, pSecondWeapon, CPoint2i(dialog->GetTopLeft().x + 20, dialog->GetTopLeft().y + 20));
    EXPECT_EQ(pSpear->m_nOwnerID + pAxe->m_nOwnerID, 2 * nGeneral);
    Drag(*dialog, pSecondWeapon, Centre(Icon(*dialog, pHorse)));
    EXPECT_EQ(pSpear->m_nOwnerID + pAxe->m_nOwnerID, nGeneral - 1);
    EXPECT_FALSE(pSecondWeapon->IsVisible());
    EXPECT_EQ(pHorse->m_nOwnerID, -1);
}

TEST_F(GeneralInfoItemsPageTest, TheGridHoldsFiveToARowAndScrollsARowAtATime)
{
    for (int32_t i = 0; i < 16; ++i)
        NewItem(Items::CATEGORY_BOOK);
    auto dialog = OpenOnItems();
    const auto rowShown = [&](int32_t r)
    { return dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM_ROW + r)->IsVisible(); };
    ASSERT_EQ(dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM_ROW + 4), nullptr) << "16 items, 4 rows";
    EXPECT_TRUE(rowShown(0) && rowShown(2));
    EXPECT_FALSE(rowShown(3));
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_SCROLL_DOWN));
    for (int32_t i = 0; i < 5; ++i)
        dialog->Action();
    EXPECT_FALSE(rowShown(0));
    EXPECT_TRUE(rowShown(1) && rowShown(3));
    // The sixteenth item stands alone on the last row, at the row's first place.
    const CDDSprite* pRow = dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM_ROW + 3);
    const CDDSprite* pLast = dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM + 16);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->GetParent(), pRow);
    EXPECT_TRUE(pLast->IsVisible());
    // Other pages hide the grid.
    dialog->ShowPage(CGeneralInfoPages::PAGE_BIOGRAPHY);
    EXPECT_FALSE(rowShown(1));
    EXPECT_FALSE(pLast->IsVisible());
}
