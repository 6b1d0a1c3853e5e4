// The campaign's government on the data tree's first start campaign: a computer nation fills a
// governorship left empty in its month's turn, and a disloyal castle leader rises in the month's
// rebellion check, taking his castle out of his nation.
#include "StartCampaignTreeTest.h"

#include "campaign/CampaignInterface.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "persons/HistoryRecord.h"
#include "persons/Person.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Records the risings the campaign tells its screen of.
class CRebellionListener : public CEmptyCampaignInterface
{
public:
    void OnRebellion(const SRebellionNotice& notice) override { m_Notices.push_back(notice); }
    std::vector<SRebellionNotice> m_Notices;
};

class CampaignRebellionTreeTest : public CStartCampaignTreeTest
{
protected:
    void SetUp() override
    {
        CStartCampaignTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pCampaign->m_nPlayerNationID = 6;
        m_pListener = new CRebellionListener();
        m_pCampaign->SetCampaignInterface(m_pListener, true);
    }

    // Everybody loyal and of high honour: nobody rises and nobody refuses a post.
    void MakeEveryoneLoyal()
    {
        for (CPerson* pPerson : m_pCampaign->GetPersonList())
        {
            pPerson->m_nLoyalty = 100;
            pPerson->m_nSatisfaction = 100;
            pPerson->m_nHonour = 96;
        }
    }

    // The castle's leader made its governor, disloyal, dishonoured and too dull to weigh his chances.
    CPerson* MakeRebelOf(CCastle& castle)
    {
        CPerson* pLeader = castle.FindBestLeader();
        if (!pLeader)
            return nullptr;
        if (castle.GetGovernor() != pLeader)
        {
            pLeader->m_dwJob = PERSON_JOB_GOVERNOR;
            castle.SetGovernor(pLeader->GetID());
        }
        pLeader->m_nLoyalty = 0;
        pLeader->m_nSatisfaction = 0;
        pLeader->m_nHonour = 0;
        pLeader->m_nIntelligence = 10;
        return pLeader;
    }

    // The castle's rebel, with no enemy to back him (every war ended), risen or not within four
    // years of rebellion checks; with bLostNation he once ruled a nation that is no more.
    std::vector<SRebellionNotice> RiseAlone(bool bLostNation)
    {
        MakeEveryoneLoyal();
        for (CNation* pNation : m_pCampaign->m_NationList)
            pNation->m_setAtWar.clear();
        CPerson* pRebel = MakeRebelOf(*m_pCampaign->FindCastle(THIRD_CASTLE));
        if (!pRebel)
            return {};
        if (bLostNation)
        {
            auto* pReign = new CHistoryRecord();
            pReign->m_nPersonID = pRebel->GetID();
            pReign->m_nNationID = FALLEN_NATION;
            m_pCampaign->m_HistoryList.AddTail(pReign);
            pRebel->m_lstHistoryRefs.AddTail(pReign);
        }
        for (int32_t nMonth = 0; nMonth < 48 && m_pListener->m_Notices.empty(); ++nMonth)
            m_pCampaign->CheckForRebellion();
        return m_pListener->m_Notices;
    }

    // A nation id the campaign does not hold.
    static constexpr int32_t FALLEN_NATION = 97;
    CRebellionListener* m_pListener = nullptr;
};
} // namespace

TEST_F(CampaignRebellionTreeTest, AComputerNationFillsAnEmptyGovernorshipInItsTurn)
{
    MakeEveryoneLoyal();
    CCastle& castle = *m_pCampaign->FindCastle(THIRD_CASTLE);
    ASSERT_EQ(castle.GetNationID(), FIRST_NATION);
    if (CPerson* pGovernor = castle.GetGovernor())
    {
        castle.SetGovernor(-1);
        pGovernor->m_dwJob = PERSON_JOB_GENERAL;
    }
    ASSERT_EQ(castle.GetGovernor(), nullptr);

    m_pCampaign->PlayRound();

    const CPerson* pGovernor = castle.GetGovernor();
    ASSERT_NE(pGovernor, nullptr);
    EXPECT_EQ(pGovernor->m_nBaseCityID, THIRD_CASTLE);
    EXPECT_EQ(pGovernor->GetNationID(), FIRST_NATION);
    EXPECT_NE(pGovernor, m_pCampaign->FindNation(FIRST_NATION)->GetRulerNoCheck());
    EXPECT_TRUE(m_pListener->m_Notices.empty());
}

TEST_F(CampaignRebellionTreeTest, ADisloyalLeaderRisesAndTakesHisCastleOut)
{
    MakeEveryoneLoyal();
    CCastle& castle = *m_pCampaign->FindCastle(THIRD_CASTLE);
    const CPerson* pRebel = MakeRebelOf(castle);
    ASSERT_NE(pRebel, nullptr);
    const int32_t nRebelID = pRebel->GetID();

    // A leader weighs a rising one month in four.
    for (int32_t nMonth = 0; nMonth < 48 && m_pListener->m_Notices.empty(); ++nMonth)
    {
        m_pCampaign->AdvanceMonth();
        m_pCampaign->CheckForRebellion();
    }

    ASSERT_EQ(m_pListener->m_Notices.size(), 1u);
    const SRebellionNotice& notice = m_pListener->m_Notices[0];
    EXPECT_EQ(notice.nRebelID, nRebelID);
    EXPECT_EQ(notice.nCastleID, THIRD_CASTLE);
    EXPECT_EQ(notice.nFormerNationID, FIRST_NATION);
    ASSERT_NE(notice.nNationID, -1);
    EXPECT_NE(notice.nNationID, FIRST_NATION);
    EXPECT_EQ(castle.GetNationID(), notice.nNationID);
    const CPerson* pAfter = m_pCampaign->FindPerson(nRebelID);
    ASSERT_NE(pAfter, nullptr);
    const CNation* pNation = m_pCampaign->FindNation(notice.nNationID);
    ASSERT_NE(pNation, nullptr);
    // Every nation's persons stand in the campaign's order, as loading builds them again.
    for (const CNation* pEach : m_pCampaign->m_NationList)
    {
        std::vector<int32_t> expected;
        for (const CPerson* pPerson : m_pCampaign->GetPersonList())
            if (pPerson->GetNationID() == pEach->GetID())
                expected.push_back(pPerson->GetID());
        std::vector<int32_t> held;
        for (const CPerson* pPerson : pEach->m_listPersons)
            held.push_back(pPerson->GetID());
        EXPECT_EQ(held, expected) << "nation " << pEach->GetID();
    }
    if (notice.bFoundedNation)
    {
        EXPECT_EQ(pNation->GetRulerNoCheck(), pAfter);
        EXPECT_EQ(pAfter->GetNationID(), notice.nNationID);
        EXPECT_TRUE(pNation->IsAtWarWith(FIRST_NATION));
    }
    else
        EXPECT_GE(pAfter->m_nLoyalty, 75);
}

TEST_F(CampaignRebellionTreeTest, NobodyRisesWhileEveryoneIsLoyal)
{
    MakeEveryoneLoyal();
    for (int32_t nTry = 0; nTry < 40; ++nTry)
        EXPECT_FALSE(m_pCampaign->CheckForRebellion());
    EXPECT_TRUE(m_pListener->m_Notices.empty());
}

TEST_F(CampaignRebellionTreeTest, ARebelWithNoBackerFoundsANation)
{
    const std::vector<SRebellionNotice> notices = RiseAlone(false);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].bFoundedNation);
}

TEST_F(CampaignRebellionTreeTest, ARebelWhoseOwnNationFellFoundsNoNationAgain)
{
    ASSERT_EQ(m_pCampaign->FindNation(FALLEN_NATION), nullptr);
    EXPECT_TRUE(RiseAlone(true).empty());
}
