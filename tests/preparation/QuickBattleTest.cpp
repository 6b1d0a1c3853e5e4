// The main menu's quick battle on the data tree: the typed number's table, the facings by the
// map's attack direction, the colour given to an ally who wears the player's colour, the record
// built from the start list's first campaign, the road from the menu's prompt to the preparation
// screen (or the message that refuses it), and the castle battle's holders inside the walls.
#include "PreparationFixture.h"

#include "BuildContext.h"

#include "army/Army.h"
#include "battle/Battle.h"
#include "battlefield/BattlefieldTerrain.h"
#include "battlefield/Terrain.h"
#include "campaign/WorldArmy.h"
#include "campaigndialogs/DDDlgPersonsList.h"
#include "campaigndialogs/DDDlgSpecialItemsList.h"
#include "castles/Castle.h"
#include "divisions/ArmyFormation.h"
#include "divisions/Division.h"
#include "foundation/RandStream.h"
#include "frontend/QuickBattle.h"
#include "nations/Nation.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>

using namespace prep;

TEST(QuickBattle, TheTypedNumberIsValidatedAsTheTableSays)
{
    struct SCase
    {
        int32_t nTyped, nMap;
        bool bCastle;
    };
    const SCase cases[] = {{-5, 1, true},   {0, 1, true},     {1, 1, true},    {30, 30, true}, {31, 1, true},
                           {50, 1, true},   {51, 51, false},  {65, 65, false}, {66, 1, true},  {69, 1, true},
                           {70, 70, false}, {80, 1, true},    {84, 1, true},   {89, 1, true},  {90, 1, true},
                           {91, 91, false}, {250, 250, false}};
    for (const SCase& c : cases)
    {
        const int32_t nMap = QUICK_ValidateBattleMapNumber(c.nTyped);
        EXPECT_EQ(nMap, c.nMap) << c.nTyped;
        EXPECT_EQ(QUICK_IsCastleBattle(nMap), c.bCastle) << c.nTyped;
    }
}

TEST(QuickBattle, TheAttackDirectionTurnsBothSides)
{
    struct SCase
    {
        int32_t d;
        float fDefender, fAttackers;
        int32_t nSide;
    };
    const SCase cases[] = {{0, 180, 0, 4}, {2, 270, 90, 6}, {4, 0, 180, 0}, {6, 90, 270, 2}, {3, 0, 0, -1}};
    for (const SCase& c : cases)
    {
        const SQuickFacings f = QUICK_GetFacings(c.d);
        EXPECT_FLOAT_EQ(f.defender.GetAngle(), c.fDefender) << c.d;
        EXPECT_FLOAT_EQ(f.attackers.GetAngle(), c.fAttackers) << c.d;
        EXPECT_EQ(f.nAttackerSide, c.nSide) << c.d;
    }
}

TEST(QuickBattle, AnAllyInThePlayersColourGetsOneNoArmyWears)
{
    for (DWORD nSeed = 1; nSeed <= 20; ++nSeed)
    {
        CTctcInfo record;
        for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
            record.m_aNationID[i] = i + 1;
        record.m_aNationColor[0] = 4;
        record.m_aNationColor[1] = 7;
        record.m_aNationColor[2] = 9;
        record.m_aNationColor[3] = 7;
        std::vector<int32_t> used = {4, 7, 9};
        MATH_SeedRandomStream(0, nSeed);
        QUICK_SeparateColours(record, used);
        EXPECT_GE(record.m_aNationColor[3], 0);
        EXPECT_LE(record.m_aNationColor[3], 17);
        EXPECT_NE(record.m_aNationColor[3], 4);
        EXPECT_NE(record.m_aNationColor[3], 7);
        EXPECT_NE(record.m_aNationColor[3], 9);
        EXPECT_EQ(used.size(), 4u);
        // The attackers keep theirs.
        EXPECT_EQ(record.m_aNationColor[0], 4);
        EXPECT_EQ(record.m_aNationColor[2], 9);
    }
}

namespace
{
struct QuickBattleTest : PreparationTest
{
    // The preparation screen that the menu's battle-map prompt opens on the typed number, reached
    // as a player reaches it: Ctrl+L, the digits, Enter.
    void OpenFromMenu(const std::string& number, CDDModeTctcBexa*& pScreen)
    {
        pScreen = nullptr;
        ASSERT_GE(GAME_Init(nullptr, MODE_MENU), 0);
        // The battle is not the player's first: its help pages stay closed.
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_BATTLE] = 1;
        ASSERT_TRUE(PassUntilMode(MODE_MENU));
        for (int i = 0; i < 40; ++i)
            Pass();
        CtrlKey('L');
        ASSERT_NE(Dialog(), nullptr) << "no battle-map prompt";
        for (char c : number)
            Send(WM_CHAR, static_cast<WPARAM>(c), 0);
        Send(WM_CHAR, 13, 0);
        ASSERT_TRUE(PassUntilMode(MODE_TCTC));
        pScreen = dynamic_cast<CDDModeTctcBexa*>(g_pCurrentMode);
        ASSERT_NE(pScreen, nullptr);
    }
    // The battle that the screen hands over after the automatic deployment and OK, started.
    void StartDeployedBattle(CDDModeTctcBexa& screen, std::unique_ptr<CBattle>& pBattle)
    {
        screen.AutoDeploy();
        ASSERT_TRUE(screen.ConfirmDeployment());
        CBattleInfo* pInfo = HandedOver();
        ASSERT_NE(pInfo, nullptr);
        pBattle = std::make_unique<CBattle>(pInfo);
        pBattle->SetSeed(1);
        ASSERT_TRUE(pBattle->Init()) << pBattle->GetStartError();
    }
};
} // namespace

TEST_F(QuickBattleTest, AQuickBattleSetsThePlayersNationAgainstNationTwoOneArmyASide)
{
    std::string refusal;
    std::unique_ptr<CTctcInfo> pRecord(BuildQuickBattle(55, refusal));
    ASSERT_NE(pRecord, nullptr) << refusal;
    CCampaignData* pCampaign = pRecord->m_pCampaignData;
    ASSERT_NE(pCampaign, nullptr);
    EXPECT_EQ(pCampaign->m_nPlayerNationID, 1);
    EXPECT_EQ(pRecord->m_nNumArmies, 2);
    EXPECT_EQ(pRecord->m_nBattleMapID, 55);
    EXPECT_STREQ(pRecord->m_strBattleMapName.GetText(), "bttl_data_TerrainData_Cirn_F5");
    EXPECT_EQ(pRecord->m_nCastleBattleFlags, 0);
    ASSERT_NE(pRecord->m_pPreparedBattlefield, nullptr);
    // Only the two raised armies are left in the campaign; the opponent attacks from slot 0.
    EXPECT_EQ(pCampaign->m_WorldArmyList.GetCount(), 2);
    EXPECT_EQ(pRecord->m_aNationID[0], 2);
    EXPECT_EQ(pRecord->m_aNationID[1], 1);
    EXPECT_EQ(pRecord->m_aNationID[2], -1);
    EXPECT_EQ(pRecord->m_aNationID[3], -1);
    const CWorldArmy* pOpponent = pCampaign->m_WorldArmyList.FindByID(pRecord->m_nOwnWorldArmyID);
    const CWorldArmy* pPlayer = pCampaign->m_WorldArmyList.FindByID(pRecord->m_nEnemyWorldArmyID);
    ASSERT_NE(pOpponent, nullptr);
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pRecord->m_aLordID[0], pOpponent->m_nCommanderID);
    EXPECT_EQ(pRecord->m_aLordID[1], pPlayer->m_nCommanderID);
    EXPECT_GT(pPlayer->m_Officers.GetCount(), 1);
    // Each capital's soldiers went into its officers' divisions.
    for (const CWorldArmy* pArmy : {pOpponent, pPlayer})
    {
        int32_t nTroops = 0;
        for (const CPerson* pOfficer : pArmy->m_Officers)
            nTroops += pOfficer->m_nTroops;
        EXPECT_GT(nTroops, 100) << "army " << pArmy->m_nArmyID << " of " << pArmy->m_Officers.GetCount() << " officers";
    }
    EXPECT_EQ(pRecord->m_mapArmySoldiers.GetCount(), 2);
    // The player is the human of slot 1; relations 1 same side, 3 the other, 0 no army.
    const CPlayer& attacker = pRecord->m_PlayerSet.m_aPlayers[0];
    const CPlayer& defender = pRecord->m_PlayerSet.m_aPlayers[1];
    EXPECT_FALSE(attacker.IsHuman());
    EXPECT_TRUE(defender.IsHuman());
    EXPECT_TRUE(defender.IsLocalPlayer());
    const int32_t anAttacker[] = {1, 3, 0, 0}, anDefender[] = {3, 1, 0, 0};
    for (int32_t j = 0; j < 4; ++j)
    {
        EXPECT_EQ(attacker.m_aRelation[j], anAttacker[j]) << j;
        EXPECT_EQ(defender.m_aRelation[j], anDefender[j]) << j;
    }
    // The sides face each other, north against south.
    const int32_t d = pRecord->m_aDeploymentEdge[1];
    ASSERT_TRUE(d == 0 || d == 4) << d;
    EXPECT_FLOAT_EQ(pRecord->m_aArmyFacing[1].GetAngle(), QUICK_GetFacings(d).defender.GetAngle());
    EXPECT_EQ(pRecord->m_aDeploymentEdge[0], QUICK_GetFacings(d).nAttackerSide);
    delete pRecord->m_pPreparedBattlefield;
    delete pCampaign;
}

// Every edition's quick battle reads the start list under its own root, once the tree has the
// other editions' files: the editions that name their battle maps build the battle, and the two
// that name none (Yarv and the edition without a flag) refuse the map, not the campaign.
TEST_F(QuickBattleTest, EachEditionReadsItsStartListAndThoseWithMapNamesBuildTheBattle)
{
    CBuildContext context(GAME_DATA_DIR, std::filesystem::file_time_type::min(), false);
    DT_BuildOtherEditionBattleFiles(context);
    ASSERT_TRUE(context.GetFailures().empty()) << context.GetFailures().front();
    PLAT_ClearPathCache();
    const struct
    {
        DWORD dwFlag;
        const char* pRefusal;
    } editions[] = {{EDITION_FLAG_BEXA, ""},
                    {EDITION_FLAG_DOLV, ""},
                    {EDITION_FLAG_YARV, "LOCALTEXT_QUICK_BATTLE_NO_MAP"},
                    {0, "LOCALTEXT_QUICK_BATTLE_NO_MAP"}};
    for (const auto& edition : editions)
    {
        UseEdition((GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | edition.dwFlag);
        SCOPED_TRACE(EDITION_GetCode(GAME_GetEdition()));
        std::string refusal;
        std::unique_ptr<CTctcInfo> pRecord(BuildQuickBattle(55, refusal));
        EXPECT_EQ(refusal, edition.pRefusal);
        if (!pRecord)
            continue;
        EXPECT_STREQ(pRecord->m_strBattleMapName.GetText(), "bttl_data_TerrainData_Cirn_F5");
        EXPECT_EQ(pRecord->m_nNumArmies, 2);
        delete pRecord->m_pPreparedBattlefield;
        delete pRecord->m_pCampaignData;
    }
}

// A castle map's gate decides the sides whatever the default stream holds; a field map draws them.
TEST_F(QuickBattleTest, TheCastlesGateDecidesTheSidesAFieldMapDrawsThem)
{
    std::set<int32_t> castleEdges, fieldEdges;
    for (DWORD nSeed = 1; nSeed <= 12; ++nSeed)
        for (int32_t nMap : {10, 55})
        {
            MATH_SeedRandomStream(0, nSeed);
            std::string refusal;
            std::unique_ptr<CTctcInfo> pRecord(BuildQuickBattle(nMap, refusal));
            ASSERT_NE(pRecord, nullptr) << refusal;
            (nMap == 10 ? castleEdges : fieldEdges).insert(pRecord->m_aDeploymentEdge[1]);
            delete pRecord->m_pPreparedBattlefield;
            delete pRecord->m_pCampaignData;
        }
    // C10's first gate is in its south wall: the holders' code is south's.
    EXPECT_EQ(castleEdges, std::set<int32_t>({0}));
    EXPECT_EQ(fieldEdges, std::set<int32_t>({0, 4}));
}

// The items won before the battle go to the lord's nation and show in their list, then the
// persons offered as recruits in theirs; types and ids the campaign does not hold are left out.
TEST_F(QuickBattleTest, TheItemsWonThenTheRecruitsOfferedOpenTheirLists)
{
    std::string refusal;
    CTctcInfo* pRecord = BuildQuickBattle(55, refusal);
    ASSERT_NE(pRecord, nullptr) << refusal;
    CCampaignData& campaign = *pRecord->m_pCampaignData;
    // An item of the campaign's (which owns it), held by nobody yet.
    auto* pItem = new CSpecialItem;
    pItem->m_nType = 40;
    campaign.m_SpecialItemList.Add(pItem);
    pRecord->m_lstSpecialItemTypes.Add(pItem->m_nType);
    pRecord->m_lstSpecialItemTypes.Add(-77);
    std::snprintf(pRecord->m_szSpecialItemsTitle, sizeof(pRecord->m_szSpecialItemsTitle), "%s",
                  "LOCALTEXT_Yarv_DIALOG_SPECIALITEMS_LIST_LABEL_FROM_ENEMY");
    // A person of a third nation is offered, and an id nobody has.
    const CPerson* pRecruit = nullptr;
    for (const CPerson* pPerson : campaign.GetPersonList())
        if (pPerson && pPerson->m_nNationID == 3 && !pRecruit)
            pRecruit = pPerson;
    ASSERT_NE(pRecruit, nullptr);
    pRecord->m_lstRecruitPersonIDs.Add(pRecruit->m_nID);
    pRecord->m_lstRecruitPersonIDs.Add(987654);
    CDDModeTctcBexa* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pItem->m_nNationID, campaign.m_nPlayerNationID);
    EXPECT_EQ(pItem->m_nOwnerID, -1);

    pScreen->SpecificAction();
    auto* pItems = dynamic_cast<CDDDlgSpecialItemsList*>(pScreen->GetDialog());
    ASSERT_NE(pItems, nullptr) << "the items' list is not the first dialog";
    EXPECT_EQ(pItems->GetItems().GetCount(), 1);
    pScreen->CloseDialog();
    pScreen->SpecificAction();
    auto* pRecruits = dynamic_cast<CDDDlgPersonsList*>(pScreen->GetDialog());
    ASSERT_NE(pRecruits, nullptr) << "the recruits' list does not follow";
    ASSERT_EQ(pRecruits->GetPersons().GetCount(), 1);
    EXPECT_EQ(pRecruits->GetPersons().FindByID(pRecruit->m_nID), pRecruit);
    pScreen->CloseDialog();
    pScreen->SpecificAction();
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
}

// Each capital raises its army the castle's way: divisions of the unit types its army type asks
// for, not every general with light infantry; the armies fight with those types.
TEST_F(QuickBattleTest, EachCapitalRaisesTheUnitTypesOfItsArmyType)
{
    for (int32_t nMap : {10, 55})
    {
        SCOPED_TRACE(nMap);
        std::string refusal;
        std::unique_ptr<CTctcInfo> pRecord(BuildQuickBattle(nMap, refusal));
        ASSERT_NE(pRecord, nullptr) << refusal;
        CCampaignData& campaign = *pRecord->m_pCampaignData;
        for (int32_t nArmyID : {pRecord->m_nOwnWorldArmyID, pRecord->m_nEnemyWorldArmyID})
        {
            const CWorldArmy* pArmy = campaign.m_WorldArmyList.FindByID(nArmyID);
            ASSERT_NE(pArmy, nullptr);
            std::set<int32_t> types;
            int32_t nTroops = 0;
            for (const CPerson* pOfficer : pArmy->m_Officers)
            {
                types.insert(pOfficer->GetUnitType());
                nTroops += pOfficer->m_nTroops;
            }
            EXPECT_GE(types.size(), 3u) << "army " << nArmyID << " of " << pArmy->m_Officers.GetCount()
                                        << " officers, first type " << *types.begin();
            EXPECT_GT(nTroops, 100) << "army " << nArmyID;
            // The army is the capital's.
            const CCastle* pBase = campaign.FindCastle(pArmy->GetBaseCastleID());
            ASSERT_NE(pBase, nullptr);
            EXPECT_EQ(pBase->GetNation() ? pBase->GetNation()->GetCapital() : nullptr, pBase);
        }
        delete pRecord->m_pPreparedBattlefield;
        delete pRecord->m_pCampaignData;
    }
}

// The record leaves the weather to be drawn; the preparation screen draws a day's weather from
// the date's chances and hands it to the battle.
TEST_F(QuickBattleTest, TheWeatherIsDrawnBeforeTheBattle)
{
    std::set<int32_t> drawn;
    for (DWORD nSeed = 1; nSeed <= 12; ++nSeed)
    {
        SCOPED_TRACE(nSeed);
        MATH_SeedRandomStream(0, nSeed);
        std::string refusal;
        CTctcInfo* pRecord = BuildQuickBattle(55, refusal);
        ASSERT_NE(pRecord, nullptr) << refusal;
        EXPECT_EQ(pRecord->m_nWeather, 5) << "the quick battle fixes a weather before the screen draws one";
        // Spring: rain and fog both have their chances.
        pRecord->m_pCampaignData->m_Date.SetMonth(4);
        CDDModeTctcBexa* pScreen = Open(pRecord);
        ASSERT_NE(pScreen, nullptr);
        const int32_t nWeather = pScreen->GetTctcInfo().m_nWeather;
        EXPECT_GE(nWeather, 0);
        EXPECT_LE(nWeather, 4);
        drawn.insert(nWeather);
        pScreen->AutoDeploy();
        ASSERT_TRUE(pScreen->ConfirmDeployment());
        CBattleInfo* pInfo = HandedOver();
        ASSERT_NE(pInfo, nullptr);
        EXPECT_EQ(pInfo->m_nSetupValueA, nWeather);
        // The next seed's screen starts afresh: this one goes with its hand-over and what the
        // battle would have taken over.
        delete pInfo->m_pCampaignData;
        pInfo->m_pCampaignData = nullptr;
        delete pInfo->m_pBattlefield;
        pInfo->m_pBattlefield = nullptr;
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
    }
    EXPECT_GE(drawn.size(), 2u) << "every seed drew the same weather";
}

TEST_F(QuickBattleTest, ANumberWithoutABattleMapIsRefused)
{
    std::string refusal;
    EXPECT_EQ(BuildQuickBattle(78, refusal), nullptr);
    EXPECT_EQ(refusal, "LOCALTEXT_QUICK_BATTLE_NO_MAP");
}

TEST_F(QuickBattleTest, TheMenusPromptLeadsToThePreparationScreenOnTheTypedMap)
{
    CDDModeTctcBexa* pScreen = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu("10", pScreen));
    EXPECT_EQ(pScreen->m_nOwnArmy, 1);
    EXPECT_GT(pScreen->m_nGeneralCount, 1);
    EXPECT_EQ(pScreen->GetTctcInfo().m_nBattleMapID, 10);
    // The opponent attacks: it chose the hour.
    EXPECT_TRUE(pScreen->m_bAttackTimeByEnemy);
    // Both lords' armies reached the screen.
    const CTctcInfo& record = pScreen->GetTctcInfo();
    ASSERT_NE(record.m_pCampaignData, nullptr);
    for (int32_t i : {0, 1})
        EXPECT_NE(record.m_pCampaignData->m_WorldArmyList.FindByCommander(record.m_aLordID[i]), nullptr)
            << "lord " << record.m_aLordID[i] << " of slot " << i << ", armies "
            << record.m_pCampaignData->m_WorldArmyList.GetCount();
    // Deployed and confirmed, the battle it hands over has both armies in the field.
    std::unique_ptr<CBattle> pBattle;
    ASSERT_NO_FATAL_FAILURE(StartDeployedBattle(*pScreen, pBattle));
    // The divisions are of the kinds the capitals raised, not all of one.
    std::set<int32_t> types;
    for (int32_t i : {0, 1})
    {
        const CArmy* pArmy = pBattle->GetArmy(i);
        ASSERT_NE(pArmy, nullptr) << i;
        EXPECT_GT(pArmy->GetDivisionCount(), 1) << "army " << i;
        for (const CDivision* pDivision : pArmy->m_DivList)
            types.insert(pDivision->GetDivType());
    }
    EXPECT_GE(types.size(), 3u);
}

// The castle's holders (the player, slot 1) start inside its walls, the assailants outside before
// its gate.
TEST_F(QuickBattleTest, AQuickCastleBattlePutsTheDefendersInTheCastle)
{
    CDDModeTctcBexa* pScreen = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu("10", pScreen));
    // The map's gates decide the sides: the holders' code is south's (0).
    EXPECT_EQ(pScreen->GetTctcInfo().m_aDeploymentEdge[1], 0);
    EXPECT_EQ(pScreen->GetTctcInfo().m_aDeploymentEdge[0], 4);
    std::unique_ptr<CBattle> pBattle;
    ASSERT_NO_FATAL_FAILURE(StartDeployedBattle(*pScreen, pBattle));
    CBattle& battle = *pBattle;
    // The box round the walls' pieces.
    CRect2i walls(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (const CBattlefieldTerrain* pObject : battle.GetBattlefield()->GetTerrainObjects())
        if (pObject->HasType(TERRAIN_MASK_WALLS))
        {
            const CPoint2i at = pObject->GetPosition();
            walls = CRect2i(std::min(walls.left, at.x), std::min(walls.top, at.y), std::max(walls.right, at.x),
                            std::max(walls.bottom, at.y));
        }
    ASSERT_LT(walls.left, walls.right) << "the castle map has no walls";
    const auto inside = [&walls](const CDivision& division)
    {
        const CPoint2i at = division.GetPosition();
        return at.x > walls.left && at.x < walls.right && at.y > walls.top && at.y < walls.bottom;
    };
    for (int32_t nArmy : {0, 1})
    {
        const CArmy* pArmy = battle.GetArmy(nArmy);
        ASSERT_NE(pArmy, nullptr);
        ASSERT_GT(pArmy->GetDivisionCount(), 1);
        int32_t nInside = 0;
        for (const CDivision* pDivision : pArmy->m_DivList)
            nInside += inside(*pDivision) ? 1 : 0;
        if (nArmy == 0)
        {
            EXPECT_EQ(nInside, 0) << "assailants start inside the walls";
            // Their line (the formation's twelve slots; detachments enter at other edges) comes at
            // the castle's gate in its south wall, below the walls.
            for (const CDivision* pDivision : pArmy->m_DivList)
            {
                const bool bInLine = pDivision->GetDivisionNo() < CArmyFormation::SLOT_COUNT;
                EXPECT_TRUE(!bInLine || pDivision->GetPosition().y > walls.bottom)
                    << "division " << pDivision->GetDivisionNo() << " at " << pDivision->GetPosition().x << ", "
                    << pDivision->GetPosition().y;
            }
        }
        else
        {
            // Every division of the holders, the headquarters first, starts inside the walls.
            const CDivision* pHeadquarters = pArmy->GetDivision(0, false);
            ASSERT_NE(pHeadquarters, nullptr);
            EXPECT_TRUE(inside(*pHeadquarters))
                << pHeadquarters->GetPosition().x << ", " << pHeadquarters->GetPosition().y;
            EXPECT_EQ(nInside, pArmy->GetDivisionCount());
        }
    }
}
