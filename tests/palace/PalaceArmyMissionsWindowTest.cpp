// The diplomacy tab's army targets in a real window over the data tree's pictures: a neighbour has
// armies in the field; the player opens the palace, picks a messenger and the neighbour's flag, sees
// its castles and armies listed side by side, chooses an army and sends the messenger to delay it.
// The question, the messenger's report and the tab afterwards are saved as pictures in
// <build>/tests/screens/ for a person to look at; the campaign saved and read by the dump tool holds
// the messenger's new job.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/SaveSlotFiles.h"
#include "events/DDDlgConfirmWithPortrait.h"
#include "nations/Job.h"
#include "nations/JobList.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "support/GameWindowTest.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
constexpr int32_t ARMY_WINDOW_CAMPAIGN = 2;
constexpr int32_t ARMY_WINDOW_NATION = 5;
constexpr int32_t ARMY_WINDOW_SLOT = 4;
constexpr int32_t ARMY_WINDOW_DIVISIONS = 24;
const CRect2i ARMY_WINDOW_PANEL_AREA(612, 390, 1008, 690);

using PalaceArmyMissionsWindowTest = TGameWindowTest<FrontendTest>;

// The number the dump tool gives the saved campaign's jobs, -1 when it gives none.
int32_t ArmyWindowDumpedJobCount(const std::string& file)
{
    const std::string command = std::string(GAME_CAMPAIGN_DUMP) + " '" + file + "' 2>/dev/null";
    FILE* pPipe = popen(command.c_str(), "r");
    if (!pPipe)
        return -1;
    int32_t nJobs = -1;
    char szLine[2048];
    while (std::fgets(szLine, sizeof(szLine), pPipe))
        if (const char* pAt = std::strstr(szLine, " jobs "); pAt && std::strstr(szLine, "counts:"))
            nJobs = std::atoi(pAt + 6);
    pclose(pPipe);
    return nJobs;
}

CWorldArmy* ArmyWindowRaiseAt(CCastle& castle)
{
    CPersonList ranks;
    castle.SelectGeneralsForArmy(&ranks, true, ARMY_WINDOW_DIVISIONS, false, false, 0, nullptr);
    ranks.Clear(false);
    return castle.RaiseArmyOfType(CWorldArmy::KIND_LAND, castle.m_nArmyTypeCode, 8, ARMY_WINDOW_DIVISIONS, false, 0,
                                  true, -1, 0, false, false, nullptr);
}

TEST_F(PalaceArmyMissionsWindowTest, AMessengerSentToDelayANeighboursArmyIsAskedReportsAndTheCampaignKeepsHisJob)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(ARMY_WINDOW_CAMPAIGN, ARMY_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pPlayer = pData->FindNation(ARMY_WINDOW_NATION);
    ASSERT_NE(pPlayer, nullptr);

    // A neighbour among the first flags of the row (the campaign's order) takes the field.
    CNation* pNeighbour = nullptr;
    int32_t nFlag = 0;
    for (CNation* pNation : pData->GetNationList())
        if (pNation && pNation->GetID() >= 0 && nFlag++ < 6 && !pNeighbour && pNation != pPlayer &&
            pNation->GetCapital() && pPlayer->IsBordering(pNation))
            pNeighbour = pNation;
    ASSERT_NE(pNeighbour, nullptr);
    ASSERT_NE(ArmyWindowRaiseAt(*pNeighbour->GetCapital()), nullptr);
    ASSERT_NE(ArmyWindowRaiseAt(*pNeighbour->GetCapital()), nullptr);

    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    ASSERT_EQ(pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
    const STestFrame opened = Play(3);

    // The messenger: a person at home who is not the ruler.
    CPerson* pMessenger = nullptr;
    for (CPerson* pPerson : pPalace->m_PersonList)
        if (const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
            !pMessenger && !(pPerson->GetJob() & PERSON_JOB_RULER) && pPerson->m_nWorldArmyID == -1 && pRow &&
            pRow->IsVisible())
            pMessenger = pPerson;
    ASSERT_NE(pMessenger, nullptr);
    const CDDSprite* pRow = pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pMessenger->GetID());
    Click(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2);
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + pNeighbour->GetID()));
    ASSERT_EQ(pPalace->GetDiplomacyNation(), pNeighbour);
    // The target: the first of the neighbour's armies in view on the list (a large nation lists
    // more armies than the rows show).
    CWorldArmy* pArmy = nullptr;
    const CDDSprite* pArmyRow = nullptr;
    for (int32_t i = 1; i <= pData->m_WorldArmyList.GetCount() && !pArmy; ++i)
        if (CWorldArmy* pCandidate = pData->m_WorldArmyList.GetAt(i);
            pCandidate && pCandidate->GetNationID() == pNeighbour->GetID() && pCandidate->GetCommander())
            if (const CDDSprite* pCandidateRow = pPalace->GetSprite(CDDDlgPalace::ARMY_ROW_BASE + pCandidate->GetID());
                pCandidateRow && pCandidateRow->IsVisible())
            {
                pArmy = pCandidate;
                pArmyRow = pCandidateRow;
            }
    ASSERT_NE(pArmy, nullptr) << "no army of the neighbour in view";
    ASSERT_EQ(pArmy->m_nDelayTurns, 0);
    const STestFrame listed = Play(3);
    TEST_SaveFrame(listed, "screens", "PalaceArmyTargetsListed.png");
    EXPECT_GT(listed.Difference(opened, ARMY_WINDOW_PANEL_AREA), 1.0);

    // The army chosen: its buttons, the delay among them.
    ClickSprite(pArmyRow);
    ASSERT_EQ(pPalace->GetTargetArmy(), pArmy);
    const int32_t nGroup = pPalace->GetArmyActionGroup(pArmy);
    ASSERT_GE(nGroup, CDDDlgPalace::GROUP_ARMY_ENEMY);
    const CDDSprite* pDelay = pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE +
                                                 CDDDlgPalace::ACTION_GROUP_STEP * nGroup + CDDDlgPalace::ACTION_DELAY);
    ASSERT_NE(pDelay, nullptr);
    ASSERT_TRUE(pDelay->IsVisible());
    ClickSprite(pDelay);
    TEST_SaveFrame(Play(3), "screens", "PalaceArmyDelayChosen.png");
    ClickSprite(pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON));
    // The messenger asks with his portrait and his words, the army's commander beside them.
    auto* pQuestion = dynamic_cast<CDDDlgConfirmWithPortrait*>(pPalace->m_pSubDialog);
    ASSERT_NE(pQuestion, nullptr);
    EXPECT_EQ(pQuestion->m_nTextID, CDDDlgPalace::CONFIRM_DELAY);
    EXPECT_EQ(pQuestion->GetPerson(), pMessenger);
    EXPECT_EQ(pQuestion->GetTarget(), pArmy->GetCommander());
    TEST_SaveFrame(Play(2), "screens", "PalaceArmyDelayQuestion.png");
    const int32_t nJobs = pData->m_JobList.GetCount();
    Send(WM_CHAR, 'y', 0);
    for (int i = 0; i < 4 && dynamic_cast<CDDDlgConfirm*>(pPalace->m_pSubDialog); ++i)
        Play(1);
    ASSERT_EQ(pData->m_JobList.GetCount(), nJobs + 1);
    const CJob* pJob = pData->m_JobList.FindByID(pData->m_JobList.GetHighestID());
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(pJob->m_dwMissionType, NINJA_ACTION_ARMY_DELAY);
    EXPECT_EQ(pJob->m_nTargetID, pArmy->GetID());
    // The job ran at once: its result is decided.
    EXPECT_NE(pJob->m_dwResultType, JOB_RESULTS_NOT_SET);
    if (pPalace->m_pSubDialog)
    {
        EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(pPalace->m_pSubDialog), nullptr);
        TEST_SaveFrame(Play(2), "screens", "PalaceArmyDelayReport.png");
        Click(512, 384);
        for (int i = 0; i < 4 && pPalace->m_pSubDialog; ++i)
            Play(1);
    }
    ASSERT_EQ(pPalace->m_pSubDialog, nullptr) << "the report stayed open";
    TEST_SaveFrame(Play(3), "screens", "PalaceArmyAfterwards.png");

    // The campaign saved and dumped holds the job.
    ASSERT_TRUE(pMap->SaveCampaign(ARMY_WINDOW_SLOT, "Army missions"));
    EXPECT_EQ(ArmyWindowDumpedJobCount(CSaveSlotFiles::GetCampaignPath(ARMY_WINDOW_SLOT)), pData->m_JobList.GetCount());
}
} // namespace
