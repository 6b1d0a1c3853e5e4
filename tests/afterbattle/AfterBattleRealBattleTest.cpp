// The results screen on a real battle's record, without a window: the preparation screen deploys
// both armies of a quick battle on the data tree, the battle fights a while and ends, and the
// battle screen hands its own after-battle record to the results screen at the end. The battle is
// gone before the screen reads the record: the persons it names are the campaign's, or, without a
// campaign, the record's own. Every division of each side that has a result gets its portrait on
// its side's tab, and the quick battle goes back to the main menu. A winner whose nation makes
// soldiers of prisoners takes the beaten side's lost in.
#include "preparation/PreparationFixture.h"

#include "afterbattle/DDModeAfbtBexa.h"
#include "army/Army.h"
#include "battle/Battle.h"
#include "battle/DDModeBattle3D.h"
#include "campaign/WorldArmy.h"
#include "divisions/Division.h"
#include "frontend/QuickBattle.h"
#include "nations/Nation.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <memory>

namespace
{
struct AfterBattleRealBattleTest : prep::PreparationTest
{
    // Deploys, fights a while and ends the battle as its end tests leave it; the screen's next pass
    // hands over at the end. Without bKeepCampaign the campaign is taken out of the battle before
    // the end and deleted as soon as the record is built, persons and all.
    // bLosses: before the end the first division of each side loses a third of its men through the
    // battle's own casualty rule.
    CDDModeAfbtBexa* FightToTheResults(bool bKeepCampaign, bool bLosses = false)
    {
        CDDModeTctcBexa* pPreparation = Open(prep::MakeRecord(prep::SArmyChoice{4, -1}, prep::SArmyChoice{6, -1}));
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
        if (bLosses)
            for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
                if (CArmy* pArmy = battle.GetArmy(nArmy); pArmy && pArmy->GetDivision(0, false))
                    pArmy->GetDivision(0, false)->ApplyCasualties(0.35, 0.0);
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
        EXPECT_EQ(info.m_nOwnCommanderID, prep::OWN_LORD);
        EXPECT_EQ(info.m_aEnemyCommanderIDs[0], prep::ENEMY_LORD);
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
    EXPECT_EQ(info.m_lstOwnedPersons.FindByID(prep::OWN_LORD), nullptr);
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

// The winner's world army takes the beaten side's lost soldiers in as recruits, only when his nation
// has learned to make soldiers of prisoners: the armies of the start list's campaign, raised at
// their capitals for a quick battle.
TEST_F(AfterBattleRealBattleTest, TheWinnerWhoseNationMakesSoldiersOfPrisonersTakesTheLostIn)
{
    struct SCase
    {
        bool bVictory;
        bool bAbility;
        bool bPlayerArmyGrows;
        bool bOpponentArmyGrows;
    };
    const SCase cases[] = {
        {true, true, true, false},
        {true, false, false, false},
        {false, true, false, true},
        {false, false, false, false},
    };
    constexpr int32_t LOST = 30;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bVictory << " " << c.bAbility);
        std::string refusal;
        std::unique_ptr<CTctcInfo> pRecord(BuildQuickBattle(55, refusal));
        ASSERT_NE(pRecord, nullptr) << refusal;
        std::unique_ptr<CCampaignData> pCampaign(pRecord->m_pCampaignData);
        delete pRecord->m_pPreparedBattlefield;
        CWorldArmy* pOpponent = pCampaign->m_WorldArmyList.FindByID(pRecord->m_nOwnWorldArmyID);
        CWorldArmy* pPlayer = pCampaign->m_WorldArmyList.FindByID(pRecord->m_nEnemyWorldArmyID);
        ASSERT_NE(pOpponent, nullptr);
        ASSERT_NE(pPlayer, nullptr);
        // The winner's nation (the player's after a victory, the opponent's after a defeat).
        CWorldArmy* pWinner = c.bVictory ? pPlayer : pOpponent;
        CPerson* pCommander = pCampaign->FindPerson(pWinner->m_nCommanderID);
        ASSERT_NE(pCommander, nullptr);
        ASSERT_NE(pCommander->GetNation(), nullptr);
        pCommander->GetNation()->m_dwActiveAbilities = c.bAbility ? DWORD{NATION_ABILITY_PRISONER_SOLDIER} : DWORD{0};
        // Room for the recruits: the winner's foot soldiers' divisions are emptied to a few men.
        for (CWorldArmy* pArmy : {pOpponent, pPlayer})
            for (CPerson* pOfficer : pArmy->m_Officers)
                if (pOfficer->m_nUnitType == 0)
                    pOfficer->SetTroopCount(5);
        const auto troops = [](const CWorldArmy& army)
        {
            int32_t n = 0;
            for (const CPerson* pOfficer : army.m_Officers)
                n += pOfficer->m_nTroops;
            return n;
        };
        const int32_t nPlayerBefore = troops(*pPlayer), nOpponentBefore = troops(*pOpponent);
        CAfbtInfo info;
        info.m_pCampaignData = pCampaign.get();
        info.m_bVictory = c.bVictory ? 1 : 0;
        info.m_nOwnCommanderID = pPlayer->m_nCommanderID;
        info.m_aEnemyCommanderIDs[0] = pOpponent->m_nCommanderID;
        info.m_OwnResults.m_nLost = LOST;
        info.m_aEnemyResults[0].m_nLost = LOST;
        CAfbtRules::AbsorbCapturedTroops(info);
        EXPECT_EQ(troops(*pPlayer) - nPlayerBefore, c.bPlayerArmyGrows ? LOST : 0);
        EXPECT_EQ(troops(*pOpponent) - nOpponentBefore, c.bOpponentArmyGrows ? LOST : 0);
        info.m_pCampaignData = nullptr;
    }
}

// Each division's panel tells what the battle did to it: the men its battalions lost, counted as the
// battle ends, stand in its casualties row and add up to its side's.
TEST_F(AfterBattleRealBattleTest, EachDivisionsPanelShowsTheCasualtiesItsBattalionsCounted)
{
    CDDModeAfbtBexa* pScreen = FightToTheResults(true, true);
    ASSERT_NE(pScreen, nullptr);
    const CAfbtInfo& info = pScreen->GetAfbtInfo();
    const struct
    {
        const CBattleResultsArmy& side;
        int32_t nFirstValue;
    } sides[] = {{info.m_OwnResults, 213}, {info.m_aEnemyResults[0], 510}};
    for (const auto& s : sides)
    {
        int32_t nCasualties = 0;
        for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
        {
            const CBattleResultsDiv* pDivision = s.side.m_apDivisionResults[d];
            if (!pDivision)
                continue;
            const int32_t nDivision = pDivision->m_nKilled + pDivision->m_nLost;
            nCasualties += nDivision;
            const CTextBlock* pShown = pScreen->GetScene()->GetTextBlock(s.nFirstValue + d);
            ASSERT_NE(pShown, nullptr) << d;
            // The figure stands right-aligned in five places.
            std::u16string figure = pShown->GetText();
            figure.erase(0, figure.find_first_not_of(u' '));
            const std::string expected = std::to_string(nDivision);
            EXPECT_EQ(figure, std::u16string(expected.begin(), expected.end())) << "division " << d;
        }
        EXPECT_GT(s.side.m_apDivisionResults[0] ? s.side.m_apDivisionResults[0]->m_nKilled : 0, 0)
            << "the first division's fallen";
        EXPECT_EQ(nCasualties, s.side.m_nKilled + s.side.m_nLost);
    }
}
