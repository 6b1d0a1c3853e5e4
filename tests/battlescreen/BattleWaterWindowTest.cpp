// A field whose lake carries waves, in the real window: the map's water object brings its wave
// points, the screen lays a wave billboard on every second shore point, the weather carries them,
// and the screenshots (<build>/tests/screens/water_*.png) show the lake with and without them.
// The maps' rivers, moats and lakes are drawn as water where their minimaps show it.
#include "BattleWindowTest.h"
#include "battle/Battle.h"
#include "battle/BattleSetups.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DEffectView.h"
#include "battle/EffectBillboardPools.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/WaterWave.h"
#include "battlefield/WeatherObj.h"
#include "battlefield/WeatherParams.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/WaterBoxList.h"
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
class BattleWaterWindowTest : public CBattleWindowTest
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_NO_FATAL_FAILURE(CopyBuiltTree());
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(true));
    }
    static size_t DifferingPixels(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
    {
        size_t n = 0;
        for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
            if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30)
                ++n;
        return n;
    }
    // The share of the pixels round the frame's middle that look like water (blue over green and red).
    static double WaterShareAtMiddle(const std::vector<BYTE>& frame)
    {
        int32_t nWater = 0, nAll = 0;
        for (int32_t y = GAME_SCREEN_HEIGHT / 2 - 30; y < GAME_SCREEN_HEIGHT / 2 + 30; ++y)
            for (int32_t x = GAME_SCREEN_WIDTH / 2 - 30; x < GAME_SCREEN_WIDTH / 2 + 30; ++x)
            {
                const size_t i = (static_cast<size_t>(y) * GAME_SCREEN_WIDTH + x) * 3;
                ++nAll;
                if (i + 2 < frame.size() && frame[i + 2] > frame[i] + 20 && frame[i + 2] > frame[i + 1])
                    ++nWater;
            }
        return static_cast<double>(nWater) / std::max(nAll, 1);
    }
    // The most pixels of one row of the minimap (its picture's 128 rows at (32, 32)) that show water.
    static int32_t MiniMapRiverRow(const std::vector<BYTE>& frame)
    {
        int32_t nMost = 0;
        for (int32_t y = 32; y < 160; ++y)
        {
            int32_t nWater = 0;
            for (int32_t x = 32; x < 160; ++x)
            {
                const size_t i = (static_cast<size_t>(y) * GAME_SCREEN_WIDTH + x) * 3;
                if (i + 2 < frame.size() && frame[i + 2] > frame[i] + 20 && frame[i + 2] > frame[i + 1] + 20)
                    ++nWater;
            }
            nMost = std::max(nMost, nWater);
        }
        return nMost;
    }
    // The battle's divisions keep pointers to the fixture's generals: it lives until the battle is
    // closed.
    void OpenBattleOn(const char* szMap, int32_t nCells)
    {
        SBattleSetupChoice choice;
        choice.szMap = szMap;
        choice.nMapSize = nCells * 64;
        choice.nDivisions = 2;
        choice.nTroops = 20;
        choice.nLocalArmy = 0;
        m_pFixture = std::make_unique<CBattleSetupFixture>();
        auto* pSetup = new CBattleInfo;
        m_pFixture->Make(choice, *pSetup);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = pSetup;
        ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    }
    void CloseBattle()
    {
        delete g_pCurrentMode->TakeInterModeData();
        delete g_pCurrentMode;
        g_pCurrentMode = nullptr;
        m_pFixture.reset();
    }
    static std::vector<const CWeatherFadeObj*> Waves(const CBattlefield& field)
    {
        std::vector<const CWeatherFadeObj*> waves;
        for (const CWeatherFadeObj* pEffect : field.GetWeather().GetActiveEffects())
            if (pEffect->m_nType == WEATHER_KIND_WATER_WAVE)
                waves.push_back(pEffect);
        return waves;
    }

    std::unique_ptr<CBattleSetupFixture> m_pFixture;
};
} // namespace

TEST_F(BattleWaterWindowTest, TheLakesWavesLieOnTheWaterAndChangeNothingInTheBattle)
{
    SBattleSetupChoice choice;
    choice.szMap = "bttl_data_TerrainData_Cirn_F11";
    choice.nMapSize = 104 * 64;
    choice.nDivisions = 2;
    choice.nTroops = 20;
    choice.nLocalArmy = 0;
    CBattleSetupFixture fixture;
    auto* pSetup = new CBattleInfo;
    fixture.Make(choice, *pSetup);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = pSetup;
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    CBattle& battle = *Screen()->GetBattle();
    CBattlefield& field = *battle.GetBattlefield();
    C3DScrollScene& scene = *Screen()->GetScrollScene();

    // The map's one water object, its shore and ring of wave points over the lake.
    ASSERT_EQ(field.GetWaterObjects().GetCount(), 1);
    const CTerrain& water = *CTerrain::From(field.GetWaterObjects().GetFirst());
    const CWaterWaveList& shore = water.m_WaveList1;
    ASSERT_GT(shore.GetCount(), 8);
    EXPECT_EQ(water.m_WaveList2.GetCount(), shore.GetCount());
    EXPECT_GT(water.m_WaveList3.GetCount(), 4);
    EXPECT_EQ(field.GetBoundingRect(), field.GetWorldRect()) << "one water object sets the water rectangle";

    // A wave on every second shore point, each with its billboard of the wave's picture lying flat.
    const std::vector<const CWeatherFadeObj*> waves = Waves(field);
    // At most one on every second point, and never two within 100 of each other (round the
    // corners a second point falls that close).
    EXPECT_LE(static_cast<int32_t>(waves.size()), (shore.GetCount() + 1) / 2);
    EXPECT_GE(static_cast<int32_t>(waves.size()), (shore.GetCount() + 1) / 2 - 4);
    for (size_t i = 0; i < waves.size(); ++i)
        for (size_t k = i + 1; k < waves.size(); ++k)
            EXPECT_FALSE(std::abs(waves[i]->m_ptPosition.x - waves[k]->m_ptPosition.x) <= 100 &&
                         std::abs(waves[i]->m_ptPosition.y - waves[k]->m_ptPosition.y) <= 100)
                << i << " " << k;
    for (int i = 0; i < 3; ++i)
        Pass();
    EXPECT_EQ(Screen()->GetEffectView()->GetWaterWavesShown(), static_cast<int32_t>(waves.size()));
    std::vector<CBillboardInst*> billboards;
    for (const CWeatherFadeObj* pWave : waves)
    {
        CBillboardInst* pInst = scene.GetBillboardInst(pWave->m_nID);
        ASSERT_NE(pInst, nullptr) << pWave->m_nID;
        EXPECT_EQ(pInst->m_pType, scene.GetBillboardType(CDDModeBattle3D::WATER_WAVE_TYPE));
        EXPECT_TRUE(pInst->m_bVisible);
        CVector3f corners[4];
        ASSERT_TRUE(pInst->GetQuad(corners));
        EXPECT_NEAR(corners[0].y, corners[2].y, 1.0f) << "the wave does not lie on the water";
        // Over the lake's drawn water.
        const CWaterBoxList& boxes = field.GetBattlefieldInfo().m_WaterBoxList;
        bool bOnWater = false;
        for (int32_t i = 0; i < boxes.GetCount(); ++i)
        {
            const CRect2f& area = boxes.GetAt(i)->m_rcArea;
            bOnWater = bOnWater || (pInst->m_vPosition.x >= area.left && pInst->m_vPosition.x <= area.right &&
                                    pInst->m_vPosition.z >= area.top && pInst->m_vPosition.z <= area.bottom);
        }
        EXPECT_TRUE(bOnWater) << "a wave off the water at " << pInst->m_vPosition.x << "," << pInst->m_vPosition.z;
        billboards.push_back(pInst);
    }

    // On the lake the waves show; hidden, the lake looks otherwise.
    const CPoint2i lake = water.GetPosition() + scene.m_rcField.GetTopLeft();
    scene.CenterViewOn(lake);
    GAME_DrawScene();
    const std::vector<BYTE> shown = Shot("water_waves");
    for (CBillboardInst* pInst : billboards)
        pInst->m_bVisible = 0;
    GAME_DrawScene();
    EXPECT_GT(DifferingPixels(shown, Shot("water_waves_hidden")), 300u) << "the waves change nothing in the picture";

    // The battle's own state: no soldier wades on the open ground, and a wave counts for nothing
    // in the battle's hash (a battle without a window has none).
    for (const CBattlefieldUnit* pFieldUnit : field.GetUnitList())
    {
        const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit);
        EXPECT_TRUE(pUnit && !pUnit->IsInWater());
    }
    const uint64_t nHash = battle.Hash();
    const float velocity[3] = {0.0f, 10.0f, 0.0f};
    ASSERT_NE(field.GetWeather().AddWaterWave(-1, CPoint2i(100, 100), 0.42, 1.0, 3, 0, 1.0, 8.5, 0.01, velocity, 1,
                                              0.0f, 4.0),
              nullptr);
    EXPECT_EQ(battle.Hash(), nHash);
}

TEST_F(BattleWaterWindowTest, TheMapsRiversMoatsAndLakesAreDrawnAsWater)
{
    struct SWaterMap
    {
        const char* pName;
        const char* pMap;
        int32_t nCells;
        bool bRiverAcrossMiniMap;
    };
    // The river's battle comes after another in the same program: its minimap must be its own.
    const SWaterMap maps[] = {{"lake", "bttl_data_TerrainData_Cirn_F11", 104, false},
                              {"river", "bttl_data_TerrainData_Cirn_F1", 160, true},
                              {"moat", "bttl_data_TerrainData_Cirn_C1", 112, false}};
    for (const SWaterMap& map : maps)
    {
        SCOPED_TRACE(map.pName);
        ASSERT_NO_FATAL_FAILURE(OpenBattleOn(map.pMap, map.nCells));
        C3DScrollScene& scene = *Screen()->GetScrollScene();
        const CWaterBoxList& boxes = Screen()->GetBattle()->GetBattlefield()->GetBattlefieldInfo().m_WaterBoxList;
        ASSERT_GT(boxes.GetCount(), 0);
        // A surface for every box, with the box's picture, over the box's rectangle, never out of view.
        for (int32_t i = 0; i < boxes.GetCount(); ++i)
        {
            const CWaterBox& box = *boxes.GetAt(i);
            const CMeshInst* pInst = scene.GetMeshInst(CDDModeBattle3D::WATER_BOX_MESH_BASE + i);
            ASSERT_NE(pInst, nullptr) << i;
            ASSERT_NE(pInst->m_pMesh, nullptr);
            EXPECT_TRUE(pInst->m_bNeverCulled);
            EXPECT_EQ(pInst->m_material.m_nTextureId, box.m_nTextureId);
            EXPECT_EQ(box.m_nTextureId % 1500, 0);
            EXPECT_GE(box.m_nTextureId / 1500, CDDModeBattle3D::WATER_TEXTURE_BASE);
            const CFrameData& frame = *pInst->m_pMesh->GetFrame(0);
            EXPECT_EQ(frame.m_aVertices[0].x, box.m_rcArea.left);
            EXPECT_EQ(frame.m_aVertices[2].z, box.m_rcArea.top);
        }
        for (int i = 0; i < 3; ++i)
            Pass();
        // Seen from over the middle of a box in the middle of the list, the middle of the view is water.
        const CWaterBox& middle = *boxes.GetAt(boxes.GetCount() / 2);
        scene.CenterViewOn(CPoint2i(static_cast<int32_t>((middle.m_rcArea.left + middle.m_rcArea.right) / 2),
                                    static_cast<int32_t>((middle.m_rcArea.top + middle.m_rcArea.bottom) / 2)));
        scene.UpdateCamera();
        GAME_DrawScene();
        const std::vector<BYTE> frame = Shot(std::string("water_surface_") + map.pName);
        EXPECT_GT(WaterShareAtMiddle(frame), 0.6) << "no water in the middle of the view";
        if (map.bRiverAcrossMiniMap)
        {
            EXPECT_GT(MiniMapRiverRow(frame), 100) << "the minimap is not this battle's (a river crosses it)";
        }
        // A ford's shallows (the river's) are drawn with their own, paler picture over the water.
        const CWaterBox& last = *boxes.GetAt(boxes.GetCount() - 1);
        if (last.m_nTextureId != boxes.GetAt(0)->m_nTextureId)
        {
            scene.CenterViewOn(CPoint2i(static_cast<int32_t>((last.m_rcArea.left + last.m_rcArea.right) / 2),
                                        static_cast<int32_t>((last.m_rcArea.top + last.m_rcArea.bottom) / 2)));
            scene.UpdateCamera();
            GAME_DrawScene();
            Shot(std::string("water_surface_") + map.pName + "_ford");
        }
        // Hidden, the same place shows the ground: the blue is the water's.
        for (int32_t i = 0; i < boxes.GetCount(); ++i)
            scene.GetMeshInst(CDDModeBattle3D::WATER_BOX_MESH_BASE + i)->m_bVisible = 0;
        GAME_DrawScene();
        EXPECT_LT(WaterShareAtMiddle(Shot(std::string("water_surface_") + map.pName + "_hidden")), 0.1);
        CloseBattle();
    }
}
