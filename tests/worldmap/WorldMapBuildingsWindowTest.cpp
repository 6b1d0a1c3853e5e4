// The castles' buildings on the map in a real window, on the sample campaign: every building of
// the player's capital stands beside the town as its symbol; one raided burns (its fire over it),
// one burnt to nothing shows its burnt look, and one pulled down leaves the map. Then the stone
// army: an army led by the ruler of a nation that has learned it gets the menu's stone button,
// which beside a gate says no stone can stand there and away from it asks, and the answer sets
// the stone on the map. The pictures are saved in <build>/tests/screens/ for a person to look at.
#include "PlayerArmy.h"
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/GatePoints.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <string>
#include <vector>

namespace
{
constexpr int32_t BUILDINGS_CAMPAIGN = 2;
constexpr int32_t BUILDINGS_KESSOL = 5;
constexpr int32_t BURNT_LOOK = 2;

using WorldMapBuildingsWindowTest = TGameWindowTest<FrontendTest>;

std::string StatusLine(const CDDModeWrld& map)
{
    const std::u16string text = map.GetStatusText();
    return std::string(text.begin(), text.end());
}

// Pixels of the status line under the map in its letters' light colour.
int32_t StatusLineLetters(const STestFrame& frame)
{
    return frame.CountNear(CRect2i(50, 750, 410, 768), 0xE8, 0xDC, 0xC0, 40);
}
} // namespace

TEST_F(WorldMapBuildingsWindowTest, TheCapitalsBuildingsBurnAndGoAndTheRulersArmySetsTheStone)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(BUILDINGS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, BUILDINGS_KESSOL, 2);
    CCastle* pCapital = pCampaign->GetCastleList().FindCapitalOf(BUILDINGS_KESSOL);
    ASSERT_NE(pCapital, nullptr);
    // The ruler leads an army of the capital; his nation has learned the stone army.
    CWorldArmy* pArmy = WORLD_TEST_RaisePlayersArmy(*pCapital);
    ASSERT_NE(pArmy, nullptr);
    pArmy->StartTurn();
    CNation* pKessol = pCampaign->FindNation(BUILDINGS_KESSOL);
    ASSERT_NE(pKessol, nullptr);
    pKessol->m_dwLearnedAbilities |= NATION_ABILITY_STONE_ARMY;
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, BUILDINGS_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    CCampaignData* pData = pMap->GetCampaignData();
    CDDScrollScene& scene = *pMap->GetScrollScene();
    pCapital = pData->GetCastleList().FindCapitalOf(BUILDINGS_KESSOL);
    ASSERT_NE(pCapital, nullptr);
    scene.CenterOn(pCapital->GetMapPoint());
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Play(2);

    // Every building of the capital has its symbol, standing, without fire.
    // The castle's list holds the villages in its care too.
    std::vector<CTerritory*> buildings;
    for (CTerritory* pTerritory : pCapital->m_lstDevelopments)
        if (pTerritory->MatchesKind(TERRITORY_KIND_DEVELOPMENT))
            buildings.push_back(pTerritory);
    ASSERT_GE(buildings.size(), 3u) << "the capital of the sample campaign has too few buildings";
    for (const CTerritory* pBuilding : buildings)
    {
        const CDDSprite* pSymbol =
            scene.GetSprite(pBuilding->m_nTerritoryID + CDDModeWrld::DEVELOPMENT_SYMBOL_SPRITE_BASE);
        ASSERT_NE(pSymbol, nullptr) << "building " << pBuilding->m_nTerritoryID;
        EXPECT_TRUE(pSymbol->IsVisible());
        EXPECT_NE(BURNT_LOOK, pSymbol->m_nColumn);
        const CDDSprite* pFire = scene.GetSprite(pBuilding->m_nTerritoryID + CDDModeWrld::DEVELOPMENT_FIRE_SPRITE_BASE);
        ASSERT_NE(pFire, nullptr);
        EXPECT_FALSE(pFire->IsVisible());
    }
    TEST_SaveFrame(Play(2), "screens", "WorldMapBuildings.png");

    // A raid leaves the first burning, the second burnt to nothing; the third is pulled down.
    buildings[0]->m_nAmount = 9;
    buildings[0]->m_bBurning = true;
    buildings[1]->m_nAmount = 0;
    const int32_t nGoneID = buildings[2]->m_nTerritoryID;
    ASSERT_TRUE(pCapital->DestroyDevelopment(buildings[2]->m_nSubID));
    const STestFrame burning = Play(3);
    TEST_SaveFrame(burning, "screens", "WorldMapBuildingsRaided.png");
    const CDDSprite* pFire = scene.GetSprite(buildings[0]->m_nTerritoryID + CDDModeWrld::DEVELOPMENT_FIRE_SPRITE_BASE);
    ASSERT_NE(pFire, nullptr);
    EXPECT_TRUE(pFire->IsVisible());
    const CDDSprite* pBurnt =
        scene.GetSprite(buildings[1]->m_nTerritoryID + CDDModeWrld::DEVELOPMENT_SYMBOL_SPRITE_BASE);
    ASSERT_NE(pBurnt, nullptr);
    EXPECT_EQ(BURNT_LOOK, pBurnt->m_nColumn);
    EXPECT_EQ(nullptr, scene.GetSprite(nGoneID + CDDModeWrld::DEVELOPMENT_SYMBOL_SPRITE_BASE));
    EXPECT_EQ(nullptr, scene.GetSprite(nGoneID + CDDModeWrld::DEVELOPMENT_FIRE_SPRITE_BASE));

    // The army picked, its commander made the ruler: the stone button shows on its menu.
    CWorldArmy* pStoneArmy = nullptr;
    for (CWorldArmy* pCandidate : pData->m_WorldArmyList)
        if (pCandidate->GetNationID() == BUILDINGS_KESSOL && !pCandidate->IsFleet())
            pStoneArmy = pCandidate;
    ASSERT_NE(pStoneArmy, nullptr);
    CPerson* pRuler = pData->GetNationRuler(BUILDINGS_KESSOL, false);
    ASSERT_NE(pRuler, nullptr);
    pStoneArmy->AddOfficer(pRuler, true, false);
    ASSERT_TRUE(pData->CanArmySetStone(*pStoneArmy));
    pMap->PickWorldArmy(pStoneArmy->GetID());
    Play(2);
    CDDSprite* pButton = scene.GetSprite(CDDModeWrld::STONE_BUTTON);
    ASSERT_NE(pButton, nullptr);
    // Beside its home castle the army's refill button stands in the stone's place.
    const CDDSprite* pRefill = scene.GetSprite(CDDModeWrld::ARMY_MENU_REFILL_BUTTON);
    ASSERT_NE(pRefill, nullptr);
    EXPECT_NE(pRefill->IsVisible(), pButton->IsVisible());
    // Beside one of the land's gates, far from the castle: the button shows, and says no stone
    // can stand there.
    const CPoint2i nearBy(CAMPAIGN_GATE_POINTS[0].x + 30, CAMPAIGN_GATE_POINTS[0].y);
    pStoneArmy->SetPosition(nearBy);
    pMap->PickWorldArmy(pStoneArmy->GetID());
    Play(2);
    ASSERT_TRUE(pButton->IsVisible());
    TEST_SaveFrame(Play(2), "screens", "WorldMapStoneButton.png");
    const CPoint2i buttonAt(pButton->m_nX + pButton->m_nWidth / 2, pButton->m_nY + pButton->m_nHeight / 2);
    Click(buttonAt.x, buttonAt.y);
    // The pointer leaves the button, and its tip the status line.
    Send(WM_MOUSEMOVE, 0, At(512, 200));
    const STestFrame refused = Play(4);
    TEST_SaveFrame(refused, "screens", "WorldMapStatusLineRefusal.png");
    EXPECT_EQ(nullptr, pMap->GetDialog()) << "no question is asked beside a gate";
    EXPECT_NE(std::string::npos, StatusLine(*pMap).find("No stone by")) << StatusLine(*pMap);
    EXPECT_GT(StatusLineLetters(refused), 40) << "the reason is not seen in the status line";

    // On the land away from the castles the button asks, and Yes sets the stone.
    const CPoint2i away(pCapital->GetMapPoint().x + 400, pCapital->GetMapPoint().y - 200);
    ASSERT_TRUE(pData->IsStoneSpotFree(away));
    pStoneArmy->SetPosition(away);
    pMap->PickWorldArmy(pStoneArmy->GetID());
    Play(2);
    Click(buttonAt.x, buttonAt.y);
    Play(2);
    ASSERT_NE(nullptr, pMap->GetDialog()) << "the stone's question did not open";
    TEST_SaveFrame(Play(2), "screens", "WorldMapStoneQuestion.png");
    Send(WM_CHAR, 'y', 0);
    Play(3);
    EXPECT_EQ(nullptr, pMap->GetDialog());
    const CTerritory* pStone = nullptr;
    for (const CTerritory* pTerritory : pData->GetTerritoryList())
        if (pTerritory->MatchesKind(TERRITORY_KIND_STONE))
            pStone = pTerritory;
    ASSERT_NE(pStone, nullptr) << "no stone was set";
    EXPECT_EQ(away, pStone->m_ptCenter);
    EXPECT_NE(nullptr, scene.GetSprite(pStone->m_nTerritoryID + CDDModeWrld::DEVELOPMENT_SYMBOL_SPRITE_BASE));
    EXPECT_FALSE(pButton->IsVisible()) << "the stone is set once only";
    // The army steps aside for the picture: it stood on the stone.
    pStoneArmy->SetPosition(CPoint2i(away.x + 120, away.y));
    pMap->UpdateArmySprite(*pStoneArmy);
    scene.CenterOn(away);
    const STestFrame set = Play(2);
    TEST_SaveFrame(set, "screens", "WorldMapStoneSet.png");
    EXPECT_EQ(u"The stone is set.", pMap->GetStatusText());
    EXPECT_GT(StatusLineLetters(set), 40) << "the answer is not seen in the status line";
}
