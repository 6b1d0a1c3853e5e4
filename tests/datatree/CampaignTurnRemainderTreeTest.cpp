// The campaign's turn rules on the data tree's first start campaign: the screen hears of each
// person a conquest takes, and the persons live their month in the campaign's month step, the
// notable persons of the player's nation asking for a talk when they have a complaint.
#include "StartCampaignTreeTest.h"

#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/CampaignInterface.h"

#include "castles/Castle.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonMemory.h"
#include "platform/PathResolver.h"
#include "shell/FileCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
// Records what the campaign tells the screen of captured persons.
class CCaptureListener : public CEmptyCampaignInterface
{
public:
    void OnPersonCaptured(CPerson* pPerson) override { m_Captured.push_back(pPerson->GetID()); }
    std::vector<int32_t> m_Captured;
};

using CampaignTurnRemainderTreeTest = CStartCampaignTreeTest;
} // namespace

TEST_F(CampaignTurnRemainderTreeTest, TheScreenHearsOfEveryPersonAConquestTakes)
{
    m_pCampaign->m_nPlayerNationID = 6;
    auto* pListener = new CCaptureListener();
    m_pCampaign->SetCampaignInterface(pListener, true);
    CCastle& castle = *m_pCampaign->FindCastle(THIRD_CASTLE);
    // Everyone there is of renown, so that nobody is lost for want of it, and without luck, so that
    // nobody flees.
    std::vector<int32_t> present;
    for (CPerson* pPerson : castle.m_PersonList)
    {
        pPerson->m_bListed = true;
        pPerson->m_nLuck = 0;
        present.push_back(pPerson->GetID());
    }
    ASSERT_FALSE(present.empty());

    castle.ChangeOwnerNation(m_pCampaign->FindNation(SECOND_NATION), 0.0, true);

    std::vector<int32_t> taken;
    for (int32_t nID : present)
        if (const CPerson* pPerson = m_pCampaign->FindPerson(nID); pPerson && pPerson->m_nNationID == SECOND_NATION)
            taken.push_back(nID);
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(pListener->m_Captured, taken);
}

TEST_F(CampaignTurnRemainderTreeTest, ThePersonsLiveTheirMonthAndTheDiscontentedAskForATalk)
{
    m_pCampaign->m_nPlayerNationID = FIRST_NATION;
    // The player's notable persons doubt their ruler: each has a complaint to voice.
    std::vector<int32_t> notables;
    std::map<int32_t, int32_t> turnsRemembered;
    for (CCastle* pCastle : m_pCampaign->m_CastleList)
        for (CPerson* pPerson : pCastle->m_PersonList)
        {
            turnsRemembered[pPerson->GetID()] = pPerson->GetMemory().m_lstComplaintHistory.GetCount();
            if (pPerson->m_nNationID == FIRST_NATION && pPerson->HasStatAbove(90) && !pPerson->IsChild(true))
            {
                pPerson->m_nLoyalty = 20;
                notables.push_back(pPerson->GetID());
            }
        }
    ASSERT_FALSE(notables.empty());

    m_pCampaign->PlayRound();

    int32_t nRemembering = 0;
    for (const auto& [nID, nTurns] : turnsRemembered)
        if (const CPerson* pPerson = m_pCampaign->FindPerson(nID))
            nRemembering += pPerson->GetMemory().m_lstComplaintHistory.GetCount() > nTurns ? 1 : 0;
    EXPECT_GT(nRemembering, 0) << "the month is remembered";
    int32_t nAsking = 0;
    for (int32_t nID : notables)
    {
        const CPerson* pPerson = m_pCampaign->FindPerson(nID);
        // A doubter may rise at the month's end and take his castle away: he asks the player nothing.
        if (!pPerson || pPerson->m_nNationID != FIRST_NATION)
            continue;
        EXPECT_EQ((pPerson->m_dwNoticeFlags & 0x2) != 0, pPerson->HasComplaint()) << pPerson->GetID();
        EXPECT_EQ(pPerson->m_dwNoticeFlags & 0x1, 0) << "this edition's officials report no problems";
        nAsking += (pPerson->m_dwNoticeFlags & 0x2) ? 1 : 0;
    }
    EXPECT_GT(nAsking, 0);
}

TEST_F(CampaignTurnRemainderTreeTest, ARebelFoundsANationAtWarWithTheOneHeLeft)
{
    m_pCampaign->m_nPlayerNationID = 6;
    // The third castle's governor rebels; the second, more populous, joins him in any case and
    // becomes the new capital. His own castle, left without a governor, appoints one to go over.
    CCastle& own = *m_pCampaign->FindCastle(THIRD_CASTLE);
    CPerson* pRebel = own.GetGovernor() ? own.GetGovernor() : own.FindBestLeader();
    ASSERT_NE(pRebel, nullptr);
    if (own.GetGovernor() != pRebel)
    {
        pRebel->m_dwJob = PERSON_JOB_GOVERNOR;
        own.SetGovernor(pRebel->GetID());
    }
    const int32_t nRebelID = pRebel->GetID();
    CCastle& second = *m_pCampaign->FindCastle(SECOND_CASTLE);
    ASSERT_GT(second.GetPopulation(), own.GetPopulation());
    CCastleList joining;
    joining.Add(&second);
    const int32_t nNations = m_pCampaign->m_NationList.GetCount();

    CNation* pNew = m_pCampaign->CreateANewNation(pRebel, 50, &joining, 0, CMyString(), -1);

    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(m_pCampaign->m_NationList.GetCount(), nNations + 1);
    EXPECT_EQ(pNew->GetRulerNoCheck(), m_pCampaign->FindPerson(nRebelID));
    EXPECT_EQ(pRebel->m_nNationID, pNew->GetID());
    EXPECT_STREQ(pNew->m_strName.GetText(), pRebel->GetFullName());
    EXPECT_EQ(pNew->m_nCapitalID, SECOND_CASTLE);
    EXPECT_EQ(second.GetNationID(), pNew->GetID());
    EXPECT_EQ(pRebel->m_nBaseCityID, SECOND_CASTLE);
    EXPECT_EQ(m_pCampaign->FindCastle(CAPITAL)->GetNationID(), FIRST_NATION) << "the old capital stays";
    EXPECT_EQ(own.GetNationID(), pNew->GetID()) << "his castle goes over";
    ASSERT_NE(own.GetGovernor(), nullptr) << "with a governor it appointed";
    EXPECT_NE(own.GetGovernor(), pRebel);
    CNation& old = *m_pCampaign->FindNation(FIRST_NATION);
    EXPECT_TRUE(pNew->IsAtWarWithNation(&old));
    EXPECT_TRUE(old.IsAtWarWithNation(pNew));
    EXPECT_EQ(pNew->m_dwPolicyFlags & 0x1, 0x1u);
}

TEST_F(CampaignTurnRemainderTreeTest, ARebelWithoutANationFoundsNothing)
{
    CPerson* pRebel = m_pCampaign->FindCastle(THIRD_CASTLE)->FindBestLeader();
    ASSERT_NE(pRebel, nullptr);
    pRebel->m_nNationID = 99;
    const int32_t nNations = m_pCampaign->m_NationList.GetCount();
    EXPECT_EQ(m_pCampaign->CreateANewNation(pRebel, 50, nullptr, 0, CMyString(), -1), nullptr);
    EXPECT_EQ(m_pCampaign->CreateANewNation(nullptr, 50, nullptr, 0, CMyString(), -1), nullptr);
    EXPECT_EQ(m_pCampaign->m_NationList.GetCount(), nNations);
}

// A rebel in the capital with every castle joining him: the old nation may be left with nothing and
// leave the campaign; the new one then declares war on nobody and holds every castle.
TEST_F(CampaignTurnRemainderTreeTest, ARebelInTheCapitalMayTakeHisWholeNation)
{
    m_pCampaign->m_nPlayerNationID = 6;
    CCastle& capital = *m_pCampaign->FindCastle(CAPITAL);
    CPerson* pRebel = nullptr;
    for (CPerson* pPerson : capital.m_PersonList)
        if (pPerson->GetJob() == PERSON_JOB_GENERAL && !pRebel)
            pRebel = pPerson;
    ASSERT_NE(pRebel, nullptr);
    bool bRemoved = false;
    for (uint32_t nSeed = 1; nSeed <= 40 && !bRemoved; ++nSeed)
    {
        CCampaignDataList list;
        ASSERT_TRUE(ReadStartList(list));
        CCampaignData& campaign = *list.Find(0);
        campaign.m_nPlayerNationID = 6;
        CCastleList castles(*campaign.GetNationCastles(FIRST_NATION));
        MATH_SeedRandomStream(0, nSeed);
        CNation* pNew =
            campaign.CreateANewNation(campaign.FindPerson(pRebel->GetID()), 50, &castles, 0, CMyString("Free"), -1);
        ASSERT_NE(pNew, nullptr) << nSeed;
        EXPECT_EQ(campaign.FindCastle(CAPITAL)->GetNationID(), pNew->GetID()) << nSeed;
        if (campaign.FindNation(FIRST_NATION))
            continue;
        bRemoved = true;
        for (const CCastle* pCastle : castles)
            EXPECT_EQ(pCastle->GetNationID(), pNew->GetID()) << nSeed;
        EXPECT_TRUE(pNew->m_setAtWar.empty()) << nSeed;
    }
    EXPECT_TRUE(bRemoved) << "in forty tries the whole nation never went over";
}
