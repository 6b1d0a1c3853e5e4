// The campaign's end in a real window over the data tree's start campaign, played as a player
// plays it. The player's nation loses its last castle during the round: the map gives way to the
// campaign-end screen, whose report shows the ruler's court, his card on a right click and,
// toggled, his scores; Return tells that the campaign is over, and its only option leads to the
// main menu. The ruler dies leaving a grown daughter: the campaign ends, the report speaks of the
// dead ruler, and Return offers his heirs; the daughter chosen, the world map goes on with her on
// the throne. The pictures are saved in <build>/tests/screens/ for a person to look at.
#include "FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgSuccessorSel.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DlgHelp.h"
#include "frontend/DDModeCmpgnEndYarv.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <string>
#include <vector>

namespace
{
constexpr int32_t END_CAMPAIGN = 2;
constexpr int32_t END_NATION = 5;
constexpr int32_t END_FRAME_LIMIT = 400;

struct CampaignEndWindowTest : TGameWindowTest<FrontendTest>
{
    static void Save(const STestFrame& frame, const std::string& name) { TEST_SaveFrame(frame, "screens", name); }
    CDDModeWrld* OpenMap()
    {
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(END_CAMPAIGN);
        EXPECT_NE(pCampaign, nullptr);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, END_NATION, 2);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, END_CAMPAIGN);
        EXPECT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        EXPECT_NE(pMap, nullptr);
        if (!pMap)
            return nullptr;
        PutAwayOpeningDialogs(*pMap);
        return pMap;
    }
    static void EndTurn()
    {
        Send(WM_KEYDOWN, VK_RETURN, 0);
        Send(WM_KEYUP, VK_RETURN, 0);
    }
    // Frames until the screen of the mode is current; the notices the round brings the player are
    // read and put away.
    CDDMode* PlayUntilMode(int32_t nMode)
    {
        for (int32_t n = 0; n < END_FRAME_LIMIT && g_nCurrentModeType != nMode; ++n)
        {
            Play(1);
            if (g_nCurrentModeType == MODE_WRLD && g_pCurrentMode && g_pCurrentMode->GetDialog())
                g_pCurrentMode->CloseDialog();
        }
        return g_nCurrentModeType == nMode ? g_pCurrentMode : nullptr;
    }
    static CDDModeCmpgnEndYarv* EndScreen() { return dynamic_cast<CDDModeCmpgnEndYarv*>(g_pCurrentMode); }
};
} // namespace

TEST_F(CampaignEndWindowTest, TheNationLosesItsLastCastleAtTheTurnAndThePlayerReturnsToTheMainMenu)
{
    CDDModeWrld* pMap = OpenMap();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    const int32_t nRulerID = pData->FindNation(END_NATION)->GetRulerNoCheck()->GetID();
    EndTurn();
    Play(1);
    ASSERT_TRUE(pMap->m_bEndTurnRequested);
    // While the round runs, a neighbour takes every castle the nation holds.
    std::vector<CCastle*> own;
    for (CCastle* pCastle : pData->GetCastleList())
        if (pCastle->GetNationID() == END_NATION)
            own.push_back(pCastle);
    ASSERT_FALSE(own.empty());
    int32_t nTaker = -1;
    for (const CCastle* pCastle : pData->GetCastleList())
        if (pCastle->GetNationID() != END_NATION && pCastle->GetNationID() != -1)
            nTaker = pCastle->GetNationID();
    ASSERT_NE(nTaker, -1);
    for (CCastle* pCastle : own)
        pData->ChangeCastleOwner(*pCastle, nTaker, 0.0, true);

    CDDMode* pEnd = PlayUntilMode(MODE_CMPGNEND);
    ASSERT_NE(pEnd, nullptr) << "the map never ended the campaign";
    CDDModeCmpgnEndYarv* pScreen = EndScreen();
    ASSERT_NE(pScreen, nullptr);
    EXPECT_FALSE(pScreen->IsVictory());
    ASSERT_NE(pScreen->GetCampaignData(), nullptr) << "the campaign came with the record";
    // Without a movie in the tree the report comes at once: the gallery's first page.
    EXPECT_TRUE(pScreen->IsReportShown());
    ASSERT_NE(pScreen->GetFinalRuler(), nullptr);
    EXPECT_EQ(pScreen->GetFinalRuler()->GetID(), nRulerID);
    ASSERT_NE(Scene()->GetSprite(CMPGNEND_RULER_PORTRAIT), nullptr) << "the ruler's portrait";
    const CTextBlock* pDescription = Scene()->GetTextBlock(CMPGNEND_DESCRIPTION_TEXT);
    ASSERT_NE(pDescription, nullptr);
    EXPECT_FALSE(pDescription->IsVisible());
    Save(Play(3), "CampaignEndReport.png");

    // A right click on the ruler's portrait: his card; its OK puts it away.
    const CDDSprite* pRulerPortrait = Scene()->GetSprite(CMPGNEND_RULER_PORTRAIT);
    Send(WM_RBUTTONDOWN, 0, At(pRulerPortrait->m_nX + 30, pRulerPortrait->m_nY + 30));
    Send(WM_RBUTTONUP, 0, At(pRulerPortrait->m_nX + 30, pRulerPortrait->m_nY + 30));
    auto* pCard = dynamic_cast<CDDDlgYarvGeneralInfo*>(Dialog());
    ASSERT_NE(pCard, nullptr) << "no card of the ruler";
    EXPECT_EQ(pCard->GetPerson()->GetID(), nRulerID);
    Save(Play(10), "CampaignEndCard.png");
    ClickSprite(pCard->GetSprite(CDDDlgYarvGeneralInfo::SPRITE_OK));
    Play(3);
    EXPECT_EQ(Dialog(), nullptr) << "the card's OK did not close it";

    // The scores, then back to the court.
    ClickSprite(Scene()->GetSprite(CMPGNEND_BUTTON_TOGGLE));
    Play(1);
    EXPECT_TRUE(pScreen->AreScoresShown());
    EXPECT_TRUE(pDescription->IsVisible());
    EXPECT_FALSE(pDescription->GetTextString().empty());
    Save(Play(3), "CampaignEndScores.png");

    // Return: nobody is left to continue; the message's only option leads to the main menu.
    ClickSprite(Scene()->GetSprite(CMPGNEND_BUTTON_RETURN));
    Play(1);
    auto* pMessage = dynamic_cast<CDDDlgMessageWithOptions*>(Dialog());
    ASSERT_NE(pMessage, nullptr) << "no message that the campaign is over";
    EXPECT_EQ(dynamic_cast<CDDDlgSuccessorSel*>(Dialog()), nullptr);
    Save(Play(3), "CampaignEndOver.png");
    ClickSprite(pMessage->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE));
    Play(1);
    ClickSprite(pMessage->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
    ASSERT_NE(PlayUntilMode(MODE_MENU), nullptr) << "the main menu never came";
    Save(Play(3), "CampaignEndMainMenu.png");
}

TEST_F(CampaignEndWindowTest, TheRulerDiesAndTheCampaignGoesOnWithTheDaughterThePlayerChooses)
{
    CDDModeWrld* pMap = OpenMap();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pOwn = pData->FindNation(END_NATION);
    CPerson* pRuler = pOwn->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    // The fixture: a grown officer of the nation, away from the capital, is the ruler's daughter.
    // No son is grown, so the nation's own rule finds the heir for the while.
    CPerson* pDaughter = nullptr;
    for (CPerson* pPerson : pData->GetPersonList())
        if (!pDaughter && pPerson != pRuler && pPerson->m_bAlive && !pPerson->IsChild(true) &&
            pPerson->m_nNationID == END_NATION && pPerson->m_nSpouseID == -1 && pPerson->GetCastle() &&
            pPerson->GetCastle() != pOwn->GetCapital() && pPerson->m_nWorldArmyID == -1)
            pDaughter = pPerson;
    ASSERT_NE(pDaughter, nullptr) << "the start campaign's nation has no officer away from the capital";
    pDaughter->m_bMale = 0;
    pDaughter->m_nFatherID = pRuler->GetID();
    pDaughter->m_nBirthYear = pData->m_Date.GetYear() - 22;
    const int32_t nRulerID = pRuler->GetID();
    CCampaignData* const pSameCampaign = pData;

    pRuler->Kill(KILL_CAUSE_NATURAL, -1, true);
    ASSERT_NE(PlayUntilMode(MODE_CMPGNEND), nullptr) << "the ruler's death did not end the campaign";
    CDDModeCmpgnEndYarv* pScreen = EndScreen();
    ASSERT_NE(pScreen, nullptr);
    ASSERT_NE(pScreen->GetFinalRuler(), nullptr);
    EXPECT_EQ(pScreen->GetFinalRuler()->GetID(), nRulerID) << "the report speaks of the dead ruler";
    Save(Play(3), "CampaignEndDeadRuler.png");

    ClickSprite(Scene()->GetSprite(CMPGNEND_BUTTON_RETURN));
    Play(1);
    auto* pChoice = dynamic_cast<CDDDlgSuccessorSel*>(Dialog());
    ASSERT_NE(pChoice, nullptr) << "no successor offered";
    int32_t nIndex = -1;
    for (int32_t i = 0; i < pChoice->m_Candidates.GetCount(); ++i)
        if (pChoice->m_Candidates.GetAt(i + 1) == pDaughter)
            nIndex = i;
    ASSERT_NE(nIndex, -1) << "the daughter is not among the candidates";
    Save(Play(3), "CampaignEndSuccessorChoice.png");
    ClickSprite(pChoice->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + nIndex));
    Play(1);
    ClickSprite(pChoice->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));

    auto* pNewMap = dynamic_cast<CDDModeWrld*>(PlayUntilMode(MODE_WRLD));
    ASSERT_NE(pNewMap, nullptr) << "the world map never came back";
    EXPECT_EQ(pNewMap->GetCampaignData(), pSameCampaign) << "the same campaign goes on";
    CNation* pNation = pNewMap->GetCampaignData()->FindNation(END_NATION);
    ASSERT_NE(pNation, nullptr);
    EXPECT_EQ(pNation->GetRulerNoCheck(), pDaughter);
    EXPECT_EQ(pDaughter->GetCastle(), pNation->GetCapital()) << "she came to the capital";
    EXPECT_EQ(pNewMap->GetCampaignData()->FindPerson(nRulerID), nullptr);
    EXPECT_EQ(pNewMap->GetCampaignData()->CheckCampaignEnd(), CCampaignData::ECampaignEnd::None);
    Play(30);
    EXPECT_EQ(g_nCurrentModeType, MODE_WRLD) << "the campaign ended again";
    Save(Play(3), "CampaignEndSuccessorReigns.png");
}
