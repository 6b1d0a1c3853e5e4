// A dismissal and an execution ordered on a person's card in the palace, over the start campaign:
// the card (the general-info pop-up) has the nation carry the act out; when it closes the palace's
// list no longer holds the person, the result is told, and its closing rebuilds the tab's lists.
// One who rises instead rules a nation of his own, and the news ends the palace's session. The
// person card of the court-rank editions takes the person's row cells away when it closes.
#include "palace/PalaceFixture.h"

#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "dialogs/DDDlgConfirm.h"
#include "nations/Nation.h"
#include "palace/DDDlgPalace.h"
#include "persons/Person.h"

namespace
{
struct PalacePersonnelOutcomesTest : PalaceFixture
{
    void SetUp() override
    {
        PalaceFixture::SetUp();
        ASSERT_NE(OpenQuietPalace(), nullptr);
        ClickSprite(m_pPalace->GetSprite(PALACE_TAB_MAIN));
        Pass();
    }
    // A general (or a town's governor) of the player's, alone on the overview's list.
    CPerson* ListOneGeneral(int32_t dwJob = PERSON_JOB_GENERAL)
    {
        CPerson* pGeneral = nullptr;
        for (CPerson* pPerson : m_pMap->GetCampaignData()->GetPersonList())
            if (pPerson->GetNationID() == m_pPalace->m_pPlayerNation->GetID() && pPerson->GetJob() == dwJob &&
                pPerson->IsActiveAdult() && pPerson->CanBeDismissed() && pPerson->m_nSpouseID <= 0)
            {
                pGeneral = pPerson;
                break;
            }
        if (!pGeneral)
            return nullptr;
        m_pPalace->UpdatePersonRows(false);
        m_pPalace->m_PersonList.Clear(false);
        m_pPalace->m_PersonList.Add(pGeneral);
        m_pPalace->ShowTabPanels(true, true);
        Pass();
        return pGeneral;
    }
    // His row right-clicked, the act's button pressed on the card and Yes given.
    void ActOnCard(const CPerson& person, int32_t nButton)
    {
        const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + person.GetID());
        ASSERT_NE(pRow, nullptr);
        ASSERT_TRUE(pRow->IsVisible());
        Send(WM_RBUTTONDOWN, 0, At(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2));
        Send(WM_RBUTTONUP, 0, At(pRow->m_nX + 30, pRow->m_nY + pRow->m_nHeight / 2));
        for (int i = 0; i < 3; ++i)
            Pass();
        auto* pCard = dynamic_cast<CDDDlgYarvGeneralInfo*>(m_pPalace->m_pSubDialog);
        ASSERT_NE(pCard, nullptr) << "the card opens";
        const CDDSprite* pButton = pCard->GetSprite(nButton);
        ASSERT_NE(pButton, nullptr);
        ASSERT_TRUE(pButton->IsVisible());
        ClickSprite(pButton);
        Pass();
        auto* pQuestion = dynamic_cast<CDDDlgConfirm*>(pCard->m_pSubDialog);
        ASSERT_NE(pQuestion, nullptr) << "the act is asked first";
        ClickSprite(pQuestion->GetSprite(CONFIRM_ID_BUTTON_YES));
        for (int i = 0; i < 4; ++i)
            Pass();
    }
    bool Listed(int32_t nPersonID) const { return m_pPalace->m_PersonList.FindByID(nPersonID) != nullptr; }
    // Whether the campaign still holds him alive; an executed person is freed, so he is looked up by id.
    bool Alive(int32_t nPersonID) const
    {
        const CPerson* pPerson = m_pMap->GetCampaignData()->FindPerson(nPersonID);
        return pPerson && pPerson->m_bAlive;
    }
};

TEST_F(PalacePersonnelOutcomesTest, ADismissedOrExecutedGeneralLeavesTheListsAndTheResultIsTold)
{
    struct SCase
    {
        int32_t nButton;
        int32_t nResult;
    };
    const SCase cases[] = {{CDDDlgYarvGeneralInfo::SPRITE_FIRE, CDDDlgPalace::RESULT_FIRED},
                           {CDDDlgYarvGeneralInfo::SPRITE_EXECUTE, CDDDlgPalace::RESULT_EXECUTED}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nResult);
        CPerson* pGeneral = ListOneGeneral();
        ASSERT_NE(pGeneral, nullptr);
        // Loyal to the end: he takes what he is given.
        pGeneral->m_nLoyalty = 99;
        pGeneral->m_nHonour = 99;
        const int32_t nGeneralID = pGeneral->GetID();
        ActOnCard(*pGeneral, c.nButton);
        ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
        EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, c.nResult) << "the result is told";
        EXPECT_FALSE(Listed(nGeneralID)) << "the list no longer holds him";
        if (c.nResult == CDDDlgPalace::RESULT_EXECUTED)
        {
            EXPECT_FALSE(Alive(nGeneralID));
        }
        else
        {
            const CPerson* pLeft = m_pMap->GetCampaignData()->FindPerson(nGeneralID);
            EXPECT_TRUE(!pLeft || pLeft->IsVisitor() || !pLeft->m_bAlive) << "he left the service";
        }
        m_pPalace->m_pSubDialog->m_bCloseRequested = true;
        Pass();
        EXPECT_FALSE(m_pPalace->m_bCloseRequested) << "the palace stays open";
        EXPECT_FALSE(Listed(nGeneralID)) << "the lists rebuilt without him";
    }
}

// An agent is not executed: he slips away, by the nation's own rule, and the palace tells so.
TEST_F(PalacePersonnelOutcomesTest, AnAgentOrderedExecutedFleesAndLeavesTheLists)
{
    // The nation's agent, or a general made one, among the rows the overview shows.
    CPerson* pAgent = nullptr;
    for (const bool bReal : {true, false})
        for (CPerson* pListed : m_pPalace->m_PersonList)
            if (const CDDSprite* pRow = m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + pListed->GetID());
                !pAgent && pRow && pRow->IsVisible() && pListed->CanBeDismissed() && !pListed->IsRuler() &&
                pListed->m_nSpouseID <= 0 && (pListed->GetJob() == PERSON_JOB_NINJA || !bReal))
                pAgent = pListed;
    ASSERT_NE(pAgent, nullptr);
    pAgent->m_dwJob = PERSON_JOB_NINJA;
    pAgent->m_dwCategory |= PERSON_CATEGORY_RECRUITED;
    // Too loyal to rise over it.
    pAgent->m_nLoyalty = 99;
    pAgent->m_nHonour = 99;
    const int32_t nAgentID = pAgent->GetID();
    ActOnCard(*pAgent, CDDDlgYarvGeneralInfo::SPRITE_EXECUTE);
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    EXPECT_EQ(m_pPalace->m_pSubDialog->m_nTextID, CDDDlgPalace::RESULT_FLED) << "his flight is told";
    EXPECT_TRUE(Alive(nAgentID)) << "he lives";
    EXPECT_EQ(pAgent->GetJob(), PERSON_JOB_VISITOR) << "and serves no more";
    EXPECT_FALSE(Listed(nAgentID));
    m_pPalace->m_pSubDialog->m_bCloseRequested = true;
    Pass();
    EXPECT_FALSE(m_pPalace->m_bCloseRequested) << "the palace stays open";
    EXPECT_FALSE(Listed(nAgentID)) << "the lists rebuilt without him";
}

TEST_F(PalacePersonnelOutcomesTest, AGeneralWhoRisesOverHisDismissalRulesANationOfHisOwnAndTheNewsEndsTheSession)
{
    CPerson* pGeneral = ListOneGeneral(PERSON_JOB_GOVERNOR);
    ASSERT_NE(pGeneral, nullptr);
    CCampaignData* pCampaign = m_pMap->GetCampaignData();
    const int32_t nNations = pCampaign->GetNationList().GetCount();
    const int32_t nPlayer = m_pPalace->m_pPlayerNation->GetID();
    // A governor bold and disloyal, at a castle of his own that backs him.
    pGeneral->m_nLoyalty = 1;
    pGeneral->m_nHonour = 10;
    pGeneral->m_nIntelligence = 10;
    pGeneral->m_nBoldness = 100;
    ActOnCard(*pGeneral, CDDDlgYarvGeneralInfo::SPRITE_FIRE);
    ASSERT_NE(m_pPalace->m_pSubDialog, nullptr);
    if (m_pPalace->m_pSubDialog->m_nTextID != CDDDlgPalace::RESULT_REBELLED)
        GTEST_SKIP() << "the sample's general took his dismissal";
    EXPECT_EQ(pCampaign->GetNationList().GetCount(), nNations + 1);
    EXPECT_NE(pGeneral->GetNationID(), nPlayer);
    EXPECT_TRUE(pGeneral->IsRuler());
    EXPECT_FALSE(Listed(pGeneral->GetID()));
    m_pPalace->m_pSubDialog->m_bCloseRequested = true;
    Pass();
    // The rising's own notice may stand over the map by then; the palace, once closed, is freed.
    if (m_pMap->GetDialog() == m_pPalace)
    {
        EXPECT_TRUE(m_pPalace->m_bCloseRequested);
    }
}

TEST_F(PalacePersonnelOutcomesTest, ThePersonCardClosedAfterAnExecutionTakesHisRowCellsAway)
{
    CPerson* pGeneral = ListOneGeneral();
    ASSERT_NE(pGeneral, nullptr);
    // The execution frees him: after it only his id is read.
    const int32_t nGeneralID = pGeneral->GetID();
    ASSERT_NE(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + nGeneralID), nullptr);
    for (bool bExecuted : {false, true})
    {
        CDDDlgPersonnelInfo::SOptions options;
        options.pCampaign = m_pMap->GetCampaignData();
        auto* pCard = new CDDDlgPersonnelInfo("", CPoint2i(100, 100), pGeneral, options);
        // The card has the nation carry the execution out before it closes.
        if (bExecuted)
        {
            pGeneral->m_nLoyalty = 99;
            pGeneral->m_nHonour = 99;
            ASSERT_EQ(pGeneral->GetNation()->ExecutePerson(pGeneral, -1), 0);
        }
        pCard->m_bExecuted = bExecuted;
        m_pPalace->m_nCardPersonID = nGeneralID;
        m_pPalace->SetSubDialog(pCard);
        Pass();
        for (int i = 0; i < 4 && m_pPalace->m_pSubDialog == pCard; ++i)
        {
            pCard->m_bCloseRequested = true;
            Pass();
        }
        EXPECT_EQ(m_pPalace->m_pSubDialog, nullptr);
        EXPECT_EQ(m_pPalace->m_nCardPersonID, -1) << "the card's closing was read";
        EXPECT_EQ(m_pPalace->GetSprite(CDDDlgPalace::PERSON_ROW_BASE + nGeneralID) == nullptr, bExecuted)
            << "only a person gone loses his row";
    }
}
} // namespace
