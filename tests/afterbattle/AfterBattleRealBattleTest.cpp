// The results screen on a real battle's record, without a window: the preparation screen deploys
// both armies of a quick battle on the data tree, the battle fights a while, and the battle's own
// after-battle record reaches the results screen through the mode change. Every division of each
// side that has a result gets its portrait on its side's tab, and the quick battle goes back to
// the main menu.
#include "preparation/PreparationFixture.h"

#include "afterbattle/DDModeAfbtBexa.h"
#include "battle/Battle.h"
#include "battle/DDModeBattle3D.h"

using namespace prep;

namespace
{
struct AfterBattleRealBattleTest : PreparationTest
{
};
} // namespace

TEST_F(AfterBattleRealBattleTest, ARealBattlesRecordFillsTheResultsScreen)
{
    CDDModeTctcBexa* pPreparation = Open(MakeRecord(SArmyChoice{4, -1}, SArmyChoice{6, -1}));
    ASSERT_NE(pPreparation, nullptr);
    ClickSprite(pPreparation->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    ClickSprite(pPreparation->GetScene()->GetSprite(CDDModeTctcBexa::SPRITE_OK));
    ASSERT_TRUE(PassUntilMode(MODE_BTTL3D));
    for (int i = 0; i < 20; ++i)
        ASSERT_GE(Pass(GAME_FRAME_INTERVAL_MS + 1), 0);
    auto* pBattleScreen = dynamic_cast<CDDModeBattle3D*>(g_pCurrentMode);
    ASSERT_NE(pBattleScreen, nullptr);
    ASSERT_NE(pBattleScreen->GetBattle(), nullptr);
    pBattleScreen->GetInterModeData()->m_pData = pBattleScreen->GetBattle()->BuildAfbtInfo().release();
    pBattleScreen->SignalModeChange(MODE_AFBT);
    ASSERT_TRUE(PassUntilMode(MODE_AFBT));
    auto* pScreen = dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
    ASSERT_NE(pScreen, nullptr);
    const CAfbtInfo& info = pScreen->GetAfbtInfo();
    EXPECT_EQ(info.m_nOwnCommanderID, OWN_LORD);
    EXPECT_EQ(info.m_aEnemyCommanderIDs[0], ENEMY_LORD);
    // Each side's divisions: a result, a general of the side's list and a portrait on its tab.
    struct SSide
    {
        const CBattleResultsArmy& results;
        const CPersonList& persons;
        const int32_t (&aGeneralIDs)[CAfbtInfo::DIVISIONS];
        int32_t nFirstPortrait;
        bool bVisible;
    } sides[] = {{info.m_OwnResults, info.m_OwnPersons, info.m_aOwnDivGeneralIDs, 13, true},
                 {info.m_aEnemyResults[0], info.m_aEnemyPersons[0], info.m_aEnemyDivGeneralIDs[0], 63, false}};
    for (const SSide& side : sides)
    {
        int32_t nDivisions = 0;
        for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
        {
            const CDDSprite* pPortrait = pScreen->GetScene()->GetSprite(side.nFirstPortrait + d);
            if (!side.results.m_apDivisionResults[d])
            {
                EXPECT_EQ(pPortrait, nullptr) << d;
                continue;
            }
            ++nDivisions;
            ASSERT_NE(side.persons.FindByID(side.aGeneralIDs[d]), nullptr) << d;
            ASSERT_NE(pPortrait, nullptr) << d;
            EXPECT_EQ(pPortrait->m_nUserData1, side.aGeneralIDs[d]);
            EXPECT_EQ(pPortrait->IsVisible(), side.bVisible);
        }
        EXPECT_GT(nDivisions, 1);
    }
    // A quick battle earns no medals and leaves for the main menu.
    EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 0);
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_MENU));
}
