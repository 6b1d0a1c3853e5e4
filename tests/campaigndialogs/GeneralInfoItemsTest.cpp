// The special-items page's equip, swap and unequip on a general of the start campaign, with items
// added to the campaign's list: the limits per category and in all, the swap within a category,
// the refusal across categories, and the item going back to the nation unowned.
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/GeneralInfoItems.h"
#include "campaigndialogs/GeneralInfoStats.h"
#include "persons/SpecialItem.h"

using namespace cdlg;
using Items = CGeneralInfoItems;

namespace
{
struct GeneralInfoItemsTest : CampaignDialogsTest
{
    void SetUp() override
    {
        CampaignDialogsTest::SetUp();
        m_pGeneral = General();
        ASSERT_NE(m_pGeneral, nullptr);
        // Whatever the start campaign gives him is taken off first.
        CSpecialItemList& items = m_pCampaign->m_SpecialItemList;
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (items.GetAt(i)->m_nOwnerID == m_pGeneral->GetID())
                items.GetAt(i)->ReleaseFromOwner();
    }
    CSpecialItem* NewItem(int32_t nCategory)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 900 + m_nNextType++;
        pItem->m_nCategory = nCategory;
        pItem->m_pCampaign = m_pCampaign;
        pItem->m_nNationID = m_pGeneral->m_nNationID;
        m_pCampaign->m_SpecialItemList.Add(pItem);
        return pItem;
    }
    int32_t Held(int32_t nCategory) const
    {
        CSpecialItemList held;
        m_pGeneral->GetSpecialItemsOfType(&held, nCategory);
        return held.GetCount();
    }

    CPerson* m_pGeneral = nullptr;
    int32_t m_nNextType = 0;
    bool m_abEmpty[Items::SLOT_COUNT] = {true, true, true, true, true};
};
} // namespace

TEST_F(GeneralInfoItemsTest, ASecondWeaponFitsAThirdIsRefused)
{
    EXPECT_EQ(Items::GetFreeItemSlot(*m_pGeneral, *NewItem(Items::CATEGORY_HORSE), m_abEmpty), Items::FIRST_SLOT + 2);
    EXPECT_EQ(Items::Equip(*m_pGeneral, *NewItem(Items::CATEGORY_WEAPON), m_abEmpty), Items::OUTCOME_EQUIPPED);
    m_abEmpty[0] = false;
    CSpecialItem* pSecond = NewItem(Items::CATEGORY_WEAPON);
    EXPECT_EQ(Items::GetFreeItemSlot(*m_pGeneral, *pSecond, m_abEmpty), Items::FIRST_SLOT + 1);
    EXPECT_EQ(Items::Equip(*m_pGeneral, *pSecond, m_abEmpty), Items::OUTCOME_EQUIPPED);
    m_abEmpty[1] = false;
    EXPECT_EQ(Items::Equip(*m_pGeneral, *NewItem(Items::CATEGORY_WEAPON), m_abEmpty), Items::OUTCOME_MAX_EQUIPPED);
    EXPECT_EQ(Held(Items::CATEGORY_WEAPON), 2);
    // Something no slot takes.
    EXPECT_EQ(Items::GetFreeItemSlot(*m_pGeneral, *NewItem(3), m_abEmpty), -1);
}

TEST_F(GeneralInfoItemsTest, FiveItemsInAllAndNoSixth)
{
    for (int32_t nCategory : {Items::CATEGORY_WEAPON, Items::CATEGORY_WEAPON, Items::CATEGORY_HORSE,
                              Items::CATEGORY_BOOK, Items::CATEGORY_BOOK})
        ASSERT_EQ(Items::Equip(*m_pGeneral, *NewItem(nCategory), m_abEmpty), Items::OUTCOME_EQUIPPED) << nCategory;
    EXPECT_EQ(m_pGeneral->GetSpecialItemCount(), 5);
    EXPECT_EQ(Items::Equip(*m_pGeneral, *NewItem(Items::CATEGORY_HORSE), m_abEmpty), Items::OUTCOME_MAX_EQUIPPED);
    EXPECT_EQ(m_pGeneral->GetSpecialItemCount(), 5);
}

TEST_F(GeneralInfoItemsTest, SwapsWithinACategoryUnequipsAndRefusesAcrossCategories)
{
    CSpecialItem* pOld = NewItem(Items::CATEGORY_WEAPON);
    CSpecialItem* pHorse = NewItem(Items::CATEGORY_HORSE);
    ASSERT_EQ(Items::Equip(*m_pGeneral, *pOld, m_abEmpty), Items::OUTCOME_EQUIPPED);
    ASSERT_EQ(Items::Equip(*m_pGeneral, *pHorse, m_abEmpty), Items::OUTCOME_EQUIPPED);
    CSpecialItem* pNew = NewItem(Items::CATEGORY_WEAPON);
    // A weapon onto the horse's slot: refused, nothing changes.
    EXPECT_EQ(Items::Swap(*m_pGeneral, *pNew, *pHorse), Items::OUTCOME_DIFFERENT_TYPE);
    EXPECT_EQ(pHorse->m_nOwnerID, m_pGeneral->GetID());
    EXPECT_EQ(pNew->m_nOwnerID, -1);
    // Onto the old weapon: swapped, the old one back to the nation unowned.
    EXPECT_EQ(Items::Swap(*m_pGeneral, *pNew, *pOld), Items::OUTCOME_SWAPPED);
    EXPECT_EQ(pNew->m_nOwnerID, m_pGeneral->GetID());
    EXPECT_EQ(pOld->m_nOwnerID, -1);
    EXPECT_EQ(pOld->m_nNationID, m_pGeneral->m_nNationID);
    EXPECT_EQ(Held(Items::CATEGORY_WEAPON), 1);
    // Back onto the grid.
    EXPECT_EQ(Items::Unequip(*pHorse), Items::OUTCOME_UNEQUIPPED);
    EXPECT_EQ(Held(Items::CATEGORY_HORSE), 0);
    EXPECT_EQ(Items::Unequip(*pHorse), Items::OUTCOME_NOTHING);
    // Eleven to fifteen items make three grid rows.
    EXPECT_EQ(Items::GetGridRows(10), 2);
    EXPECT_EQ(Items::GetGridRows(11), 3);
    EXPECT_EQ(Items::GetGridRows(15), 3);
    EXPECT_EQ(Items::GetGridRows(0), 0);
}

// The stats panel's bars and bonus texts follow the skills and the bonuses of the items he wears.
TEST_F(GeneralInfoItemsTest, BarsAndBonusTextsFollowSkillsAndWornItems)
{
    const struct
    {
        int32_t nSkill;
        int32_t nRow;
    } yellow[] = {{-5, 0}, {0, 0}, {9, 0}, {10, 1}, {14, 1}, {95, 18}, {99, 18}, {100, 19}, {250, 19}};
    for (const auto& c : yellow)
        EXPECT_EQ(CGeneralInfoStats::GetYellowBarRow(c.nSkill), c.nRow) << c.nSkill;
    EXPECT_EQ(CGeneralInfoStats::GetRedBarRow(50, 0), 9);
    EXPECT_EQ(CGeneralInfoStats::GetRedBarRow(50, 20), 13);
    EXPECT_EQ(CGeneralInfoStats::GetRedBarRow(90, 40), 19);
    EXPECT_EQ(CGeneralInfoStats::GetBonusText(0), u"");
    EXPECT_EQ(CGeneralInfoStats::GetBonusText(20), u"+ 20");

    // No items: no bonus at all; the worn items' bonuses add up.
    EXPECT_EQ(CGeneralInfoStats::GetItemBonuses(*m_pGeneral), CGeneralInfoStats::Bonuses{});
    // A weapon of type 14 gives 20 combat skill, a book of type 29 10 intelligence.
    CSpecialItem* pWeapon = NewItem(Items::CATEGORY_WEAPON);
    pWeapon->m_nType = 14;
    CSpecialItem* pBook = NewItem(Items::CATEGORY_BOOK);
    pBook->m_nType = 29;
    ASSERT_EQ(Items::Equip(*m_pGeneral, *pWeapon, m_abEmpty), Items::OUTCOME_EQUIPPED);
    ASSERT_EQ(Items::Equip(*m_pGeneral, *pBook, m_abEmpty), Items::OUTCOME_EQUIPPED);
    const CGeneralInfoStats::Bonuses sums = CGeneralInfoStats::GetItemBonuses(*m_pGeneral);
    EXPECT_EQ(sums[CGeneralInfoStats::BONUS_COMBAT_SKILL], 20);
    EXPECT_EQ(sums[CGeneralInfoStats::BONUS_INTELLIGENCE], 10);
    EXPECT_EQ(CGeneralInfoStats::GetBonusText(sums[CGeneralInfoStats::BONUS_COMBAT_SKILL]), u"+ 20");
    EXPECT_EQ(sums[CGeneralInfoStats::BONUS_BRAVERY], 0);
    EXPECT_EQ(sums[CGeneralInfoStats::BONUS_HEAVY_INFANTRY], 0);
    EXPECT_EQ(sums[CGeneralInfoStats::BONUS_CAVALRY], 0);
}
