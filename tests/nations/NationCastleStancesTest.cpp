// The nation's castle policy: how many castles attack and defend by the weight the ruler gives
// attack, which castles take the slots, the orders and army types they get, and what the player's
// nation sets on the castles he left to others.
#include "NationFixtures.h"

#include "support/EditionScope.h"

#include "foundation/Edition.h"
#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
constexpr DWORD POLICY_WARLIKE = 0x100;
constexpr DWORD POLICY_WEAK_ATTACK_DEFENDS = 0x200;
constexpr DWORD POLICY_ARMY_TYPE_A = 0x400;
constexpr DWORD POLICY_WIDE_PATROLS = 0x2000;
constexpr DWORD POLICY_JOINT_ATTACK = 0x80000;
// A seeded draw that never starts an offensive.
constexpr int32_t NO_OFFENSIVE_DRAW = 1000;

// Nation 1 with a ruler (id 101) and a capital (castle 10), nation 2 with a capital (castle 20).
class NationCastleStancesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int32_t nID = 1; nID <= 2; ++nID)
        {
            m_nations.push_back(MakeNation(nID, &m_campaign));
            m_campaign.m_nations.Add(m_nations.back().get());
            m_campaign.AddCastle(10 * nID, nID);
            N(nID).m_nCapitalID = 10 * nID;
        }
        m_pRuler = MakeAdult(101, 1);
        m_pRuler->m_dwJob = PERSON_JOB_RULER;
        m_pRuler->m_nBaseCityID = 10;
        N(1).m_pRuler = m_pRuler.get();
        // At home in the capital, the ruler is the person in charge.
        m_campaign.m_castlePersons.Add(m_pRuler.get());
        m_campaign.m_nSeededDraw = NO_OFFENSIVE_DRAW;
        MATH_SeedRandomStream(0, 99);
    }

    CNation& N(int32_t nID) { return *m_nations[static_cast<size_t>(nID - 1)]; }
    // Castles 11, 12, ... of nation 1, computer-controlled, with falling military power.
    void AddCastles(int32_t n)
    {
        auto& figures = m_campaign.m_policyFigures[1];
        for (int32_t i = 0; i < n; ++i)
        {
            SCastlePolicyFigures castle;
            castle.nCastleID = 11 + i;
            castle.nMilitaryPower = 100 - i;
            castle.nArmyTypeCode = 0x6423;
            castle.bComputerControlled = true;
            figures.push_back(castle);
        }
    }
    // The last setting made for each castle.
    std::map<int32_t, SCastlePolicySetting> Settings() const
    {
        std::map<int32_t, SCastlePolicySetting> last;
        for (const SCastlePolicySetting& setting : m_campaign.m_policySettings)
            last[setting.nCastleID] = setting;
        return last;
    }
    int32_t CountStance(int32_t nStance) const
    {
        int32_t n = 0;
        for (const auto& [nID, setting] : Settings())
            n += setting.nStance == nStance ? 1 : 0;
        return n;
    }
    void War()
    {
        N(1).m_setAtWar.insert(2);
        N(2).m_setAtWar.insert(1);
    }

    CEditionScope m_edition{EDITION_FLAG_YARV};
    CNationTestCampaign m_campaign;
    std::vector<std::unique_ptr<CNation>> m_nations;
    std::unique_ptr<CPerson> m_pRuler;
};

TEST_F(NationCastleStancesTest, TheSlotsFollowTheWeightOfAttackAndTheRestDefends)
{
    struct SCase
    {
        const char* pName;
        int32_t nCastles;
        DWORD dwPolicy;
        int32_t nOffensiveTurns;
        int32_t nAttackers;
        int32_t nDefenders;
    };
    const SCase cases[] = {
        {"one castle gets no slot, then a defence slot", 1, 0, 0, 0, 1},
        {"a warlike nation's one castle attacks", 1, POLICY_WARLIKE, 0, 1, 0},
        {"an offensive gives eight of ten castles to attack", 10, 0, 5, 8, 2},
        {"three castles at two to one", 3, 0, 0, 2, 1},
        {"a joint attack weighs as an offensive", 10, POLICY_JOINT_ATTACK, 0, 8, 2},
    };
    for (const SCase& c : cases)
    {
        m_campaign.m_policyFigures.clear();
        m_campaign.m_policySettings.clear();
        AddCastles(c.nCastles);
        N(1).m_dwPolicyFlags = c.dwPolicy;
        N(1).m_nOffensiveTurns = c.nOffensiveTurns;
        N(1).AI_SetCastlePolicy(false);
        EXPECT_EQ(CountStance(1), c.nAttackers) << c.pName;
        EXPECT_EQ(CountStance(2), c.nDefenders) << c.pName;
    }
}

TEST_F(NationCastleStancesTest, AttackersTakeTheFirstEnemyCapitalAndTheirOrdersFollowWarAndPolicy)
{
    AddCastles(3);
    m_pRuler->m_nBoldness = 80;
    m_pRuler->m_nAmbition = 70;
    struct SCase
    {
        const char* pName;
        bool bWar;
        DWORD dwPolicy;
        DWORD dwOrders;
    };
    const SCase cases[] = {
        {"at war the attackers march on campaign", true, 0, 4},
        {"at peace they keep close", false, 0, 2},
        {"at peace with wide patrols they range further", false, POLICY_WIDE_PATROLS, 0x4000},
        {"a joint attack", true, POLICY_JOINT_ATTACK, 0x400},
    };
    for (const SCase& c : cases)
    {
        m_campaign.m_policySettings.clear();
        N(1).m_setAtWar.clear();
        N(2).m_setAtWar.clear();
        if (c.bWar)
            War();
        N(1).m_dwPolicyFlags = c.dwPolicy;
        N(1).m_nOffensiveTurns = 0;
        N(1).AI_SetCastlePolicy(false);
        const auto settings = Settings();
        // Castle 10 is not among the figures: the first two figures attack.
        ASSERT_EQ(settings.count(11), 1u) << c.pName;
        const SCastlePolicySetting& attacker = settings.at(11);
        EXPECT_EQ(attacker.nStance, 1) << c.pName;
        EXPECT_EQ(attacker.nAttackMark, 1) << c.pName;
        EXPECT_EQ(attacker.dwOrders, c.dwOrders) << c.pName;
        EXPECT_TRUE(attacker.bReplaceOrders) << c.pName;
        EXPECT_EQ(attacker.nTargetCastleID, c.bWar ? 20 : -1) << c.pName;
        const SCastlePolicySetting& defender = settings.at(13);
        EXPECT_EQ(defender.nStance, 2) << c.pName;
        EXPECT_EQ(defender.nAttackMark, 0) << c.pName;
        EXPECT_EQ(defender.nTargetCastleID, -1) << c.pName;
        EXPECT_EQ(defender.nArmyTypeCode, 1) << c.pName;
        EXPECT_EQ(defender.dwOrders, 2u) << c.pName;
    }
}

TEST_F(NationCastleStancesTest, AKeenRulerSendsTheReadyCastlesAndAWeakAttackTurnsToDefence)
{
    AddCastles(3);
    m_pRuler->m_nIntelligence = 60;
    auto& figures = m_campaign.m_policyFigures[1];
    // Only the weakest castle is ready: it takes the first attack slot.
    figures[2].bReadyToAttack = true;
    N(1).AI_SetCastlePolicy(false);
    auto settings = Settings();
    EXPECT_EQ(settings.at(13).nStance, 1);
    EXPECT_EQ(settings.at(11).nStance, 2) << "the first not ready castle takes the defence slot";
    EXPECT_EQ(settings.at(12).nStance, 1) << "the remaining attack slot takes the first of the rest";

    // With the weak-attack policy an attack list weaker than the defenders defends instead.
    m_campaign.m_policySettings.clear();
    N(1).m_dwPolicyFlags = POLICY_WEAK_ATTACK_DEFENDS;
    figures[0].bReadyToAttack = false;
    figures[1].bReadyToAttack = false;
    figures[2].nMilitaryPower = 10;
    N(1).AI_SetCastlePolicy(false);
    settings = Settings();
    EXPECT_EQ(settings.at(13).nStance, 2);
    EXPECT_EQ(settings.at(11).nStance, 2);
    EXPECT_EQ(settings.at(12).nStance, 1) << "the slot it held still goes to the first of the rest";
}

TEST_F(NationCastleStancesTest, AnAggressiveRulerMayStartAnOffensiveOnTheCampaignsSeededDraw)
{
    m_pRuler->m_nBoldness = 100;
    m_pRuler->m_nAmbition = 100;
    m_pRuler->m_nCharisma = 0;
    AddCastles(10);
    // Aggressiveness 1.0: a draw below 100 starts four to twelve turns of offensive.
    m_campaign.m_nSeededDraw = 99;
    N(1).m_nOffensiveTurns = 0;
    N(1).AI_SetCastlePolicy(false);
    ASSERT_EQ(m_campaign.m_anDrawRanges.size(), 1u);
    EXPECT_EQ(m_campaign.m_anDrawRanges[0], std::make_pair(1, 1000));
    EXPECT_GE(N(1).m_nOffensiveTurns, 4);
    EXPECT_LE(N(1).m_nOffensiveTurns, 12);
    EXPECT_EQ(CountStance(1), 8);
    // A running offensive draws nothing.
    N(1).AI_SetCastlePolicy(false);
    EXPECT_EQ(m_campaign.m_anDrawRanges.size(), 1u);
    // A draw of 100 starts none.
    N(1).m_nOffensiveTurns = 0;
    m_campaign.m_nSeededDraw = 100;
    N(1).AI_SetCastlePolicy(false);
    EXPECT_EQ(N(1).m_nOffensiveTurns, 0);
}

TEST_F(NationCastleStancesTest, TheArmyTypeFollowsThePolicyAndAKeenPersonInChargeWithFewArmies)
{
    AddCastles(1);
    War();
    N(1).m_dwPolicyFlags = POLICY_ARMY_TYPE_A | POLICY_WARLIKE;
    N(1).AI_SetCastlePolicy(false);
    EXPECT_EQ(N(1).m_nCastlePolicyCode, 5);
    EXPECT_EQ(N(1).m_nArmyType, 3);
    // The attacker's type is the ruler's preferred one with the low bits of the policy.
    EXPECT_EQ(Settings().at(11).nArmyTypeCode & 0xF, 3);
    EXPECT_EQ(Settings().at(11).nArmyTypeCode & ~0xF, m_pRuler->GetPreferredArmyType() & ~0xF);
    m_pRuler->m_nIntelligence = 51;
    N(1).AI_SetCastlePolicy(false);
    EXPECT_EQ(N(1).m_nArmyType, 5);
}

TEST_F(NationCastleStancesTest, ThePlayersNationOnlySetsTheCastlesHeLeftToOthers)
{
    N(1).m_bComputerControlled = false;
    AddCastles(4);
    auto& figures = m_campaign.m_policyFigures[1];
    figures[0].bComputerControlled = false;
    figures[1].dwStance = 1;
    figures[2].dwStance = 4;
    figures[3].bNationManaged = true;
    figures[3].nPopulation = 40000;
    m_pRuler->m_nLoyalty = 80;
    N(1).AI_SetCastlePolicy(false);
    const auto settings = Settings();
    EXPECT_EQ(settings.count(11), 0u) << "the player's own castle is his";
    EXPECT_EQ(settings.at(12).nArmyTypeCode, 5);
    EXPECT_EQ(settings.at(12).dwOrders, 4u);
    EXPECT_EQ(settings.at(12).nStance, SCastlePolicySetting::KEEP);
    EXPECT_EQ(settings.at(13).nArmyTypeCode, 7);
    EXPECT_EQ(settings.at(13).dwOrders, 2u);
    EXPECT_FALSE(settings.at(13).bReplaceOrders);
    // The ruler in charge of a large castle, loyal: it attacks; his preferred type is added.
    EXPECT_EQ(settings.at(14).nStance, 1);
    EXPECT_EQ(settings.at(14).nArmyTypeCode, (0x6423 & ~0xF) | m_pRuler->GetPreferredArmyType());
    // Forced, the whole policy runs for the player's nation as well.
    m_campaign.m_policySettings.clear();
    N(1).AI_SetCastlePolicy(true);
    EXPECT_EQ(Settings().size(), 4u);
}
} // namespace
