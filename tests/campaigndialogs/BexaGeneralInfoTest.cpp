// The Bexa edition's general-info pop-up over the start campaign, on our tree with the other
// editions' files added: the five division types and their bars, the division page that changes
// only the type the person may lead, the level-up page's five skills with their floors and the cap
// of 99, the slain generals on their clans' icons six to the window, the biography of an empty tag,
// Enter closing it without a question, and which font the description box takes in each edition
// (there beside the Yarv pop-up).
#include "BuildContext.h"
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/DDDlgBexaGeneralInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/HistoryRecord.h"
#include "persons/SpecialItem.h"
#include "platform/VirtualKeys.h"
#include "ui/TextBlock.h"

#include <filesystem>
#include <memory>
#include <tuple>

using namespace cdlg;

namespace
{
using Bexa = CDDDlgBexaGeneralInfo;
constexpr DWORD BEXA_INFO_EDITION = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | EDITION_FLAG_BEXA;

struct BexaGeneralInfoTest : CampaignDialogsTest
{
    void SetUp() override
    {
        CampaignDialogsTest::SetUp();
        CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
        DT_BuildOtherEditionBattleFiles(context);
        ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
        PLAT_ClearPathCache();
        UseEdition(BEXA_INFO_EDITION);
        m_pGeneral = General();
        ASSERT_NE(m_pGeneral, nullptr);
        for (CPerson* pPerson : {m_pGeneral, Ruler()})
            if (pPerson)
                m_persons.Add(pPerson);
    }
    void TearDown() override
    {
        m_persons.Clear(false);
        CampaignDialogsTest::TearDown();
    }
    std::unique_ptr<Bexa> Open()
    {
        return std::make_unique<Bexa>(CPoint2i(162, 88), m_pGeneral, m_persons, m_pCampaign,
                                      CGeneralInfoPages::Switches{true, true, true, true, true, true});
    }
    void SetSkill(int32_t nType, int32_t nValue)
    {
        Bexa::AddDivisionSkill(*m_pGeneral, nType, nValue - Bexa::GetStoredSkill(*m_pGeneral, nType));
    }
    static void Key(Bexa& dialog, int nKey)
    {
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, WM_KEYDOWN, static_cast<WPARAM>(nKey), 0, bPassOn);
        dialog.HandleMessage(nullptr, WM_KEYUP, static_cast<WPARAM>(nKey), 0, bPassOn);
    }
    void AddKills(int32_t nCount)
    {
        for (int32_t i = 0; i < nCount; ++i)
        {
            auto* pRecord = new CHistoryRecord;
            pRecord->m_nID = i;
            pRecord->m_Details.m_wstrName.SetText(u"Slain");
            pRecord->m_Details.m_nDeadNationID = i % 10;
            m_pGeneral->m_lstHistory.AddTail(pRecord);
        }
    }

    CPerson* m_pGeneral = nullptr;
    CPersonList m_persons;
};
} // namespace

TEST_F(BexaGeneralInfoTest, ClanCodesChooseTheirIconsAndTypesTheirButtons)
{
    // Code 4 shares the icon of code 2; codes outside 1 to 8 take the other clans' icon.
    EXPECT_STREQ(Bexa::GetClanIconFile(4), Bexa::GetClanIconFile(2));
    EXPECT_NE(Bexa::GetClanIconSet(4), Bexa::GetClanIconSet(2));
    for (int32_t nCode : {0, 9, -1, 40})
    {
        EXPECT_EQ(Bexa::GetClanIconSet(nCode), 50034) << nCode;
        EXPECT_STREQ(Bexa::GetClanIconFile(nCode), "general_info_popup_GeneralKilled_clan_other.bmp") << nCode;
    }
    EXPECT_EQ(Bexa::GetClanIconSet(1), 50035);
    // Types 0 1 2 3 4: buttons 38 39 41 42 40, descriptions 57 58 60 61 59; any other the first.
    const struct
    {
        int32_t nType, nButton, nDescription;
    } cases[] = {{0, 38, 57}, {1, 39, 58}, {2, 41, 60}, {3, 42, 61}, {4, 40, 59}, {7, 38, 57}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Bexa::GetTypeButton(c.nType), c.nButton) << c.nType;
        EXPECT_EQ(Bexa::GetTypeDescription(c.nType), c.nDescription) << c.nType;
    }
}

TEST_F(BexaGeneralInfoTest, SpendingOnASkillKeepsItsFloorTheCapOf99AndThePoints)
{
    m_pGeneral->SetLevelUpPoints(3);
    SetSkill(0, 50);
    auto dialog = Open();
    dialog->ShowPage(CGeneralInfoPages::PAGE_LEVEL_UP);
    const CDDSprite* pPlus = dialog->GetSprite(Bexa::SPRITE_FIRST_SKILL_ICON + 1);
    const CDDSprite* pMinus = dialog->GetSprite(Bexa::SPRITE_FIRST_SKILL_ICON + 2);
    ASSERT_TRUE(pPlus && pPlus->IsVisible());
    // At its floor the skill cannot be lowered.
    ClickOn(*dialog, pMinus);
    EXPECT_EQ(Bexa::GetStoredSkill(*m_pGeneral, 0), 50);
    EXPECT_EQ(m_pGeneral->GetLevelUpPoints(), 3);
    ClickOn(*dialog, pPlus);
    ClickOn(*dialog, pPlus);
    EXPECT_EQ(Bexa::GetStoredSkill(*m_pGeneral, 0), 52);
    EXPECT_EQ(m_pGeneral->GetLevelUpPoints(), 1);
    EXPECT_EQ(Text(*dialog, Bexa::TEXT_FIRST_SKILL), u"52");
    EXPECT_EQ(Text(*dialog, Bexa::TEXT_POINTS), u"1");
    // A point spent can be taken back down to the floor, no further.
    ClickOn(*dialog, pMinus);
    EXPECT_EQ(Bexa::GetStoredSkill(*m_pGeneral, 0), 51);
    EXPECT_EQ(m_pGeneral->GetLevelUpPoints(), 2);

    // The rifles' row (the fifth) raises the rifles' skill through the person.
    const int32_t nRifles = Bexa::GetStoredSkill(*m_pGeneral, 3);
    ClickOn(*dialog, dialog->GetSprite(Bexa::SPRITE_FIRST_SKILL_ICON + 4 * Bexa::SKILL_ROW_STEP + 1));
    EXPECT_EQ(Bexa::GetStoredSkill(*m_pGeneral, 3), nRifles + 1);
    EXPECT_EQ(Text(*dialog, Bexa::TEXT_FIRST_SKILL + 4), Number(nRifles + 1));

    // The rule by itself: 99 with points left does not rise, 100 is not lowered by a plus, no
    // points no rise, a step below the floor is refused.
    const struct
    {
        int32_t nSkill, nPoints, nStep, nFloor;
        bool bChanged;
        int32_t nSkillAfter, nPointsAfter;
    } cases[] = {{99, 5, 1, 0, false, 99, 5}, {100, 5, 1, 0, false, 100, 5}, {98, 5, 1, 0, true, 99, 4},
                 {40, 0, 1, 0, false, 40, 0}, {40, 0, -1, 39, true, 39, 1},  {40, 2, -1, 40, false, 40, 2}};
    for (const auto& c : cases)
    {
        SetSkill(2, c.nSkill);
        m_pGeneral->SetLevelUpPoints(c.nPoints);
        EXPECT_EQ(Bexa::SpendPointsOnDivisionSkill(*m_pGeneral, 2, c.nStep, c.nFloor), c.bChanged) << c.nSkill;
        EXPECT_EQ(Bexa::GetStoredSkill(*m_pGeneral, 2), c.nSkillAfter) << c.nSkill;
        EXPECT_EQ(m_pGeneral->GetLevelUpPoints(), c.nPointsAfter) << c.nSkill;
    }
}

TEST_F(BexaGeneralInfoTest, TheDivisionPageTakesOnlyATypeHeMayLeadAndMovesNoTroops)
{
    m_pGeneral->SetUnitType(0);
    const int32_t nTroops = m_pGeneral->GetTroops();
    auto dialog = Open();
    ClickOn(*dialog, dialog->GetSprite(Bexa::SPRITE_FIRST_CATEGORY + 1));
    ASSERT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_DIVISION);
    EXPECT_EQ(dialog->GetRows().size(), 5u);
    for (int32_t i = 0; i < Bexa::TYPE_COUNT; ++i)
        EXPECT_TRUE(dialog->GetSprite(Bexa::SPRITE_FIRST_TYPE_BUTTON + i)->IsVisible()) << i;
    EXPECT_EQ(dialog->GetSprite(Bexa::SPRITE_FIRST_TYPE_BUTTON)->m_nColumn, 2);

    // Every type button: the size texts go to its row and the box describes it; the person's type
    // changes only where he may lead it, and his troops never move.
    for (int32_t nType : {1, 2, 3, 4, 0})
    {
        const bool bMayLead = m_pGeneral->CanLeadUnitType(nType, 0.0, 1);
        const int32_t nBefore = m_pGeneral->GetUnitType();
        const CDDSprite* pButton = dialog->GetSprite(Bexa::GetTypeButton(nType));
        ClickOn(*dialog, pButton);
        EXPECT_EQ(m_pGeneral->GetUnitType(), bMayLead ? nType : nBefore) << nType;
        EXPECT_EQ(m_pGeneral->GetTroops(), nTroops) << nType;
        EXPECT_EQ(dialog->GetTextBlock(Bexa::TEXT_DIVISION_SIZE)->m_nY, pButton->m_nY + 28) << nType;
        EXPECT_EQ(Text(*dialog, Bexa::TEXT_DESCRIPTION), Text(*dialog, Bexa::GetTypeDescription(nType))) << nType;
        EXPECT_FALSE(Text(*dialog, Bexa::TEXT_DESCRIPTION).empty()) << nType;
    }
    // Five bars, each on the stored skill of its type.
    for (int32_t i = 0; i < Bexa::TYPE_COUNT; ++i)
    {
        const int32_t nSkill = Bexa::GetStoredSkill(*m_pGeneral, Bexa::TYPES_IN_ROWS[static_cast<size_t>(i)]);
        EXPECT_EQ(dialog->GetSprite(Bexa::SPRITE_FIRST_RED_BAR + i)->m_nRow, std::min(std::max(nSkill / 5 - 1, 0), 19));
    }
}

TEST_F(BexaGeneralInfoTest, TheSlainGeneralsShowSixAtATimeAndScrollOnTheirClansIcons)
{
    AddKills(8);
    auto dialog = Open();
    ClickOn(*dialog, dialog->GetSprite(Bexa::SPRITE_FIRST_CATEGORY + 2));
    ASSERT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_GENERALS_KILLED);
    ASSERT_EQ(dialog->GetRows().size(), 8u);
    EXPECT_FALSE(dialog->GetTextBlock(Bexa::TEXT_NO_KILLS)->IsVisible());
    const auto countVisible = [&dialog]
    {
        int32_t n = 0;
        for (int32_t nID : dialog->GetRows())
            n += dialog->GetSprite(nID)->IsVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(countVisible(), 6);
    // Each row stands on its clan's picture: the record of code 4 on code 2's file.
    const CDDSprite* pFourth = dialog->GetSprite(dialog->GetRows()[4]);
    const CDDSprite* pSecond = dialog->GetSprite(dialog->GetRows()[2]);
    ASSERT_TRUE(pFourth->m_pImageSet && pSecond->m_pImageSet);
    EXPECT_EQ(pFourth->m_pImageSet->GetID(), 50029);
    EXPECT_EQ(pSecond->m_pImageSet->GetID(), 50027);
    EXPECT_EQ(dialog->GetSprite(dialog->GetRows()[0])->m_pImageSet->GetID(), 50034);

    // Down: the rows glide 25 pixels a frame and settle one row on.
    ClickOn(*dialog, dialog->GetSprite(Bexa::SPRITE_SCROLL_DOWN));
    ASSERT_TRUE(dialog->GetScroll().IsScrolling());
    const int32_t nTop = dialog->GetSprite(dialog->GetRows()[1])->m_nY;
    dialog->UpdateRollover();
    EXPECT_EQ(dialog->GetSprite(dialog->GetRows()[1])->m_nY, nTop - 25);
    for (int i = 0; i < 5 && dialog->GetScroll().IsScrolling(); ++i)
        dialog->UpdateRollover();
    EXPECT_EQ(dialog->GetScroll().GetFirstRow(), 1);
    EXPECT_FALSE(dialog->GetSprite(dialog->GetRows()[0])->IsVisible());
    EXPECT_TRUE(dialog->GetSprite(dialog->GetRows()[6])->IsVisible());
    EXPECT_EQ(countVisible(), 6);

    // Hovering a row lights it.
    const CDDSprite* pRow = dialog->GetSprite(dialog->GetRows()[3]);
    SendTo(*dialog, WM_MOUSEMOVE, pRow->m_nX + 200, pRow->m_nY + 20);
    EXPECT_EQ(pRow->m_nColumn, 1);

    // The ruler has slain nobody: the page says so.
    Key(*dialog, VK_RIGHT);
    EXPECT_NE(dialog->GetPerson(), m_pGeneral);
    if (dialog->GetPerson()->m_lstHistory.GetCount() == 0)
    {
        EXPECT_TRUE(dialog->GetTextBlock(Bexa::TEXT_NO_KILLS)->IsVisible());
    }
}

// While the rows glide the Up and Down keys wait; Left and Right still browse.
TEST_F(BexaGeneralInfoTest, DuringAScrollTheArrowKeysStillBrowseButDoNotScrollAgain)
{
    AddKills(8);
    auto dialog = Open();
    ClickOn(*dialog, dialog->GetSprite(Bexa::SPRITE_FIRST_CATEGORY + 2));
    ClickOn(*dialog, dialog->GetSprite(Bexa::SPRITE_SCROLL_DOWN));
    ASSERT_TRUE(dialog->GetScroll().IsScrolling());
    Key(*dialog, VK_DOWN);
    EXPECT_EQ(dialog->GetScroll().GetTargetRow(), 1);
    Key(*dialog, VK_RIGHT);
    EXPECT_NE(dialog->GetPerson(), m_pGeneral);
}

TEST_F(BexaGeneralInfoTest, AnEmptyBiographyTagShowsItsOwnTextAndEnterCloses)
{
    m_pGeneral->m_strDescription = "";
    auto dialog = Open();
    EXPECT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_BIOGRAPHY);
    const CTextBlock* pEmpty = DLG_GetTextTemplate("");
    EXPECT_EQ(Text(*dialog, Bexa::TEXT_BIOGRAPHY), pEmpty ? pEmpty->GetTextString() : u"");
    EXPECT_NE(Text(*dialog, Bexa::TEXT_BIOGRAPHY), Text(*dialog, 9999));
    // The Bexa frame's own ids: OK 35 with its label 50127, the name in text 41.
    EXPECT_NE(dialog->GetSprite(Bexa::SPRITE_OK), nullptr);
    EXPECT_EQ(Text(*dialog, 50127), u"OK");
    EXPECT_EQ(Text(*dialog, Bexa::TEXT_NAME), m_pGeneral->GetLocalizedName());
    EXPECT_EQ(dialog->GetSprite(Bexa::SPRITE_FIRST_RED_BAR + 4)->m_pImageSet->GetID(), 50566);
    Key(*dialog, VK_RETURN);
    EXPECT_TRUE(dialog->m_bCloseRequested);
}

TEST_F(BexaGeneralInfoTest, DraggingAnItemOntoTheSlotsEquipsItInThisEdition)
{
    const auto newItem = [this](int32_t nType, int32_t nCategory)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = nType;
        pItem->m_nCategory = nCategory;
        pItem->m_pCampaign = m_pCampaign;
        pItem->m_nNationID = m_pGeneral->m_nNationID;
        m_pCampaign->m_SpecialItemList.Add(pItem);
        return pItem;
    };
    CSpecialItem* pHorse = newItem(201, CGeneralInfoItems::CATEGORY_HORSE);
    CSpecialItem* pBook = newItem(202, CGeneralInfoItems::CATEGORY_BOOK);
    auto dialog = Open();
    ClickOn(*dialog, dialog->GetSprite(Bexa::SPRITE_FIRST_CATEGORY + 4));
    ASSERT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_ITEMS);
    const CDDSprite* pIcon = dialog->GetSprite(Bexa::SPRITE_FIRST_ITEM + pHorse->m_nType);
    const CDDSprite* pBookPlace = dialog->GetSprite(Bexa::SPRITE_FIRST_SLOT_BACKGROUND + 4);
    ASSERT_TRUE(pIcon && pIcon->IsVisible());
    ASSERT_TRUE(pBookPlace && pBookPlace->IsVisible());
    // The slots stand 15 pixels apart.
    const CDDSprite* pFourth = dialog->GetSprite(Bexa::SPRITE_FIRST_SLOT_BACKGROUND + 3);
    EXPECT_EQ(pBookPlace->m_nX, pFourth->m_nX + pFourth->m_nWidth + 15);
    const auto drag = [&dialog](const CDDSprite* pFrom, const CDDSprite* pTo)
    {
        SendTo(*dialog, WM_LBUTTONDOWN, pFrom->m_nX + pFrom->m_nWidth / 2, pFrom->m_nY + pFrom->m_nHeight / 2);
        SendTo(*dialog, WM_MOUSEMOVE, pTo->m_nX + pTo->m_nWidth / 2, pTo->m_nY + pTo->m_nHeight / 2);
        SendTo(*dialog, WM_LBUTTONUP, pTo->m_nX + pTo->m_nWidth / 2, pTo->m_nY + pTo->m_nHeight / 2);
    };
    drag(pIcon, pBookPlace);
    EXPECT_EQ(pHorse->m_nOwnerID, m_pGeneral->GetID());
    EXPECT_TRUE(dialog->GetSprite(Bexa::SPRITE_FIRST_SLOT + 2)->IsVisible()) << "the horse's slot shows it";
    EXPECT_EQ(dialog->GetSprite(Bexa::SPRITE_DRAG), nullptr);
    drag(dialog->GetSprite(Bexa::SPRITE_FIRST_ITEM + pBook->m_nType), pBookPlace);
    EXPECT_EQ(pBook->m_nOwnerID, m_pGeneral->GetID());
    // A worn item dragged back onto the grid goes back to the nation.
    drag(dialog->GetSprite(Bexa::SPRITE_FIRST_SLOT + 2), dialog->GetSprite(Bexa::SPRITE_FIRST_ITEM_ROW));
    EXPECT_EQ(pHorse->m_nOwnerID, -1);
}

// The description box's font after a hover on a category button, an ability icon and an item, per
// edition and pop-up: the Yarv pop-up keeps the box's own font in the Cirn edition but for the
// abilities, and for the abilities alone in the Bexa edition; the Bexa pop-up always takes the
// template's. The pop-up's templates are given a font of their own so that the copy shows; the
// item's description is a palace text, in a font of its own already.
TEST_F(BexaGeneralInfoTest, DescriptionsTakeTheTemplatesFontByEditionAndPopup)
{
    constexpr int32_t TEMPLATE_FONT = 9;
    constexpr DWORD OTHER = GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED;
    struct SCase
    {
        const char* pName;
        DWORD dwEdition;
        bool bBexaPopup;
        bool bCategoryTakesFont;
        bool bAbilityTakesFont;
    };
    const SCase cases[] = {
        {"Yarv pop-up, Cirn", GAME_EDITION_FLAGS, false, false, true},
        {"Yarv pop-up, Bexa", OTHER | EDITION_FLAG_BEXA, false, true, false},
        {"Yarv pop-up, Yarv", OTHER | EDITION_FLAG_YARV, false, true, true},
        {"Yarv pop-up, Dolv", OTHER | EDITION_FLAG_DOLV, false, true, true},
        {"Bexa pop-up, Bexa", BEXA_INFO_EDITION, true, true, true},
        {"Bexa pop-up, Cirn", GAME_EDITION_FLAGS, true, true, true},
    };
    m_pGeneral->m_dwAbilities = 2; // fire
    auto* pItem = new CSpecialItem;
    pItem->m_nType = 201;
    pItem->m_nCategory = CGeneralInfoItems::CATEGORY_HORSE;
    pItem->m_pCampaign = m_pCampaign;
    pItem->m_nNationID = m_pGeneral->m_nNationID;
    pItem->m_strDescriptionKey.SetText("LOCALTEXT_PALACE_ITEM_DESCRIPTION_1");
    m_pCampaign->m_SpecialItemList.Add(pItem);
    const CTextBlock* pItemText = DLG_GetTextTemplate("LOCALTEXT_PALACE_ITEM_DESCRIPTION_1");
    ASSERT_NE(pItemText, nullptr);
    ASSERT_NE(pItemText->m_nFontID, 0);
    for (const SCase& c : cases)
    {
        UseEdition(c.dwEdition);
        std::unique_ptr<CGeneralInfoPopup> dialog;
        int32_t nCategory = 0;
        int32_t nFire = 0;
        int32_t nFireDescription = 0;
        int32_t nItem = 0;
        if (c.bBexaPopup)
        {
            dialog = Open();
            nCategory = Bexa::SPRITE_FIRST_CATEGORY;
            nFire = Bexa::FIRST_ABILITY_ICON + 1;
            nFireDescription = 76 + 1; // the ability descriptions start at 76
            nItem = Bexa::SPRITE_FIRST_ITEM + pItem->m_nType;
        }
        else
        {
            dialog = std::make_unique<CDDDlgYarvGeneralInfo>(CPoint2i(162, 88), m_pGeneral, m_persons, m_pCampaign,
                                                             CDDDlgYarvGeneralInfo::SOptions{});
            nCategory = CDDDlgYarvGeneralInfo::SPRITE_FIRST_CATEGORY;
            nFire = CDDDlgYarvGeneralInfo::FIRST_ABILITY_ICON + 1;
            nFireDescription = 72 + 1; // and at 72 here
            nItem = CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM + pItem->m_nType;
        }
        dialog->ShowPage(CGeneralInfoPages::PAGE_ABILITIES);
        CTextBlock* pBox = dialog->GetTextBlock(Bexa::TEXT_DESCRIPTION);
        CTextBlock* pCategoryText = dialog->GetTextBlock(Bexa::TEXT_FIRST_CATEGORY_DESCRIPTION);
        CTextBlock* pFireText = dialog->GetTextBlock(nFireDescription);
        const CDDSprite* pCategory = dialog->GetSprite(nCategory);
        const CDDSprite* pFire = dialog->GetSprite(nFire);
        ASSERT_TRUE(pBox && pCategoryText && pFireText && pCategory && pFire) << c.pName;
        ASSERT_TRUE(pFire->IsVisible()) << c.pName;
        pCategoryText->m_nFontID = TEMPLATE_FONT;
        pFireText->m_nFontID = TEMPLATE_FONT;
        for (const auto& [pSprite, pTemplate, bTakes] : {std::tuple{pCategory, pCategoryText, c.bCategoryTakesFont},
                                                         std::tuple{pFire, pFireText, c.bAbilityTakesFont}})
        {
            pBox->m_nFontID = 0;
            SendTo(*dialog, WM_MOUSEMOVE, pSprite->m_nX + pSprite->m_nWidth / 2,
                   pSprite->m_nY + pSprite->m_nHeight / 2);
            EXPECT_EQ(pBox->GetTextString(), pTemplate->GetTextString()) << c.pName << " " << pSprite->m_nID;
            EXPECT_EQ(pBox->m_nFontID, bTakes ? TEMPLATE_FONT : 0) << c.pName << " " << pSprite->m_nID;
        }
        dialog->ShowPage(CGeneralInfoPages::PAGE_ITEMS);
        const CDDSprite* pIcon = dialog->GetSprite(nItem);
        ASSERT_TRUE(pIcon && pIcon->IsVisible()) << c.pName;
        pBox->m_nFontID = 0;
        SendTo(*dialog, WM_MOUSEMOVE, pIcon->m_nX + pIcon->m_nWidth / 2, pIcon->m_nY + pIcon->m_nHeight / 2);
        EXPECT_EQ(pBox->GetTextString(), pItemText->GetTextString()) << c.pName;
        EXPECT_EQ(pBox->m_nFontID, c.bCategoryTakesFont ? pItemText->m_nFontID : 0) << c.pName << " item";
    }
    m_pGeneral->m_dwAbilities = 0;
}
