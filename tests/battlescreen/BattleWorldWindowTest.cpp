// The battlefield's world in the real window: the castle_assault sample set-up opens in the battle
// screen on the data tree, the camera stands over the castle, and the screenshots
// (<build>/tests/screens/world_*.png) show its walls, gates, towers and keep, the armies' flags
// in their colours and the attacker's camp. Every structure of
// the battlefield has its mesh instance, no structure mesh fails to load, and the same frame drawn
// with the structures hidden differs from the one with them where they stand.
#include "BattleWindowTest.h"
#include "army/Army.h"
#include "battle/BattleSetupFile.h"
#include "battle/BattleSetups.h"
#include "battle/BattleSoundView.h"
#include "battle/BattleTerrainIcons.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DEffectView.h"
#include "battle/DDModeBattle3DInput.h"
#include "battle/DDModeBattle3DPopupMsg.h"
#include "battle/DDModeBattle3DTables.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/WeatherObj.h"
#include "battlefield/WeatherParams.h"
#include "dialogs/DlgHelp.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "engine3d/MeshInst.h"
#include "foundation/BattleGlobals.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/PersonTalkText.h"
#include "platform/DirectSound.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/PathResolver.h"
#include "shell/Cursors.h"
#include "shell/DDInterModeData.h"
#include "shell/Game.h"
#include "shell/GameFlags.h"
#include "shell/ModeNumbers.h"
#include "shell/SoundX.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "support/Display.h"
#include "support/GLFrame.h"
#include "support/HelpShownOptions.h"
#include "support/PngWriter.h"
#include "support/TempFolder.h"
#include "ui/GLRenderer.h"
#include "ui/LocalTextManager.h"
#include "units/Player.h"
#include "units/Projectile.h"
#include "units/ProjectileList.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class BattleWorldWindowTest : public CBattleWindowTest
{
protected:
    void SetUp() override
    {
        TEST_NEED_DISPLAY();
        ASSERT_NO_FATAL_FAILURE(CopyBuiltTree());
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(true));
    }

    // The soldiers that have no billboard with a sheet, by army.
    static std::map<int32_t, int32_t> UndrawnSoldiers()
    {
        std::map<int32_t, int32_t> undrawn;
        C3DScrollScene& scene = *Screen()->GetScrollScene();
        for (const CBattlefieldUnit* pFieldUnit : Screen()->GetBattle()->GetBattlefield()->GetUnitList())
            if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit))
            {
                const CBillboardInst* pInst = scene.GetBillboardInst(CDDModeBattle3D::GetUnitBillboardId(*pUnit));
                if (!pInst || !pInst->m_pType)
                    ++undrawn[pUnit->GetArmyNo() * 100 + pUnit->GetUnitType()];
            }
        return undrawn;
    }
    // The sample set-up as the preparation screen hands it over.
    static CDDInterModeData* MakeRecord(const char* szSample)
    {
        CBattleSetupFile file;
        return ReadSample(file, szSample) ? HandOver(file) : nullptr;
    }
    static size_t Differing(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
    {
        size_t n = 0;
        for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
            if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30)
                ++n;
        return n;
    }
    // The pixels of the grey of the stone.
    static size_t Stone(const std::vector<BYTE>& frame)
    {
        size_t n = 0;
        for (size_t i = 0; i + 2 < frame.size(); i += 3)
        {
            const int r = frame[i], g = frame[i + 1], b = frame[i + 2];
            if (r > 60 && r < 235 && std::abs(r - g) < 14 && std::abs(g - b) < 20)
                ++n;
        }
        return n;
    }
    static std::string Log()
    {
        std::ifstream file("result.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Every structure instance shown or hidden.
    static void ShowStructures(bool bShow)
    {
        C3DScrollScene& scene = *Screen()->GetScrollScene();
        const CBattlefieldTerrainList& objects = Screen()->GetBattle()->GetBattlefield()->GetTerrainObjects();
        for (int32_t i = 0; i < objects.GetCount(); ++i)
            for (int32_t nId : {BTTL3D::STRUCTURE_INST_BASE + i, BTTL3D::GATE_LEAF_INST_BASE + i})
                if (CMeshInst* pInst = scene.GetMeshInst(nId))
                    pInst->m_bVisible = bShow ? 1 : 0;
    }

    void CheckCivilizationsDrawn(const std::vector<int32_t>& civilizations);
};
} // namespace

TEST_F(BattleWorldWindowTest, TheCastleAssaultShowsWallsGatesTowersAndTheKeep)
{
    CDDInterModeData* pRecord = MakeRecord("castle_assault");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    CBattlefield& field = *Screen()->GetBattle()->GetBattlefield();
    // Every wall piece, gate, gate house, tower and keep has its instance.
    std::map<BTTL3D::EStructureLook, int32_t> kinds;
    const CTerrain* pKeep = nullptr;
    const CTerrain* pGate = nullptr;
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    for (int32_t i = 0; i < field.GetTerrainObjects().GetCount(); ++i)
    {
        const auto* pObject = dynamic_cast<const CTerrain*>(field.GetTerrainObjects().GetAt(i));
        ASSERT_NE(pObject, nullptr);
        const BTTL3D::SStructureLook look = BTTL3D::GetStructureLook(pObject->m_dwTypeFlags);
        if (look.eLook == BTTL3D::LOOK_NONE)
            continue;
        ++kinds[look.eLook];
        EXPECT_NE(scene.GetMeshInst(BTTL3D::STRUCTURE_INST_BASE + i), nullptr) << "object " << i;
        if (look.eLook == BTTL3D::LOOK_GATE)
        {
            EXPECT_NE(scene.GetMeshInst(BTTL3D::GATE_LEAF_INST_BASE + i), nullptr) << "gate " << i;
            pGate = pGate ? pGate : pObject;
        }
        if (look.eLook == BTTL3D::LOOK_KEEP)
            pKeep = pObject;
    }
    for (BTTL3D::EStructureLook eLook :
         {BTTL3D::LOOK_WALL, BTTL3D::LOOK_GATE, BTTL3D::LOOK_GATE_ROOF, BTTL3D::LOOK_TOWER})
        EXPECT_GT(kinds[eLook], 0) << "no structure of look " << eLook;
    EXPECT_EQ(Screen()->GetStructureViewCount(), kinds[BTTL3D::LOOK_WALL] + kinds[BTTL3D::LOOK_GATE] +
                                                     kinds[BTTL3D::LOOK_GATE_ROOF] + kinds[BTTL3D::LOOK_TOWER] +
                                                     kinds[BTTL3D::LOOK_KEEP] + kinds[BTTL3D::LOOK_OIL_POT] +
                                                     kinds[BTTL3D::LOOK_LADDER] + kinds[BTTL3D::LOOK_BRIDGE] +
                                                     kinds[BTTL3D::LOOK_STAIRS] + kinds[BTTL3D::LOOK_CAMP]);
    // The stone and the gates' wood share their textures, each loaded once from the first id.
    EXPECT_EQ(Screen()->GetMeshTextureIDs().at("MeshTex_stone.bmp") >= BTTL3D::FIRST_MESH_TEXTURE_ID, true);

    // Both flags of every army wave in its clan's camp flag; the attacker camps outside.
    int32_t nFlags = 0;
    for (const CArmy* pArmy : Screen()->GetBattle()->GetArmyList())
        for (int32_t n = 0; n < CArmy::FLAGS_PER_ARMY; ++n)
            nFlags += pArmy->GetFlag(n) ? 1 : 0;
    EXPECT_GT(nFlags, 0);
    EXPECT_EQ(Screen()->GetFlagViewCount(), nFlags);
    EXPECT_GE(Screen()->GetCampCount(), 1);
    EXPECT_NE(Screen()->GetMeshTextureIDs().count("MeshTex_clan_Vrass_Tembrel_campFlag.jpg"), 0u);
    EXPECT_NE(Screen()->GetMeshTextureIDs().count("MeshTex_clan_Drath_Drath_campFlag.jpg"), 0u);

    for (int i = 0; i < 20; ++i)
        Pass();
    // Over the castle's middle (the keep when there is one), then over a gate from closer.
    const CRect2i& rcField = scene.m_rcField;
    const CPoint2i middle = pKeep ? pKeep->GetPosition() : pGate->GetPosition();
    scene.CenterViewOn(CPoint2i(rcField.left + middle.x, rcField.top + middle.y));
    for (int i = 0; i < 3; ++i)
        Pass();
    const std::vector<BYTE> castle = Shot("world_castle");
    ShowStructures(false);
    Pass();
    const std::vector<BYTE> bare = Shot("world_castle_bare");
    ShowStructures(true);
    Pass();
    EXPECT_GT(Differing(castle, bare), 20000u) << "the structures change little of the picture";
    EXPECT_GT(Stone(castle), Stone(bare) + 10000) << "no stone where the castle stands";

    ASSERT_NE(pGate, nullptr);
    // The gate's leaves swing on the screen's own angle, a whole degree in [0, 360).
    for (int32_t i = 0; i < field.GetTerrainObjects().GetCount(); ++i)
        if (field.GetTerrainObjects().GetAt(i) == pGate)
        {
            const float fAngle = Screen()->GetGateAngle(i);
            EXPECT_GE(fAngle, 0.0f);
            EXPECT_LT(fAngle, 360.0f);
            EXPECT_EQ(fAngle, std::floor(fAngle));
        }
    scene.CenterViewOn(CPoint2i(rcField.left + pGate->GetPosition().x, rcField.top + pGate->GetPosition().y));
    scene.Zoom(8);
    for (int i = 0; i < 60; ++i)
        Pass();
    const std::vector<BYTE> gate = Shot("world_gate");

    // Flames of boiling oil poured from the wall beside the gate: they fall from the wall's top, not
    // from above the ground under them.
    CWeatherParams& weather = field.GetWeather();
    const float fall[3] = {3.0f, 12.0f, 0.0f};
    const double dWallTop = field.GetAltitude(pGate->GetPosition(), true, true, nullptr, 1) + 5.0;
    for (int i = 0; i < 5; ++i)
    {
        const CPoint2i at(pGate->GetPosition().x - 100 + 50 * i, pGate->GetPosition().y);
        CFireObj* pFlame = weather.SpawnFire(-1, at, 10.0, 0.0, 3, 0, 0.95, 1.0, 0.01, fall, WEATHER_KIND_FALLING_FIRE);
        ASSERT_NE(pFlame, nullptr);
        pFlame->m_dHeight = dWallTop;
    }
    CDDModeBattle3DEffectView* pEffects = Screen()->GetEffectView();
    ASSERT_NE(pEffects, nullptr);
    const int32_t nFiresBefore = pEffects->GetFiresShown();
    Screen()->UpdateEffectLooks();
    GAME_DrawScene();
    EXPECT_EQ(pEffects->GetFiresShown(), nFiresBefore + 5);
    EXPECT_GT(Differing(gate, Shot("world_gate_oil_flames")), 300u) << "the pouring oil is not seen";

    // Arrows in flight once the archers shoot.
    int nPasses = 0;
    while (Screen()->GetProjectilesShown() == 0 && nPasses < 1500 && Screen() && Screen()->GetInput())
    {
        Pass();
        ++nPasses;
    }
    ASSERT_GT(Screen()->GetProjectilesShown(), 0) << "no projectile shown in " << nPasses << " passes";
    EXPECT_GT(Screen()->GetVolleySounds(), 0) << "the volley was not heard";
    // Close over the first of them, a few passes on, when more are in the air.
    for (int i = 0; i < 12; ++i)
        Pass();
    const CProjectileList& projectiles = Screen()->GetBattle()->GetProjectiles();
    if (projectiles.GetCount() > 0)
    {
        const CPoint2i at = projectiles.GetAt(projectiles.GetCount() / 2)->GetPosition();
        scene.CenterViewOn(CPoint2i(rcField.left + at.x, rcField.top + at.y));
        scene.Zoom(4);
    }
    Pass();
    Shot("world_projectiles");
    std::cout << "projectiles after " << nPasses << " passes: " << Screen()->GetProjectilesShown() << "\n";

    const std::string log = Log();
    EXPECT_EQ(log.find("structure mesh"), std::string::npos) << "a structure mesh failed to load";
    EXPECT_NE(log.find("structures drawn"), std::string::npos);
}

TEST_F(BattleWorldWindowTest, AFieldBattleInRainShowsTheDropsFalling)
{
    CDDInterModeData* pRecord = MakeRecord("field_duel");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    // The test sets the weather to steady rain: the battle's weather step then wakes the drops.
    CWeatherParams& weather = Screen()->GetBattle()->GetBattlefield()->GetWeather();
    weather.SetPrecipType(2);
    for (CWeatherState* pState : {&weather.m_Current, &weather.m_Start, &weather.m_Dest})
        pState->m_fPrecipitation = 0.5f;
    for (int i = 0; i < 40; ++i)
        Pass();
    EXPECT_GT(Screen()->GetPrecipShown(), 100) << "no rain drawn";
    // In heavy rain the marching soldiers splash instead of raising dust.
    int32_t nSplashes = 0, nDust = 0;
    for (int i = 0; i < 100 && nSplashes == 0; ++i)
    {
        Pass();
        for (const SEffectLook& look : Screen()->GetEffectView()->GetLooks().GetLooks())
        {
            nSplashes += look.nKind == WEATHER_KIND_SPLASH;
            nDust += look.nKind == WEATHER_KIND_DUST;
        }
    }
    EXPECT_GT(nSplashes, 0) << "nobody splashes in the rain";
    EXPECT_EQ(nDust, 0) << "dust rises in heavy rain";
    // The rain is heard, the field's sounds are played at their places, and with no player's army
    // to wait for the music plays from the start (the sound manager mixes without a device).
    ASSERT_NE(g_pSoundManager, nullptr);
    const CSound* pRain = g_pSoundManager->GetSounds().Find(33);
    ASSERT_NE(pRain, nullptr) << "the rain recording is not loaded";
    EXPECT_TRUE(pRain->IsPlaying());
    EXPECT_NE(g_pSoundManager->GetSounds().Find(5), nullptr) << "the volley is not loaded";
    EXPECT_TRUE(Screen()->IsBattleMusicStarted());
    bool bMusic = false;
    for (const auto& pSound : g_pSoundManager->GetSounds())
        bMusic = bMusic || (CSoundX::IsMusicId(pSound->GetId()) && pSound->IsPlaying());
    EXPECT_TRUE(bMusic) << "no music track plays";
    for (int i = 0; i < 200 && Screen()->GetSoundView()->GetPlayRequests() == 0; ++i)
        Pass();
    EXPECT_GT(Screen()->GetSoundView()->GetPlayRequests(), 0) << "the field played no sound";
    const std::vector<BYTE> rain = Shot("world_rain");
    // The same frame without the drops.
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    for (int32_t i = 0; i < CWeatherParams::PRECIP_OBJECTS; ++i)
        if (CMeshInst* pInst = scene.GetMeshInst(BTTL3D::GetPrecipInstId(i, false)))
            pInst->m_bVisible = 0;
    GAME_DrawScene();
    const std::vector<BYTE> dry = Shot("world_rain_hidden");
    EXPECT_GT(Differing(rain, dry), 500u) << "the drops change nothing in the picture";
}

// Soldiers of every civilization are drawn: four armies of civilizations 1, 3, 6 and 8, and four of
// 2, 4, 5 and 7, have a billboard with its sheet for every soldier, and no sheet fails to load.
void BattleWorldWindowTest::CheckCivilizationsDrawn(const std::vector<int32_t>& civilizations)
{
    CDDInterModeData* pRecord = MakeRecord("four_armies_reserves");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    auto* pSetup = dynamic_cast<CBattleInfo*>(pRecord->m_pData);
    for (size_t i = 0; i < civilizations.size(); ++i)
        pSetup->m_aArmies[i].m_eCivilization = civilizations[i];
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    for (int i = 0; i < 10; ++i)
        Pass();
    for (const auto& [nArmy, nUndrawn] : UndrawnSoldiers())
        ADD_FAILURE() << nUndrawn << " soldiers of army " << nArmy << " (civilization " << civilizations[nArmy]
                      << ") are not drawn";
    // Over the first army's line, its neighbours beside it.
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    const CDivision* pDivision = Screen()->GetBattle()->GetArmyList().GetArmy(0)->GetDivision(1, false);
    ASSERT_NE(pDivision, nullptr);
    scene.SetZoom(static_cast<int32_t>(scene.m_fMinZoom) + 10, false);
    scene.CenterViewOn(pDivision->GetPosition() + scene.m_rcField.GetTopLeft());
    Pass();
    Shot("soldiers_civilizations_" + std::to_string(civilizations[0]));
    const std::string log = Log();
    EXPECT_EQ(log.find("unit sheet"), std::string::npos)
        << log.substr(log.find("unit sheet") == std::string::npos ? 0 : log.find("unit sheet"), 200);
}

TEST_F(BattleWorldWindowTest, SoldiersOfCivilizationsOneThreeSixAndEightAreDrawn)
{
    CheckCivilizationsDrawn({1, 3, 6, 8});
}

TEST_F(BattleWorldWindowTest, SoldiersOfCivilizationsTwoFourFiveAndSevenAreDrawn)
{
    CheckCivilizationsDrawn({2, 4, 5, 7});
}

// The player's selection shows on the field: the soldiers of the selected division stand on rings
// and the division's two markers show where it stands and where it goes; another division shows
// neither, and the rings leave with the selection.
TEST_F(BattleWorldWindowTest, ASelectedDivisionShowsRingsAndMarkers)
{
    CDDInterModeData* pRecord = MakeRecord("field_command");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    for (const CArmyInfo& army : dynamic_cast<CBattleInfo*>(pRecord->m_pData)->m_aArmies)
        if (army.m_nNationID != -1 && army.m_Player.IsHuman())
            g_nLocalPlayerID = army.m_Player.m_nPlayerID;
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    CBattle& battle = *Screen()->GetBattle();
    ASSERT_EQ(battle.m_nLocalArmyIndex, 0);
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    const CDivision* pDivision = battle.GetLocalArmy()->GetDivision(1, false);
    ASSERT_NE(pDivision, nullptr);
    scene.SetZoom(static_cast<int32_t>(scene.m_fMinZoom), false);
    scene.CenterViewOn(pDivision->GetPosition() + scene.m_rcField.GetTopLeft());
    for (int i = 0; i < 5; ++i)
        Pass();
    const std::vector<BYTE> plain = Shot("selection_none");
    Screen()->GetInput()->SelectDivision(1, true, true);
    for (int i = 0; i < 3; ++i)
        Pass();
    const std::vector<BYTE> selected = Shot("selection_rings");
    auto rings = [&](int32_t nDivNo)
    {
        int32_t nShown = 0;
        for (const CBattlefieldUnit* pFieldUnit : battle.GetBattlefield()->GetUnitList())
            if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit);
                pUnit && pUnit->GetArmyNo() == 0 && pUnit->GetDivisionNo() == nDivNo)
                if (const CBillboardInst* pRing = scene.GetBillboardInst(CDDModeBattle3D::GetUnitHighlightId(*pUnit));
                    pRing && pRing->m_bVisible)
                {
                    ++nShown;
                    // Full health shows the first row.
                    EXPECT_EQ(pRing->m_nFrameRow,
                              BTTL3D::GetHighlightRow(10, pUnit->GetHealth(), pUnit->GetMaxHealth()));
                }
        return nShown;
    };
    EXPECT_GT(rings(1), 10);
    EXPECT_EQ(rings(2), 0);
    auto shown = [&](int32_t nId)
    {
        const CBillboardInst* pInst = scene.GetBillboardInst(nId);
        return pInst && pInst->m_bVisible;
    };
    EXPECT_TRUE(shown(BTTL3D::DIVISION_CENTRE_ID_OFFSET + 1));
    EXPECT_TRUE(shown(BTTL3D::DIVISION_TARGET_ID_OFFSET + 1));
    EXPECT_FALSE(shown(BTTL3D::DIVISION_CENTRE_ID_OFFSET + 2));
    EXPECT_GT(Differing(plain, selected), 300u) << "the rings change nothing in the picture";
    Screen()->GetInput()->SelectDivision(1, false, false);
    Pass();
    EXPECT_EQ(rings(1), 0);
    EXPECT_FALSE(shown(BTTL3D::DIVISION_CENTRE_ID_OFFSET + 1));
}

// At night the enemy's soldiers far from the player's army fade from sight (a look of the screen:
// the battle's own visibilities stay as they were), heavy rain is announced once, and with the
// light back they return.
TEST_F(BattleWorldWindowTest, AtNightTheDistantEnemyFadesAndHeavyRainIsAnnounced)
{
    CDDInterModeData* pRecord = MakeRecord("field_command");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    for (const CArmyInfo& army : dynamic_cast<CBattleInfo*>(pRecord->m_pData)->m_aArmies)
        if (army.m_nNationID != -1 && army.m_Player.IsHuman())
            g_nLocalPlayerID = army.m_Player.m_nPlayerID;
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    CBattle& battle = *Screen()->GetBattle();
    ASSERT_EQ(battle.m_nLocalArmyIndex, 0);
    CWeatherParams& weather = battle.GetBattlefield()->GetWeather();
    // Heavy rain at noon: announced once.
    weather.SetPrecipType(2);
    for (CWeatherState* pState : {&weather.m_Current, &weather.m_Start, &weather.m_Dest})
        pState->m_fPrecipitation = 0.9f;
    Pass();
    Pass();
    EXPECT_EQ(Screen()->GetWeatherMessage(), BTTL3D::ANNOUNCE_HEAVY_RAIN);
    // The enemy stands far beyond the sight of a dark night.
    std::map<const CUnit*, float> own;
    int32_t nEnemy = 0;
    auto faded = [&]
    {
        int32_t n = 0;
        for (const CBattlefieldUnit* pFieldUnit : battle.GetBattlefield()->GetUnitList())
            if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit); pUnit && pUnit->GetArmyNo() != 0)
                n += Screen()->GetNightVisibility(*pUnit) < 0.5f ? 1 : 0;
        return n;
    };
    for (const CBattlefieldUnit* pFieldUnit : battle.GetBattlefield()->GetUnitList())
        if (const auto* pUnit = dynamic_cast<const CUnit*>(pFieldUnit))
        {
            own[pUnit] = pUnit->GetVisibility();
            nEnemy += pUnit->GetArmyNo() != 0 ? 1 : 0;
        }
    ASSERT_GT(nEnemy, 0);
    EXPECT_EQ(faded(), 0) << "the enemy fades by day";
    // A thick fog darkens the day to a quarter of its light.
    for (CWeatherState* pState : {&weather.m_Current, &weather.m_Start, &weather.m_Dest})
        pState->m_fFogDensity = 0.002f;
    for (int i = 0; i < 12; ++i)
        Pass();
    ASSERT_LT(weather.GetLightLevel(), BTTL3D::NIGHT_LIGHT_LEVEL);
    EXPECT_GT(faded(), nEnemy / 2) << "the distant enemy stays in sight at night (light " << weather.GetLightLevel()
                                   << ", nation " << Screen()->GetPlayerNation() << ")";
    for (const auto& [pUnit, fVisibility] : own)
        EXPECT_EQ(pUnit->GetVisibility(), fVisibility) << "the night wrote the battle's visibility";
    EXPECT_EQ(Screen()->GetWeatherMessage(), BTTL3D::ANNOUNCE_HEAVY_RAIN) << "the rain outweighs the dark";
    // The fog lifts: the enemy comes back into sight, a twentieth a pass.
    for (CWeatherState* pState : {&weather.m_Current, &weather.m_Start, &weather.m_Dest})
        pState->m_fFogDensity = 0.0f;
    for (int i = 0; i < 25; ++i)
        Pass();
    EXPECT_EQ(faded(), 0) << "the enemy stays faded by day";
}

// The passing looks on the field: the riders' dust as they gallop, a fire's flames and its smoke,
// the burn mark it leaves, and the haze that closes in with dense fog. The test lights the fire
// and thickens the fog itself (the battle's own rules make them rarely in a short battle).
TEST_F(BattleWorldWindowTest, TheFieldShowsDustFlamesSmokeBurnMarksAndFog)
{
    CDDInterModeData* pRecord = MakeRecord("four_armies_reserves");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    CDDModeBattle3DEffectView* pView = Screen()->GetEffectView();
    ASSERT_NE(pView, nullptr);
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    const CRect2i& rcField = scene.m_rcField;
    auto dustClouds = [&]
    {
        std::vector<const SEffectLook*> dust;
        for (const SEffectLook& look : pView->GetLooks().GetLooks())
            if (look.nKind == WEATHER_KIND_DUST)
                dust.push_back(&look);
        return dust;
    };
    Screen()->SetStepsPerPass(4);
    int nPasses = 0;
    while (dustClouds().size() < 12 && nPasses < 800 && Screen() && Screen()->GetInput())
    {
        Pass();
        ++nPasses;
    }
    ASSERT_GE(dustClouds().size(), 12u) << "no dust after " << nPasses << " passes";
    const SEffectLook* pCloud = dustClouds()[dustClouds().size() / 2];
    scene.SetZoom(static_cast<int32_t>(scene.m_fMinZoom) + 10, false);
    scene.CenterViewOn(
        CPoint2i(rcField.left + static_cast<int32_t>(pCloud->dX), rcField.top + static_cast<int32_t>(pCloud->dY)));
    Pass();
    const std::vector<BYTE> dust = Shot("effects_dust");
    auto showLooks = [&](bool bShow)
    {
        for (const SEffectLook& look : pView->GetLooks().GetLooks())
            if (CBillboardInst* pInst = scene.GetBillboardInst(look.nId))
                pInst->m_bVisible = bShow ? 1 : 0;
    };
    showLooks(false);
    GAME_DrawScene();
    EXPECT_GT(Differing(dust, Shot("effects_dust_hidden")), 300u) << "the dust changes nothing in the picture";

    // A row of fires in the field's middle, and the smoke over them.
    CWeatherParams& weather = Screen()->GetBattle()->GetBattlefield()->GetWeather();
    const CPoint2i middle(Screen()->GetBattle()->GetBattlefield()->GetWidth() / 2,
                          Screen()->GetBattle()->GetBattlefield()->GetHeight() / 2 + 600);
    const float velocity[3] = {0.0f, 10.0f, 0.0f};
    for (int i = 0; i < 5; ++i)
    {
        const CPoint2i at(middle.x - 120 + 60 * i, middle.y);
        ASSERT_NE(weather.SpawnFire(-1, at, 0.9, 0.9, 3, 0, 1.07, 0.6, 0.01, velocity, WEATHER_KIND_FIRE), nullptr);
        pView->GetLooks().CreateSmoke(at, CBattleEffectLooks::SMOKE_TYPES + i % 4, 0.9, 0.93, 1.08, 0.1, 0.01, 60.0);
    }
    scene.CenterViewOn(CPoint2i(rcField.left + middle.x, rcField.top + middle.y));
    // Drawn before the battle's next step, which puts out a fire that nothing feeds.
    Screen()->UpdateEffectLooks();
    GAME_DrawScene();
    EXPECT_EQ(pView->GetFiresShown(), 5);
    Shot("effects_fire");
    // Out go the fires: marks on the ground where they burned.
    for (int i = 0; i < 3; ++i)
        Pass();
    EXPECT_EQ(pView->GetFiresShown(), 0);
    EXPECT_GE(pView->GetBurnMarks(), 3);
    Shot("effects_burn_marks");
    EXPECT_EQ(Screen()->GetEffectPools().GetCount(CDDModeBattle3DEffectView::FIRE_POOL),
              CEffectBillboardPools::GetSize(CDDModeBattle3DEffectView::FIRE_POOL));

    // Dense fog: the far field fades into the haze.
    scene.SetZoom(static_cast<int32_t>(scene.m_fMinZoom), false);
    Pass();
    const std::vector<BYTE> clear = Shot("effects_clear");
    for (CWeatherState* pState : {&weather.m_Current, &weather.m_Start, &weather.m_Dest})
        pState->m_fFogDensity = 0.0018f;
    Pass();
    const std::vector<BYTE> fog = Shot("effects_fog");
    EXPECT_GT(Differing(clear, fog), 20000u) << "the fog hides nothing";
    const std::string log = Log();
    EXPECT_EQ(log.find("effect picture"), std::string::npos) << "an effect picture failed to load";
}

// The signs of the soldiers' emotions: every kind over a division of the player's, above the heads,
// turning their frames; the picture with them differs from the one without.
TEST_F(BattleWorldWindowTest, EmotionSignsFloatOverTheSoldiersHeads)
{
    CDDInterModeData* pRecord = MakeRecord("field_command");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    for (const CArmyInfo& army : dynamic_cast<CBattleInfo*>(pRecord->m_pData)->m_aArmies)
        if (army.m_nNationID != -1 && army.m_Player.IsHuman())
            g_nLocalPlayerID = army.m_Player.m_nPlayerID;
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    CBattle& battle = *Screen()->GetBattle();
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    const CDivision* pDivision = battle.GetLocalArmy()->GetDivision(1, false);
    ASSERT_NE(pDivision, nullptr);
    scene.SetZoom(static_cast<int32_t>(scene.m_fMinZoom), false);
    scene.CenterViewOn(pDivision->GetPosition() + scene.m_rcField.GetTopLeft());
    for (int i = 0; i < 5; ++i)
        Pass();
    const std::vector<BYTE> plain = Shot("emotions_none");
    std::vector<CUnit*> felt;
    for (CBattlefieldUnit* pFieldUnit : battle.GetBattlefield()->GetUnitList())
        if (auto* pUnit = dynamic_cast<CUnit*>(pFieldUnit);
            pUnit && pUnit->GetArmyNo() == 0 && pUnit->GetDivisionNo() == 1 && pUnit->IsAlive())
        {
            pUnit->SetEmotion(1 + static_cast<int32_t>(felt.size() % 6), -1);
            felt.push_back(pUnit);
        }
    ASSERT_GT(felt.size(), 6u);
    for (int i = 0; i < 3; ++i)
        Pass();
    const std::vector<BYTE> signs = Shot("emotions");
    int32_t nShown = 0;
    for (const CUnit* pUnit : felt)
        if (const CBillboardInst* pSign = scene.GetBillboardInst(CDDModeBattle3D::GetUnitEmotionId(*pUnit));
            pSign && pSign->m_bVisible)
        {
            ++nShown;
            EXPECT_EQ(pSign->m_pType->m_nId, BTTL3D::GetEmotionTypeId(pUnit->GetEmotionKind()));
        }
    EXPECT_EQ(nShown, static_cast<int32_t>(felt.size()));
    EXPECT_GT(Differing(plain, signs), 300u) << "the signs change nothing in the picture";
    for (CUnit* pUnit : felt)
        pUnit->ClearEmotion();
    Pass();
    for (const CUnit* pUnit : felt)
    {
        const CBillboardInst* pSign = scene.GetBillboardInst(CDDModeBattle3D::GetUnitEmotionId(*pUnit));
        EXPECT_TRUE(pSign && !pSign->m_bVisible);
    }
}

namespace
{
int32_t WoodsTestTextIndex(const char* pKey)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex(pKey) : 0;
}
} // namespace

// A field with woods: its trees and bushes stand on the ground as billboards (the picture without
// them differs), a fire burns among them, and a general's fire skill is spoken in a bubble.
TEST_F(BattleWorldWindowTest, TheWoodsStandOnTheFieldAndAGeneralSpeaksOfHisSkill)
{
    SBattleSetupChoice choice;
    choice.szMap = "bttl_data_TerrainData_Cirn_F7";
    choice.nMapSize = 104 * 64;
    choice.nDivisions = 4;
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
    ASSERT_GT(Screen()->GetTerrainIconCount(), 20) << "no trees on the field";
    CBattle& battle = *Screen()->GetBattle();
    C3DScrollScene& scene = *Screen()->GetScrollScene();
    // The camera, as the battle opens it, moved over the middle of the trees.
    std::vector<const CTerrain*> plants;
    CPoint2i sum(0, 0);
    for (const CBattlefieldTerrain* pEntry : battle.GetBattlefield()->GetTerrainObjects())
        if (const CTerrain* pObject = CTerrain::From(pEntry); pObject && pObject->IsMapObject())
            plants.push_back(pObject);
    ASSERT_FALSE(plants.empty());
    const CTerrain& middle = *plants[plants.size() / 2];
    scene.CenterViewOn(middle.GetPosition() + scene.m_rcField.GetTopLeft());
    for (int i = 0; i < 5; ++i)
        Pass();
    const std::vector<BYTE> woods = Shot("woods_trees");
    auto showPlants = [&](bool bShow)
    {
        for (const CTerrain* pPlant : plants)
            if (CBillboardInst* pInst =
                    scene.GetBillboardInst(BTTL3D::GetTerrainIconBillboardId(pPlant->m_nID, pPlant->m_dwTypeFlags)))
                pInst->m_bVisible = bShow ? 1 : 0;
    };
    showPlants(false);
    GAME_DrawScene();
    EXPECT_GT(Differing(woods, Shot("woods_trees_hidden")), 2000u) << "the trees change nothing in the picture";
    showPlants(true);

    // A fire among the trees, drawn before the battle's next step puts it out.
    CWeatherParams& weather = battle.GetBattlefield()->GetWeather();
    const float velocity[3] = {0.0f, 10.0f, 0.0f};
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(weather.SpawnFire(-1, middle.GetPosition() + CPoint2i(40 * i - 40, 60), 0.9, 0.9, 3, 0, 1.07, 0.6,
                                    0.01, velocity, WEATHER_KIND_FIRE),
                  nullptr);
    Screen()->UpdateEffectLooks();
    GAME_DrawScene();
    EXPECT_EQ(Screen()->GetEffectView()->GetFiresShown(), 3);
    Shot("woods_fire");

    // The general of the player's first division calls down fire: his words in a bubble.
    PERSON_SetTextIndexLookup(WoodsTestTextIndex);
    CDivision* pSpeaker = battle.GetLocalArmy()->GetDivision(0, false);
    ASSERT_NE(pSpeaker, nullptr);
    battle.GetLocalArmy()->PostDivisionPopupMessage(pSpeaker, 0x2, 0);
    bool bSpoken = false;
    for (int i = 0; i < 150 && !bSpoken; ++i)
    {
        Pass();
        bSpoken = Screen()->GetDialog() && Screen()->GetDialog()->m_nTextID == 38;
    }
    PERSON_SetTextIndexLookup(nullptr);
    ASSERT_TRUE(bSpoken) << "no bubble for the skill";
    const auto* pBubble = dynamic_cast<const CDlgBttlArmyPopupMsg*>(Screen()->GetDialog());
    ASSERT_NE(pBubble, nullptr);
    EXPECT_EQ(pBubble->m_nTextIndex, 3335);
    Shot("skill_popup");
}

// A division's markers stand on the top of a wall under them and on the ground elsewhere; nothing
// stands over the open field, and a wall has no floor above which a height would count.
TEST_F(BattleWorldWindowTest, MarkersStandOnTheWallsTopAndOnTheOpenGround)
{
    CDDInterModeData* pRecord = MakeRecord("castle_assault");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    const CTerrain* pWall = nullptr;
    for (const CBattlefieldTerrain* pEntry : Screen()->GetBattle()->GetBattlefield()->GetTerrainObjects())
        if (const CTerrain* pObject = CTerrain::From(pEntry); pObject && pObject->IsWall() && !pWall)
            pWall = pObject;
    ASSERT_NE(pWall, nullptr);
    const C3DScrollScene& scene = *Screen()->GetScrollScene();
    const CPoint2i onWall = pWall->GetPosition();
    const double dTop = pWall->GetHeightAt(onWall);
    ASSERT_GT(dTop, scene.GetHeightAt(onWall + scene.m_rcField.GetTopLeft()) + 10.0) << "the wall stands no higher";
    EXPECT_NEAR(Screen()->GetMarkerGround(onWall), dTop, 0.01);
    const CPoint2i open(64, 64);
    EXPECT_NEAR(Screen()->GetMarkerGround(open), scene.GetHeightAt(open + scene.m_rcField.GetTopLeft()), 0.01);
    EXPECT_EQ(Screen()->GetHeightAboveTerrainTop(open, 123.0), 0.0);
    EXPECT_EQ(Screen()->GetHeightAboveTerrainTop(onWall, 123.0), 123.0);
}

namespace
{
// The music track that plays now (its sound id), or -1 in silence.
int32_t PlayingMusicId()
{
    for (const auto& pSound : g_pSoundManager->GetSounds())
        if (CSoundX::IsMusicId(pSound->GetId()) && pSound->IsPlaying())
            return pSound->GetId();
    return -1;
}

// The soldiers of an army that are neither its general nor a division leader die, every one or
// all but every fifth.
void KillSoldiersOfArmy(CBattlefield& field, int32_t nArmyIndex, bool bSpareEveryFifth)
{
    int32_t n = 0;
    for (CBattlefieldUnit* pFieldUnit : field.GetUnitList())
        if (auto* pUnit = dynamic_cast<CUnit*>(pFieldUnit);
            pUnit && pUnit->GetArmyNo() == nArmyIndex && !pUnit->IsGeneral() && !pUnit->IsDivisionLeader())
            if (!bSpareEveryFifth || n++ % 5 != 0)
                pUnit->m_nHealth = -10;
}
} // namespace

// The player's army meets the enemy and the battle music begins; the tracks that follow are those
// of its standing in the fight: an even fight's, the losing side's single track (8) once most of
// its soldiers have fallen, and, once the enemy's soldiers have fallen in turn, a winner's pool
// holds no track of this battle, so the music that plays goes on instead of falling silent.
TEST_F(BattleWorldWindowTest, TheBattleMusicFollowsThePlayersArmyInTheFight)
{
    CDDInterModeData* pRecord = MakeRecord("field_command");
    ASSERT_NE(pRecord, nullptr) << "the sample set-up cannot be read";
    for (const CArmyInfo& army : dynamic_cast<CBattleInfo*>(pRecord->m_pData)->m_aArmies)
        if (army.m_nNationID != -1 && army.m_Player.IsHuman())
            g_nLocalPlayerID = army.m_Player.m_nPlayerID;
    ASSERT_GE(GAME_Init(pRecord, MODE_BTTL3D), 0);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_NE(Screen()->GetInput(), nullptr) << "the battle did not start";
    ASSERT_NE(g_pSoundManager, nullptr);
    CBattle& battle = *Screen()->GetBattle();
    CBattlefield& field = *battle.GetBattlefield();
    CArmy* pOwn = battle.GetLocalArmy();
    ASSERT_NE(pOwn, nullptr);
    const int32_t nOwn = pOwn->GetArmyIndex();
    const int32_t nEnemy = 1 - nOwn;
    for (int i = 0; i < 5; ++i)
        Pass();
    EXPECT_FALSE(Screen()->IsBattleMusicStarted()) << "the music begins before the armies meet";
    // The armies meet.
    pOwn->m_bEngaged = true;
    Screen()->StartBattleMusic();
    // Each stage: its soldiers fall, the passes until the standing shows, the tracks that may follow.
    struct SStage
    {
        const char* szName;
        int32_t nFallenArmy;
        bool (*pReached)(float fShare);
        std::vector<int32_t> tracks;
    };
    const std::vector<SStage> stages = {
        {"even fight", -1, [](float f) { return f >= 0.3f && f <= 0.85f; }, {2, 3, 4, 5, 6, 9}},
        {"losing", nOwn, [](float f) { return f < 0.3f; }, {8}},
        {"winning", nEnemy, [](float f) { return f > 0.85f; }, {8}},
    };
    for (const SStage& stage : stages)
    {
        if (stage.nFallenArmy != -1)
            KillSoldiersOfArmy(field, stage.nFallenArmy, stage.nFallenArmy == nOwn);
        int nPasses = 0;
        while (!stage.pReached(pOwn->GetAdvantageRatio()) && nPasses < 400 && Screen())
        {
            Pass();
            ++nPasses;
        }
        ASSERT_NE(Screen(), nullptr) << stage.szName << ": the battle ended";
        ASSERT_TRUE(stage.pReached(pOwn->GetAdvantageRatio()))
            << stage.szName << ": the share is " << pOwn->GetAdvantageRatio() << " after " << nPasses << " passes";
        // The track that plays ends; the next comes from the pool of the standing.
        for (const auto& pSound : g_pSoundManager->GetSounds())
            if (CSoundX::IsMusicId(pSound->GetId()))
                pSound->Stop();
        for (int i = 0; i < 12 && PlayingMusicId() == -1; ++i)
            Pass();
        const int32_t nId = PlayingMusicId();
        const int32_t nTrack = nId == -1 ? 0 : nId - 52;
        EXPECT_NE(std::find(stage.tracks.begin(), stage.tracks.end(), nTrack), stage.tracks.end())
            << stage.szName << ": " << (nId == -1 ? std::string("no track") : "track " + std::to_string(nTrack))
            << " plays";
    }
}
