// The palace's governing pages in a real window over the data tree's pictures, played with clicks:
// a governor appointed on the cities tab, an ability learned on the learning tab, an agent sent
// against a foreign castle from the overview, a marriage asked for on the marriage tab; then the
// palace closed and the turn ended, and each act is still in the campaign after the round. The
// pictures are saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DlgHelp.h"
#include "events/DlgMarriageOffer.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "platform/VirtualKeys.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <functional>

namespace
{
constexpr int32_t GOVERNING_WINDOW_CAMPAIGN = 2;
constexpr int32_t GOVERNING_WINDOW_NATION = 5;
constexpr int32_t GOVERNING_ROUND_FRAME_LIMIT = 4000;
const CRect2i GOVERNING_PANEL_AREA(24, 385, 1000, 700);

using PalaceGoverningWindowTest = TGameWindowTest<FrontendTest>;

TEST_F(PalaceGoverningWindowTest, AGovernorALearningAMissionAndAMarriageStayInTheCampaignAfterTheTurn)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(GOVERNING_WINDOW_CAMPAIGN, GOVERNING_WINDOW_NATION, false);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(GOVERNING_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    // Points for a first ability, and gold for a mission.
    pNation->m_nTechExperience = 5 * 8100;
    pData->SetCastleGold(pNation->m_nCapitalID, 8000);
    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    // The strip's palace button opens it.
    const CDDSprite* pButton = pMap->GetScrollScene()->GetSprite(CDDModeWrld::PALACE_BUTTON);
    ASSERT_NE(pButton, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2));
    Play(1);
    ClickSprite(pButton);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    Play(2);
    auto drag = [&](const CDDSprite* pFrom, const CDDSprite* pTo)
    {
        ASSERT_TRUE(pFrom && pTo);
        const int32_t x = pFrom->m_nX + 30, y = pFrom->m_nY + pFrom->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Play(1);
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Play(1);
        // A press that did not choose the row (see the tab's first click above) is made again.
        if (pFrom->m_nColumn != 2)
        {
            Send(WM_LBUTTONUP, 0, At(x, y));
            Play(1);
            Send(WM_LBUTTONDOWN, 0, At(x, y));
            Play(1);
        }
        const int32_t tx = pTo->m_nX + pTo->m_nWidth / 2, ty = pTo->m_nY + pTo->m_nHeight / 2;
        for (int32_t i = 1; i <= 4; ++i)
        {
            Send(WM_MOUSEMOVE, 0, At(x + (tx - x) * i / 4, y + (ty - y) * i / 4));
            Play(1);
        }
        ASSERT_NE(pPalace->m_pDraggedSprite, nullptr);
        Send(WM_LBUTTONUP, 0, At(tx, ty));
        Play(2);
    };
    auto answer = [&](char c)
    {
        Send(WM_CHAR, c, 0);
        Play(3);
    };
    auto closePicture = [&]()
    {
        // A picture is put away as the player clicks it away.
        for (int32_t i = 0; i < 8 && (pPalace->m_pSubDialog || !pPalace->m_lstPendingDialogs.empty()); ++i)
        {
            if (pPalace->m_pSubDialog)
                pPalace->m_pSubDialog->m_bCloseRequested = true;
            Play(2);
        }
    };

    // The cities tab: a general of the list dropped on a castle's row, Yes.
    auto openTab = [&](int32_t nTab)
    {
        const CDDSprite* pTab = pPalace->GetSprite(nTab);
        ASSERT_NE(pTab, nullptr);
        // The help pages standing in front (the palace's first opening shows two) are read and
        // clicked away once they stand.
        for (int32_t i = 0; i < 4 && dynamic_cast<CDlgHelp*>(pPalace->m_pSubDialog); ++i)
        {
            g_dwFrontendNow += CDlgHelp::SLIDE_DISTANCE;
            Play(2);
            Click(500, 400);
            Play(3);
        }
        Send(WM_MOUSEMOVE, 0, At(pTab->m_nX + pTab->m_nWidth / 2, pTab->m_nY + pTab->m_nHeight / 2));
        Play(1);
        ClickSprite(pTab);
        Play(2);
        ASSERT_EQ(pPalace->GetCurrentTab(), nTab) << "the first click reaches the tab";
        // A page's help the first time it is seen is read and put away.
        for (int32_t i = 0; i < 4 && dynamic_cast<CDlgHelp*>(pPalace->m_pSubDialog); ++i)
        {
            pPalace->m_pSubDialog->m_bCloseRequested = true;
            Play(2);
        }
    };
    // A click the palace must answer with something: made again, as a player would, while the
    // first press is not taken (see above), at most three times.
    auto clickFor = [&](const CDDSprite* pSprite, const std::function<bool()>& answered)
    {
        ASSERT_NE(pSprite, nullptr);
        for (int32_t nTry = 0; nTry < 3 && !answered(); ++nTry)
        {
            Send(WM_MOUSEMOVE, 0, At(pSprite->m_nX + pSprite->m_nWidth / 2, pSprite->m_nY + pSprite->m_nHeight / 2));
            Play(1);
            ClickSprite(pSprite);
            Play(1);
        }
    };
    auto childOpen = [&]() { return pPalace->m_pSubDialog != nullptr; };
    openTab(PALACE_TAB_CITIES);
    const STestFrame cities = Play(3);
    TEST_SaveFrame(cities, "screens", "PalaceCitiesTable.png");
    CCastle* pTown = nullptr;
    for (CCastle* pCastle : pData->GetCastleList())
        if (const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pCastle->m_nCastleID);
            !pTown && pRow && pRow->IsVisible() && !pCastle->IsCapital())
            pTown = pCastle;
    ASSERT_NE(pTown, nullptr);
    if (CPerson* pOld = pTown->GetGovernor())
    {
        pOld->m_nLoyalty = 100;
        pOld->m_nHonour = 99;
    }
    CPerson* pGovernor = nullptr;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < pPalace->m_PersonList.GetCount() && !pGovernor; ++i)
        if (CPerson* p = pPalace->m_PersonList.GetAt(i + 1);
            p->GetJob() == PERSON_JOB_GENERAL && p->IsActiveAdult() && p->m_nBaseCityID != pTown->m_nCastleID)
            pGovernor = p;
    ASSERT_NE(pGovernor, nullptr);
    drag(pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pGovernor->GetID()),
         pPalace->GetSprite(CDDDlgPalace::CITY_ROW_BASE + pTown->m_nCastleID));
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernorQuestion.png");
    answer('y');
    // The governor that was becomes a general: the warning of his demotion, confirmed.
    if (pPalace->m_pSubDialog && pPalace->m_pSubDialog->m_nTextID == CDDDlgPalace::DLG_ID_GOVERNOR_WARNING)
    {
        TEST_SaveFrame(Play(2), "screens", "PalaceGovernorWarning.png");
        answer('y');
    }
    ASSERT_EQ(pTown->GetGovernor(), pGovernor);
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernorAppointed.png");
    closePicture();
    TEST_SaveFrame(Play(2), "screens", "PalaceCitiesAfterAppointment.png");

    // The overview: an agent of the list dropped on a foreign castle's flag, the first mission.
    openTab(PALACE_TAB_MAIN);
    Play(2);
    CPerson* pAgent = nullptr;
    for (int32_t i = 0; i < CDDDlgPalace::LIST_PAGE_ROWS && i < pPalace->m_PersonList.GetCount() && !pAgent; ++i)
        if (CPerson* p = pPalace->m_PersonList.GetAt(i + 1); p != pGovernor && !p->IsRuler() && p->IsActiveAdult())
            pAgent = p;
    ASSERT_NE(pAgent, nullptr);
    pAgent->m_dwJob = PERSON_JOB_NINJA;
    pAgent->m_dwCategory = PERSON_CATEGORY_RECRUITED;
    const CCastle* pForeign = nullptr;
    for (const CCastle* pCastle : pData->GetCastleList())
        if (const CDDSprite* pFlag = pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pCastle->m_nCastleID);
            !pForeign && pFlag && pFlag->IsVisible() && pCastle->GetNationID() >= 0 &&
            pCastle->GetNationID() != GOVERNING_WINDOW_NATION)
            pForeign = pCastle;
    ASSERT_NE(pForeign, nullptr);
    drag(pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pAgent->GetID()),
         pPalace->GetSprite(CDDDlgPalace::CASTLE_FLAG_BASE + pForeign->m_nCastleID));
    auto* pMenu = dynamic_cast<CDDDlgMessageWithOptions*>(pPalace->m_pSubDialog);
    ASSERT_NE(pMenu, nullptr) << "open: " << (pPalace->m_pSubDialog ? pPalace->m_pSubDialog->m_nDialogID : -1)
                              << ", dragged " << (pPalace->m_pDraggedSprite != nullptr);
    ClickSprite(pMenu->GetSprite(CDDDlgMessageWithOptions::FIRST_OPTION_SPRITE + 1));
    TEST_SaveFrame(Play(2), "screens", "PalaceMissionMenu.png");
    ClickSprite(pMenu->GetSprite(CDDDlgMessageWithOptions::BUTTON_OK));
    Play(3);
    ASSERT_EQ(pAgent->m_lstJobs.GetCount(), 1);
    int32_t nJobID = -1;
    pAgent->m_lstJobs.GetAt(1, nJobID);
    TEST_SaveFrame(Play(2), "screens", "PalaceMissionReport.png");
    closePicture();

    // The learning tab: the first ability pressed, Yes.
    openTab(PALACE_TAB_TECH_TREE);
    const STestFrame learning = Play(3);
    TEST_SaveFrame(learning, "screens", "PalaceLearningTree.png");
    EXPECT_GT(learning.Difference(cities, GOVERNING_PANEL_AREA), 5.0);
    // The pointer on an ability: its tip at the foot of the screen says what it does.
    const CDDSprite* pAbility = pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 1);
    ASSERT_NE(pAbility, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pAbility->m_nX + pAbility->m_nWidth / 2, pAbility->m_nY + pAbility->m_nHeight / 2));
    const STestFrame tip = Play(60);
    TEST_SaveFrame(tip, "screens", "PalaceLearningTip.png");
    EXPECT_GT(tip.Difference(learning, CRect2i(28, 746, 428, 766)), 1.0) << "the ability's button tells nothing";
    clickFor(pPalace->GetSprite(CDDDlgPalace::TECH_BUTTON_BASE + 1), childOpen);
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, 4159);
    answer('y');
    ASSERT_TRUE(pNation->m_dwLearnedAbilities & NATION_ABILITY_CONSCRIPTION)
        << std::hex << pNation->m_dwLearnedAbilities << std::dec << " earned " << pNation->GetEarnedTechPoints(false);
    closePicture();
    TEST_SaveFrame(Play(2), "screens", "PalaceLearningChosen.png");

    // The marriage tab: a candidate and a suitor who may marry chosen, OK, Yes. The tab lists the
    // player's own nation first; the first other flag of the row lists its persons.
    auto chooseForeignFlag = [&]()
    {
        const int32_t nOwnFlag = CDDDlgPalace::NATION_FLAG_BASE + GOVERNING_WINDOW_NATION;
        for (int32_t nFlag : pPalace->m_lstNationFlags)
            if (const CDDSprite* pFlag = pPalace->GetSprite(nFlag);
                pFlag && pFlag->IsVisible() && nFlag != nOwnFlag &&
                pPalace->m_nMarriageNationID == GOVERNING_WINDOW_NATION)
                clickFor(pFlag, [&]() { return pPalace->m_nMarriageNationID != GOVERNING_WINDOW_NATION; });
        ASSERT_NE(pPalace->m_nMarriageNationID, GOVERNING_WINDOW_NATION);
    };
    openTab(PALACE_TAB_MARRIAGE);
    Play(3);
    chooseForeignFlag();
    // The first candidate and a person of the list, a man and a woman of twenty-five free to marry.
    ASSERT_GT(pPalace->m_lstMarriageList.GetCount(), 0);
    CPerson* pCandidate = pPalace->m_lstMarriageList.GetAt(1);
    CPerson* pSuitor = nullptr;
    for (int32_t k = 0; k < CDDDlgPalace::LIST_PAGE_ROWS && k < pPalace->m_PersonList.GetCount() && !pSuitor; ++k)
        if (CPerson* pOwn = pPalace->m_PersonList.GetAt(k + 1);
            pOwn != pAgent && pOwn != pGovernor && !pOwn->IsRuler() && pOwn->IsActiveAdult())
            pSuitor = pOwn;
    ASSERT_TRUE(pCandidate && pSuitor);
    for (CPerson* pPerson : {pCandidate, pSuitor})
    {
        pPerson->m_nBirthYear = pData->GetCurrentDate().GetYear() - 25;
        pPerson->m_nSpouseID = -1;
    }
    pSuitor->m_bMale = !pCandidate->m_bMale;
    // A suitor of such charm that no court refuses him.
    pSuitor->m_nCharisma = 40000;
    ASSERT_EQ(pSuitor->CheckMarriage(pCandidate), MARRIAGE_ALLOWED);
    openTab(PALACE_TAB_MARRIAGE);
    Play(2);
    chooseForeignFlag();
    clickFor(pPalace->GetSprite(CDDDlgPalace::MARRIAGE_ROW_BASE + pCandidate->GetID()),
             [&]() { return pPalace->m_nMarriageCandidateID == pCandidate->GetID(); });
    clickFor(pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pSuitor->GetID()),
             [&]() {
                 return !pPalace->m_lstSelectedPersonIDs.empty() &&
                        pPalace->m_lstSelectedPersonIDs.front() == pSuitor->GetID();
             });
    const STestFrame marriage = Play(3);
    TEST_SaveFrame(marriage, "screens", "PalaceMarriageCandidates.png");
    // The box shows the two side by side; the button that asks is there once both are.
    for (int32_t nID : {CDDDlgPalace::MARRIAGE_INFO_BOX, CDDDlgPalace::MARRIAGE_SUITOR_PORTRAIT,
                        CDDDlgPalace::MARRIAGE_CANDIDATE_PORTRAIT, CDDDlgPalace::MARRIAGE_OK_BUTTON})
    {
        const CDDSprite* pShown = pPalace->GetSprite(nID);
        ASSERT_NE(pShown, nullptr) << nID;
        EXPECT_TRUE(pShown->IsVisible()) << nID;
    }
    const CTextBlock* pCandidateName = pPalace->GetTextBlock(CDDDlgPalace::MARRIAGE_CANDIDATE_VALUE_BASE);
    ASSERT_NE(pCandidateName, nullptr);
    EXPECT_EQ(pCandidateName->GetTextString(), std::u16string(pCandidate->GetLocalizedName()));
    clickFor(pPalace->GetSprite(CDDDlgPalace::MARRIAGE_OK_BUTTON), childOpen);
    // The offer shows the couple, the man on the left, and their nations side by side.
    const auto* pOffer = dynamic_cast<const CDlgMarriageOffer*>(pPalace->m_pSubDialog);
    ASSERT_NE(pOffer, nullptr);
    EXPECT_EQ(pOffer->m_pHusband, pSuitor->m_bMale ? pSuitor : pCandidate);
    EXPECT_EQ(pOffer->m_pWife, pSuitor->m_bMale ? pCandidate : pSuitor);
    TEST_SaveFrame(Play(2), "screens", "PalaceMarriageOffer.png");
    answer('y');
    const bool bMarried = pSuitor->m_nSpouseID == pCandidate->GetID();
    // The asked nation decides, and the suitor's charm wins it.
    EXPECT_TRUE(bMarried);
    TEST_SaveFrame(Play(2), "screens", "PalaceMarriageAnswer.png");
    closePicture();

    // The palace closed, the turn ended; the notices of the month put away as a player does.
    Key(VK_ESCAPE);
    Play(3);
    ASSERT_EQ(pMap->GetDialog(), nullptr);
    Send(WM_KEYDOWN, VK_RETURN, 0);
    Send(WM_KEYUP, VK_RETURN, 0);
    for (int32_t n = 0; pMap->m_bEndTurnRequested && n < GOVERNING_ROUND_FRAME_LIMIT; ++n)
    {
        if (CDDDialog* pOpen = pMap->GetDialog())
            pOpen->m_bCloseRequested = true;
        Play(1);
    }
    ASSERT_FALSE(pMap->m_bEndTurnRequested) << "the round never ended";
    TEST_SaveFrame(Play(2), "screens", "PalaceGoverningAfterTheTurn.png");
    // Each act is the campaign's: the governor governs, the ability stays learned, the mission is
    // the agent's job, the wedding (or the remembered refusal) stands.
    if (pTown->GetNationID() == GOVERNING_WINDOW_NATION)
    {
        EXPECT_EQ(pTown->GetGovernor(), pGovernor);
    }
    EXPECT_TRUE(pNation->m_dwLearnedAbilities & NATION_ABILITY_CONSCRIPTION);
    const CJob* pJob = pData->m_JobList.FindByID(nJobID);
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(pJob->m_nTargetID, pForeign->m_nCastleID);
    if (bMarried)
    {
        EXPECT_EQ(pCandidate->m_nSpouseID, pSuitor->GetID());
    }
}
} // namespace
