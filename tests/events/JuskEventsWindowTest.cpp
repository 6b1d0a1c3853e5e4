// A story event of the Jusk edition in a real window: the player's army has stood four turns by a
// special point of the map, the point's question comes, the player picks the first option with a
// click, the right answer's message follows and his capital holds 10000 gold more. Then a merchant
// offers an item and the Y key buys it. The hungry peasants are fed and the ruler baptised with a
// click on Yes. The pictures are saved in <build>/tests/screenshots/.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/StoryEventFlags.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/PersonNameLookup.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "events/DlgConfirmSpecialItem.h"
#include "events/DlgJuskEvent.h"
#include "events/DlgJuskQuestion.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "shell/OptionsInfo.h"
#include "support/EditionScope.h"
#include "support/GameWindowTest.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <optional>

namespace
{
constexpr int32_t JUSK_WINDOW_CAMPAIGN = 2;
constexpr int32_t JUSK_WINDOW_PLAYER = 5;
// The point of the hermit's question and its gold.
const CPoint2i JUSK_WINDOW_POINT(2277, 1515);

CWorldArmy* RaiseJuskWindowArmy(CCastle& castle)
{
    CPersonList ranks;
    castle.SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
    ranks.Clear(false);
    return castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, castle.m_nArmyTypeCode, 8, 24, false, 0, true, -1, 0, false,
                                  false, nullptr);
}

struct JuskEventsWindowTest : TGameWindowTest<FrontendTest>
{
    void SetUp() override
    {
        TGameWindowTest<FrontendTest>::SetUp();
        GAME_InstallPersonNameLookup();
    }
    void TearDown() override
    {
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        TGameWindowTest<FrontendTest>::TearDown();
    }
    // The world map of the start campaign with the player's nation, its first notices closed.
    CDDModeWrld* OpenJuskMap()
    {
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(JUSK_WINDOW_CAMPAIGN);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, JUSK_WINDOW_PLAYER, 2);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, JUSK_WINDOW_CAMPAIGN);
        if (GAME_Init(pRecord, MODE_WRLD) < 0)
            return nullptr;
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        if (pMap)
            PutAwayOpeningDialogs(*pMap);
        return pMap;
    }
    // A click on the Yes button of the open story question.
    void ClickYes()
    {
        const CPoint2i at = Dialog()->GetTopLeft();
        Click(at.x + 333 + 20, at.y + 298 + 10);
    }
};
} // namespace

TEST_F(JuskEventsWindowTest, TheHermitsQuestionIsAnsweredWithAClickAndTheMerchantsWithY)
{
    CDDModeWrld* pMap = OpenJuskMap();
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CCastle* pCapital = campaign.GetCastleList().FindCapitalOf(JUSK_WINDOW_PLAYER);
    ASSERT_NE(pCapital, nullptr);
    CWorldArmy* pArmy = RaiseJuskWindowArmy(*pCapital);
    ASSERT_NE(pArmy, nullptr);
    pArmy->m_ptPosition = JUSK_WINDOW_POINT;

    // Three turns by the point are counted; the fourth asks.
    for (int32_t nTurn = 0; nTurn < 4; ++nTurn)
        campaign.CheckForSpecialCheats();
    const STestFrame asked = Play(4);
    auto* pQuestion = dynamic_cast<CDlgJuskQuestion*>(Dialog());
    ASSERT_NE(pQuestion, nullptr) << "the point's question does not come";
    TEST_SaveFrame(asked, "screenshots", "JuskSpecialPointQuestion.png");
    const int32_t nGold = pCapital->m_Resource.m_nGold;
    const CPoint2i at = pQuestion->GetTopLeft();
    Click(at.x + 333 + 20, at.y + 298 + 10);
    const STestFrame answered = Play(4);
    auto* pResult = dynamic_cast<CDlgJuskEvent*>(Dialog());
    ASSERT_NE(pResult, nullptr) << "no result message";
    EXPECT_STREQ(pResult->GetNotice().pKey, "LOCALTEXT_JUSK_WRLD_SPECIAL_CHEAT_EXTRA_GOLD_QUESTION_RESULT_CORRECT");
    EXPECT_EQ(pCapital->m_Resource.m_nGold, nGold + 10000);
    TEST_SaveFrame(answered, "screenshots", "JuskSpecialPointAnswered.png");
    Key(VK_ESCAPE);
    Play(2);
    EXPECT_EQ(Dialog(), nullptr);

    // A merchant comes to a nation that holds few items; the player buys with Y.
    CNation& player = *campaign.FindNation(JUSK_WINDOW_PLAYER);
    CSpecialItemList offered;
    player.CollectOfferableSpecialItems(offered);
    if (offered.GetCount() == 0)
        GTEST_SKIP() << "nothing lies on offer in the player's castles";
    pCapital->m_Resource.m_nGold = 100000;
    ASSERT_TRUE(campaign.CheckMerchantOffer(player, 100));
    const STestFrame offer = Play(4);
    auto* pMerchant = dynamic_cast<CDlgConfirmSpecialItem*>(Dialog());
    ASSERT_NE(pMerchant, nullptr);
    TEST_SaveFrame(offer, "screenshots", "JuskMerchantOffer.png");
    const int32_t nItemType = pMerchant->m_nItemType;
    Send(WM_CHAR, 'y', 0);
    Play(3);
    const CSpecialItem* pItem = campaign.m_SpecialItemList.FindByType(nItemType);
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(pItem->IsInNation(JUSK_WINDOW_PLAYER));
    EXPECT_LT(pCapital->m_Resource.m_nGold, 100000);
}

TEST_F(JuskEventsWindowTest, TheHungryPeasantsAndTheBaptismAreAnsweredYesWithAClick)
{
    CDDModeWrld* pMap = OpenJuskMap();
    ASSERT_NE(pMap, nullptr);
    CCampaignData& campaign = *pMap->GetCampaignData();
    CNation& player = *campaign.FindNation(JUSK_WINDOW_PLAYER);
    CCastle* pCapital = player.GetCapital();
    ASSERT_NE(pCapital, nullptr);
    // Only the peasants ask this month: no Christians live in the land, free trade was asked before.
    campaign.m_adwEventFlags[JUSK_GENERAL_WORD_1] |= 0x8;
    for (CCastle* pCastle : campaign.GetCastleList())
        if (pCastle && pCastle->GetNationID() == JUSK_WINDOW_PLAYER)
            pCastle->m_adPhilosophyShares[2] = 0.0;
    pCapital->m_Resource.m_nGold = 5000;
    campaign.CheckLandQuestions(player, 1);
    const STestFrame asked = Play(4);
    auto* pQuestion = dynamic_cast<CDlgJuskQuestion*>(Dialog());
    ASSERT_NE(pQuestion, nullptr) << "the peasants' question does not come";
    TEST_SaveFrame(asked, "screenshots", "JuskHungryPeasantsQuestion.png");
    // The answers act in the edition without a flag: the map goes on in it from here (the question
    // stands with the running edition's buttons).
    std::optional<CEditionScope> jusk;
    jusk.emplace(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    ClickYes();
    const STestFrame answered = Play(4);
    auto* pAnswer = dynamic_cast<CDlgJuskEvent*>(Dialog());
    ASSERT_NE(pAnswer, nullptr) << "no answer";
    EXPECT_STREQ(pAnswer->GetNotice().pKey, "LOCALTEXT_JUSK_EVENTS_GENERAL_ANSWER_HUNGRY_PEASANTS_YES");
    EXPECT_EQ(pCapital->m_Resource.m_nGold, 4000);
    TEST_SaveFrame(answered, "screenshots", "JuskHungryPeasantsFed.png");
    Key(VK_ESCAPE);
    Play(2);
    jusk.reset();

    // The baptism: Christians at the capital, the ruler of the old faith; a Yes brings the temples'
    // war.
    pCapital->m_adPhilosophyShares[2] = 0.2;
    player.GetRuler(false)->m_nPhilosophy = 0;
    campaign.CheckBecomeChristian(player, 0);
    const STestFrame baptism = Play(4);
    ASSERT_NE(dynamic_cast<CDlgJuskQuestion*>(Dialog()), nullptr) << "the baptism's question does not come";
    TEST_SaveFrame(baptism, "screenshots", "JuskBecomeChristianQuestion.png");
    jusk.emplace(GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED);
    ClickYes();
    const STestFrame baptised = Play(4);
    auto* pBaptised = dynamic_cast<CDlgJuskEvent*>(Dialog());
    ASSERT_NE(pBaptised, nullptr);
    EXPECT_EQ(player.GetRuler(false)->m_nPhilosophy, 2);
    EXPECT_TRUE(campaign.FindNation(2) == nullptr || campaign.FindNation(2)->IsAtWarWithNation(&player));
    TEST_SaveFrame(baptised, "screenshots", "JuskBecameChristian.png");
}

TEST_F(JuskEventsWindowTest, TheClansQuestionsStandOnTheirPictures)
{
    CDDModeWrld* pMap = OpenJuskMap();
    ASSERT_NE(pMap, nullptr);
    // The first clan's capture and the second clan's seaport, as their checks ask them.
    const struct
    {
        int32_t nGroup;
        const char* pKey;
        const char* pPicture;
        const char* pShot;
    } questions[] = {{CLAN_EVENT_CATEGORY_HESK, "LOCALTEXT_JUSK_EVENTS_HESK_QUESTION_CAPTURING_PELLOVRASK_PIRVALESK",
                      "images\\wrld\\dlgEventWithOptions_bkgndCapturingPellovrask.BMP", "JuskFirstClanQuestion.png"},
                     {CLAN_EVENT_CATEGORY_ULVRETH,
                      "LOCALTEXT_JUSK_EVENTS_ULVRETH_QUESTION_REVITALIZING_SEAPORT_PEMBERLOSK",
                      "images\\wrld\\dlgEventWithOptions_bkgndRevitalizingSeaport.BMP", "JuskSecondClanQuestion.png"}};
    for (const auto& question : questions)
    {
        SCOPED_TRACE(question.pShot);
        SStoryEventNotice notice;
        notice.eShow = STORY_SHOW_QUESTION;
        notice.nGroup = question.nGroup;
        notice.pKey = question.pKey;
        notice.pPicture = question.pPicture;
        pMap->OnStoryNotice(notice);
        const STestFrame asked = Play(4);
        auto* pQuestion = dynamic_cast<CDlgJuskQuestion*>(Dialog());
        ASSERT_NE(pQuestion, nullptr);
        TEST_SaveFrame(asked, "screenshots", question.pShot);
        // The sheet is the question's picture, drawn where the dialog stands.
        ASSERT_NE(pQuestion->m_pBackground, nullptr);
        const CRect2i rect = pQuestion->m_rcDialog;
        EXPECT_GE(rect.Width(), 500);
        EXPECT_GT(asked.Colours(rect), 50u);
        // The question has its words.
        const CTextBlock* pMessage = pQuestion->GetTextBlock(CONFIRM_ID_MESSAGE);
        ASSERT_NE(pMessage, nullptr);
        EXPECT_GT(pMessage->GetTextString().size(), 20u);
        Key(VK_ESCAPE);
        Play(2);
        while (Dialog())
            g_pCurrentMode->CloseDialog();
    }
}
