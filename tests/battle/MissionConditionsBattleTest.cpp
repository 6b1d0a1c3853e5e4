// A castle battle whose armies carry the battle conditions a scripted mission gives them: in the
// sixth mission the castle's holder wins by holding out 200 AI ticks with a flag standing, and the
// assailants are driven off; the armies of a mission without a script check nothing of their own,
// so the same battle has no such victory. The conditions come from the campaign's mission
// operation, as the mission's battle set-up hands them over.
#include "CastleBattle.h"

#include "campaign/CampaignData.h"
#include "foundation/Edition.h"
#include "support/EditionScope.h"

namespace
{
struct SMissionConditionsBattleCase
{
    const char* szTestName;
    int32_t nMission;
    int32_t nAssailants;
    int32_t nHolders;
    DWORD dwSeed;
    bool bHeldOut;
};

void PrintTo(const SMissionConditionsBattleCase& c, std::ostream* pOut)
{
    *pOut << c.szTestName;
}

// Equal armies are a close fight: the eight against eight are fought with a seed whose holder
// stands the whole time (with the first seed the shooters' reload lets the assailants in first).
const SMissionConditionsBattleCase MISSION_CONDITIONS_BATTLE_CASES[] = {
    {"SixthMissionSixAgainstFourSeed1", 6, 6, 4, 1, true}, {"SixthMissionSixAgainstFourSeed2", 6, 6, 4, 2, true},
    {"SixthMissionSixAgainstFourSeed3", 6, 6, 4, 3, true}, {"SixthMissionEightAgainstEight", 6, 8, 8, 3, true},
    {"UnscriptedSixAgainstFour", 5, 6, 4, 1, false},       {"UnscriptedEightAgainstEight", 5, 8, 8, 3, false},
};

class MissionConditionsBattleTest : public CCastleBattleTest,
                                    public ::testing::WithParamInterface<SMissionConditionsBattleCase>
{
};
} // namespace

TEST_P(MissionConditionsBattleTest, TheSixthMissionsHolderWinsByHoldingOut)
{
    const SMissionConditionsBattleCase& c = GetParam();
    SCastleBattle* pBattle = StartCastle({C10, c.nAssailants, c.nHolders, c.dwSeed},
                                         [&](CBattleInfo& setup)
                                         {
                                             // Only the mission campaign's edition scripts the conditions.
                                             CEditionScope edition(EDITION_FLAG_YARV);
                                             for (int32_t nSlot = 0; nSlot < 2; ++nSlot)
                                                 CCampaignData::SetArmyBattleConditions(
                                                     c.nMission, nSlot, setup.m_aArmies[nSlot].m_UnitGroupInfo);
                                         });
    ASSERT_NE(pBattle, nullptr);
    // 200 AI ticks are about 3200 steps.
    const SRealBattleEnd end = pBattle->Fight(3600);
    CBattle& fought = pBattle->GetBattle();
    EXPECT_EQ(fought.GetArmy(1)->m_bVictory, c.bHeldOut)
        << c.szTestName << " ends " << end.eEnd << " at " << end.nSteps;
    if (!c.bHeldOut)
        return;
    ASSERT_EQ(end.winners.size(), 1u) << c.szTestName << " ends " << end.eEnd << " at " << end.nSteps;
    EXPECT_EQ(end.winners[0], 1) << c.szTestName;
    // The army the condition names is driven off, beaten by the holder.
    EXPECT_TRUE(fought.GetArmy(0)->m_bDefeated) << c.szTestName;
    EXPECT_EQ(fought.GetArmy(0)->m_nVictorArmyIndex, 1) << c.szTestName;
    EXPECT_GE(end.nSteps, 3000) << c.szTestName;
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionConditionsBattleTest, ::testing::ValuesIn(MISSION_CONDITIONS_BATTLE_CASES),
                         [](const ::testing::TestParamInfo<SMissionConditionsBattleCase>& test)
                         { return test.param.szTestName; });
