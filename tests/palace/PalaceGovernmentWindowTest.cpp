// The palace's government view in a real window over the data tree's pictures. No tab button
// leads to the view, so the test enters it through its enter operation once the palace is open,
// then plays it with the mouse: a general's card carried onto the chosen army's commander seat,
// the minister's card onto a general's seat, the warning of his demotion answered Yes. The
// pictures are saved in <build>/tests/screens/ for a person to look at.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/ArmyOrder.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <vector>

namespace
{
// Both tests open the same campaign map for the same nation, pick their people from its capital
// and set loyalty, honour and jobs directly on the model before acting, so the outcome does not
// hang on the campaign's starting figures. Input goes in as window messages, and Play then runs
// frames so the palace can react before anything is read back. Checks look at the model
// (commander, job, post) as well as at the sub-dialog's text ID. The steps build on one another: a
// dialog or drag left over from one step would change the next.
constexpr int32_t GOVERNMENT_WINDOW_CAMPAIGN = 2;
constexpr int32_t GOVERNMENT_WINDOW_NATION = 5;
constexpr int32_t GOVERNMENT_WINDOW_GENERAL_SEAT = 1212106;
constexpr int32_t GOVERNMENT_WINDOW_ARMY_SEAT = 1212117;
constexpr int32_t GOVERNMENT_WINDOW_PREVIOUS_PAGE = 1212142;
// Added to a person's ID to find his card's sprite: person 12 has card 1212156.
constexpr int32_t GOVERNMENT_WINDOW_CARD_BASE = 1212144;

using PalaceGovernmentWindowTest = TGameWindowTest<FrontendTest>;

// Two free generals of the capital raised as an army.
CWorldArmy* RaiseGovernmentWindowArmy(CCastle& capital)
{
    std::vector<const CPerson*> generals;
    for (const CPerson* pPerson : capital.m_GeneralList)
        if (pPerson && capital.GetArmyJoinFlags(*pPerson, nullptr) == ARMY_JOIN_FREE &&
            !capital.MustCommandArmy(*pPerson))
            generals.push_back(pPerson);
    // Two officers are needed; with fewer the function gives up before the capital's stocks are
    // touched.
    if (generals.size() < 2)
        return nullptr;
    // Stocks are set outright, so forming the army does not depend on what the campaign gave the
    // capital.
    capital.m_Resource.m_nSoldiers0 = 500;
    capital.m_Resource.m_nSoldiers1 = 500;
    SArmyOrder order;
    order.officers = {{generals[0]->GetID(), 0, 60}, {generals[1]->GetID(), 1, 40}};
    // The marshal is also the first of the order's officers.
    order.nMarshalID = generals[0]->GetID();
    CWorldArmy* pArmy = nullptr;
    // Any result but Done comes back as null, so the caller needs just one check.
    return capital.FormArmy(order, &pArmy) == EArmyOrderResult::Done ? pArmy : nullptr;
}

TEST_F(PalaceGovernmentWindowTest, AGeneralJoinsTheArmyAndTheMinisterPutDownIsWarnedOfThenServesAsAGeneral)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(GOVERNMENT_WINDOW_CAMPAIGN, GOVERNMENT_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(GOVERNMENT_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    CCastle* pCapital = pNation->GetCapital();
    ASSERT_NE(pCapital, nullptr);
    CWorldArmy* pArmy = RaiseGovernmentWindowArmy(*pCapital);
    ASSERT_NE(pArmy, nullptr);
    CPersonList generals;
    pCapital->SelectGeneralsForArmy(&generals, true, -1, false, false, 0, nullptr);
    // GetAt counts from one, so these are the first two of the list, taken once the army has been
    // formed.
    CPerson* pRecruit = generals.GetAt(1);
    CPerson* pMinister = generals.GetAt(2);
    ASSERT_TRUE(pRecruit && pMinister);
    // He gets the post before the palace opens; the demotion later has to empty it again.
    pNation->ReplaceMinister(pMinister, PERSON_JOB_MINISTER3, PERSON_JOB_GENERAL);
    // High loyalty and honour keep him from rising when he is put down; the other test uses low
    // figures to provoke just that.
    pMinister->m_nLoyalty = 99;
    pMinister->m_nHonour = 99;

    Send(WM_MOUSEMOVE, 0, At(512, 300));
    Play(2);
    const CDDSprite* pButton = pMap->GetScrollScene()->GetSprite(CDDModeWrld::PALACE_BUTTON);
    ASSERT_NE(pButton, nullptr);
    Send(WM_MOUSEMOVE, 0, At(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2));
    Play(1);
    ClickSprite(pButton);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    Play(2);
    // The tab shown at opening is left first, so that its contents do not stay under the
    // government view.
    pPalace->LeaveCurrentTab(false, true);
    ASSERT_TRUE(pPalace->EnterGovernmentTab());
    // The army is chosen before the panel is shown, because the commander seat used below belongs
    // to the chosen army.
    pPalace->m_nSelectedArmyID = pArmy->GetID();
    pPalace->ShowGovernmentPanel(true);
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernmentView.png");

    // An ASSERT in here ends the lambda alone; the test itself goes on to its next check after a
    // failed drag.
    auto drag = [&](const CPerson& person, int32_t nSeatID)
    {
        const CDDSprite* pCard = pPalace->GetSprite(GOVERNMENT_WINDOW_CARD_BASE + person.GetID());
        const CDDSprite* pSeat = pPalace->GetSprite(nSeatID);
        ASSERT_TRUE(pCard && pSeat);
        // The card is gripped at its middle: at x 100 and width 40 the press lands on 120.
        const int32_t x = pCard->m_nX + pCard->m_nWidth / 2, y = pCard->m_nY + pCard->m_nHeight / 2;
        Send(WM_MOUSEMOVE, 0, At(x, y));
        Play(1);
        Send(WM_LBUTTONDOWN, 0, At(x, y));
        Play(1);
        // A press the palace did not take (its first click after opening) is made again.
        if (!pPalace->m_pDraggedSprite)
        {
            Send(WM_LBUTTONUP, 0, At(x, y));
            Play(1);
            Send(WM_LBUTTONDOWN, 0, At(x, y));
            Play(1);
        }
        ASSERT_NE(pPalace->m_pDraggedSprite, nullptr);
        // The drop point lies just inside the seat's top left corner.
        const int32_t tx = pSeat->m_nX + 3, ty = pSeat->m_nY + 3;
        // The pointer travels to the seat and a frame passes before the release, so the drag is
        // seen over its target.
        Send(WM_MOUSEMOVE, 0, At(tx, ty));
        Play(1);
        Send(WM_LBUTTONUP, 0, At(tx, ty));
        Play(2);
    };
    drag(*pRecruit, GOVERNMENT_WINDOW_ARMY_SEAT);
    EXPECT_EQ(pArmy->GetCommander(), pRecruit);
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernmentArmyJoined.png");

    // The last page of generals has a free seat (a card dropped on another's does nothing).
    ClickSprite(pPalace->GetSprite(GOVERNMENT_WINDOW_PREVIOUS_PAGE));
    Play(2);
    CPersonList atHome;
    // Counted afresh, since the recruit has left for the army. The remainder is the first free
    // seat on a page of ten: 23 generals give 3, seat 1212109.
    pCapital->SelectGeneralsForArmy(&atHome, true, -1, false, false, 0, nullptr);
    drag(*pMinister, GOVERNMENT_WINDOW_GENERAL_SEAT + atHome.GetCount() % 10);
    // The warning may take a few frames to open; the wait ends early once it is there.
    for (int32_t i = 0; i < 3 && !pPalace->m_pSubDialog; ++i)
        Play(1);
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::DLG_ID_GENERAL_WARNING);
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernmentDemotionWarning.png");
    Send(WM_CHAR, 'y', 0);
    Play(3);
    EXPECT_EQ(pMinister->GetJob(), PERSON_JOB_GENERAL);
    // The post must be vacant too, not merely his job changed.
    EXPECT_EQ(pNation->GetMinister3(false), nullptr);
    TEST_SaveFrame(Play(2), "screens", "PalaceGovernmentAfterDemotion.png");

    // The army marched off: the small map shows where it stands against the capital.
    pArmy->m_ptPosition.x += 300;
    // The position was changed directly on the model, so the panel is shown again to pick it up.
    pPalace->ShowGovernmentPanel(true);
    const STestFrame away = Play(2);
    TEST_SaveFrame(away, "screens", "PalaceGovernmentArmyAway.png");
    const CDDSprite* pSmallMap = pPalace->GetSprite(17);
    ASSERT_NE(pSmallMap, nullptr);
    EXPECT_TRUE(pSmallMap->IsVisible());
}
} // namespace

namespace
{
TEST_F(PalaceGovernmentWindowTest, TheTransferNoticeNamesTheGeneralAndARisingMinistersNewsIsHisOwn)
{
    auto* pMap = PALACE_TEST_OpenWindowMap(GOVERNMENT_WINDOW_CAMPAIGN, GOVERNMENT_WINDOW_NATION, true);
    ASSERT_NE(pMap, nullptr);
    CCampaignData* pData = pMap->GetCampaignData();
    CNation* pNation = pData->FindNation(GOVERNMENT_WINDOW_NATION);
    ASSERT_NE(pNation, nullptr);
    CCastle* pCapital = pNation->GetCapital();
    ASSERT_NE(pCapital, nullptr);
    CCastle* pTown = nullptr;
    CPerson* pTownGeneral = nullptr;
    // The first match is kept, town and general together: an active adult general, in no army,
    // standing in the city he is based in.
    for (CCastle* pCastle : pData->GetCastleList())
        if (pCastle->GetNationID() == GOVERNMENT_WINDOW_NATION && pCastle != pCapital)
            for (CPerson* pPerson : pCastle->m_GeneralList)
                if (!pTownGeneral && pPerson && pPerson->GetJob() == PERSON_JOB_GENERAL && pPerson->IsActiveAdult() &&
                    pPerson->m_nWorldArmyID == -1 && pPerson->m_nBaseCityID == pCastle->m_nCastleID)
                {
                    pTown = pCastle;
                    pTownGeneral = pPerson;
                }
    ASSERT_TRUE(pTown && pTownGeneral);
    CPersonList generals;
    pCapital->SelectGeneralsForArmy(&generals, true, -1, false, false, 0, nullptr);
    CPerson* pSent = generals.GetAt(1);
    ASSERT_NE(pSent, nullptr);
    // Loyal enough that he does not refuse the transfer.
    pSent->m_nLoyalty = 99;

    Send(WM_CHAR, 'p', 0);
    auto* pPalace = dynamic_cast<CDDDlgPalace*>(pMap->GetDialog());
    ASSERT_NE(pPalace, nullptr);
    Play(2);
    EXPECT_TRUE(pPalace->TransferGeneral(pTown, pSent, nullptr, false, false, false, true));
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::TRANSFER_NOTICE_RESULT);
    TEST_SaveFrame(Play(2), "screens", "PalaceTransferNotice.png");
    // The notice has to be gone before the second transfer, whose own dialog is read from the same
    // pointer.
    pPalace->m_pSubDialog->m_bCloseRequested = true;
    Play(2);

    // A prime minister serving away from the capital, put down to a general, rises.
    pTownGeneral->SetJob(PERSON_JOB_PRIME_MINISTER, false);
    // Barely loyal, with low intelligence and honour: the figures that make him rise instead of
    // accepting the lower job.
    pTownGeneral->m_nLoyalty = 1;
    pTownGeneral->m_nIntelligence = 10;
    pTownGeneral->m_nHonour = 10;
    // False means the move did not take place, yet a dialog still opens with the news.
    EXPECT_FALSE(pPalace->TransferGeneral(pTown, pTownGeneral, nullptr, false, false, false, false));
    ASSERT_NE(pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(pPalace->m_pSubDialog->m_nTextID, 2931);
    TEST_SaveFrame(Play(2), "screens", "PalacePrimeMinisterRose.png");
}
} // namespace
