// The requests the player's messenger carries to another court about a third nation, and the
// missions he may be sent on, on the start campaign: which nations he may name, a clever messenger
// granted and a dull one outwitted (nothing changed), the road home from the court's capital with
// his post kept, and the missions refused before any job is made.
#include "worldmap/WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/MessengerMission.h"
#include "campaign/TreatyOptionRequest.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Job.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "persons/Person.h"

#include <memory>

namespace
{
struct PalaceRequestsTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pData.reset(StartCampaign());
        ASSERT_NE(m_pData, nullptr);
        m_pPlayer = m_pData->FindNation(WORLD_TEST_NATION);
        ASSERT_NE(m_pPlayer, nullptr);
        // Two other nations with capitals, at peace with each other and not allied: the court asked
        // (the farthest from the player's capital, so that the road home takes turns) and the
        // nation named.
        const CCastle* pOwnCapital = m_pData->FindCastle(m_pPlayer->m_nCapitalID);
        ASSERT_NE(pOwnCapital, nullptr);
        int64_t nFarthest = -1;
        for (CNation* pNation : m_pData->GetNationList())
            if (const CCastle* pCapital = m_pData->FindCastle(pNation->m_nCapitalID);
                pNation != m_pPlayer && pCapital && pNation->GetRuler(false))
            {
                const int64_t dx = pCapital->GetMapPoint().x - pOwnCapital->GetMapPoint().x;
                const int64_t dy = pCapital->GetMapPoint().y - pOwnCapital->GetMapPoint().y;
                if (dx * dx + dy * dy > nFarthest)
                {
                    nFarthest = dx * dx + dy * dy;
                    m_pAsked = pNation;
                }
            }
        ASSERT_NE(m_pAsked, nullptr);
        for (CNation* pNation : m_pData->GetNationList())
            if (!m_pThird && pNation != m_pPlayer && pNation != m_pAsked && !pNation->IsAtWarWithNation(m_pAsked) &&
                !pNation->HasMilitaryTreatyWith(m_pAsked))
                m_pThird = pNation;
        ASSERT_TRUE(m_pAsked && m_pThird);
        for (CPerson* pPerson : m_pData->GetPersonList())
            if (!m_pMessenger && pPerson->GetNationID() == WORLD_TEST_NATION && pPerson->IsAliveAdult() &&
                !(pPerson->GetJob() & PERSON_JOB_RULER) && m_pData->FindCastle(pPerson->m_nBaseCityID) &&
                pPerson->m_nAwayState == 0 && pPerson->m_nWorldArmyID == -1)
                m_pMessenger = pPerson;
        ASSERT_NE(m_pMessenger, nullptr);
    }
    bool Lists(const CNationList& list, const CNation* pNation) const { return list.FindByID(pNation->GetID()); }

    std::unique_ptr<CCampaignData> m_pData;
    CNation* m_pPlayer = nullptr;
    CNation* m_pAsked = nullptr;
    CNation* m_pThird = nullptr;
    CPerson* m_pMessenger = nullptr;
};

TEST_F(PalaceRequestsTest, TheNationsOfferedLeaveOutThePlayerTheCourtAndThoseTheRequestCannotConcern)
{
    const CTreatyOptionRequest requests(*m_pData);
    CNationList ally, war, attack;
    // The third nation allied to the court cannot be asked for; one at war with it cannot be named
    // for a war.
    m_pThird->SignMilitaryTreaty(m_pAsked, 0, 1.0, nullptr, 0.0, false);
    ASSERT_TRUE(m_pThird->HasMilitaryTreatyWith(m_pAsked));
    requests.CollectThirdNations(ETreatyOptionRequest::Ally, *m_pPlayer, *m_pAsked, ally);
    requests.CollectThirdNations(ETreatyOptionRequest::JointAttack, *m_pPlayer, *m_pAsked, attack);
    EXPECT_FALSE(Lists(ally, m_pThird));
    EXPECT_TRUE(Lists(attack, m_pThird));
    m_pAsked->BreakMilitaryTreaty(m_pThird, 0, nullptr, false);
    m_pAsked->DeclareWar(m_pThird, 0, 0, nullptr, nullptr);
    requests.CollectThirdNations(ETreatyOptionRequest::DeclareWar, *m_pPlayer, *m_pAsked, war);
    EXPECT_FALSE(Lists(war, m_pThird));
    for (const CNationList* pList : {&ally, &war, &attack})
    {
        EXPECT_FALSE(Lists(*pList, m_pPlayer));
        EXPECT_FALSE(Lists(*pList, m_pAsked));
        EXPECT_GT(pList->GetCount(), 0);
    }
    EXPECT_LE(attack.GetCount(), CTreatyOptionRequest::JOINT_ATTACK_LIST_MAX);
}

TEST_F(PalaceRequestsTest, WhileThePlayerLeadsAnAttackOnlyItsTargetIsOfferedAndNeverToTheTargetItself)
{
    const CTreatyOptionRequest requests(*m_pData);
    m_pPlayer->m_JointAttack.m_nTargetID = m_pThird->GetID();
    m_pPlayer->m_JointAttack.m_nOrganizerID = m_pPlayer->GetID();
    CNationList offered;
    requests.CollectThirdNations(ETreatyOptionRequest::JointAttack, *m_pPlayer, *m_pAsked, offered);
    ASSERT_EQ(offered.GetCount(), 1);
    EXPECT_EQ(offered.GetAt(1), m_pThird);
    requests.CollectThirdNations(ETreatyOptionRequest::JointAttack, *m_pPlayer, *m_pThird, offered);
    EXPECT_EQ(offered.GetCount(), 0);
    // Three members fill it.
    EXPECT_FALSE(requests.IsJointAttackFull(*m_pPlayer));
    for (int32_t nID : {1, 2, 3})
        m_pPlayer->m_JointAttack.m_listMemberIDs.Add(nID);
    EXPECT_TRUE(requests.IsJointAttackFull(*m_pPlayer));
}

TEST_F(PalaceRequestsTest, ACleverMessengerGetsTheWarDeclaredAndADullOneIsOutwittedWithNothingChanged)
{
    CTreatyOptionRequest requests(*m_pData);
    m_pMessenger->m_nIntelligence = -20000;
    STreatyOptionOutcome refused =
        requests.Carry(ETreatyOptionRequest::DeclareWar, *m_pPlayer, *m_pAsked, m_pThird, m_pMessenger);
    EXPECT_FALSE(refused.bGranted);
    EXPECT_EQ(refused.nReason, 0);
    EXPECT_EQ(refused.eSpeaker, ERequestSpeaker::CourtDiplomat);
    EXPECT_STREQ(refused.pResultTag, "LOCALTEXT_PALACE_REQUEST_WAR_REFUSED");
    EXPECT_STREQ(refused.pSpeechTag,
                 "LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR_FAIL_ADVISOR_SPEECH_LOW_INT_MESSENGER");
    EXPECT_FALSE(m_pAsked->IsAtWarWithNation(m_pThird));

    m_pMessenger->m_nIntelligence = 20000;
    STreatyOptionOutcome granted =
        requests.Carry(ETreatyOptionRequest::DeclareWar, *m_pPlayer, *m_pAsked, m_pThird, m_pMessenger);
    EXPECT_TRUE(granted.bGranted);
    EXPECT_GT(granted.nChance, granted.nDraw);
    EXPECT_EQ(granted.pSpeaker, m_pMessenger);
    EXPECT_STREQ(granted.pResultTag, "LOCALTEXT_PALACE_REQUEST_WAR_DECLARED");
    EXPECT_TRUE(m_pAsked->IsAtWarWithNation(m_pThird));
}

TEST_F(PalaceRequestsTest, AnAllianceAskedForIsMadeOnlyWhenTheNamedNationSignsAndTheTextSaysWhich)
{
    // The court always agrees to offer it; the named nation's own answer makes the treaty or not.
    m_pMessenger->m_nIntelligence = 20000;
    for (int i = 0; i < 4; ++i)
    {
        CTreatyOptionRequest requests(*m_pData);
        const bool bBefore = m_pAsked->HasMilitaryTreatyWith(m_pThird);
        const STreatyOptionOutcome outcome =
            requests.Carry(ETreatyOptionRequest::Ally, *m_pPlayer, *m_pAsked, m_pThird, m_pMessenger);
        EXPECT_EQ(outcome.bGranted, !bBefore && m_pAsked->HasMilitaryTreatyWith(m_pThird));
        EXPECT_STREQ(outcome.pResultTag,
                     outcome.bGranted ? "LOCALTEXT_PALACE_REQUEST_ALLY_MADE" : "LOCALTEXT_PALACE_REQUEST_ALLY_REFUSED");
        // A treaty that already stands is certain to be agreed to, and cannot be made twice.
        if (bBefore)
        {
            EXPECT_EQ(outcome.nChance, 100);
            EXPECT_FALSE(outcome.bGranted);
        }
    }
}

TEST_F(PalaceRequestsTest, TheMessengerTravelsHomeFromTheCourtsCapitalWithHisPostKept)
{
    const int32_t nJob = m_pMessenger->GetJob();
    const int32_t nHome = m_pMessenger->m_nBaseCityID;
    CTreatyOptionRequest requests(*m_pData);
    // A named nation gone decides nothing; he comes home all the same.
    const STreatyOptionOutcome outcome =
        requests.Carry(ETreatyOptionRequest::Ally, *m_pPlayer, *m_pAsked, nullptr, m_pMessenger);
    EXPECT_FALSE(outcome.bGranted);
    EXPECT_EQ(outcome.pResultTag, nullptr);
    // The road takes the castles' own move turns from the court's capital (the window test sees
    // them above 0 on the open map).
    const CCastle* pHome = m_pData->FindCastle(nHome);
    const CCastle* pCourt = m_pData->FindCastle(m_pAsked->m_nCapitalID);
    ASSERT_TRUE(pHome && pCourt);
    EXPECT_EQ(m_pMessenger->m_nAwayState, pHome->GetMoveTurnsTo(*pHome, pCourt->GetMapPoint()));
    EXPECT_EQ(m_pMessenger->GetJob(), nJob);
    EXPECT_EQ(m_pMessenger->m_nBaseCityID, nHome);
    EXPECT_EQ(m_pMessenger->GetNationID(), WORLD_TEST_NATION);
}

TEST_F(PalaceRequestsTest, AMissionIsRefusedBeforeAnyJobOnADelayedArmyAndMadeAndRunOtherwise)
{
    // An army of the court's, held up already (the start campaign has none in the field).
    auto* pArmy = new CWorldArmy();
    pArmy->m_nArmyID = 900;
    m_pData->m_WorldArmyList.Add(pArmy);
    const CCastle* pCastle = m_pData->FindCastle(m_pAsked->m_nCapitalID);
    ASSERT_NE(pCastle, nullptr);
    CMessengerMission missions(*m_pData);
    const int32_t nJobs = m_pData->m_JobList.GetCount();
    EMessengerMissionRefusal eRefusal = EMessengerMissionRefusal::None;
    EXPECT_EQ(missions.Send(m_pMessenger, NINJA_ACTION_CASTLE_SPY, 9999, &eRefusal), nullptr);
    EXPECT_EQ(eRefusal, EMessengerMissionRefusal::Missing);
    pArmy->m_nDelayTurns = 2;
    EXPECT_EQ(missions.Send(m_pMessenger, NINJA_ACTION_ARMY_DELAY, pArmy->GetID(), &eRefusal), nullptr);
    EXPECT_EQ(eRefusal, EMessengerMissionRefusal::AlreadyDelayed);
    EXPECT_EQ(m_pData->m_JobList.GetCount(), nJobs);
    const CJob* pJob = missions.Send(m_pMessenger, NINJA_ACTION_CASTLE_RUMOUR, pCastle->m_nCastleID, &eRefusal);
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(eRefusal, EMessengerMissionRefusal::None);
    EXPECT_EQ(m_pData->m_JobList.GetCount(), nJobs + 1);
    EXPECT_TRUE(m_pMessenger->m_lstJobs.Contains(pJob->m_nID));
    EXPECT_NE(pJob->m_dwResultType, JOB_RESULTS_NOT_SET);
}

TEST_F(PalaceRequestsTest, AWarAlreadyFoughtIsCertainAndAnAttackOnTheCourtsAllyIsRefusedAtACostOfTen)
{
    // Already at war with the named nation: certain, without a reason.
    m_pAsked->m_setAtWar.insert(m_pThird->GetID());
    int32_t nReason = -1;
    EXPECT_EQ(m_pAsked->GetTreatyOptionRequestChance(m_pPlayer, m_pMessenger, m_pThird, 0, &nReason, 0, nullptr), 100);
    EXPECT_EQ(nReason, -1);
    m_pAsked->m_setAtWar.erase(m_pThird->GetID());
    // Bound to the named nation by treaty and fonder of it than of the player: the court refuses to
    // join the attack whatever its own draw, likes the player ten points less, and says why.
    m_pAsked->m_setMilitaryTreaties.insert(m_pThird->GetID());
    const auto setFriendliness = [this](CNation* pOther, DWORD dwValue)
    {
        m_pAsked->m_mapFriendliness.Set(static_cast<DWORD>(pOther->GetID()), dwValue);
        pOther->m_mapFriendliness.Set(static_cast<DWORD>(m_pAsked->GetID()), dwValue);
    };
    setFriendliness(m_pPlayer, 50);
    setFriendliness(m_pThird, 100);
    m_pMessenger->m_nIntelligence = 20000;
    for (int32_t nTry = 0; nTry < 3; ++nTry)
    {
        const int32_t nBefore = m_pAsked->GetFriendliness(m_pPlayer);
        m_pAsked->GetTreatyOptionRequestChance(m_pPlayer, m_pMessenger, m_pThird, 1, &nReason, 0, nullptr);
        EXPECT_EQ(m_pAsked->GetFriendliness(m_pPlayer), nBefore - 10) << nTry;
        EXPECT_EQ(nReason, 3) << nTry;
    }
    EXPECT_FALSE(m_pAsked->AgreesToJoinAttack(m_pPlayer, m_pThird, 0, nullptr));
}

TEST_F(PalaceRequestsTest, AMissionIsAffordedWhileTheCapitalsGoldIsNotBelowNought)
{
    const CCastle* pTarget = m_pData->FindCastle(m_pAsked->m_nCapitalID);
    ASSERT_NE(pTarget, nullptr);
    m_pMessenger->SetJob(PERSON_JOB_NINJA, true);
    m_pMessenger->m_dwCategory |= PERSON_CATEGORY_RECRUITED;
    const struct
    {
        int32_t nGold;
        DWORD dwType;
        bool bAffords;
    } cases[] = {{0, NINJA_ACTION_CASTLE_DAMAGE, true},
                 {-1, NINJA_ACTION_CASTLE_DAMAGE, false},
                 {5000, NINJA_ACTION_ARMY_DELAY, true},
                 {5000, 0, false}};
    for (const auto& c : cases)
    {
        m_pData->SetCastleGold(m_pPlayer->m_nCapitalID, c.nGold);
        EXPECT_EQ(m_pPlayer->CanAffordMission(c.dwType), c.bAffords) << c.nGold << " " << c.dwType;
    }
    // Refused for its gold, the mission makes no job and takes nothing.
    const int32_t nJobs = m_pData->m_JobList.GetCount();
    m_pData->SetCastleGold(m_pPlayer->m_nCapitalID, -1);
    CJob* pJob = nullptr;
    EXPECT_EQ(m_pPlayer->LaunchMission(*m_pMessenger, NINJA_ACTION_CASTLE_DAMAGE, pTarget->m_nCastleID, &pJob),
              EMissionLaunch::CannotAfford);
    EXPECT_EQ(pJob, nullptr);
    EXPECT_EQ(m_pData->m_JobList.GetCount(), nJobs);
    int32_t nGold = 0;
    ASSERT_TRUE(m_pData->GetCastleGold(m_pPlayer->m_nCapitalID, nGold));
    EXPECT_EQ(nGold, -1);
    // With nought it goes, and the job is the campaign's next.
    m_pData->SetCastleGold(m_pPlayer->m_nCapitalID, 0);
    EXPECT_EQ(m_pPlayer->LaunchMission(*m_pMessenger, NINJA_ACTION_CASTLE_DAMAGE, pTarget->m_nCastleID, &pJob),
              EMissionLaunch::Sent);
    ASSERT_NE(pJob, nullptr);
    EXPECT_EQ(m_pData->m_JobList.GetCount(), nJobs + 1);
}
} // namespace
