// Whether a castle battle finds the castle's defences standing: the gates and towers the castle was
// built with, not destroyed by agents, must stand on the field, leaf pairs counting once. The
// answer chooses the opening message of a castle battle, and clears the castle's lost-defences mark.
#include "CastleBattle.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Job.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int32_t DEFENCES_CASTLE_ID = 17;
constexpr DWORD DEFENCES_ALL_GATES = DAMAGE_GATE_1 | DAMAGE_GATE_2 | DAMAGE_GATE_3;
constexpr DWORD DEFENCES_ALL_TOWERS = DAMAGE_TOWER_1 | DAMAGE_TOWER_2 | DAMAGE_TOWER_3;

class CastleDefencesBattleTest : public CCastleBattleTest
{
protected:
    void SetUp() override
    {
        CCastleBattleTest::SetUp();
        m_dwSavedEdition = g_dwEditionFlags;
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
    }
    void TearDown() override
    {
        g_dwEditionFlags = m_dwSavedEdition;
        CCastleBattleTest::TearDown();
    }

    // The C10 castle battle (two gates of two leaves, six towers) for the campaign castle, which
    // the battle's campaign data holds; null when it does not start.
    CBattle* StartForCastle(CCastle*& pCastle)
    {
        SCastleBattle* pBattle = StartCastle({C10, 1, 1, 1});
        if (!pBattle)
            return nullptr;
        CBattle& battle = pBattle->GetBattle();
        if (!battle.m_BattleInfo.m_pCampaignData)
            battle.m_BattleInfo.m_pCampaignData = new CCampaignData();
        pCastle = new CCastle();
        pCastle->m_nCastleID = DEFENCES_CASTLE_ID;
        battle.m_BattleInfo.m_pCampaignData->AddCastle(pCastle);
        battle.m_BattleInfo.m_anResultValues[1] = DEFENCES_CASTLE_ID;
        battle.m_BattleInfo.m_dwBattleFlags = CBattle::BATTLE_FLAG_CASTLE;
        return &battle;
    }

    DWORD m_dwSavedEdition = 0;
    // Knocks down both leaves of the first n gates of the field.
    static void KnockDownGates(CBattlefield& field, int32_t nGates)
    {
        std::vector<CTerrain*> leaves = Structures(field, TERRAIN_GATE_A | TERRAIN_GATE_B);
        std::vector<CTerrain*> firstLeaves = Structures(field, TERRAIN_GATE_A);
        for (int32_t i = 0; i < nGates && i < static_cast<int32_t>(firstLeaves.size()); ++i)
            for (CTerrain* pLeaf : leaves)
            {
                const CPoint2i d = pLeaf->GetPosition() - firstLeaves[static_cast<size_t>(i)]->GetPosition();
                if (d.x * d.x + d.y * d.y <= 175 * 175)
                    pLeaf->m_nHitPoints = 0;
            }
    }
};

} // namespace

TEST_F(CastleDefencesBattleTest, TheGateAndTowerTablesReadWhatWasBuiltAndWhatAgentsDestroyed)
{
    CCastle castle;
    // Built with its main gate and three towers; the other table places hold no gate.
    EXPECT_EQ(castle.GetGateValue(0), 1);
    EXPECT_EQ(castle.GetGateValue(1), 0);
    EXPECT_EQ(castle.GetGateValue(5), 0);
    EXPECT_EQ(castle.GetGateValue(6), -1);
    EXPECT_EQ(castle.GetGateValue(-1), -1);
    EXPECT_EQ(castle.GetTowerValue(2), 1);
    EXPECT_EQ(castle.GetTowerValue(3), -1);
    castle.SetDefenceFlags(DEFENCES_ALL_GATES | DEFENCES_ALL_TOWERS);
    EXPECT_EQ(castle.GetGateValue(2), 1);
    // A gate destroyed by the damage word or by its state, a tower by the damage word.
    castle.m_Sabotage.m_dwDamageFlags = DAMAGE_GATE_2 | DAMAGE_TOWER_3;
    castle.m_Sabotage.m_anGateStates[2] = CASTLE_GATE_DESTROYED;
    EXPECT_EQ(castle.GetGateValue(0), 1);
    EXPECT_EQ(castle.GetGateValue(1), 0);
    EXPECT_EQ(castle.GetGateValue(2), 0);
    EXPECT_EQ(castle.GetTowerValue(1), 1);
    EXPECT_EQ(castle.GetTowerValue(2), 0);
}

TEST_F(CastleDefencesBattleTest, TheOpeningMessageSaysWhetherTheCastlesDefencesStand)
{
    struct SCase
    {
        const char* szName;
        DWORD dwBuilt;
        DWORD dwDamage;
        int32_t nGatesKnockedDown;
        bool bIntact;
    };
    // C10 has two gates and six towers.
    const std::vector<SCase> cases = {
        {"main gate and three towers", CASTLE_DEFENCES_BUILT, 0, 0, true},
        {"two gates, both standing", DAMAGE_GATE_1 | DAMAGE_GATE_2 | DEFENCES_ALL_TOWERS, 0, 0, true},
        {"one gate down, the other counts for the main gate", CASTLE_DEFENCES_BUILT, 0, 1, true},
        {"two gates wanted, one down", DAMAGE_GATE_1 | DAMAGE_GATE_2 | DEFENCES_ALL_TOWERS, 0, 1, false},
        {"both gates down", CASTLE_DEFENCES_BUILT, 0, 2, false},
        {"three gates wanted, the field has two", DEFENCES_ALL_GATES | DEFENCES_ALL_TOWERS, 0, 0, false},
        {"main gate destroyed by agents", CASTLE_DEFENCES_BUILT, DAMAGE_GATE_1, 0, false},
        {"a tower destroyed by agents", CASTLE_DEFENCES_BUILT, DAMAGE_TOWER_1, 0, false},
        {"nothing built", 0, 0, 0, false},
    };
    for (const SCase& c : cases)
    {
        CCastle* pCastle = nullptr;
        CBattle* pBattle = StartForCastle(pCastle);
        ASSERT_NE(pBattle, nullptr) << c.szName;
        pCastle->SetDefenceFlags(c.dwBuilt);
        pCastle->m_Sabotage.m_dwDamageFlags = c.dwDamage;
        pCastle->m_dwStateFlags = CASTLE_STATE_DEFENCES_LOST;
        KnockDownGates(*pBattle->GetBattlefield(), c.nGatesKnockedDown);
        EXPECT_EQ(pBattle->AreCastleDefencesIntact(), c.bIntact) << c.szName;
        // The opponent is nobody's: the third column of the castle's messages.
        EXPECT_EQ(pBattle->GetBattleStartMessages(), std::vector<int32_t>{c.bIntact ? 62 : 65}) << c.szName;
        EXPECT_EQ((pCastle->m_dwStateFlags & CASTLE_STATE_DEFENCES_LOST) == 0, c.bIntact) << c.szName;
    }
}

TEST_F(CastleDefencesBattleTest, NoCastleAnotherEditionOrANetworkBattleFindsNoDefences)
{
    const std::vector<std::pair<const char*, std::function<void(CBattle&)>>> cases = {
        {"no castle of that id", [](CBattle& b) { b.m_BattleInfo.m_anResultValues[1] = DEFENCES_CASTLE_ID + 1; }},
        {"the Yarv edition",
         [](CBattle&) { g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_YARV; }},
        {"a network battle", [](CBattle& b) { b.m_BattleInfo.m_nBattleKind = CBattleInfo::KIND_NETWORK; }},
    };
    for (const auto& [szName, change] : cases)
    {
        CCastle* pCastle = nullptr;
        CBattle* pBattle = StartForCastle(pCastle);
        ASSERT_NE(pBattle, nullptr) << szName;
        ASSERT_TRUE(pBattle->AreCastleDefencesIntact()) << szName;
        change(*pBattle);
        EXPECT_FALSE(pBattle->AreCastleDefencesIntact()) << szName;
        g_dwEditionFlags = (g_dwEditionFlags & ~EDITION_MASK_ROOTED) | EDITION_FLAG_CIRN;
    }
}
