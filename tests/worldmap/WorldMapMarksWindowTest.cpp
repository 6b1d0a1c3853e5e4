// The castle marks and the commander's badges in a real window over the data tree's own map, on
// the sample campaign with an army raised at Kessol's capital: the capital in revolt, enemy agents
// at work in it and a person there with a complaint (the flames, the fire and the exclamation mark
// over the town); then the army picked by a click, its commander's portrait on the panel below the
// map with his reward stars and his gauge; and a village the new campaign set, marked on the map.
// The map's music and every town's picture are in the
// tree. The pictures are saved in <build>/tests/screens/ for a
// person to look at, and each must differ from the one before where the marks are.
#include "PlayerArmy.h"
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "shell/FilePath.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "worldmap/DDModeWrld.h"

#include <filesystem>

namespace
{
constexpr int32_t MARKS_CAMPAIGN = 2;
constexpr int32_t MARKS_KESSOL = 5;

struct WorldMapMarksWindowTest : TGameWindowTest<FrontendTest>
{
    // The world map opened on the campaign, its first frame played and its help put away; null
    // when the screen does not start.
    CDDModeWrld* OpenMap(CCampaignData* pCampaign)
    {
        if (!g_pOptionsInfo)
            g_pOptionsInfo = new COptionsInfo;
        g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, MARKS_CAMPAIGN);
        if (GAME_Init(pRecord, MODE_WRLD) < 0)
            return nullptr;
        auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
        if (!pMap)
            return nullptr;
        PutAwayOpeningDialogs(*pMap);
        return pMap;
    }

    // A sprite's rectangle on the screen, grown by a margin.
    static CRect2i OnScreen(const CDDSprite& sprite, const CDDScrollScene& scene, bool bField, int32_t nMargin)
    {
        const CPoint2i o = bField ? scene.m_rcView.GetTopLeft() : CPoint2i(0, 0);
        return CRect2i(sprite.m_nX - o.x - nMargin, sprite.m_nY - o.y - nMargin,
                       sprite.m_nX - o.x + sprite.m_nWidth + nMargin, sprite.m_nY - o.y + sprite.m_nHeight + nMargin);
    }
};
} // namespace

TEST_F(WorldMapMarksWindowTest, TheTownInTroubleAndTheCommandersBadges)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(MARKS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, MARKS_KESSOL, 2);
    CCastle* pCapital = pCampaign->GetCastleList().FindCapitalOf(MARKS_KESSOL);
    ASSERT_NE(pCapital, nullptr);
    CWorldArmy* pArmy = WORLD_TEST_RaisePlayersArmy(*pCapital);
    ASSERT_NE(pArmy, nullptr);
    pArmy->StartTurn();
    CDDModeWrld* pMap = OpenMap(pCampaign);
    ASSERT_NE(pMap, nullptr);
    // The map's music and every castle's town picture are in the tree the game plays from.
    for (int32_t i = 0; i < CDDModeWrld::GetBattleMusicCount(); ++i)
        EXPECT_TRUE(std::filesystem::is_regular_file(FILE_GetPath(CDDModeWrld::GetBattleMusicPath(i).c_str())))
            << CDDModeWrld::GetBattleMusicPath(i);
    for (const CCastle* pCastle : pMap->GetCampaignData()->GetCastleList())
        EXPECT_TRUE(
            std::filesystem::is_regular_file(FILE_GetPath(CDDModeWrld::GetCityIconPath(pCastle->m_nCastleID).c_str())))
            << CDDModeWrld::GetCityIconPath(pCastle->m_nCastleID);
    CCampaignData* pData = pMap->GetCampaignData();
    CDDScrollScene& scene = *pMap->GetScrollScene();
    CCastle* pHome = pData->GetCastleList().FindCapitalOf(MARKS_KESSOL);
    ASSERT_NE(pHome, nullptr);
    const int32_t c = pHome->m_nCastleID;
    scene.CenterOn(pHome->GetMapPoint());
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    CPersonList persons;
    pHome->CollectPersons(persons, false, false, -1, false, true, true);
    for (CPerson* pPerson : pHome->m_PersonList)
        if (pPerson)
            pPerson->m_dwNoticeFlags = 0;
    const STestFrame quiet = Play(3);
    TEST_SaveFrame(quiet, "screens", "WorldMapMarksQuietTown.png");

    // Revolt, sabotage and a complaint: the town burns, the agents' fire beside it, the mark over it.
    ASSERT_GT(persons.GetCount(), 0);
    (*persons.begin())->m_dwNoticeFlags = 2;
    pHome->m_bInRevolt = true;
    pHome->m_anCounters[2] = 3;
    pMap->UpdateCastleStatusMarkers();
    const STestFrame trouble = Play(3);
    TEST_SaveFrame(trouble, "screens", "WorldMapMarksTownInTrouble.png");
    const CDDSprite* pFlames = scene.GetSprite(c + CDDModeWrld::REVOLT_MARK_SPRITE_BASE);
    const CDDSprite* pFire = scene.GetSprite(c + CDDModeWrld::SABOTAGE_SPRITE_BASE);
    const CDDSprite* pMark = scene.GetSprite(c + CDDModeWrld::CASTLE_PERSON_MARK_SPRITE_BASE);
    ASSERT_TRUE(pFlames && pFire && pMark);
    ASSERT_TRUE(pFlames->IsVisible() && pFire->IsVisible() && pMark->IsVisible());
    EXPECT_GT(quiet.Difference(trouble, OnScreen(*pFlames, scene, true, 0)), 3.0) << "no flames drawn";
    EXPECT_GT(quiet.Difference(trouble, OnScreen(*pFire, scene, true, 0)), 3.0) << "no fire drawn";
    EXPECT_GT(quiet.Difference(trouble, OnScreen(*pMark, scene, true, 0)), 3.0) << "no mark drawn";

    // The army picked: its commander's portrait with three reward stars and his gauge.
    CPerson* pCommander = pArmy->GetCommander();
    ASSERT_NE(pCommander, nullptr);
    pCommander->GetReward().m_nStars = 3;
    // The town quiet again: the marks over it go, and the army under them can be picked.
    pHome->m_bInRevolt = false;
    pHome->m_anCounters[2] = 0;
    (*persons.begin())->m_dwNoticeFlags = 0;
    pMap->UpdateCastleStatusMarkers();
    Play(2);
    const CPoint2i armyAt = pArmy->m_ptPosition - scene.m_rcView.GetTopLeft();
    Click(armyAt.x, armyAt.y);
    ASSERT_TRUE(pMap->m_bArmySelected) << "the click did not pick the army";
    const STestFrame picked = Play(3);
    TEST_SaveFrame(picked, "screens", "WorldMapMarksCommanderBadges.png");
    CDDSprite* pStars = scene.GetSprite(pCommander->GetID() + CDDModeWrld::BADGE_STARS_SPRITE_BASE);
    CDDSprite* pGauge = scene.GetSprite(pCommander->GetID() + CDDModeWrld::BADGE_GAUGE_SPRITE_BASE);
    const CDDSprite* pPortrait = scene.GetSprite(CDDModeWrld::COMMANDER_PORTRAIT_BASE + pCommander->GetID());
    ASSERT_TRUE(pStars && pGauge && pPortrait);
    ASSERT_TRUE(pStars->IsVisible() && pGauge->IsVisible());
    // Taken off, the badges leave the portrait as it is without them.
    const CRect2i starsAt = OnScreen(*pStars, scene, false, 0);
    // The gauge shows beside the portrait, along its right edge.
    const CRect2i gaugeAt(pPortrait->m_nX + pPortrait->m_nWidth, pGauge->m_nY, pGauge->m_nX + pGauge->m_nWidth,
                          pGauge->m_nY + pGauge->m_nHeight - 14);
    pStars->SetVisible(false);
    pGauge->SetVisible(false);
    const STestFrame bare = Play(1);
    EXPECT_GT(picked.Difference(bare, starsAt), 3.0) << "no stars drawn on the portrait";
    EXPECT_GT(picked.Difference(bare, gaugeAt), 3.0) << "no gauge drawn under the portrait";
}

TEST_F(WorldMapMarksWindowTest, ANewCampaignsVillagesStandOnTheMap)
{
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(MARKS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, MARKS_KESSOL, 2);
    CDDModeWrld* pMap = OpenMap(pCampaign);
    ASSERT_NE(pMap, nullptr);
    // The start list brings no village: the campaign set them as it began, and the map marks them.
    const CTerritory* pVillage = nullptr;
    int32_t nVillages = 0;
    for (const CTerritory* pTerritory : pMap->GetCampaignData()->GetTerritoryList())
        if (pTerritory->MatchesKind(TERRITORY_KIND_VILLAGE))
        {
            ++nVillages;
            pVillage = pVillage ? pVillage : pTerritory;
        }
    ASSERT_EQ(25, nVillages);
    CDDScrollScene& scene = *pMap->GetScrollScene();
    CDDSprite* pMarker = scene.GetSprite(pVillage->m_nTerritoryID + CDDModeWrld::TERRITORY_MARKER_SPRITE_BASE);
    ASSERT_NE(pMarker, nullptr);
    ASSERT_TRUE(pMarker->IsVisible());
    scene.CenterOn(pVillage->m_ptCenter);
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    const STestFrame shown = Play(3);
    TEST_SaveFrame(shown, "screens", "WorldMapMarksVillage.png");
    const CRect2i at = OnScreen(*pMarker, scene, true, 0);
    pMarker->SetVisible(false);
    const STestFrame hidden = Play(1);
    EXPECT_GT(shown.Difference(hidden, at), 3.0) << "no village drawn";
}
