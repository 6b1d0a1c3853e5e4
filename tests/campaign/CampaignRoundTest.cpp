// The campaign's whole month on the small campaign of two nations: the persons on the road come
// nearer and the event cooldowns run down, the month step ends on a mended campaign, the computer
// castles start their buildings, and a city taken by force has its officials settled.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/WorldArmyTurn.h"
#include "castles/CastleDevelopmentTypes.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

namespace
{
// Castles of the Cirn map that have building slots.
constexpr int32_t SLOTTED_CASTLE = 1;
constexpr int32_t SECOND_SLOTTED_CASTLE = 2;

class CampaignRoundTest : public ::testing::Test
{
protected:
    CampaignRoundTest()
    {
        FillFixtureCampaign(m_Campaign);
        m_Campaign.m_Date = CDate(1560, 4, 1, 0, 0);
    }
    // A castle of the nation, with supplies, linked as a read campaign links it.
    CCastle& AddCastle(int32_t nCastleID, int32_t nNationID, int32_t nSupplies)
    {
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = nCastleID;
        pCastle->m_nOwnerNationID = nNationID;
        pCastle->m_ptMapPosition = CPoint2i(300 + 50 * nCastleID, 300);
        m_Campaign.AddCastle(pCastle);
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        CCastle& castle = *m_Campaign.FindCastle(nCastleID);
        castle.m_Resource.m_nSupplies = nSupplies;
        // Room for the supplies, which the month's economy would otherwise cut to the store's size.
        castle.m_Resource.m_nSupplyCapacity = 2000000;
        return castle;
    }

    CEditionScope m_Edition{EDITION_FLAG_CIRN};
    CCampaignData m_Campaign{3};
};

TEST_F(CampaignRoundTest, TheMonthBringsTheTravellersAMonthNearerAndCoolsTheEvents)
{
    struct SCase
    {
        int32_t nID;
        int32_t nAway, nCooldown;
        int32_t nAwayAfter, nCooldownAfter;
    };
    // The road and the cooldown lose a month each, never below 0; -1 (not on the road) stays.
    const SCase cases[] = {{ALDMAR_GENERAL, 3, 2, 2, 1}, {ALDMAR_RULER, 1, 0, 0, 0}, {BRENN_RULER, 0, 7, 0, 6}};
    for (const SCase& c : cases)
    {
        CPerson* pPerson = m_Campaign.FindPerson(c.nID);
        pPerson->m_nAwayState = c.nAway;
        pPerson->m_nEventCooldown = c.nCooldown;
    }
    m_Campaign.PlayRound();
    for (const SCase& c : cases)
    {
        const CPerson* pPerson = m_Campaign.FindPerson(c.nID);
        ASSERT_NE(pPerson, nullptr) << c.nID;
        EXPECT_EQ(pPerson->m_nAwayState, c.nAwayAfter) << c.nID;
        EXPECT_EQ(pPerson->m_nEventCooldown, c.nCooldownAfter) << c.nID;
    }
    // Three months more bring the general home.
    for (int32_t nMonth = 0; nMonth < 3; ++nMonth)
        m_Campaign.PlayRound();
    EXPECT_EQ(m_Campaign.FindPerson(ALDMAR_GENERAL)->m_nAwayState, 0);
    EXPECT_EQ(m_Campaign.FindPerson(BRENN_RULER)->m_nEventCooldown, 3);
}

TEST_F(CampaignRoundTest, TheMonthStepEndsOnACampaignTheIntegrityCheckHasMended)
{
    // What only the integrity check mends: supplies below 0 and a person missing from his castle.
    CCastle& keep = *m_Campaign.FindCastle(BRENN_KEEP);
    keep.m_Resource.m_nSupplies = -5;
    CPerson* pRuler = m_Campaign.FindPerson(BRENN_RULER);
    keep.m_PersonList.Remove(pRuler, false);
    const CDate before = m_Campaign.m_Date;
    m_Campaign.AdvanceMonth();
    EXPECT_EQ(m_Campaign.m_Date.GetMonthsSince(before), 1);
    EXPECT_EQ(keep.m_Resource.m_nSupplies, 0);
    EXPECT_NE(keep.m_PersonList.FindByID(BRENN_RULER), nullptr);
}

TEST_F(CampaignRoundTest, AComputerCastleStartsBuildingsInItsMonthAndThePlayersDoesNot)
{
    CCastle& computers = AddCastle(SLOTTED_CASTLE, BRENN, 1000000);
    CCastle& players = AddCastle(SECOND_SLOTTED_CASTLE, ALDMAR, 1000000);
    ASSERT_GT(computers.GetMaxDevelopments(), 0);
    ASSERT_GT(players.GetMaxDevelopments(), 0);
    m_Campaign.PlayRound();
    // Supplies to spare fill every slot, each building of a kind the castle's role may pick.
    EXPECT_EQ(computers.CountDevelopments(-1, 0), computers.GetMaxDevelopments());
    for (const CTerritory* pDevelopment : computers.m_lstDevelopments)
    {
        EXPECT_GE(pDevelopment->m_nDevelopmentType, 1);
        EXPECT_LE(pDevelopment->m_nDevelopmentType, 14);
    }
    EXPECT_LT(computers.m_Resource.m_nSupplies, players.m_Resource.m_nSupplies);
    EXPECT_EQ(players.CountDevelopments(-1, 0), 0) << "the player builds for himself";
}

TEST_F(CampaignRoundTest, ACastleBuildsOnlyWithSuppliesToSpareAndNotUnderSiege)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nSupplies;
        bool bBesieged;
        bool bBuilds;
    };
    // A castle keeps the dearest building's price twice over (6,000) before it builds.
    const SCase cases[] = {{"short of supplies", 5999, false, false},
                           {"supplies to spare", 6000, false, true},
                           {"besieged", 100000, true, false}};
    int32_t nCastleID = SLOTTED_CASTLE;
    for (const SCase& c : cases)
    {
        CCastle& castle = AddCastle(nCastleID++, BRENN, c.nSupplies);
        if (c.bBesieged)
            castle.m_dwStateFlags |= CASTLE_STATE_BESIEGED;
        MATH_SeedRandomStream(0, 5);
        m_Campaign.StartCastleDevelopments(castle);
        EXPECT_EQ(castle.CountDevelopments(-1, 0) > 0, c.bBuilds) << c.pWhat;
        // What it paid is its buildings' prices, and never more than it had.
        int32_t nPaid = 0;
        for (const CTerritory* pDevelopment : castle.m_lstDevelopments)
            nPaid += CCastle::GetDevelopmentPrice(pDevelopment->m_nDevelopmentType);
        EXPECT_EQ(castle.m_Resource.m_nSupplies, c.nSupplies - nPaid) << c.pWhat;
        EXPECT_GE(castle.m_Resource.m_nSupplies, 0) << c.pWhat;
    }
}

TEST_F(CampaignRoundTest, AComputerConquerorSettlesTheOfficialsOfACityTakenByForce)
{
    struct SCase
    {
        const char* pWhat;
        int32_t nHonour, nAmbition;
        bool bOfficialsDie;
        int32_t nSatisfactionLoss;
    };
    // The chance of execution is 100 - the governor's honour + his ambition / 5: 120 always
    // executes, 0 never does; executed officials leave the others 25 less content, spared ones 5.
    const SCase cases[] = {{"dishonourable governor", 0, 100, true, 25}, {"honourable governor", 100, 0, false, 5}};
    int32_t nCastleID = BRENN_SECOND_CASTLE;
    int32_t nPersonID = 20000;
    for (const SCase& c : cases)
    {
        CCastle& castle = AddCastle(nCastleID++, BRENN, 0);
        const int32_t nGovernorID = nPersonID++;
        const int32_t nClerkID = nPersonID++;
        CPerson* pGovernor = AddFixturePerson(m_Campaign, nGovernorID, BRENN, castle.m_nCastleID, PERSON_JOB_GOVERNOR);
        CPerson* pClerk = AddFixturePerson(m_Campaign, nClerkID, BRENN, castle.m_nCastleID, PERSON_JOB_GENERAL);
        castle.AddPerson(pGovernor);
        castle.AddPerson(pClerk);
        castle.SetGovernor(nGovernorID);
        pGovernor->m_nHonour = c.nHonour;
        pGovernor->m_nAmbition = c.nAmbition;
        pClerk->m_nSatisfaction = 50;
        m_Campaign.SettleCapturedPersonnel(castle);
        const CPerson* pAfter = m_Campaign.FindPerson(nGovernorID);
        EXPECT_EQ(pAfter == nullptr || !pAfter->m_bAlive, c.bOfficialsDie) << c.pWhat;
        EXPECT_EQ(m_Campaign.FindPerson(nClerkID)->m_nSatisfaction, 50 - c.nSatisfactionLoss) << c.pWhat;
    }
}

TEST_F(CampaignRoundTest, ThePlayersConquestLeavesTheOfficialsToHisOwnChoice)
{
    CCastle& castle = AddCastle(BRENN_SECOND_CASTLE, ALDMAR, 0);
    CPerson* pGovernor = AddFixturePerson(m_Campaign, 20000, ALDMAR, castle.m_nCastleID, PERSON_JOB_GOVERNOR);
    castle.AddPerson(pGovernor);
    castle.SetGovernor(20000);
    pGovernor->m_nHonour = 0;
    pGovernor->m_nAmbition = 100;
    pGovernor->m_nSatisfaction = 50;
    m_Campaign.SettleCapturedPersonnel(castle);
    ASSERT_NE(m_Campaign.FindPerson(20000), nullptr);
    EXPECT_EQ(m_Campaign.FindPerson(20000)->m_nSatisfaction, 50);
}
} // namespace

namespace
{
TEST_F(CampaignRoundTest, ThePlayersConquestSendsTheOfficialsFromTheirPostsInTheBexaFamily)
{
    // In Cirn the governor of the city the player took becomes a general and the player's ruler
    // gains a point of virtue; in the Jusk edition the choice is the player's, and nothing changes.
    struct SCase
    {
        const char* pWhat;
        DWORD dwEdition;
        bool bDemoted;
    };
    const SCase cases[] = {{"Cirn", EDITION_FLAG_CIRN, true}, {"Jusk", 0, false}};
    int32_t nCastleID = BRENN_SECOND_CASTLE;
    int32_t nPersonID = 20000;
    for (const SCase& c : cases)
    {
        CEditionScope edition(c.dwEdition);
        CCastle& castle = AddCastle(nCastleID++, ALDMAR, 0);
        const int32_t nGovernorID = nPersonID++;
        CPerson* pGovernor = AddFixturePerson(m_Campaign, nGovernorID, ALDMAR, castle.m_nCastleID, PERSON_JOB_GOVERNOR);
        castle.AddPerson(pGovernor);
        castle.SetGovernor(nGovernorID);
        CPerson* pRuler = m_Campaign.FindNation(ALDMAR)->GetRulerNoCheck();
        ASSERT_NE(pRuler, nullptr);
        pRuler->m_nVirtue = 50;
        m_Campaign.SettleCapturedPersonnel(castle);
        const CPerson* pAfter = m_Campaign.FindPerson(nGovernorID);
        ASSERT_NE(pAfter, nullptr) << c.pWhat;
        EXPECT_EQ(pAfter->m_dwJob == PERSON_JOB_GENERAL, c.bDemoted) << c.pWhat;
        EXPECT_EQ(pRuler->m_nVirtue, c.bDemoted ? 51 : 50) << c.pWhat;
    }
}
} // namespace
