// The campaign dialogs in the real window on our data tree, over the main menu, each showing the
// start campaign's persons, armies and nations: the person card of a nation's ruler, the card of
// the multiplayer set-up with its recruitment, the recruitment from a castle's stock, the paged person list of a
// castle, the question on a captured person, the battle report of two nations' armies and the general-info pop-up on
// each of its pages. The frames read back from the window are saved in <build>/tests/screens/ (campaign_*.png) for a
// person to look at, and checked for what they must show.
#include "CampaignDialogsFixture.h"

#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgBattleReport.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "campaigndialogs/DDDlgRecruitment.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "campaigndialogs/DlgHeadsCut.h"
#include "dialogs/DialogHelpers.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "persons/HistoryRecord.h"
#include "persons/SpecialItem.h"
#include "shell/EditionPaths.h"
#include "support/GameWindowTest.h"
#include "ui/DDBkgnd.h"
#include "ui/DDCmdBtn.h"
#include "ui/LocalTextManager.h"

using namespace cdlg;

namespace
{
struct CampaignDialogsWindowTest : TGameWindowTest<CampaignDialogsTest>
{
    // Opens the dialog over the menu, plays a second of frames, saves the picture.
    STestFrame Show(CDDDialog* pDialog, const char* pName)
    {
        g_pCurrentMode->NewDialog(pDialog);
        STestFrame frame = Play(30);
        TEST_SaveFrame(frame, "screens", pName);
        return frame;
    }
};
} // namespace

TEST_F(CampaignDialogsWindowTest, EachDialogOpensOverTheSampleCampaign)
{
    ASSERT_GE(GAME_Init(nullptr, MODE_MENU), 0);
    ASSERT_NE(g_pCurrentMode, nullptr);
    Play(30);
    CPerson* pRuler = Ruler();
    ASSERT_NE(pRuler, nullptr);
    pRuler->m_Reward.m_nStars = 3;
    // The generals he has slain, for his heads-cut list.
    CPerson* pFirstGeneral = General();
    ASSERT_NE(pFirstGeneral, nullptr);
    const char16_t* slain[] = {u"Orvan Tesk", u"Bael Kurr", u"Mira Holt", u"Corr Dann", u"Ysel Marr"};
    for (int32_t i = 0; i < 5; ++i)
        for (CPerson* pSlayer : {pRuler, pFirstGeneral})
        {
            auto* pRecord = new CHistoryRecord;
            pRecord->m_nID = i;
            pRecord->m_Details.m_wstrName.SetText(slain[i]);
            pRecord->m_Details.m_dateDeath.SetYear(1540 + i);
            pRecord->m_Details.m_nTitle = 47;
            pRecord->m_Details.m_nNationFlagID = 1 + i % 5;
            pRecord->m_Details.m_strNationName.SetText("Belvask");
            pRecord->m_Details.m_strPortrait.SetText(pFirstGeneral->m_szPortrait);
            pSlayer->m_lstHistory.AddTail(pRecord);
        }

    // The ruler's card: portrait (with stars and crown), columns of values, the record, the biography.
    CDDDlgPersonnelInfo::SOptions options;
    options.pCampaign = m_pCampaign;
    options.bShowFamilyIcon = true;
    auto* pCard = new CDDDlgPersonnelInfo(GAME_GetEditionPath("images\\cmn\\dlgPersonalInfo_bkgnd.bmp"),
                                          CPoint2i(213, 171), pRuler, options);
    STestFrame card = Show(pCard, "campaign_person_card.png");
    const CDDSprite* pPortrait = pCard->GetSprite(CDDDlgPersonnelInfo::SPRITE_PORTRAIT);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_GT(card.Colours(CRect2i(pPortrait->m_nX, pPortrait->m_nY, pPortrait->m_nX + pPortrait->m_nWidth,
                                   pPortrait->m_nY + pPortrait->m_nHeight)),
              50u)
        << "no portrait";
    // The second column's values and the biography box hold text.
    EXPECT_GT(card.Colours(CRect2i(213 + 312, 171 + 26, 213 + 590, 171 + 70)), 8u);
    EXPECT_GT(card.Colours(CRect2i(213 + 13, 171 + 240, 213 + 288, 171 + 300)), 8u);
    EXPECT_NE(pCard->GetSprite(CDDDlgPersonnelInfo::SPRITE_RULER_ICON), nullptr);

    // His heads-cut list over the card, a row chosen; Return goes back to the card.
    ClickSprite(pCard->GetSprite(CDDDlgPersonnelInfo::BUTTON_HEADS_CUT));
    Play(2);
    auto* pHeads = dynamic_cast<CDlgHeadsCut*>(pCard->m_pSubDialog);
    ASSERT_NE(pHeads, nullptr);
    ClickSprite(pHeads->GetSprite(2 + CDlgHeadsCut::ROW_BACKGROUND));
    STestFrame heads = Play(10);
    TEST_SaveFrame(heads, "screens", "campaign_heads_cut.png");
    const CDDSprite* pRowSprite = pHeads->GetSprite(CDlgHeadsCut::ROW_BACKGROUND);
    ASSERT_NE(pRowSprite, nullptr);
    EXPECT_GT(heads.Colours(CRect2i(pRowSprite->m_nX, pRowSprite->m_nY, pRowSprite->m_nX + pRowSprite->m_nWidth,
                                    pRowSprite->m_nY + pRowSprite->m_nHeight)),
              20u)
        << "an empty row";
    EXPECT_NE(pHeads->GetSprite(2 + CDlgHeadsCut::ROW_LARGE_PORTRAIT), nullptr);
    ClickSprite(pHeads->GetSprite(CDlgHeadsCut::SPRITE_RETURN));
    Play(2);
    EXPECT_EQ(pCard->m_pSubDialog, nullptr);
    Click(400, 250);
    Play(2);
    EXPECT_EQ(g_pCurrentMode->GetDialog(), nullptr) << "a click on the card closes it";

    // The multiplayer card opens the recruitment with gold under it.
    int32_t nGold = 1500;
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    CDDDlgPersonnelInfo::SOptions multiplayer;
    multiplayer.bMultiplayer = true;
    multiplayer.bRecruitmentAllowed = true;
    multiplayer.pGold = &nGold;
    auto* pMultiplayerCard = new CDDDlgPersonnelInfo(GAME_GetEditionPath("images\\cmn\\dlgPersonalInfo_bkgnd.bmp"),
                                                     CPoint2i(213, 171), pGeneral, multiplayer);
    Show(pMultiplayerCard, "campaign_person_card_recruitment.png");
    EXPECT_NE(dynamic_cast<CDDDlgRecruitment*>(pMultiplayerCard->m_pSubDialog), nullptr);
    g_pCurrentMode->CloseDialog();

    // The recruitment from the stock of the general's castle.
    CCastle* pCastle = m_pCampaign->FindCastle(pGeneral->m_nBaseCityID);
    ASSERT_NE(pCastle, nullptr);
    auto* pStock = new CDDDlgRecruitment(GAME_GetEditionPath("Images\\multi\\dlgRecruit_bkgnd.bmp"), CPoint2i(162, 300),
                                         CPoint2i(550, 195), CPoint2i(610, 195), pGeneral, pCastle);
    Show(pStock, "campaign_recruitment_stock.png");
    EXPECT_NE(pStock->GetStock(), nullptr);
    // OK and Cancel side by side, neither over the other, both on the sheet.
    const CDDSprite* pOk = pStock->GetSprite(CDDDlgRecruitment::ID_OK);
    const CDDSprite* pCancel = pStock->GetSprite(CDDDlgRecruitment::ID_CANCEL);
    ASSERT_TRUE(pOk && pCancel);
    EXPECT_LT(pOk->GetRect().right, pCancel->GetRect().left);
    EXPECT_EQ(pOk->GetRect().top, pCancel->GetRect().top);
    ASSERT_NE(pStock->m_pBackground, nullptr);
    EXPECT_LE(pCancel->GetRect().right - pOk->GetRect().left, pStock->m_pBackground->GetWidth());
    g_pCurrentMode->CloseDialog();

    // The persons of the general's castle, paged, on the sheet the recruits' list of the
    // preparation screen shows them on.
    auto* pList = new CDDDlgPersonsList(CPoint2i(72, 211), pCastle->m_PersonList,
                                        GAME_GetEditionPath("Images\\wrld\\dlg_bkgnd_default.bmp"),
                                        GAME_GetEditionPath("Images\\cmn\\dlg_special_items_upper_layer_big.bmp"),
                                        "LOCALTEXT_Yarv_DIALOG_PERSON_LIST_LABEL_RECRUIT",
                                        CPoint2i(CDDDlgPersonsList::TITLE_X, CDDDlgPersonsList::TITLE_Y));
    STestFrame list = Show(pList, "campaign_persons_list.png");
    EXPECT_EQ(pList->GetEntrySprites().GetCount(), pCastle->m_PersonList.GetCount());
    EXPECT_GT(pList->GetEntrySprites().GetCount(), 1);
    ASSERT_NE(pList->m_pBackground, nullptr) << "the list has no sheet";
    // The sheet is drawn round the entries: the parchment's light colours at its left edge.
    EXPECT_GT(list.Mean(CRect2i(72 + 4, 211 + 120, 72 + 20, 211 + 200), 0), 120.0);
    // Five whole portraits stand in the strip's window, on its dark ground from edge to edge (the
    // dialog's own background ends short of the window's right side).
    const CRect2i strip(72 + 323, 211 + 46, 72 + 765, 211 + 167);
    int32_t nWhole = 0;
    for (const CDDSprite* pEntry : pList->GetEntrySprites())
        if (pEntry->IsVisible())
        {
            EXPECT_TRUE(strip.Contains(pEntry->GetRect().GetTopLeft()) && pEntry->GetRect().right <= strip.right &&
                        pEntry->GetRect().bottom <= strip.bottom)
                << "an entry is cut at the strip's edge";
            ++nWhole;
        }
    EXPECT_EQ(nWhole, std::min(5, pCastle->m_PersonList.GetCount()));
    for (int32_t x : {strip.left + 20, strip.right - 40})
        for (int nChannel : {0, 1, 2})
            EXPECT_LT(list.Mean(CRect2i(x, strip.bottom - 14, x + 20, strip.bottom - 2), nChannel), 60.0) << x;
    // The list's own sheet holds the strip, the arrows, OK and the title, covers the default sheet
    // under it and stays on the screen.
    const CDDSprite* pSheet = pList->GetSprite(CDDDlgPersonsList::SPRITE_UPPER_LAYER);
    ASSERT_NE(pSheet, nullptr);
    const CRect2i sheet = pSheet->GetRect();
    for (int32_t nID :
         {CDDDlgPersonsList::SPRITE_OK, CDDDlgPersonsList::SPRITE_FORWARD, CDDDlgPersonsList::SPRITE_BACK})
    {
        const CDDSprite* pButton = pList->GetSprite(nID);
        ASSERT_NE(pButton, nullptr) << nID;
        EXPECT_LE(pButton->GetRect().right, sheet.right) << nID;
        EXPECT_LE(pButton->GetRect().bottom, sheet.bottom) << nID;
    }
    EXPECT_LE(72 + 765, sheet.right) << "the strip runs off the sheet";
    EXPECT_GE(sheet.right - sheet.left, pList->m_pBackground->GetWidth());
    EXPECT_GE(sheet.bottom - sheet.top, pList->m_pBackground->GetHeight());
    EXPECT_LE(sheet.right, 1024);
    g_pCurrentMode->CloseDialog();

    // What to do with a captured general, asked as the results screen asks it: kill, hire or release.
    CIntList choices;
    const char* optionTags[] = {"LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_OPTION_KILL",
                                "LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_OPTION_HIRE",
                                "LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_OPTION_RELEASE"};
    for (const char* pTag : optionTags)
        choices.Add(g_pLocalTextManager->GetTextIndex(pTag));
    auto* pQuestion = new CDDDlgCapturedCityPersonnelChoice("LOCALTEXT_STD_AFBT_CAPTURED_PERSONNEL_QUESTION", pGeneral,
                                                            &choices, false, CPoint2i(515, 255), CPoint2i(488, 290),
                                                            true, CDDDlgCapturedCityPersonnelChoice::STYLE_STAMP);
    STestFrame captive = Show(pQuestion, "campaign_captured_question.png");
    for (int32_t k = 1; k <= 3; ++k)
    {
        const auto* pOption = dynamic_cast<const CDDCmdBtn*>(
            pQuestion->GetSprite(CDDDlgCapturedCityPersonnelChoice::FIRST_OPTION_SPRITE + k - 1));
        ASSERT_NE(pOption, nullptr) << k;
        const auto* pCaption = dynamic_cast<const CTextBlock*>(pOption->m_pInactiveLabel);
        const CTextBlock* pExpected = DLG_GetTextTemplate(optionTags[k - 1]);
        ASSERT_TRUE(pCaption && pExpected) << k;
        EXPECT_EQ(std::u16string(pCaption->GetText()), std::u16string(pExpected->GetText())) << k;
        EXPECT_GT(captive.Colours(pOption->GetRect()), 4u) << "option " << k << " shows nothing";
    }
    const CDDSprite* pCaptive = pQuestion->GetSprite(CDDDlgCapturedCityPersonnelChoice::SPRITE_PORTRAIT);
    ASSERT_NE(pCaptive, nullptr);
    EXPECT_GT(captive.Colours(pCaptive->GetRect()), 50u) << "no portrait of the captive";
    g_pCurrentMode->CloseDialog();

    // The report of a battle between armies of two nations, each under its flag.
    CCastle* pOtherCastle = nullptr;
    for (CCastle* pCandidate : m_pCampaign->m_CastleList)
        if (pCandidate->GetNation() && pCandidate->GetNation() != pCastle->GetNation() &&
            pCandidate->m_PersonList.GetCount() > 0)
        {
            pOtherCastle = pCandidate;
            break;
        }
    ASSERT_NE(pOtherCastle, nullptr);
    CWorldArmy* pOwn = m_pCampaign->CreateWorldArmy(7001);
    CWorldArmy* pOther = m_pCampaign->CreateWorldArmy(7002);
    ASSERT_TRUE(pOwn && pOther);
    pOwn->m_nBaseCastleID = pCastle->m_nCastleID;
    pOther->m_nBaseCastleID = pOtherCastle->m_nCastleID;
    pOwn->AddOfficer(pGeneral, true, false);
    pOther->AddOfficer(pOtherCastle->m_PersonList.GetAt(1), true, false);
    CWorldArmyList own, other;
    own.Add(pOwn);
    other.Add(pOther);
    CUIntMap losses;
    losses.Set(7001, 12);
    losses.Set(7002, 45);
    SBattleReportInput input;
    input.bOwnSideWon = true;
    input.pFirstOwnArmy = pOwn;
    input.pOwnArmies = &own;
    input.pOtherArmies = &other;
    input.pLosses = &losses;
    input.nOwnBefore = 72;
    input.nOwnAfter = 60;
    input.nOtherBefore = 105;
    input.nOtherAfter = 60;
    input.nBackgroundFileID = 10105;
    auto* pReport = new CDDDlgBattleReportJusk(CPoint2i(213, 171), input);
    STestFrame report = Show(pReport, "campaign_battle_report.png");
    const CDDSprite* pFlag =
        pReport->GetSprite(CDDDlgBattleReportJusk::GetSummaryID(0, CDDDlgBattleReportJusk::PART_FLAG));
    ASSERT_NE(pFlag, nullptr);
    EXPECT_GT(report.Colours(
                  CRect2i(pFlag->m_nX, pFlag->m_nY, pFlag->m_nX + pFlag->m_nWidth, pFlag->m_nY + pFlag->m_nHeight)),
              4u)
        << "no flag";
    // The summary's labels start right of the flag or below it, never on it.
    for (const int32_t n : {0, 1})
    {
        const CDDSprite* pSummaryFlag =
            pReport->GetSprite(CDDDlgBattleReportJusk::GetSummaryID(n, CDDDlgBattleReportJusk::PART_FLAG));
        ASSERT_NE(pSummaryFlag, nullptr) << n;
        const CRect2i flag = pSummaryFlag->GetRect();
        for (const CDDDlgBattleReportJusk::ESummaryPart nPart :
             {CDDDlgBattleReportJusk::PART_NATION_LABEL, CDDDlgBattleReportJusk::PART_MARSHAL_LABEL,
              CDDDlgBattleReportJusk::PART_TOTAL_LABEL, CDDDlgBattleReportJusk::PART_KILLED_LABEL})
        {
            const CTextBlock* pLabel = pReport->GetTextBlock(CDDDlgBattleReportJusk::GetSummaryID(n, nPart));
            ASSERT_NE(pLabel, nullptr) << n << " " << nPart;
            EXPECT_TRUE(pLabel->m_nX >= flag.right || pLabel->m_nY >= flag.bottom)
                << "summary " << n << " label " << nPart << " at " << pLabel->m_nX << ", " << pLabel->m_nY
                << " crosses the flag " << flag.left << ".." << flag.right << ", " << flag.top << ".." << flag.bottom;
        }
    }
    g_pCurrentMode->CloseDialog();

    // The general-info pop-up on each of its pages, the general with abilities and items.
    pGeneral->SetLevelUpPoints(4);
    pGeneral->m_dwAbilities = 1 | 16 | 0x10000;
    for (int32_t i = 0; i < 7; ++i)
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = 1 + i;
        pItem->m_nCategory = i < 3 ? 17 : (i < 5 ? 15 : 14);
        pItem->m_pCampaign = m_pCampaign;
        pItem->m_nNationID = pGeneral->m_nNationID;
        m_pCampaign->m_SpecialItemList.Add(pItem);
        if (i == 0 || i == 3)
            pItem->GiveToPerson(pGeneral, false);
    }
    CPersonList persons;
    persons.Add(pGeneral);
    persons.Add(pRuler);
    CDDDlgYarvGeneralInfo::SOptions info;
    info.bDivisionEditable = true;
    auto* pInfo = new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), pGeneral, persons, m_pCampaign, info);
    for (int32_t nPage = 1; nPage <= CGeneralInfoPages::PAGE_COUNT; ++nPage)
    {
        SCOPED_TRACE(nPage);
        if (nPage == 1)
            g_pCurrentMode->NewDialog(pInfo);
        else
            ClickSprite(pInfo->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_CATEGORY + nPage - 1));
        STestFrame page = Play(10);
        EXPECT_EQ(pInfo->GetCategory(), nPage);
        TEST_SaveFrame(page, "screens", "campaign_general_info_page" + std::to_string(nPage) + ".png");
        if (nPage == CGeneralInfoPages::PAGE_DIVISION)
        {
            // The pointer over the cavalry button: the box under the page describes the type.
            const CDDSprite* pCavalry = pInfo->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_FIRST_TYPE_BUTTON + 3);
            ASSERT_NE(pCavalry, nullptr);
            Send(WM_MOUSEMOVE, 0,
                 At(pCavalry->m_nX + pCavalry->m_nWidth / 2, pCavalry->m_nY + pCavalry->m_nHeight / 2));
            STestFrame described = Play(5);
            TEST_SaveFrame(described, "screens", "campaign_general_info_division_described.png");
            const CTextBlock* pBox = pInfo->GetTextBlock(CDDDlgYarvGeneralInfo::TEXT_DESCRIPTION);
            ASSERT_NE(pBox, nullptr);
            EXPECT_FALSE(pBox->GetTextString().empty());
            EXPECT_GT(described.Colours(CRect2i(pBox->m_nX, pBox->m_nY, pBox->m_nX + 384, pBox->m_nY + 57)),
                      page.Colours(CRect2i(pBox->m_nX, pBox->m_nY, pBox->m_nX + 384, pBox->m_nY + 57)));
        }
        // The list pages show their rows.
        const int32_t nFirstRowSprite =
            nPage == CGeneralInfoPages::PAGE_GENERALS_KILLED ? 1075
            : nPage == CGeneralInfoPages::PAGE_ABILITIES     ? CDDDlgYarvGeneralInfo::FIRST_ABILITY_ICON
            : nPage == CGeneralInfoPages::PAGE_ITEMS         ? CDDDlgYarvGeneralInfo::SPRITE_FIRST_ITEM_ROW
                                                             : -1;
        if (nFirstRowSprite >= 0)
        {
            const CDDSprite* pRow = pInfo->GetSprite(nFirstRowSprite);
            ASSERT_NE(pRow, nullptr);
            EXPECT_TRUE(pRow->IsVisible());
            EXPECT_GT(page.Colours(
                          CRect2i(pRow->m_nX, pRow->m_nY, pRow->m_nX + pRow->m_nWidth, pRow->m_nY + pRow->m_nHeight)),
                      4u);
        }
        const CDDSprite* pFace = pInfo->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_PORTRAIT);
        ASSERT_NE(pFace, nullptr);
        EXPECT_GT(page.Colours(
                      CRect2i(pFace->m_nX, pFace->m_nY, pFace->m_nX + pFace->m_nWidth, pFace->m_nY + pFace->m_nHeight)),
                  50u);
    }
    Key(0x0D);
    Play(2);
    EXPECT_EQ(g_pCurrentMode->GetDialog(), nullptr) << "Enter closes the pop-up";

    // The ruler's retirement asks with his face and name.
    m_pCampaign->m_nPlayerNationID = pRuler->GetNationID();
    CDDDlgYarvGeneralInfo::SOptions retire;
    retire.bRetireButton = true;
    auto* pRulerInfo = new CDDDlgYarvGeneralInfo(CPoint2i(162, 88), pRuler, persons, m_pCampaign, retire);
    g_pCurrentMode->NewDialog(pRulerInfo);
    Play(5);
    ClickSprite(pRulerInfo->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_RETIRE));
    STestFrame question = Play(10);
    TEST_SaveFrame(question, "screens", "campaign_personnel_question.png");
    const CDDSprite* pQuestionFace =
        pRulerInfo->m_pSubDialog ? pRulerInfo->m_pSubDialog->GetSprite(CDDDlgConfirmWithPortrait::SPRITE_PORTRAIT)
                                 : nullptr;
    ASSERT_NE(pQuestionFace, nullptr);
    EXPECT_GT(question.Colours(CRect2i(pQuestionFace->m_nX, pQuestionFace->m_nY,
                                       pQuestionFace->m_nX + pQuestionFace->m_nWidth,
                                       pQuestionFace->m_nY + pQuestionFace->m_nHeight)),
              50u);
    EXPECT_EQ(g_frontendBoxes, std::vector<std::string>()) << "message boxes shown";
}
