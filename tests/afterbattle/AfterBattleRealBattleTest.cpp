// The results screen on a real battle's record, without a window: the preparation screen deploys
// both armies of a quick battle on the data tree, the battle fights a while and ends, and the
// battle screen hands its own after-battle record to the results screen at the end. The battle is
// gone before the screen reads the record: the persons it names are the campaign's, or, without a
// campaign, the record's own. Every division of each side that has a result gets its portrait on
// its side's tab, and the quick battle goes back to the main menu.
#include "preparation/PreparationFixture.h"

#include "afterbattle/DDModeAfbtBexa.h"
#include "battle/Battle.h"
#include "battle/DDModeBattle3D.h"

#include <memory>

using namespace prep;

namespace
{
struct AfterBattleRealBattleTest : PreparationTest
{
    // Deploys, fights a while and ends the battle as its end tests leave it; the screen's next pass
    // hands over at the end. Without bKeepCampaign the campaign is taken out of the battle before
    // the end and deleted as soon as the record is built, persons and all.
    CDDModeAfbtBexa* FightToTheResults(bool bKeepCampaign)
    {
        CDDModeTctcBexa* pPreparation = Open(MakeRecord(SArmyChoice{4, -1}, SArmyChoice{6, -1}));
        if (!pPreparation)
            return nullptr;
        ClickSprite(pPreparation->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
        ClickSprite(pPreparation->GetScene()->GetSprite(CDDModeTctcBexa::SPRITE_OK));
        if (!PassUntilMode(MODE_BTTL3D))
            return nullptr;
        for (int i = 0; i < 20; ++i)
            Pass(GAME_FRAME_INTERVAL_MS + 1);
        auto* pBattleScreen = dynamic_cast<CDDModeBattle3D*>(g_pCurrentMode);
        if (!pBattleScreen || !pBattleScreen->GetBattle())
            return nullptr;
        CBattle& battle = *pBattleScreen->GetBattle();
        std::unique_ptr<CCampaignData> pCampaign;
        if (!bKeepCampaign)
        {
            pCampaign.reset(battle.m_BattleInfo.m_pCampaignData);
            battle.m_BattleInfo.m_pCampaignData = nullptr;
        }
        battle.m_bBattleOver = true;
        Pass(GAME_FRAME_INTERVAL_MS + 1);
        pCampaign.reset();
        if (!PassUntilMode(MODE_AFBT))
            return nullptr;
        return dynamic_cast<CDDModeAfbtBexa*>(g_pCurrentMode);
    }

    static void ExpectBothSides(const CDDModeAfbtBexa& screen)
    {
        const CAfbtInfo& info = screen.GetAfbtInfo();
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
                const CDDSprite* pPortrait = screen.GetScene()->GetSprite(side.nFirstPortrait + d);
                if (!side.results.m_apDivisionResults[d])
                {
                    EXPECT_EQ(pPortrait, nullptr) << d;
                    continue;
                }
                ++nDivisions;
                const CPerson* pGeneral = side.persons.FindByID(side.aGeneralIDs[d]);
                ASSERT_NE(pGeneral, nullptr) << d;
                EXPECT_EQ(side.results.m_apDivisionResults[d]->m_pCommander, pGeneral) << d;
                ASSERT_NE(pPortrait, nullptr) << d;
                EXPECT_EQ(pPortrait->m_nUserData1, side.aGeneralIDs[d]);
                EXPECT_EQ(pPortrait->IsVisible(), side.bVisible);
            }
            EXPECT_GT(nDivisions, 1);
        }
    }
};
} // namespace

TEST_F(AfterBattleRealBattleTest, ARealBattlesRecordFillsTheResultsScreen)
{
    CDDModeAfbtBexa* pScreen = FightToTheResults(true);
    ASSERT_NE(pScreen, nullptr);
    ExpectBothSides(*pScreen);
    // The persons are the campaign's own.
    const CAfbtInfo& info = pScreen->GetAfbtInfo();
    ASSERT_NE(info.m_pCampaignData, nullptr);
    EXPECT_EQ(info.m_lstOwnedPersons.FindByID(OWN_LORD), nullptr);
    for (const CPerson* pPerson : info.m_OwnPersons)
        EXPECT_EQ(pPerson, info.m_pCampaignData->FindPerson(pPerson->m_nID)) << pPerson->m_nID;
    // A quick battle earns no medals and leaves for the main menu.
    EXPECT_EQ(pScreen->GetSpriteList(CDDModeAfbt::LIST_REWARDS).GetCount(), 0);
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_MENU));
}

TEST_F(AfterBattleRealBattleTest, WithoutACampaignTheRecordKeepsThePersonsItselfAndLeavesForTheMenu)
{
    CDDModeAfbtBexa* pScreen = FightToTheResults(false);
    ASSERT_NE(pScreen, nullptr);
    const CAfbtInfo& info = pScreen->GetAfbtInfo();
    EXPECT_EQ(info.m_pCampaignData, nullptr);
    ExpectBothSides(*pScreen);
    for (const CPerson* pPerson : info.m_aEnemyPersons[0])
        EXPECT_EQ(pPerson, info.m_lstOwnedPersons.FindByID(pPerson->m_nID)) << pPerson->m_nID;
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeAfbt::SPRITE_OK));
    EXPECT_TRUE(IsPending(MODE_MENU));
}
