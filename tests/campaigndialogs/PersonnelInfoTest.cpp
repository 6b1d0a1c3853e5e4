// The person card over the data tree's start campaign: the values it takes from the person, the
// campaign and his merit record, the marks on his portrait, the cases where it shows "--" or "?",
// its biography box, what closes it, and the recruitment it opens in the multiplayer set-up.
#include "CampaignDialogsFixture.h"

#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgRecruitment.h"
#include "dialogs/DialogHelpers.h"
#include "persons/HistoryRecord.h"
#include "shell/EditionPaths.h"
#include "shell/TextStartup.h"

#include <algorithm>
#include <memory>

using namespace cdlg;

namespace
{
const CPoint2i CARD_AT(213, 171);

struct PersonnelInfoTest : CampaignDialogsTest
{
    std::unique_ptr<CDDDlgPersonnelInfo> Card(CPerson* pPerson, CDDDlgPersonnelInfo::SOptions options = {})
    {
        return std::make_unique<CDDDlgPersonnelInfo>(GAME_GetEditionPath("images\\cmn\\dlgPersonalInfo_bkgnd.bmp"),
                                                     CARD_AT, pPerson, options);
    }
    CDDDlgPersonnelInfo::SOptions WithCampaign() const
    {
        CDDDlgPersonnelInfo::SOptions options;
        options.pCampaign = m_pCampaign;
        options.bShowFamilyIcon = true;
        return options;
    }
};
} // namespace

TEST_F(PersonnelInfoTest, TheCardShowsTheGeneralsValuesAndHisBaseCity)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    pGeneral->m_nLoyalty = 64;
    pGeneral->m_nPoliticalSkill = 37;
    auto card = Card(pGeneral, WithCampaign());
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_AGE), Number(pGeneral->GetAge(m_pCampaign->GetCurrentYear())));
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_LOYALTY), u"64");
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_INFLUENCE), Number(pGeneral->GetPopularity()));
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_POLITICAL_SKILL), u"37");
    // The skills left to right: cavalry (2), light (0) and heavy infantry (1), archers (4), type 3.
    const int32_t types[] = {2, 0, 1, 4, 3};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::FIRST_SKILL_TEXT + i),
                  Number(pGeneral->GetDivisionTypeSkill(types[i])))
            << i;
    // The base city by its name text; the job and the rank title are the texts' own blocks.
    const CCastle* pBase = m_pCampaign->FindCastle(pGeneral->m_nBaseCityID);
    const CTextBlock* pCity = DLG_GetTextTemplate(GAME_LookupCityNameId(CMyString(pBase->GetName())));
    ASSERT_NE(pCity, nullptr);
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_BASE_CITY), pCity->GetTextString());
    EXPECT_NE(Text(*card, CDDDlgPersonnelInfo::TEXT_JOB), u"?");
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_IDENTITY), u"No court rank");
    EXPECT_NE(card->GetTextBlock(CDDDlgPersonnelInfo::TEXT_FULL_NAME), nullptr);
    // Nine icons, the portrait with the name under it.
    for (int32_t i = 0; i < CDDDlgPersonnelInfo::ICON_COUNT; ++i)
        EXPECT_NE(card->GetSprite(CDDDlgPersonnelInfo::FIRST_ICON_SPRITE + i), nullptr) << i;
    const CDDSprite* pPortrait = card->GetSprite(CDDDlgPersonnelInfo::SPRITE_PORTRAIT);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_NE(pPortrait->GetLabel(), nullptr);
    EXPECT_GT(pPortrait->m_nHeight, 4) << "the portrait did not load";
}

TEST_F(PersonnelInfoTest, BaseCityRowNeedsTheCampaignAndShowsAQuestionMarkForAnUnknownCastle)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    auto withoutCampaign = Card(pGeneral);
    EXPECT_EQ(withoutCampaign->GetTextBlock(CDDDlgPersonnelInfo::TEXT_BASE_CITY_LABEL), nullptr);
    EXPECT_EQ(withoutCampaign->GetTextBlock(CDDDlgPersonnelInfo::TEXT_BASE_CITY), nullptr);
    EXPECT_EQ(withoutCampaign->GetCastleList(), nullptr);

    pGeneral->m_nBaseCityID = 987654;
    auto unknown = Card(pGeneral, WithCampaign());
    EXPECT_NE(unknown->GetTextBlock(CDDDlgPersonnelInfo::TEXT_BASE_CITY_LABEL), nullptr);
    EXPECT_EQ(Text(*unknown, CDDDlgPersonnelInfo::TEXT_BASE_CITY), u"?");
}

TEST_F(PersonnelInfoTest, APersonTheNameTextsDoNotKnowShowsDashesInBothNameRows)
{
    CPerson stranger(true);
    stranger.m_nID = 987654;
    stranger.m_bAlive = true;
    auto card = Card(&stranger);
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_FULL_NAME), u"--");
    EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_OTHER_NAME), u"--");
}

TEST_F(PersonnelInfoTest, StarsAndBraveryFollowTheMeritRecord)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    const struct
    {
        int32_t nStars;
        int32_t nColumn; // -1: no star sprite
        int32_t nBonus;
        const char16_t* pBravery;
    } cases[] = {{0, -1, 99, u"0"}, {1, 0, 250, u"2"}, {3, 2, 100, u"1"}, {7, 4, -250, u"-2"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nStars);
        pGeneral->m_Reward = CReward();
        pGeneral->m_Reward.m_nStars = c.nStars;
        pGeneral->m_Reward.m_nBonusPoints = c.nBonus;
        pGeneral->m_Reward.m_nBattlesA = 2;
        pGeneral->m_Reward.m_nBattlesB = 3;
        pGeneral->m_Reward.m_anCounters[CReward::COUNTER_FLAGS_TAKEN] = 0;
        auto card = Card(pGeneral, WithCampaign());
        const CDDSprite* pStars = card->GetSprite(CDDDlgPersonnelInfo::SPRITE_STARS);
        EXPECT_EQ(pStars != nullptr, c.nColumn >= 0);
        if (pStars)
        {
            EXPECT_EQ(pStars->m_nColumn, c.nColumn);
        }
        EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_BRAVERY), c.pBravery);
        EXPECT_EQ(Text(*card, CDDDlgPersonnelInfo::TEXT_BATTLES), u"5");
    }
}

TEST_F(PersonnelInfoTest, TheRulerAndHisFamilyCarryTheirMarksAndOthersNone)
{
    CPerson* pRuler = Ruler();
    ASSERT_NE(pRuler, nullptr);
    const auto iconOf = [this](CPerson* pPerson, bool bShow, bool bMultiplayer)
    {
        CDDDlgPersonnelInfo::SOptions options = WithCampaign();
        options.bShowFamilyIcon = bShow;
        options.bMultiplayer = bMultiplayer;
        auto card = Card(pPerson, options);
        for (int32_t nID : {CDDDlgPersonnelInfo::SPRITE_RULER_ICON, CDDDlgPersonnelInfo::SPRITE_SPOUSE_ICON,
                            CDDDlgPersonnelInfo::SPRITE_CHILD_ICON, CDDDlgPersonnelInfo::SPRITE_FAMILY_ICON})
            if (card->GetSprite(nID))
                return nID;
        return -1;
    };
    ASSERT_EQ(pRuler->m_dwJob, PERSON_JOB_RULER);
    EXPECT_EQ(iconOf(pRuler, true, false), CDDDlgPersonnelInfo::SPRITE_RULER_ICON);
    EXPECT_EQ(iconOf(pRuler, false, false), -1) << "the opener did not ask for the mark";
    EXPECT_EQ(iconOf(pRuler, true, true), -1) << "a multiplayer card shows no mark";
    // The ruler's loyalty is not shown.
    EXPECT_EQ(Text(*Card(pRuler, WithCampaign()), CDDDlgPersonnelInfo::TEXT_LOYALTY), u"--");

    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    EXPECT_EQ(iconOf(pGeneral, true, false), -1);
    // The ruler's bit among other job bits is no ruler's mark.
    const int32_t dwJob = pGeneral->m_dwJob;
    pGeneral->m_dwJob = PERSON_JOB_RULER | PERSON_JOB_GOVERNOR;
    EXPECT_EQ(iconOf(pGeneral, true, false), -1);
    pGeneral->m_dwJob = dwJob;

    // His spouse and his children, when the campaign gives him any.
    if (CPerson* pSpouse = m_pCampaign->FindPerson(pRuler->m_nSpouseID))
    {
        EXPECT_EQ(iconOf(pSpouse, true, false), CDDDlgPersonnelInfo::SPRITE_SPOUSE_ICON);
    }
    for (int32_t n = 1; n <= m_pCampaign->GetPersonList().GetCount(); ++n)
    {
        CPerson* pPerson = m_pCampaign->GetPersonList().GetAt(n);
        if (pPerson && pPerson->IsChildOf(pRuler->GetID()) && pPerson->m_bAlive)
        {
            EXPECT_EQ(iconOf(pPerson, true, false), CDDDlgPersonnelInfo::SPRITE_CHILD_ICON) << pPerson->GetID();
            break;
        }
    }
}

TEST_F(PersonnelInfoTest, AMultiplayerCardShowsNoAgeNorHeadsButton)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    pGeneral->m_lstHistory.AddTail(new CHistoryRecord);
    auto campaignCard = Card(pGeneral, WithCampaign());
    const CDDSprite* pHeads = campaignCard->GetSprite(CDDDlgPersonnelInfo::BUTTON_HEADS_CUT);
    ASSERT_NE(pHeads, nullptr);
    EXPECT_TRUE(pHeads->IsVisible());
    EXPECT_EQ(Text(*campaignCard, CDDDlgPersonnelInfo::TEXT_HEADS), u"1");

    CDDDlgPersonnelInfo::SOptions options;
    options.bMultiplayer = true;
    auto multiplayer = Card(pGeneral, options);
    EXPECT_EQ(Text(*multiplayer, CDDDlgPersonnelInfo::TEXT_AGE), u"?");
    EXPECT_FALSE(multiplayer->GetSprite(CDDDlgPersonnelInfo::BUTTON_HEADS_CUT)->IsVisible());
}

TEST_F(PersonnelInfoTest, ALongBiographyIsCutWithDotsAndOpensWholeBehindTheMoreButton)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    // No biography of his own: the fictional person's, which is longer than the box.
    pGeneral->m_strDescription.SetText("");
    auto card = Card(pGeneral, WithCampaign());
    const CTextBlock* pText = card->GetTextBlock(CDDDlgPersonnelInfo::TEXT_DESCRIPTION);
    ASSERT_NE(pText, nullptr);
    // Cut to the box and marked (with one dot in this edition's text variant).
    const std::u16string& text = pText->GetTextString();
    const std::u16string& whole = DLG_GetTextTemplate("LOCALTEXT_Jusk_PERSON_FICTIONAL_DESC")->GetTextString();
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.back(), u'.');
    EXPECT_LT(text.size(), whole.size());
    EXPECT_TRUE(CDDDlgPersonnelInfo::DescriptionFits(card->GetTextBlock(CDDDlgPersonnelInfo::TEXT_DESCRIPTION)));
    const CDDSprite* pMore = card->GetSprite(CDDDlgPersonnelInfo::BUTTON_MORE);
    ASSERT_NE(pMore, nullptr);
    ASSERT_TRUE(pMore->IsVisible());

    // The more button opens the whole text and keeps the card open; a click closes the text only.
    ClickOn(*card, pMore);
    EXPECT_FALSE(card->m_bCloseRequested);
    ASSERT_NE(card->m_pSubDialog, nullptr);
    EXPECT_EQ(card->m_pSubDialog->m_nDialogID, DIALOG_TYPE_CLICKABLE_IMAGE);
    // The whole text, wrapped to the page's 550 pixels: four lines where the box's width gives nine.
    const std::u16string full = Text(*card->m_pSubDialog, 0);
    EXPECT_NE(full.find(u"campaigns will"), std::u16string::npos);
    EXPECT_LE(std::count(full.begin(), full.end(), u'\n'), 4);
    ClickOn(*card, 300, 300);
    card->Action();
    EXPECT_EQ(card->m_pSubDialog, nullptr);
    EXPECT_FALSE(card->m_bCloseRequested);

    // A short biography fits: no dots, no button.
    pGeneral->m_strDescription.SetText("LOCALTEXT_Jusk_PERSONNEL_INFO_AGE");
    auto shortCard = Card(pGeneral, WithCampaign());
    EXPECT_EQ(Text(*shortCard, CDDDlgPersonnelInfo::TEXT_DESCRIPTION), u"Age");
    EXPECT_FALSE(shortCard->GetSprite(CDDDlgPersonnelInfo::BUTTON_MORE)->IsVisible());
}

TEST_F(PersonnelInfoTest, AClickOutsideTheShownButtonsClosesTheCard)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    pGeneral->m_lstHistory.Clear(true);
    auto card = Card(pGeneral, WithCampaign());
    // The heads button is hidden (no heads): a click on its place is a click on the card.
    const CDDSprite* pHeads = card->GetSprite(CDDDlgPersonnelInfo::BUTTON_HEADS_CUT);
    ASSERT_NE(pHeads, nullptr);
    ASSERT_FALSE(pHeads->IsVisible());
    ClickOn(*card, pHeads);
    EXPECT_TRUE(card->m_bCloseRequested);
}

TEST_F(PersonnelInfoTest, TheMultiplayerCardOpensTheRecruitmentOnceAndKeepsItsCancel)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    int32_t nGold = 500;
    CDDDlgPersonnelInfo::SOptions options;
    options.bMultiplayer = true;
    options.bRecruitmentAllowed = true;
    options.pGold = &nGold;
    auto card = Card(pGeneral, options);
    EXPECT_EQ(card->m_pSubDialog, nullptr);
    card->Action();
    auto* pRecruitment = dynamic_cast<CDDDlgRecruitment*>(card->m_pSubDialog);
    ASSERT_NE(pRecruitment, nullptr);
    ClickOn(*card, pRecruitment->GetSprite(CDDDlgRecruitment::ID_CANCEL));
    card->Action();
    EXPECT_EQ(card->m_pSubDialog, nullptr);
    EXPECT_TRUE(card->m_bRecruitmentCancelled);
    EXPECT_FALSE(card->m_bCloseRequested);
    EXPECT_EQ(nGold, 500);
    card->Action();
    EXPECT_EQ(card->m_pSubDialog, nullptr) << "the recruitment opened a second time";

    // Outside the multiplayer set-up the card never opens it.
    options.bMultiplayer = false;
    auto campaignCard = Card(pGeneral, options);
    campaignCard->Action();
    campaignCard->Action();
    EXPECT_EQ(campaignCard->m_pSubDialog, nullptr);
}

// The stock mode over a castle of the start campaign: the slider takes soldiers from its stock and
// OK writes what is left into the castle; a general whose army is on the move changes nothing.
TEST_F(PersonnelInfoTest, TheStockRecruitmentTakesFromTheCastleAndOkWritesItBack)
{
    CPerson* pGeneral = General();
    ASSERT_NE(pGeneral, nullptr);
    CCastle* pCastle = m_pCampaign->FindCastle(pGeneral->m_nBaseCityID);
    ASSERT_NE(pCastle, nullptr);
    pGeneral->m_nUnitType = 0;
    pGeneral->m_nTroops = 10;
    pCastle->AddSoldiersOfDivType(0, 30 - pCastle->GetSoldiersOfDivType(0));
    ASSERT_EQ(pCastle->GetSoldiersOfDivType(0), 30);
    const auto open = [&]
    {
        return std::make_unique<CDDDlgRecruitment>(GAME_GetEditionPath("Images\\multi\\dlgRecruit_bkgnd.bmp"),
                                                   CPoint2i(213, 300), CPoint2i(550, 195), CPoint2i(610, 195), pGeneral,
                                                   pCastle);
    };
    auto dialog = open();
    ASSERT_NE(dialog->GetStock(), nullptr);
    EXPECT_EQ(dialog->GetTextBlock(CDDDlgRecruitment::TEXT_GOLD), nullptr) << "the stock mode shows no gold";
    // The light infantry's button (id 3) is usable: the castle keeps soldiers of that type.
    const CDDSprite* pLight = dialog->GetSprite(3);
    ASSERT_NE(pLight, nullptr);
    EXPECT_FALSE(pLight->IsTranslucent());
    // The knob to the bar's right end: all 40 that stock and general hold.
    const CDDSprite* pBar = dialog->GetSprite(CDDDlgRecruitment::SPRITE_BAR);
    const CDDSprite* pKnob = dialog->GetSprite(CDDDlgRecruitment::SPRITE_KNOB);
    ASSERT_TRUE(pBar && pKnob);
    SendTo(*dialog, WM_LBUTTONDOWN, pKnob->m_nX + pKnob->m_nWidth / 2, pKnob->m_nY + pKnob->m_nHeight / 2);
    SendTo(*dialog, WM_MOUSEMOVE, pBar->m_nX + pBar->m_nWidth + 20, pKnob->m_nY + 5);
    SendTo(*dialog, WM_LBUTTONUP, pBar->m_nX + pBar->m_nWidth + 20, pKnob->m_nY + 5);
    EXPECT_EQ(dialog->GetCount(), 40);
    EXPECT_EQ(Text(*dialog, CDDDlgRecruitment::TEXT_COUNT), u"40");
    EXPECT_EQ(pCastle->GetSoldiersOfDivType(0), 30) << "the castle changes only on OK";
    ClickOn(*dialog, dialog->GetSprite(CDDDlgRecruitment::ID_OK));
    EXPECT_TRUE(dialog->m_bResult);
    EXPECT_EQ(pGeneral->GetTroops(), 40);
    EXPECT_EQ(pCastle->GetSoldiersOfDivType(0), 0);

    // An army on the move: every type button is greyed and ignores clicks.
    CWorldArmy* pArmy = m_pCampaign->CreateWorldArmy(7003);
    ASSERT_NE(pArmy, nullptr);
    pArmy->AddOfficer(pGeneral, true, false);
    pCastle->m_WorldArmyList.Add(pArmy);
    pArmy->m_nState = 1;
    auto busy = open();
    for (int32_t i = 0; i < CDDDlgRecruitment::TYPE_BUTTONS; ++i)
        EXPECT_TRUE(busy->GetSprite(CDDDlgRecruitment::FIRST_TYPE_BUTTON + i)->IsTranslucent()) << i;
    ClickOn(*busy, busy->GetSprite(2));
    EXPECT_EQ(busy->GetType(), 0);
    pCastle->m_WorldArmyList.Remove(pArmy, false);
    m_pCampaign->DeleteWorldArmy(*pArmy);
}
