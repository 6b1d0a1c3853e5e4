// The player's envoy before a neighbouring nation, in a real window over the data tree's own map: a
// click on the neighbour's castle, N, the proposals (war, a military treaty), the military treaty
// chosen, the confirmation with both nations, Yes, and the neighbour's answer as a picture. On one
// seed the neighbour accepts and the two nations are allies, on another it refuses and they are
// not. January's civil rewards: a medal dragged onto an official. The successor's choice after
// the ruler's death, the round waiting for it. The pictures are saved in <build>/tests/screenshots/ for a person to
// look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgConfirmTreaty.h"
#include "campaigndialogs/DDDlgPopularityReward.h"
#include "campaigndialogs/DDDlgSuccessorSel.h"
#include "campaigndialogs/DDDlgTreaties.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DlgHelp.h"
#include "dialogs/SaveSlotFiles.h"
#include "foundation/RandStream.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr int32_t TREATY_CAMPAIGN = 2;
constexpr int32_t TREATY_NATION = 5;
// Seeds of the campaign's stream under which the neighbour accepts and refuses.
constexpr int32_t TREATY_ACCEPTING_SEED = 5;
constexpr int32_t TREATY_REFUSING_SEED = 2;
// More frames than a round of the start campaign takes.
constexpr int32_t TREATY_ROUND_FRAME_LIMIT = 20000;

struct WorldMapTreatyWindowTest : TGameWindowTest<FrontendTest>
{
    static void Save(const STestFrame& frame, const std::string& name) { TEST_SaveFrame(frame, "screenshots", name); }
    static CDDDialog* Child()
    {
        CDDDialog* pDialog = g_pCurrentMode ? g_pCurrentMode->GetDialog() : nullptr;
        return pDialog ? pDialog->m_pSubDialog : nullptr;
    }
    // The first castle of a nation bordering the player's that is at peace with it.
    static const CCastle* FindNeighbourCastle(CCampaignData& campaign)
    {
        const CNation* pOwn = campaign.FindNation(TREATY_NATION);
        for (const CCastle* pCastle : campaign.GetCastleList())
        {
            const CNation* pOther = campaign.FindNation(pCastle->GetNationID());
            if (pOther && pOther != pOwn && pOwn->IsBordering(pOther) && !pOwn->IsAtWarWithNation(pOther) &&
                !pOther->IsAtWarWithNation(pOwn) && !pOwn->IsMilitaryAlly(pOther))
                return pCastle;
        }
        return nullptr;
    }
    // The player proposes a military treaty to his neighbour with the campaign's stream seeded as
    // given before his Yes; the answer's picture is left open.
    // The world map on the start campaign, in the player's first turn.
    CDDModeWrld* OpenMap()
    {
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(TREATY_CAMPAIGN);
        EXPECT_NE(pCampaign, nullptr);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, TREATY_NATION, 2);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, TREATY_CAMPAIGN);
        EXPECT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        EXPECT_NE(pMap, nullptr);
        if (!pMap)
            return nullptr;
        // The notices of the first turn (an ageing ruler's, the court's) are read and put away.
        for (int i = 0; i < 10; ++i)
        {
            Play(1);
            if (pMap->GetDialog())
                pMap->CloseDialog();
        }
        return pMap;
    }
    // Frames until the dialog of the type is the map's, at most the limit.
    template <class TDialog> TDialog* PlayUntilDialog(CDDModeWrld& map, int32_t nLimit)
    {
        for (int32_t n = 0; n < nLimit && !dynamic_cast<TDialog*>(map.GetDialog()); ++n)
            Play(1);
        return dynamic_cast<TDialog*>(map.GetDialog());
    }
    static void EndTurn()
    {
        Send(WM_KEYDOWN, VK_RETURN, 0);
        Send(WM_KEYUP, VK_RETURN, 0);
    }
    CDDModeWrld* ProposeMilitaryTreaty(int32_t nSeed, int32_t& nNeighbourID)
    {
        CDDModeWrld* pMap = OpenMap();
        if (!pMap)
            return nullptr;
        CCampaignData* pData = pMap->GetCampaignData();
        const CCastle* pCastle = FindNeighbourCastle(*pData);
        EXPECT_NE(pCastle, nullptr);
        if (!pCastle)
            return nullptr;
        nNeighbourID = pCastle->GetNationID();
        // The armies the neighbour raised at the start stand on the castle, where a click picks
        // them: they march off a way before the player clicks the castle itself.
        constexpr int32_t TREATY_ARMY_REACH = 60;
        constexpr int32_t TREATY_ARMY_ASIDE = 400;
        for (int32_t i = 1; i <= pData->m_WorldArmyList.GetCount(); ++i)
            if (CWorldArmy* pArmy = pData->m_WorldArmyList.GetAt(i);
                pArmy && std::abs(pArmy->m_ptPosition.x - pCastle->GetMapPoint().x) <= TREATY_ARMY_REACH &&
                std::abs(pArmy->m_ptPosition.y - pCastle->GetMapPoint().y) <= TREATY_ARMY_REACH)
            {
                pData->RemoveArmyFromCellIndex(pArmy, -1);
                pArmy->SetPosition(pArmy->m_ptPosition + CPoint2i(0, TREATY_ARMY_ASIDE));
                pData->AddArmyToCellIndex(pArmy, -1);
                pMap->UpdateArmySprite(*pArmy);
            }
        pMap->GetScrollScene()->CenterOn(pCastle->GetMapPoint());
        Send(WM_MOUSEMOVE, 0, At(512, 300));
        Play(2);
        const CPoint2i at = pCastle->GetMapPoint() - pMap->GetScrollScene()->m_rcView.GetTopLeft();
        Click(at.x, at.y);
        Play(2);
        Send(WM_CHAR, 'N', 0);
        Play(2);
        auto* pTreaties = dynamic_cast<CDDDlgTreaties*>(pMap->GetDialog());
        EXPECT_NE(pTreaties, nullptr);
        if (!pTreaties)
            return nullptr;
        const std::vector<ETreatyProposal> expected = {ETreatyProposal::DeclareWar, ETreatyProposal::SignMilitary};
        EXPECT_EQ(pTreaties->GetProposals(), expected);
        auto* pOffers = dynamic_cast<CDDDlgMessageWithOptions*>(Child());
        EXPECT_NE(pOffers, nullptr);
        if (!pOffers)
            return nullptr;
        Save(Play(2), "TreatyProposals_" + std::to_string(nSeed) + ".png");
        // The second option, then OK.
        ClickSprite(pOffers->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + 1));
        Play(1);
        EXPECT_EQ(pOffers->m_nSelectedOption, 2);
        ClickSprite(pOffers->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
        Play(2);
        auto* pConfirm = dynamic_cast<CDDDlgConfirmTreaty*>(Child());
        EXPECT_NE(pConfirm, nullptr);
        if (!pConfirm)
            return nullptr;
        Save(Play(2), "TreatyConfirmation_" + std::to_string(nSeed) + ".png");
        MATH_SeedRandomStream(0, nSeed);
        ClickSprite(pConfirm->GetSprite(CONFIRM_ID_BUTTON_YES));
        Play(2);
        EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(Child()), nullptr);
        Save(Play(2), "TreatyAnswer_" + std::to_string(nSeed) + ".png");
        return pMap;
    }
    // The answer's picture: the result above, the speech of the person who brings it on the panel
    // beside his portrait, and he serves the nation given.
    static void ExpectAnswerBroughtBy(int32_t nNationID)
    {
        auto* pAnswer = dynamic_cast<CDDDlgClickableImage*>(Child());
        ASSERT_NE(pAnswer, nullptr);
        ASSERT_NE(pAnswer->m_pPerson, nullptr) << "nobody brings the answer";
        EXPECT_EQ(pAnswer->m_pPerson->GetNationID(), nNationID);
        EXPECT_NE(pAnswer->GetSprite(0), nullptr) << "his portrait";
        ASSERT_NE(pAnswer->GetTextBlock(0), nullptr);
        ASSERT_NE(pAnswer->GetTextBlock(1), nullptr);
        EXPECT_FALSE(pAnswer->GetTextBlock(1)->GetTextString().empty()) << "his words";
        ASSERT_NE(pAnswer->m_pPictureSprite, nullptr);
        EXPECT_GT(pAnswer->GetTextBlock(1)->m_nDepth, pAnswer->m_pPictureSprite->m_nDepth) << "written on the panel";
    }
    // The picture closes with a click, and the negotiation with it.
    void CloseAnswer(CDDModeWrld& map)
    {
        Click(512, 384);
        Play(3);
        EXPECT_EQ(map.GetDialog(), nullptr);
        Save(Play(1), "TreatyOver.png");
    }
};
} // namespace

TEST_F(WorldMapTreatyWindowTest, TheNeighbourAcceptsTheMilitaryTreatyOnOneSeed)
{
    int32_t nNeighbourID = -1;
    CDDModeWrld* pMap = ProposeMilitaryTreaty(TREATY_ACCEPTING_SEED, nNeighbourID);
    ASSERT_NE(pMap, nullptr);
    auto* pTreaties = dynamic_cast<CDDDlgTreaties*>(pMap->GetDialog());
    ASSERT_NE(pTreaties, nullptr);
    EXPECT_EQ(pTreaties->m_Outcome.eResult, ETreatyResult::MilitarySigned);
    CCampaignData* pData = pMap->GetCampaignData();
    EXPECT_TRUE(pData->FindNation(TREATY_NATION)->IsMilitaryAlly(pData->FindNation(nNeighbourID)));
    EXPECT_TRUE(pData->FindNation(nNeighbourID)->IsMilitaryAlly(pData->FindNation(TREATY_NATION)));
    // Our own envoy brings the good news, and says it on the picture beside the result.
    ExpectAnswerBroughtBy(TREATY_NATION);
    CloseAnswer(*pMap);
}

TEST_F(WorldMapTreatyWindowTest, TheNeighbourRefusesTheMilitaryTreatyOnAnother)
{
    int32_t nNeighbourID = -1;
    CDDModeWrld* pMap = ProposeMilitaryTreaty(TREATY_REFUSING_SEED, nNeighbourID);
    ASSERT_NE(pMap, nullptr);
    auto* pTreaties = dynamic_cast<CDDDlgTreaties*>(pMap->GetDialog());
    ASSERT_NE(pTreaties, nullptr);
    EXPECT_EQ(pTreaties->m_Outcome.eResult, ETreatyResult::MilitaryRefused);
    CCampaignData* pData = pMap->GetCampaignData();
    EXPECT_FALSE(pData->FindNation(TREATY_NATION)->IsMilitaryAlly(pData->FindNation(nNeighbourID)));
    // The refusal comes with the neighbour's own messenger.
    ExpectAnswerBroughtBy(nNeighbourID);
    CloseAnswer(*pMap);
}

TEST_F(WorldMapTreatyWindowTest, InJanuaryThePlayerDragsARewardOntoAnOfficial)
{
    CDDModeWrld* pMap = OpenMap();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pOwn = pData->FindNation(TREATY_NATION);
    pData->m_Date = CDate(pData->m_Date.GetYear(), 0, 1, 0, 0);
    pOwn->m_nRewardPoints = 350;
    EndTurn();
    auto* pReward = PlayUntilDialog<CDDDlgPopularityReward>(*pMap, TREATY_ROUND_FRAME_LIMIT);
    ASSERT_NE(pReward, nullptr) << "no reward dialog in January";
    EXPECT_EQ(pReward->GetTokenCount(), 3);
    Save(Play(2), "CivilRewardDialog.png");
    // The first official of the tree who is not the ruler takes the medal.
    CPerson* pOfficial = nullptr;
    for (CPerson* pPerson : pReward->m_Persons)
        if (!pOfficial && pPerson->GetJob() != PERSON_JOB_RULER)
            pOfficial = pPerson;
    ASSERT_NE(pOfficial, nullptr);
    const int32_t nPopularity = pOfficial->m_nPopularity;
    const CDDSprite* pToken = pReward->GetSprite(CDDDlgPopularityReward::FIRST_TOKEN);
    const CDDSprite* pPortrait = pReward->GetSprite(pOfficial->GetID() + CDDDlgPopularityReward::PORTRAIT_OFFSET);
    ASSERT_NE(pToken, nullptr);
    ASSERT_NE(pPortrait, nullptr);
    const CPoint2i from(pToken->m_nX + pToken->m_nWidth / 2, pToken->m_nY + pToken->m_nHeight / 2);
    const CPoint2i to(pPortrait->m_nX + pPortrait->m_nWidth / 2, pPortrait->m_nY + pPortrait->m_nHeight / 2);
    Send(WM_MOUSEMOVE, 0, At(from.x, from.y));
    Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
    Send(WM_MOUSEMOVE, 0, At((from.x + to.x) / 2, (from.y + to.y) / 2));
    Save(Play(2), "CivilRewardDragged.png");
    Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
    Send(WM_LBUTTONUP, 0, At(to.x, to.y));
    Save(Play(2), "CivilRewardGiven.png");
    EXPECT_GT(pOfficial->m_nPopularity, nPopularity);
    EXPECT_EQ(pOwn->m_nRewardPoints, 250);
    EXPECT_EQ(pReward->GetTokenCount(), 2);
    ClickSprite(pReward->GetSprite(CDDDlgPopularityReward::OK_BUTTON));
    Play(2);
    EXPECT_NE(pMap->GetDialog(), pReward);
}

TEST_F(WorldMapTreatyWindowTest, WhenTheRulerDiesThePlayerChoosesHisSuccessorAndTheRoundWaits)
{
    CDDModeWrld* pMap = OpenMap();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pOwn = pData->FindNation(TREATY_NATION);
    CPerson* pRuler = pOwn->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    // The fixture: two grown men of the nation are the ruler's sons (the start list's children are
    // young).
    std::vector<int32_t> sons;
    for (CPerson* pPerson : pData->GetPersonList())
        if (sons.size() < 2 && pPerson != pRuler && pPerson->m_bAlive && pPerson->m_bMale && !pPerson->IsChild(true) &&
            pPerson->m_nNationID == TREATY_NATION && pPerson->m_nSpouseID != pRuler->GetID())
        {
            pPerson->m_nFatherID = pRuler->GetID();
            pPerson->m_nBirthYear = pData->m_Date.GetYear() - 20;
            sons.push_back(pPerson->GetID());
        }
    ASSERT_EQ(sons.size(), 2u);
    const int32_t nFormer = pRuler->GetID();
    const CDate before = pData->m_Date;
    pRuler->Kill(0, -1, true);
    auto* pChoice = PlayUntilDialog<CDDDlgSuccessorSel>(*pMap, 20);
    ASSERT_NE(pChoice, nullptr) << "the player was not asked";
    EXPECT_EQ(pOwn->GetRulerNoCheck(), nullptr);
    Save(Play(2), "SuccessorChoice.png");
    // The round waits: Enter while the choice is open changes no month.
    EndTurn();
    Play(20);
    EXPECT_EQ(pData->m_Date.GetMonth(), before.GetMonth());
    // The last candidate, then Yes.
    const int32_t nLast = static_cast<int32_t>(pChoice->m_Candidates.GetCount());
    ClickSprite(pChoice->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + nLast - 1));
    Play(1);
    const int32_t nChosen = pChoice->m_Candidates.GetAt(nLast)->GetID();
    ClickSprite(pChoice->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
    Play(3);
    ASSERT_NE(pOwn->GetRulerNoCheck(), nullptr);
    EXPECT_EQ(pOwn->GetRulerNoCheck()->GetID(), nChosen);
    EXPECT_NE(nChosen, nFormer);
    EXPECT_FALSE(pData->HasPendingSuccession());
    if (!pMap->m_bEndTurnRequested)
        EndTurn();
    for (int32_t n = 0; pMap->m_bEndTurnRequested && n < TREATY_ROUND_FRAME_LIMIT; ++n)
    {
        // The news of the month (the old ruler's death first) is read and put away.
        if (dynamic_cast<CDDDlgClickableImage*>(pMap->GetDialog()))
        {
            Send(WM_KEYDOWN, VK_ESCAPE, 0);
            Send(WM_KEYUP, VK_ESCAPE, 0);
        }
        Play(1);
    }
    EXPECT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
    EXPECT_NE(pData->m_Date.GetMonth(), before.GetMonth());
    Save(Play(2), "SuccessorReigns.png");
}

// A save while the successor's choice waits would read back as a nation without a ruler and no
// question to choose one: the save is refused, and the month's automatic save waits for the choice.
TEST_F(WorldMapTreatyWindowTest, NoSaveIsTakenWhileTheSuccessorsChoiceWaitsAndACandidatesCardOpensOnHisPortrait)
{
    CDDModeWrld* pMap = OpenMap();
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CPerson* pRuler = pData->FindNation(TREATY_NATION)->GetRulerNoCheck();
    ASSERT_NE(pRuler, nullptr);
    for (CPerson* pPerson : pData->GetPersonList())
        if (pPerson != pRuler && pPerson->m_bAlive && pPerson->m_bMale && !pPerson->IsChild(true) &&
            pPerson->m_nNationID == TREATY_NATION && pPerson->m_nSpouseID != pRuler->GetID())
        {
            pPerson->m_nFatherID = pRuler->GetID();
            break;
        }
    ASSERT_TRUE(pMap->CanSaveGame());
    pRuler->Kill(0, -1, true);
    auto* pChoice = PlayUntilDialog<CDDDlgSuccessorSel>(*pMap, 20);
    ASSERT_NE(pChoice, nullptr);
    ASSERT_TRUE(pData->HasPendingSuccession());
    // A right click on the candidate's portrait opens his card over the choice; one beside it
    // opens nothing.
    const CPerson* pCandidate = pChoice->m_Candidates.GetAt(1);
    const CDDSprite* pPortrait = pChoice->GetSprite(pCandidate->GetID() + CDDDlgSuccessorSel::ID_PORTRAIT);
    ASSERT_NE(pPortrait, nullptr);
    const auto rightClick = [](int32_t x, int32_t y)
    {
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Send(WM_RBUTTONDOWN, 0, At(x, y));
        Send(WM_RBUTTONUP, 0, At(x, y));
    };
    rightClick(pPortrait->m_nX - 4, pPortrait->m_nY + pPortrait->m_nHeight / 2);
    Play(1);
    EXPECT_EQ(pChoice->m_pSubDialog, nullptr);
    rightClick(pPortrait->m_nX + pPortrait->m_nWidth / 2, pPortrait->m_nY + pPortrait->m_nHeight / 2);
    Save(Play(2), "SuccessorCandidateCard.png");
    ASSERT_NE(pChoice->m_pSubDialog, nullptr) << "no card opened";
    Send(WM_KEYDOWN, VK_ESCAPE, 0);
    Send(WM_KEYUP, VK_ESCAPE, 0);
    Play(2);
    EXPECT_EQ(pChoice->m_pSubDialog, nullptr) << "the card did not close";
    EXPECT_EQ(pMap->GetDialog(), pChoice);
    EXPECT_FALSE(pMap->CanSaveGame());
    EXPECT_FALSE(pMap->SaveCampaign(1, "no ruler"));
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(1).eState, CSaveSlotFiles::ESlotState::Empty);
    g_pOptionsInfo->m_bAutoSave = 1;
    EXPECT_FALSE(pMap->AutoSave());
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT).eState, CSaveSlotFiles::ESlotState::Empty);
    // The choice made, the put-off save is taken and saves are open again.
    ClickSprite(pChoice->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
    Play(3);
    g_pOptionsInfo->m_bAutoSave = 0;
    ASSERT_FALSE(pData->HasPendingSuccession());
    EXPECT_EQ(CSaveSlotFiles::ReadSlot(CSaveSlotFiles::AUTO_SAVE_SLOT).eState, CSaveSlotFiles::ESlotState::Used);
    EXPECT_TRUE(pMap->CanSaveGame());
}
