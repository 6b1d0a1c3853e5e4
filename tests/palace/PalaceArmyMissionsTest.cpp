// The diplomacy tab's army targets, over the world map of a fixture campaign: a foreign nation
// chosen by its flag lists its armies by their commanders beside its castles; an army chosen offers
// the buttons of the player's relation to its nation (three against an enemy or a nation he could
// declare war on, the delay alone against a friend); each button, asked and confirmed, makes the
// messenger's job of its kind against that army, while a delay of an army already held up is
// refused before any job is made, and an army without its commander is asked nothing. A list
// longer than its rows in view gets arrows that move it.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "dialogs/DDDlgConfirm.h"
#include "nations/Job.h"
#include "nations/JobList.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "ui/TextBlock.h"

#include <string>
#include <vector>

namespace
{
constexpr int32_t ARMY_MISSIONS_DIVISIONS = 24;
constexpr int32_t ARMY_MISSIONS_WANTED = 4;

struct PalaceArmyMissionsTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietMap(), nullptr);
        m_pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pPlayer, nullptr);
        // A foreign nation among the first flags the tab shows (they follow the campaign's
        // order), with armies raised at its capital before the palace opens: those the new
        // campaign's capitals raised at once go home first, so that the list holds only these.
        int32_t nFlag = 0;
        for (CNation* pNation : m_pData->GetNationList())
            if (pNation && pNation->GetID() >= 0 && nFlag++ < 6 && !m_pOther && pNation != m_pPlayer &&
                pNation->GetCapital())
                m_pOther = pNation;
        ASSERT_NE(m_pOther, nullptr);
        CWorldArmyList raised;
        m_pData->CollectNationArmies(m_pOther->GetID(), raised);
        m_pData->CollectCastleArmies(m_pOther->GetID(), raised);
        for (CWorldArmy* pArmy : raised)
            pArmy->Disband(0.0, false, 0, false);
        for (int i = 0; i < ARMY_MISSIONS_WANTED; ++i)
            if (CWorldArmy* pArmy = RaiseArmy())
                m_lstArmies.push_back(pArmy);
        ASSERT_FALSE(m_lstArmies.empty()) << "no army could be raised at the foreign capital";
        Send(WM_MOUSEMOVE, 0, At(500, 300));
        OpenPalace();
        const CDDSprite* pFlag = m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + m_pOther->GetID());
        ASSERT_NE(pFlag, nullptr);
        ASSERT_TRUE(pFlag->IsVisible());
    }
    void OpenPalace()
    {
        ASSERT_NE(OpenPalaceWithKey(), nullptr);
        ASSERT_EQ(m_pPalace->GetCurrentTab(), PALACE_TAB_DIPLOMACY);
    }
    CWorldArmy* RaiseArmy()
    {
        CCastle* pCapital = m_pOther->GetCapital();
        if (!pCapital)
            return nullptr;
        CPersonList ranks;
        pCapital->SelectGeneralsForArmy(&ranks, true, ARMY_MISSIONS_DIVISIONS, false, false, 0, nullptr);
        ranks.Clear(false);
        return pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, pCapital->m_nArmyTypeCode, 8, ARMY_MISSIONS_DIVISIONS,
                                         false, 0, true, -1, 0, false, false, nullptr);
    }
    CPerson* Messenger() const
    {
        for (CPerson* pPerson : m_pPalace->m_PersonList)
            if (const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pPerson->GetID());
                pRow && pRow->IsVisible() && !pRow->IsTranslucent() && pPerson->m_nWorldArmyID == -1 &&
                pPerson->m_bAlive)
                return pPerson;
        return nullptr;
    }
    // The messenger picked, the foreign flag and the army's row pressed where they are not chosen.
    void ChooseArmy(const CPerson& messenger, const CWorldArmy& army)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + messenger.GetID());
        ASSERT_NE(pRow, nullptr);
        Click(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2);
        if (m_pPalace->GetDiplomacyNation() != m_pOther)
            ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + m_pOther->GetID()));
        const CDDSprite* pArmyRow = m_pPalace->GetSprite(CDDDlgPalace::ARMY_ROW_BASE + army.GetID());
        ASSERT_NE(pArmyRow, nullptr);
        ASSERT_TRUE(pArmyRow->IsVisible());
        // The target of the last errand stays chosen (a second press would let it go).
        if (m_pPalace->GetTargetArmy() != &army)
            ClickSprite(pArmyRow);
        ASSERT_EQ(m_pPalace->GetTargetArmy(), &army);
    }
    const CDDSprite* ActionButton(int32_t nGroup, int32_t nIndex) const
    {
        return m_pPalace->GetSprite(CDDDlgPalace::ACTION_BUTTON_BASE + CDDDlgPalace::ACTION_GROUP_STEP * nGroup +
                                    nIndex);
    }
    void CloseChildren()
    {
        for (int i = 0; i < 6 && m_pPalace->m_pSubDialog; ++i)
        {
            m_pPalace->m_pSubDialog->m_bCloseRequested = true;
            Pass();
        }
    }
    CNation* m_pPlayer = nullptr;
    CNation* m_pOther = nullptr;
    std::vector<CWorldArmy*> m_lstArmies;
};

TEST_F(PalaceArmyMissionsTest, EachArmyActionAskedAndConfirmedMakesTheMessengersJobAgainstThatArmy)
{
    CWorldArmy* pArmy = m_lstArmies.front();
    CPerson* pMessenger = Messenger();
    ASSERT_NE(pMessenger, nullptr);
    const int32_t nGroup = m_pPalace->GetArmyActionGroup(pArmy);
    ASSERT_TRUE(nGroup == CDDDlgPalace::GROUP_ARMY_ENEMY || nGroup == CDDDlgPalace::GROUP_ARMY_NEUTRAL) << nGroup;
    struct SCase
    {
        int32_t nButton;
        int32_t nConfirmID;
        DWORD dwMission;
    };
    const SCase cases[] = {
        {CDDDlgPalace::ACTION_DELAY, CDDDlgPalace::CONFIRM_DELAY, NINJA_ACTION_ARMY_DELAY},
        {CDDDlgPalace::ACTION_FALSE_NEWS, CDDDlgPalace::CONFIRM_FALSE_NEWS, NINJA_ACTION_ARMY_FALSE_NEWS},
        {CDDDlgPalace::ACTION_BURN_SUPPLIES, CDDDlgPalace::CONFIRM_BURN_SUPPLIES, NINJA_ACTION_ARMY_BURN_SUPPLIES},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nConfirmID);
        pArmy->m_nDelayTurns = 0;
        ChooseArmy(*pMessenger, *pArmy);
        // The target line names the army by its commander; the nation's and castles' buttons give way.
        const CTextBlock* pName = m_pPalace->GetTextBlock(CDDDlgPalace::TARGET_NAME_TEXT);
        ASSERT_NE(pName, nullptr);
        ASSERT_NE(pArmy->GetCommander(), nullptr);
        EXPECT_EQ(pName->GetTextString(), std::u16string(pArmy->GetCommander()->GetName()));
        EXPECT_FALSE(ActionButton(m_pPalace->GetNationActionGroup(m_pOther), 0)->IsVisible());
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_TRUE(ActionButton(nGroup, i)->IsVisible()) << i;
        EXPECT_FALSE(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON)->IsVisible());
        ClickSprite(ActionButton(nGroup, c.nButton));
        ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON));
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr);
        EXPECT_EQ(pQuestion->m_nTextID, c.nConfirmID);
        const int32_t nJobs = m_pData->m_JobList.GetCount();
        Send(WM_CHAR, 'y', 0);
        for (int i = 0; i < 3 && dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog); ++i)
            Pass();
        ASSERT_EQ(m_pData->m_JobList.GetCount(), nJobs + 1);
        const CJob* pJob = m_pData->m_JobList.FindByID(m_pData->m_JobList.GetHighestID());
        ASSERT_NE(pJob, nullptr);
        EXPECT_EQ(pJob->m_dwMissionType, c.dwMission);
        EXPECT_EQ(pJob->m_nTargetID, pArmy->GetID());
        EXPECT_TRUE(pMessenger->m_lstJobs.Contains(pJob->m_nID));
        // The errand is over: nothing stays chosen.
        EXPECT_TRUE(m_pPalace->m_lstSelectedPersonIDs.empty());
        CloseChildren();
        // The messenger may be dead or on his way: the next errand takes one who is at home.
        pMessenger = Messenger();
        ASSERT_NE(pMessenger, nullptr);
    }
}

TEST_F(PalaceArmyMissionsTest, ADelayOfAnArmyHeldUpIsRefusedAndAFriendsArmyIsOfferedTheDelayAlone)
{
    CWorldArmy* pArmy = m_lstArmies.front();
    CPerson* pMessenger = Messenger();
    ASSERT_NE(pMessenger, nullptr);
    pArmy->m_nDelayTurns = 2;
    ChooseArmy(*pMessenger, *pArmy);
    const int32_t nGroup = m_pPalace->GetArmyActionGroup(pArmy);
    ClickSprite(ActionButton(nGroup, CDDDlgPalace::ACTION_DELAY));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON));
    const int32_t nJobs = m_pData->m_JobList.GetCount();
    const size_t nMessengerJobs = pMessenger->m_lstJobs.GetCount();
    Send(WM_CHAR, 'y', 0);
    for (int i = 0; i < 3 && dynamic_cast<CDDDlgConfirm*>(m_pPalace->m_pSubDialog); ++i)
        Pass();
    EXPECT_EQ(m_pData->m_JobList.GetCount(), nJobs);
    EXPECT_EQ(static_cast<size_t>(pMessenger->m_lstJobs.GetCount()), nMessengerJobs);
    EXPECT_EQ(pArmy->m_nDelayTurns, 2);
    // The refusal is told in a picture.
    EXPECT_NE(dynamic_cast<CDDDlgClickableImage*>(m_pPalace->m_pSubDialog), nullptr);
    CloseChildren();

    // An army whose commander is gone: nothing is asked.
    pArmy->m_nDelayTurns = 0;
    const int32_t nCommanderID = pArmy->m_nCommanderID;
    pArmy->m_nCommanderID = -1;
    ChooseArmy(*pMessenger, *pArmy);
    ClickSprite(ActionButton(nGroup, CDDDlgPalace::ACTION_DELAY));
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::MESSENGER_OK_BUTTON));
    EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
    pArmy->m_nCommanderID = nCommanderID;

    // A friend's army: the delay is its only button.
    for (int i = 0; i < 3 && !m_pPlayer->IsFriendlyTo(m_pOther); ++i)
        m_pPlayer->AdjustFriendliness(m_pOther, 100, 0);
    ASSERT_TRUE(m_pPlayer->IsFriendlyTo(m_pOther));
    ASSERT_EQ(m_pPalace->GetArmyActionGroup(pArmy), CDDDlgPalace::GROUP_ARMY_FRIEND);
    ChooseArmy(*pMessenger, *pArmy);
    ASSERT_NE(ActionButton(CDDDlgPalace::GROUP_ARMY_FRIEND, 0), nullptr);
    EXPECT_TRUE(ActionButton(CDDDlgPalace::GROUP_ARMY_FRIEND, 0)->IsVisible());
    EXPECT_EQ(ActionButton(CDDDlgPalace::GROUP_ARMY_FRIEND, 1), nullptr);
    for (int32_t g : {CDDDlgPalace::GROUP_ARMY_ENEMY, CDDDlgPalace::GROUP_ARMY_NEUTRAL})
        EXPECT_FALSE(ActionButton(g, 0)->IsVisible()) << g;
}

TEST_F(PalaceArmyMissionsTest, ChoosingACastleLetsTheArmyGoAndALongListScrollsWithinItsEnds)
{
    CPerson* pMessenger = Messenger();
    ASSERT_NE(pMessenger, nullptr);
    CWorldArmy* pArmy = m_lstArmies.front();
    ChooseArmy(*pMessenger, *pArmy);
    // A castle of the nation takes the army's place as the target.
    const CCastle* pCastle = m_pOther->GetCapital();
    ASSERT_NE(pCastle, nullptr);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::CASTLE_ROW_BASE + pCastle->m_nCastleID));
    EXPECT_EQ(m_pPalace->GetTargetCastle(), pCastle);
    EXPECT_EQ(m_pPalace->GetTargetArmy(), nullptr);
    EXPECT_EQ(m_pPalace->m_nSelectedArmySpriteID, -1);

    const std::vector<int32_t> rows = m_pPalace->m_lstTargetArmies;
    ASSERT_EQ(rows.size(), m_lstArmies.size());
    const CDDSprite* pDown = m_pPalace->GetSprite(CDDDlgPalace::ARMY_LIST_DOWN);
    const CDDSprite* pUp = m_pPalace->GetSprite(CDDDlgPalace::ARMY_LIST_UP);
    ASSERT_NE(pDown, nullptr);
    ASSERT_NE(pUp, nullptr);
    const bool bLong = static_cast<int32_t>(rows.size()) > CDDDlgPalace::TARGET_ROWS_IN_VIEW;
    EXPECT_EQ(pDown->IsVisible(), bLong);
    if (!bLong)
        GTEST_SKIP() << "only " << rows.size() << " armies could be raised";
    auto visibleRows = [&]()
    {
        std::vector<size_t> shown;
        for (size_t k = 0; k < rows.size(); ++k)
            if (m_pPalace->GetSprite(rows[k])->IsVisible())
                shown.push_back(k);
        return shown;
    };
    EXPECT_EQ(visibleRows(), (std::vector<size_t>{0, 1, 2}));
    // Down moves by one, and no further than the last row; up comes back to the first.
    for (size_t i = 0; i < rows.size(); ++i)
        ClickSprite(pDown);
    const size_t nFirst = rows.size() - CDDDlgPalace::TARGET_ROWS_IN_VIEW;
    EXPECT_EQ(visibleRows(), (std::vector<size_t>{nFirst, nFirst + 1, nFirst + 2}));
    for (size_t i = 0; i < rows.size(); ++i)
        ClickSprite(pUp);
    EXPECT_EQ(visibleRows(), (std::vector<size_t>{0, 1, 2}));
    // The rows in view stand one under the other, in the right column.
    const CDDSprite* pFirst = m_pPalace->GetSprite(rows[0]);
    const CDDSprite* pSecond = m_pPalace->GetSprite(rows[1]);
    EXPECT_EQ(pSecond->m_nX, pFirst->m_nX);
    EXPECT_EQ(pSecond->m_nY, pFirst->m_nY + pFirst->m_nHeight);
}
} // namespace

TEST_F(PalaceArmyMissionsTest, AnArmyGoneLeavesTheChosenNationsOtherArmiesAndCastlesListed)
{
    ASSERT_GT(m_lstArmies.size(), 1U);
    ClickSprite(m_pPalace->GetSprite(CDDDlgPalace::NATION_FLAG_BASE + m_pOther->GetID()));
    ASSERT_EQ(m_pPalace->GetDiplomacyNation(), m_pOther);
    const size_t nCastleRows = m_pPalace->m_lstTargetCastles.size();
    ASSERT_GT(nCastleRows, 0U);
    m_pPalace->OnWorldArmyRemoved(m_lstArmies.front());
    EXPECT_EQ(m_pPalace->GetCurrentTab(), -1);
    // The rows in view are drawn again, the panel around them waiting for a tab to be clicked.
    int32_t nShown = 0;
    for (const int32_t nRow : m_pPalace->m_lstTargetArmies)
        if (const CDDSprite* pRow = m_pPalace->GetSprite(nRow); pRow && pRow->IsVisible())
            ++nShown;
    EXPECT_GT(nShown, 0);
    EXPECT_EQ(m_pPalace->m_lstTargetCastles.size(), nCastleRows);
    const CDDSprite* pCastleRow = m_pPalace->GetSprite(m_pPalace->m_lstTargetCastles.front());
    ASSERT_NE(pCastleRow, nullptr);
    EXPECT_TRUE(pCastleRow->IsVisible());
}
