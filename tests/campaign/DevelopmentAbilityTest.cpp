// A governor with the development ability at a round's end, on the small campaign of two nations
// (Aldmar the player's, Brenn the computer's) with a castle of Brenn's that has building plots: a
// computer governor develops it, paid by his capital; a capital too poor marks the castle and sends
// the governor to wait; a castle under siege, or a person who does not govern, does nothing; the
// player's governor asks him; no free plot, no payment.
#include "CampaignFixture.h"
#include "CampaignFixtureIds.h"

#include "campaign/CampaignInterface.h"
#include "castles/Castle.h"
#include "foundation/RandStream.h"
#include "support/EditionScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr int32_t PLOTTED_CASTLE = 5;
constexpr int32_t DEVELOPER = 10020;
constexpr int32_t TRIES = 60;

struct SAskedDevelopment : CEmptyCampaignInterface
{
    void AskDevelopmentAbility(CPerson* pPerson, CCastle* pCastle, int32_t nCost, int32_t nGold) override
    {
        ++nAsked;
        pAskedPerson = pPerson;
        pAskedCastle = pCastle;
        nAskedCost = nCost;
        nAskedGold = nGold;
    }
    int32_t nAsked = 0;
    CPerson* pAskedPerson = nullptr;
    CCastle* pAskedCastle = nullptr;
    int32_t nAskedCost = -1;
    int32_t nAskedGold = -1;
};

class DevelopmentAbilityTest : public ::testing::TestWithParam<DWORD>
{
protected:
    DevelopmentAbilityTest()
    {
        FillFixtureCampaign(m_Campaign);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = PLOTTED_CASTLE;
        pCastle->m_strName = "Brenn Ford";
        pCastle->m_nOwnerNationID = BRENN;
        pCastle->m_ptMapPosition = CPoint2i(2000, 1500);
        pCastle->m_Resource.m_nSupplyCapacity = 1000;
        m_Campaign.AddCastle(pCastle);
        CPerson* pGovernor = AddFixturePerson(m_Campaign, DEVELOPER, BRENN, PLOTTED_CASTLE, PERSON_JOB_GOVERNOR);
        pGovernor->m_dwTraits |= 0x80;
        m_Campaign.SetOwnerPointers();
        m_Campaign.ConvertLinkIDsToRealPointers();
        pCastle->SetGovernor(DEVELOPER);
        m_Campaign.SetCampaignInterface(&m_Asked, false);
        MATH_SeedRandomStream(0, GetParam());
        // The price from the castle's supply room, seven tenths of it.
        m_nCost = static_cast<int32_t>(std::lround(0.7 * Castle().GetResourceCapacity(5, true)));
    }
    ~DevelopmentAbilityTest() override { m_Campaign.SetCampaignInterface(nullptr, false); }
    CCastle& Castle() const { return *m_Campaign.FindCastle(PLOTTED_CASTLE); }
    CCastle& Capital() const { return *m_Campaign.FindCastle(BRENN_KEEP); }
    CPerson& Developer() const { return *m_Campaign.FindPerson(DEVELOPER); }
    int32_t Developments() const { return Castle().m_lstDevelopments.GetCount(); }
    // Tries the ability round after round until something changed (or the tries run out).
    void TryUntilChanged(CPerson& person)
    {
        for (int32_t i = 0; i < TRIES && person.m_nEventCooldown == 0 && m_Asked.nAsked == 0; ++i)
            m_Campaign.TryDevelopmentAbility(&person);
    }

    CEditionScope m_Edition{EDITION_FLAG_CIRN};
    CCampaignData m_Campaign{3};
    SAskedDevelopment m_Asked;
    int32_t m_nCost = 0;
};
} // namespace

TEST_P(DevelopmentAbilityTest, AComputerGovernorDevelopsHisCastleAndHisCapitalPays)
{
    ASSERT_GT(m_nCost, 0);
    Capital().m_Resource.m_nGold = m_nCost + 40;
    TryUntilChanged(Developer());
    EXPECT_EQ(Developments(), 1);
    EXPECT_EQ(Capital().m_Resource.m_nGold, 40);
    EXPECT_EQ(Developer().m_nEventCooldown, 6);
    EXPECT_EQ(Castle().m_dwStateFlags & CASTLE_STATE_DEVELOPMENT_UNPAID, 0u);
    EXPECT_EQ(m_Asked.nAsked, 0) << "a computer governor asks nobody";
}

TEST_P(DevelopmentAbilityTest, ACapitalTooPoorMarksTheCastleUntilItCanPay)
{
    Capital().m_Resource.m_nGold = m_nCost - 1;
    TryUntilChanged(Developer());
    EXPECT_EQ(Developments(), 0);
    EXPECT_EQ(Capital().m_Resource.m_nGold, m_nCost - 1);
    EXPECT_EQ(Developer().m_nEventCooldown, 6) << "he waits six rounds";
    EXPECT_NE(Castle().m_dwStateFlags & CASTLE_STATE_DEVELOPMENT_UNPAID, 0u);
    // Rich again and ready: the mark goes whether or not he takes his chance this time.
    Capital().m_Resource.m_nGold = 10 * m_nCost;
    Developer().m_nEventCooldown = 0;
    for (int32_t i = 0; i < TRIES && (Castle().m_dwStateFlags & CASTLE_STATE_DEVELOPMENT_UNPAID) != 0; ++i)
        m_Campaign.TryDevelopmentAbility(&Developer());
    EXPECT_EQ(Castle().m_dwStateFlags & CASTLE_STATE_DEVELOPMENT_UNPAID, 0u);
}

TEST_P(DevelopmentAbilityTest, ABesiegedCastleOrAPersonWhoDoesNotGovernDoesNothing)
{
    Capital().m_Resource.m_nGold = 10 * m_nCost;
    Castle().m_dwStateFlags |= CASTLE_STATE_BESIEGED;
    TryUntilChanged(Developer());
    EXPECT_EQ(Developer().m_nEventCooldown, 0) << "under siege";
    Castle().m_dwStateFlags &= ~CASTLE_STATE_BESIEGED;
    // A general of the castle with the ability is no governor.
    CPerson* pGeneral = AddFixturePerson(m_Campaign, DEVELOPER + 1, BRENN, PLOTTED_CASTLE, PERSON_JOB_GENERAL);
    pGeneral->m_dwTraits |= 0x80;
    m_Campaign.SetOwnerPointers();
    TryUntilChanged(*pGeneral);
    EXPECT_EQ(pGeneral->m_nEventCooldown, 0) << "no governor";
    // A governor without the ability.
    Developer().m_dwTraits &= ~0x80;
    TryUntilChanged(Developer());
    EXPECT_EQ(Developer().m_nEventCooldown, 0) << "no ability";
    EXPECT_EQ(Developments(), 0);
    EXPECT_EQ(Capital().m_Resource.m_nGold, 10 * m_nCost);
    m_Campaign.TryDevelopmentAbility(nullptr);
}

TEST_P(DevelopmentAbilityTest, ThePlayersGovernorAsksHimWithThePriceAndTheGold)
{
    // The castle and its governor go over to the player's nation.
    Castle().m_nOwnerNationID = ALDMAR;
    Developer().m_nNationID = ALDMAR;
    m_Campaign.SetOwnerPointers();
    m_Campaign.ConvertLinkIDsToRealPointers();
    CCastle& playersCapital = *m_Campaign.FindCastle(ALDMAR_KEEP);
    playersCapital.m_Resource.m_nGold = m_nCost + 7;
    TryUntilChanged(Developer());
    ASSERT_EQ(m_Asked.nAsked, 1);
    EXPECT_EQ(m_Asked.pAskedPerson, &Developer());
    EXPECT_EQ(m_Asked.pAskedCastle, &Castle());
    EXPECT_EQ(m_Asked.nAskedCost, m_nCost);
    EXPECT_EQ(m_Asked.nAskedGold, m_nCost + 7);
    EXPECT_EQ(Developments(), 0) << "nothing before his answer";
    EXPECT_EQ(playersCapital.m_Resource.m_nGold, m_nCost + 7);
    // His yes develops the castle as the computer's governors do.
    EXPECT_TRUE(m_Campaign.UseDevelopmentAbility(Developer(), m_nCost));
    EXPECT_EQ(Developments(), 1);
    EXPECT_EQ(playersCapital.m_Resource.m_nGold, 7);
}

TEST_P(DevelopmentAbilityTest, WithoutAFreePlotNothingIsBuiltAndNothingPaid)
{
    // The capital of the fixture has no plots.
    CPerson* pGovernor = AddFixturePerson(m_Campaign, DEVELOPER + 2, BRENN, BRENN_KEEP, PERSON_JOB_GOVERNOR);
    m_Campaign.SetOwnerPointers();
    Capital().SetGovernor(pGovernor->GetID());
    Capital().m_Resource.m_nGold = 5000;
    EXPECT_FALSE(m_Campaign.UseDevelopmentAbility(*pGovernor, 100));
    EXPECT_EQ(Capital().m_Resource.m_nGold, 5000);
    EXPECT_EQ(pGovernor->m_nEventCooldown, 0);
    EXPECT_FALSE(m_Campaign.UseDevelopmentAbility(Developer(), 6000)) << "more than the capital holds";
    EXPECT_EQ(Developments(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DevelopmentAbilityTest, ::testing::Values(1u, 5u, 42u));
