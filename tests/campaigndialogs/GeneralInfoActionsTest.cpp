// The general-info pop-up's personnel actions over the start campaign: which buttons the ruler,
// the player's other generals and a foreign general show, the network game's rules, the outcome of
// each answer of the nation, an execution carried out by the nation, and the ruler's marriage ended
// before his spouse is dismissed.
#include "CampaignDialogsFixture.h"

#include "campaigndialogs/GeneralInfoActions.h"

using namespace cdlg;

namespace
{
struct GeneralInfoActionsTest : CampaignDialogsTest
{
    // The player plays the ruler's nation; a general of it and one of another nation.
    void SetUp() override
    {
        CampaignDialogsTest::SetUp();
        m_pRuler = Ruler();
        ASSERT_NE(m_pRuler, nullptr);
        m_pCampaign->m_nPlayerNationID = m_pRuler->GetNationID();
        for (int32_t n = 1; n <= m_pCampaign->GetPersonList().GetCount(); ++n)
        {
            CPerson* pPerson = m_pCampaign->GetPersonList().GetAt(n);
            if (!pPerson || pPerson->m_dwJob != PERSON_JOB_GENERAL || !pPerson->IsActiveAdult() ||
                !pPerson->GetNation())
                continue;
            if (!m_pOwn && pPerson->GetNationID() == m_pRuler->GetNationID())
                m_pOwn = pPerson;
            if (!m_pForeign && pPerson->GetNationID() != m_pRuler->GetNationID())
                m_pForeign = pPerson;
        }
        ASSERT_TRUE(m_pOwn && m_pForeign);
    }
    CPerson* m_pRuler = nullptr;
    CPerson* m_pOwn = nullptr;
    CPerson* m_pForeign = nullptr;
};
} // namespace

TEST_F(GeneralInfoActionsTest, TheRulerRetiresHisGeneralsMayBeFiredOthersShowNothing)
{
    const CGeneralInfoActions actions(m_pCampaign, false);
    EXPECT_TRUE(actions.ShowsRetire(*m_pRuler));
    EXPECT_FALSE(actions.ShowsFireAndExecute(*m_pRuler));
    EXPECT_TRUE(actions.ShowsFireAndExecute(*m_pOwn));
    EXPECT_FALSE(actions.ShowsRetire(*m_pOwn));
    EXPECT_FALSE(actions.ShowsFireAndExecute(*m_pForeign));
    EXPECT_FALSE(actions.ShowsRetire(*m_pForeign));

    // In a network game everyone is the player's, and a person without a commander rules.
    const CGeneralInfoActions network(nullptr, true);
    const int32_t nCommander = m_pForeign->m_nCommanderID;
    m_pForeign->m_nCommanderID = -1;
    EXPECT_TRUE(network.ShowsRetire(*m_pForeign));
    m_pForeign->m_nCommanderID = m_pRuler->GetID();
    EXPECT_TRUE(network.ShowsFireAndExecute(*m_pForeign));
    m_pForeign->m_nCommanderID = nCommander;
}

TEST_F(GeneralInfoActionsTest, EachAnswerSetsItsOneFlagAndARefusalKeepsThePopUpOpen)
{
    using Flag = bool SGeneralInfoOutcome::*;
    const struct
    {
        bool bExecution;
        int32_t nAnswer;
        Flag flag; // null: nothing set, the pop-up stays
    } cases[] = {
        {false, 0, &SGeneralInfoOutcome::bFired},
        {false, 1, &SGeneralInfoOutcome::bRebelled},
        {false, -1, nullptr},
        {true, 0, &SGeneralInfoOutcome::bExecuted},
        {true, 1, &SGeneralInfoOutcome::bSentAway},
        {true, 2, &SGeneralInfoOutcome::bRebelled},
        {true, -1, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bExecution << " " << c.nAnswer);
        CGeneralInfoActions actions(m_pCampaign, false);
        const bool bCloses =
            c.bExecution ? actions.TakeExecutionAnswer(c.nAnswer) : actions.TakeDismissalAnswer(c.nAnswer);
        EXPECT_EQ(bCloses, c.flag != nullptr);
        const SGeneralInfoOutcome& outcome = actions.GetOutcome();
        const int nSet = outcome.bFired + outcome.bRebelled + outcome.bExecuted + outcome.bSentAway + outcome.bRetire;
        EXPECT_EQ(nSet, c.flag ? 1 : 0);
        if (c.flag)
        {
            EXPECT_TRUE(outcome.*c.flag);
        }
    }
    CGeneralInfoActions retire(m_pCampaign, false);
    EXPECT_TRUE(retire.ConfirmRetire());
    EXPECT_TRUE(retire.GetOutcome().bRetire);
}

TEST_F(GeneralInfoActionsTest, TheNationCarriesOutTheExecutionAndTheRulersMarriageEndsFirst)
{
    // The nation decides: executed, sent away or rebelled; exactly one of them is reported.
    const int32_t nID = m_pOwn->GetID();
    CGeneralInfoActions actions(m_pCampaign, false);
    EXPECT_TRUE(actions.Execute(*m_pOwn));
    const SGeneralInfoOutcome& outcome = actions.GetOutcome();
    EXPECT_EQ(outcome.bExecuted + outcome.bSentAway + outcome.bRebelled, 1);
    if (outcome.bExecuted)
    {
        EXPECT_EQ(m_pCampaign->FindPerson(nID), nullptr) << "the executed general is gone";
    }

    const int32_t nSpouse = m_pRuler->m_nSpouseID;
    m_pRuler->SetSpouseID(m_pForeign->GetID());
    CGeneralInfoActions fire(m_pCampaign, false);
    fire.EndRulersMarriageTo(*m_pForeign);
    EXPECT_EQ(m_pRuler->m_nSpouseID, -1);
    m_pRuler->SetSpouseID(nSpouse);
}
