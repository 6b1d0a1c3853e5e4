// A field whose lake carries waves, in the real window: the map's water object brings its wave
// points, the screen lays a wave billboard on every second shore point, the weather carries them,
// and the screenshots (<build>/tests/screens/water_*.png) show the lake with and without them.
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
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "shell/ModeNumbers.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
    static std::vector<const CWeatherFadeObj*> Waves(const CBattlefield& field)
    {
        std::vector<const CWeatherFadeObj*> waves;
        for (const CWeatherFadeObj* pEffect : field.GetWeather().GetActiveEffects())
            if (pEffect->m_nType == WEATHER_KIND_WATER_WAVE)
                waves.push_back(pEffect);
        return waves;
    }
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
        billboards.push_back(pInst);
    }

    // On the lake the waves show; hidden, the lake looks otherwise.
    const CPoint2i lake = water.GetPosition() + scene.m_rcField.GetTopLeft();
    scene.CentreOn(lake);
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
