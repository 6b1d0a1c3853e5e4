// The general-info pop-up over the start campaign: it opens on the first page the opener allows,
// its category buttons change pages, the division page moves troops between the general's castle
// and his division (clicks and a held button's repeat on the set clock), the level-up page spends
// points, browsing wraps and leaves the level-up page for a person without points, and Enter closes.
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "persons/HistoryRecord.h"
#include "platform/VirtualKeys.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <memory>

using namespace cdlg;

namespace
{

struct GeneralInfoDialogTest : CampaignDialogsTest
{
    void SetUp() override
    {
        CampaignDialogsTest::SetUp();
        m_pGeneral = General();
        ASSERT_NE(m_pGeneral, nullptr);
        ASSERT_NE(m_pGeneral->GetCastle(), nullptr);
        m_pCastle = m_pGeneral->GetCastle();
        for (CPerson* pPerson : {m_pGeneral, Ruler()})
            if (pPerson)
                m_persons.Add(pPerson);
    }
    std::unique_ptr<CDDDlgYarvGeneralInfo> Open(CDDDlgYarvGeneralInfo::SOptions options = Editable())
    {
        return std::make_unique<CDDDlgYarvGeneralInfo>(CPoint2i(162, 88), m_pGeneral, m_persons, m_pCampaign, options);
    }
    static CDDDlgYarvGeneralInfo::SOptions Editable()
    {
        CDDDlgYarvGeneralInfo::SOptions options;
        options.bDivisionEditable = true;
        return options;
    }
    static void Key(CDDDlgYarvGeneralInfo& dialog, int nKey)
    {
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, WM_KEYDOWN, static_cast<WPARAM>(nKey), 0, bPassOn);
        dialog.HandleMessage(nullptr, WM_KEYUP, static_cast<WPARAM>(nKey), 0, bPassOn);
    }
    static void Press(CDDDlgYarvGeneralInfo& dialog, const CDDSprite* pSprite, bool bDown)
    {
        ASSERT_NE(pSprite, nullptr);
        SendTo(dialog, bDown ? WM_LBUTTONDOWN : WM_LBUTTONUP, pSprite->m_nX + pSprite->m_nWidth / 2,
               pSprite->m_nY + pSprite->m_nHeight / 2);
    }

    CPerson* m_pGeneral = nullptr;
    CCastle* m_pCastle = nullptr;
    CPersonList m_persons;
};
} // namespace

TEST_F(GeneralInfoDialogTest, OpensOnTheFirstAllowedPageAndTheCategoryButtonsChangeIt)
{
    m_pGeneral->SetLevelUpPoints(0);
    auto dialog = Open();
    EXPECT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_BIOGRAPHY);
    EXPECT_TRUE(dialog->GetTextBlock(CDDDlgYarvGeneralInfo::TEXT_BIOGRAPHY)->IsVisible());
    EXPECT_FALSE(Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_BIOGRAPHY).empty());
    // The level-up page is greyed for a general without points.
    EXPECT_TRUE(dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_CATEGORY + 5)->IsTranslucent());
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_CATEGORY + 1));
    EXPECT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_DIVISION);
    EXPECT_FALSE(dialog->GetTextBlock(CDDDlgYarvGeneralInfo::TEXT_BIOGRAPHY)->IsVisible());
    EXPECT_TRUE(dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_TYPE_BUTTON)->IsVisible());
    // A greyed category button does nothing.
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_CATEGORY + 5));
    EXPECT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_DIVISION);

    // Nothing allowed: no page, every category greyed.
    CDDDlgYarvGeneralInfo::SOptions none;
    none.pages = {false, false, false, false, false, false};
    auto empty = Open(none);
    EXPECT_EQ(empty->GetCategory(), CGeneralInfoPages::PAGE_NONE);
    for (int32_t i = 0; i < CGeneralInfoPages::PAGE_COUNT; ++i)
        EXPECT_TRUE(empty->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_CATEGORY + i)->IsTranslucent()) << i;
    Key(*empty, VK_RETURN);
    EXPECT_TRUE(empty->m_bCloseRequested);
}

TEST_F(GeneralInfoDialogTest, TheDivisionPageMovesTroopsOnClicksAndWhileAButtonIsHeld)
{
    m_pGeneral->SetUnitType(0);
    m_pGeneral->SetTroopCount(10);
    m_pCastle->AddSoldiersOfDivType(0, 40 - m_pCastle->GetSoldiersOfDivType(0));
    auto dialog = Open();
    dialog->ShowPage(CGeneralInfoPages::PAGE_DIVISION);
    const CDDSprite* pPlus = dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_TROOPS_PLUS);
    ASSERT_TRUE(pPlus && pPlus->IsVisible());
    ClickOn(*dialog, pPlus);
    EXPECT_EQ(m_pGeneral->GetTroops(), 11);
    EXPECT_EQ(m_pCastle->GetSoldiersOfDivType(0), 39);
    EXPECT_EQ(Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_FIRST_POOL), u"39");
    EXPECT_EQ(Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_DIVISION_SIZE).substr(0, 5), u"11 / ");

    // Held: nothing in the first 750 ms, then a step on each frame whose held time modulo 75 is
    // below 50; the release after the hold adds none.
    Press(*dialog, pPlus, true);
    for (int i = 0; i < 7; ++i)
    {
        g_dwFrontendNow += 100;
        dialog->Action();
    }
    EXPECT_EQ(m_pGeneral->GetTroops(), 11);
    int32_t nExpected = 11;
    // The clock to chosen times after the press.
    const DWORD dwPress = g_dwFrontendNow - 700;
    for (DWORD dwHeld : {760u, 790u, 810u, 830u})
    {
        g_dwFrontendNow = dwPress + dwHeld;
        dialog->Action();
        nExpected += dwHeld % 75 < 50 ? 1 : 0;
    }
    EXPECT_EQ(m_pGeneral->GetTroops(), nExpected);
    EXPECT_GT(nExpected, 11);
    Press(*dialog, pPlus, false);
    EXPECT_EQ(m_pGeneral->GetTroops(), nExpected);

    // Another type fills from its pool; the minus gives troops back.
    m_pCastle->AddSoldiersOfDivType(2, 5 - m_pCastle->GetSoldiersOfDivType(2));
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_TYPE_BUTTON + 3));
    EXPECT_EQ(m_pGeneral->GetUnitType(), 2);
    EXPECT_EQ(m_pGeneral->GetTroops(), 6);
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_TROOPS_MINUS));
    EXPECT_EQ(m_pGeneral->GetTroops(), 5);
    EXPECT_EQ(m_pCastle->GetSoldiersOfDivType(2), 1);
}

TEST_F(GeneralInfoDialogTest, LevelUpPointsAreSpentAndBrowsingLeavesThePageForAPersonWithout)
{
    ASSERT_EQ(m_persons.GetCount(), 2);
    CPerson* pOther = m_persons.GetAt(2);
    pOther->SetLevelUpPoints(0);
    m_pGeneral->SetLevelUpPoints(3);
    m_pGeneral->m_nCombatSkill = 40;
    auto dialog = Open();
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_CATEGORY + 5));
    ASSERT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_LEVEL_UP);
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_COMBAT_PLUS));
    EXPECT_EQ(m_pGeneral->m_nCombatSkill, 41);
    EXPECT_EQ(Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_POINTS), u"2");
    EXPECT_EQ(Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_COMBAT_SKILL), u"41");
    // Minus gives back what was spent, and no more.
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_COMBAT_MINUS));
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_COMBAT_MINUS));
    EXPECT_EQ(m_pGeneral->m_nCombatSkill, 40);
    EXPECT_EQ(m_pGeneral->GetLevelUpPoints(), 3);

    // To the other person, who has nothing to spend: the next page there is, the first.
    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_NEXT));
    EXPECT_EQ(dialog->GetPerson(), pOther);
    EXPECT_EQ(dialog->GetCategory(), CGeneralInfoPages::PAGE_BIOGRAPHY);
    // Past the last comes the first again, by the keyboard too.
    Key(*dialog, VK_RIGHT);
    EXPECT_EQ(dialog->GetPerson(), m_pGeneral);
    Key(*dialog, VK_LEFT);
    EXPECT_EQ(dialog->GetPerson(), pOther);
}

// The ruler's pop-up offers his retirement; a No keeps the pop-up open, a Yes closes it with the
// retirement reported. His generals offer the execution instead.
TEST_F(GeneralInfoDialogTest, TheRulerRetiresThroughItsQuestionAndHisGeneralsOfferTheExecution)
{
    CPerson* pRuler = Ruler();
    ASSERT_NE(pRuler, nullptr);
    m_pCampaign->m_nPlayerNationID = pRuler->GetNationID();
    CDDDlgYarvGeneralInfo::SOptions options;
    options.bRetireButton = true;
    options.bExecuteButton = true;
    CPersonList persons;
    persons.Add(pRuler);
    CDDDlgYarvGeneralInfo dialog(CPoint2i(162, 88), pRuler, persons, m_pCampaign, options);
    const CDDSprite* pRetire = dialog.GetSprite(CDDDlgYarvGeneralInfo::SPRITE_RETIRE);
    ASSERT_NE(pRetire, nullptr);
    EXPECT_TRUE(pRetire->IsVisible());
    EXPECT_FALSE(dialog.GetSprite(CDDDlgYarvGeneralInfo::SPRITE_EXECUTE)->IsVisible());
    for (bool bYes : {false, true})
    {
        SCOPED_TRACE(bYes);
        ClickOn(dialog, pRetire);
        auto* pQuestion = dynamic_cast<CDDDlgConfirmWithPortrait*>(dialog.m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr);
        // The question shows the ruler's face with his name under it.
        EXPECT_EQ(pQuestion->m_nDialogID, CDDDlgConfirmWithPortrait::DIALOG_TYPE);
        EXPECT_EQ(pQuestion->GetPerson(), pRuler);
        const CDDSprite* pFace = pQuestion->GetSprite(CDDDlgConfirmWithPortrait::SPRITE_PORTRAIT);
        ASSERT_NE(pFace, nullptr);
        EXPECT_GT(pFace->m_nWidth, 4) << "the portrait did not load";
        // The answer as the Y or N key gives it, through the pop-up.
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, WM_CHAR, static_cast<WPARAM>(bYes ? 'Y' : 'N'), 0, bPassOn);
        dialog.Action();
        EXPECT_EQ(dialog.m_pSubDialog, nullptr);
        EXPECT_EQ(dialog.m_bCloseRequested, bYes);
        EXPECT_EQ(dialog.GetOutcome().bRetire, bYes);
    }

    // One of his generals: the execution, no retirement.
    CDDDlgYarvGeneralInfo general(CPoint2i(162, 88), m_pGeneral, m_persons, m_pCampaign, options);
    const bool bOwn = m_pGeneral->GetNationID() == pRuler->GetNationID();
    EXPECT_EQ(general.GetSprite(CDDDlgYarvGeneralInfo::SPRITE_EXECUTE)->IsVisible(), bOwn);
    EXPECT_FALSE(general.GetSprite(CDDDlgYarvGeneralInfo::SPRITE_RETIRE)->IsVisible());
}

// The fire button of one of the player's generals: Yes ends the ruler's marriage to him, and the
// nation of his castle dismisses him (or he rebels); the pop-up closes with that one flag. A person
// the nation cannot dismiss (one away from home) leaves the pop-up open with no flag.
TEST_F(GeneralInfoDialogTest, TheFireButtonHasTheNationDismissTheGeneralAfterTheRulersMarriageEnds)
{
    CPerson* pRuler = Ruler();
    ASSERT_NE(pRuler, nullptr);
    m_pCampaign->m_nPlayerNationID = m_pGeneral->GetNationID();
    CPerson* pOwnRuler = m_pGeneral->GetNation() ? m_pGeneral->GetNation()->GetRuler(false) : nullptr;
    ASSERT_NE(pOwnRuler, nullptr);
    CDDDlgYarvGeneralInfo::SOptions options;
    options.bFireButton = true;
    options.bRetireButton = true;
    const auto answerYes = [](CDDDlgYarvGeneralInfo& dialog)
    {
        ClickOn(dialog, dialog.GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRE));
        ASSERT_NE(dynamic_cast<CDDDlgConfirm*>(dialog.m_pSubDialog), nullptr);
        bool bPassOn = false;
        dialog.HandleMessage(nullptr, WM_CHAR, static_cast<WPARAM>('Y'), 0, bPassOn);
        dialog.Action();
        EXPECT_EQ(dialog.m_pSubDialog, nullptr);
    };

    // Away from home: the nation refuses.
    const int32_t nAway = m_pGeneral->m_nAwayState;
    m_pGeneral->m_nAwayState = -1;
    {
        auto refused = Open(options);
        ASSERT_TRUE(refused->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRE)->IsVisible());
        answerYes(*refused);
        EXPECT_FALSE(refused->m_bCloseRequested);
        const SGeneralInfoOutcome& none = refused->GetOutcome();
        EXPECT_EQ(none.bFired + none.bRebelled + none.bExecuted + none.bSentAway + none.bRetire, 0);
    }
    m_pGeneral->m_nAwayState = nAway;

    const int32_t nSpouse = pOwnRuler->m_nSpouseID;
    pOwnRuler->SetSpouseID(m_pGeneral->GetID());
    const int32_t nID = m_pGeneral->GetID();
    auto dialog = Open(options);
    EXPECT_FALSE(dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_RETIRE)->IsVisible());
    answerYes(*dialog);
    EXPECT_TRUE(dialog->m_bCloseRequested);
    const SGeneralInfoOutcome& outcome = dialog->GetOutcome();
    EXPECT_EQ(outcome.bFired + outcome.bRebelled, 1);
    EXPECT_FALSE(outcome.bExecuted || outcome.bSentAway || outcome.bRetire);
    EXPECT_EQ(pOwnRuler->m_nSpouseID, -1);
    if (outcome.bFired)
    {
        const CPerson* pFired = m_pCampaign->FindPerson(nID);
        EXPECT_TRUE(!pFired || !pFired->m_bAlive || pFired->IsVisitor()) << "still in service";
    }
    pOwnRuler->SetSpouseID(nSpouse);
}

// The generals-killed page: a row for each slain general whose nation's flag the campaign knows,
// five at a time, the counts of heads and flags above them; browsing shows the other person's rows.
TEST_F(GeneralInfoDialogTest, TheSlainGeneralsPageListsTheShownPersonsRowsFiveAtATime)
{
    const CNation* pNation = m_pGeneral->GetNation();
    ASSERT_NE(pNation, nullptr);
    m_pGeneral->m_lstHistory.Clear(true);
    for (int32_t i = 0; i < 8; ++i)
    {
        auto* pRecord = new CHistoryRecord;
        pRecord->m_nID = i == 3 ? -1 : i;
        pRecord->m_Details.m_wstrName.SetText(u"Slain");
        // One of an unknown nation's flag gets no row.
        pRecord->m_Details.m_nNationFlagID = i == 7 ? 999 : pNation->m_nNationFlagID;
        pRecord->m_Details.m_strPortrait.SetText(m_pGeneral->m_szPortrait);
        m_pGeneral->m_lstHistory.AddTail(pRecord);
    }
    m_pGeneral->m_Reward.m_anCounters[CReward::COUNTER_FLAGS_TAKEN] = 4;
    auto dialog = Open();
    dialog->ShowPage(CGeneralInfoPages::PAGE_GENERALS_KILLED);
    const auto rowShown = [&](int32_t r)
    {
        const CDDSprite* pRow = dialog->GetSprite(1075 + r);
        return pRow && pRow->IsVisible();
    };
    for (int32_t r = 0; r < 8; ++r)
        EXPECT_EQ(rowShown(r), r < 5) << r;
    EXPECT_EQ(dialog->GetSprite(1075 + 7), nullptr);
    EXPECT_EQ(Text(*dialog, 50090), u"8");
    EXPECT_EQ(Text(*dialog, 50091), u"4");
    const CDDSprite* pFirst = dialog->GetSprite(1075);
    ASSERT_NE(pFirst->GetLabel(), nullptr) << "the slain general's name";
    EXPECT_GT(dialog->GetSprite(1201078)->m_nHeight, 4) << "his portrait did not load";
    EXPECT_GT(dialog->GetSprite(601076)->m_nWidth, 4) << "his flag did not load";

    ClickOn(*dialog, dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_SCROLL_DOWN));
    for (int32_t i = 0; i < 5; ++i)
        dialog->Action();
    EXPECT_FALSE(rowShown(0));
    EXPECT_TRUE(rowShown(1) && rowShown(5));
    EXPECT_EQ(dialog->GetSprite(1076)->m_nY, dialog->GetSprite(1075)->m_nY + pFirst->m_nHeight + 2);
    // The Up key scrolls the rows back as the button does.
    Key(*dialog, VK_UP);
    for (int32_t i = 0; i < 5; ++i)
        dialog->Action();
    EXPECT_TRUE(rowShown(0));
    EXPECT_FALSE(rowShown(5));

    // The ruler, next in the list, slew nobody: no rows.
    Key(*dialog, VK_RIGHT);
    for (int32_t r = 0; r < 8; ++r)
        EXPECT_FALSE(rowShown(r)) << r;
    m_pGeneral->m_lstHistory.Clear(true);
}

// The abilities page: an icon, named, for each ability the person holds; healing takes the morale
// picture; hovering an icon describes it; without abilities the page says so.
TEST_F(GeneralInfoDialogTest, TheAbilitiesPageShowsTheHeldAbilitiesAndDescribesThemOnHover)
{
    m_pGeneral->m_dwAbilities = 0;
    auto none = Open();
    none->ShowPage(CGeneralInfoPages::PAGE_ABILITIES);
    ASSERT_NE(none->GetTextBlock(60), nullptr);
    EXPECT_TRUE(none->GetTextBlock(60)->IsVisible());

    m_pGeneral->m_dwAbilities = 2 | 0x10000; // fire, heal
    auto dialog = Open();
    dialog->ShowPage(CGeneralInfoPages::PAGE_ABILITIES);
    EXPECT_FALSE(dialog->GetTextBlock(60)->IsVisible());
    const int32_t nFire = CDDDlgYarvGeneralInfo::FIRST_ABILITY_ICON + 1;
    const int32_t nHeal = CDDDlgYarvGeneralInfo::FIRST_ABILITY_ICON + 9;
    for (int32_t i = 0; i < CDDDlgYarvGeneralInfo::ABILITY_COUNT; ++i)
    {
        const int32_t nID = CDDDlgYarvGeneralInfo::FIRST_ABILITY_ICON + i;
        EXPECT_EQ(dialog->GetSprite(nID)->IsVisible(), nID == nFire || nID == nHeal) << i;
    }
    // Fire first (the lower bit), healing under it.
    const CDDSprite* pFire = dialog->GetSprite(nFire);
    const CDDSprite* pHeal = dialog->GetSprite(nHeal);
    EXPECT_GT(pHeal->m_nY, pFire->m_nY);
    EXPECT_EQ(pHeal->m_pImageSet->GetCellWidth(),
              dialog->GetSprite(CDDDlgYarvGeneralInfo::FIRST_ABILITY_ICON + 3)->m_pImageSet->GetCellWidth());
    SendTo(*dialog, WM_MOUSEMOVE, pHeal->m_nX + 5, pHeal->m_nY + 5);
    EXPECT_EQ(pHeal->m_nColumn, 1);
    const CTextBlock* pHealText = DLG_GetTextTemplate("LOCALTEXT_Yarv_SPECIAL_ABILITIES_DESCRIPTION_HEAL");
    ASSERT_NE(pHealText, nullptr);
    std::u16string shown = Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_DESCRIPTION);
    std::replace(shown.begin(), shown.end(), u'\n', u' ');
    EXPECT_EQ(shown, pHealText->GetTextString());
    m_pGeneral->m_dwAbilities = 0;
}

// Hovering a division-type button or any sprite of a level-up row (icon, plus, minus) copies that
// button's or row's description into the box; the templates themselves stay hidden.
TEST_F(GeneralInfoDialogTest, TheTypeButtonsAndLevelUpRowsAreDescribedOnHover)
{
    m_pGeneral->SetLevelUpPoints(3);
    const struct
    {
        int32_t nPage;
        int32_t nSprite;
        const char* pTag;
    } cases[] = {
        {CGeneralInfoPages::PAGE_DIVISION, 38, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_LINF"},
        {CGeneralInfoPages::PAGE_DIVISION, 39, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_HINF"},
        {CGeneralInfoPages::PAGE_DIVISION, 40, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_ARCHER"},
        {CGeneralInfoPages::PAGE_DIVISION, 41, "LOCALTEXT_Yarv_GENERAL_INFO_DIV_TYPE_DESCRIPTION_CAVALRY"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801079, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_AVAILABLE_POINTS"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801081, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_COMBAT_SKILL"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801082, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_COMBAT_SKILL"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801083, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_COMBAT_SKILL"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801085, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_INTELLIGENCE"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801087, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_INTELLIGENCE"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801089, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_LEADERSHIP"},
        {CGeneralInfoPages::PAGE_LEVEL_UP, 1801090, "LOCALTEXT_Yarv_GENERAL_INFO_STATS_DESCRIPTION_LEADERSHIP"},
    };
    auto dialog = Open();
    const CTextBlock* pUnknown = DLG_GetTextTemplate("LOCALTEXT_UNKNOWN_TEXT");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pTag);
        const CTextBlock* pTemplate = DLG_GetTextTemplate(c.pTag);
        ASSERT_NE(pTemplate, nullptr);
        ASSERT_FALSE(pTemplate->GetTextString().empty());
        if (pUnknown)
        {
            EXPECT_NE(pTemplate->GetTextString(), pUnknown->GetTextString()) << "the text file lacks the tag";
        }
        dialog->ShowPage(c.nPage);
        const CDDSprite* pSprite = dialog->GetSprite(c.nSprite);
        ASSERT_TRUE(pSprite && pSprite->IsVisible());
        // Off every sprite first: the box empties, so what it shows next comes from this hover.
        SendTo(*dialog, WM_MOUSEMOVE, 0, 0);
        EXPECT_TRUE(Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_DESCRIPTION).empty());
        SendTo(*dialog, WM_MOUSEMOVE, pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2);
        std::u16string shown = Text(*dialog, CDDDlgYarvGeneralInfo::TEXT_DESCRIPTION);
        std::replace(shown.begin(), shown.end(), u'\n', u' ');
        EXPECT_EQ(shown, pTemplate->GetTextString());
    }
    for (int32_t nID : {54, 55, 56, 57, 50105, 50106, 50107, 50108})
    {
        ASSERT_NE(dialog->GetTextBlock(nID), nullptr) << nID;
        EXPECT_FALSE(dialog->GetTextBlock(nID)->IsVisible()) << nID;
    }
}

TEST_F(GeneralInfoDialogTest, TheLevelUpArrowStandsOverAPersonWhoRoseALevelAndBobs)
{
    m_pGeneral->SetLevelUpNotice(true);
    Ruler()->SetLevelUpNotice(false);
    auto dialog = Open();
    const CDDSprite* pArrow = dialog->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_LEVEL_UP_ARROW);
    ASSERT_NE(pArrow, nullptr);
    EXPECT_TRUE(pArrow->IsVisible());
    // A step to the next picture on every third frame, from the first.
    std::vector<int32_t> columns;
    for (int i = 0; i < 7; ++i)
    {
        dialog->Action();
        columns.push_back(pArrow->m_nColumn);
    }
    EXPECT_EQ(columns, (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3}));
    // Shown is not seen: the notice stays for the screens that clear it.
    EXPECT_TRUE(m_pGeneral->GetLevelUpNotice());

    // The next person has no notice: the arrow goes, and stands still while hidden.
    dialog->Browse(Ruler());
    EXPECT_FALSE(pArrow->IsVisible());
    const int32_t nColumn = pArrow->m_nColumn;
    for (int i = 0; i < 3; ++i)
        dialog->Action();
    EXPECT_EQ(pArrow->m_nColumn, nColumn);
    dialog->Browse(m_pGeneral);
    EXPECT_TRUE(pArrow->IsVisible());
}
