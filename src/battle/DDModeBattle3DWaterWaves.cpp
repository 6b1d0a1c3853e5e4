// The battle screen's water waves: when the structures stand, every second wave point of each
// water object gets a billboard lying flat on the water and a wave of the battle's weather that
// carries it (the weather moves and fades it; the effect view places its billboard every pass).
// A battle run without a window has no waves, and the battle's hash leaves them out.
#include "battle/DDModeBattle3D.h"

#include "battle/EffectBillboardPools.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/WaterWave.h"
#include "battlefield/WeatherObj.h"
#include "battlefield/WeatherParams.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "foundation/Log.h"
#include "foundation/Matrix3f.h"
#include "shell/FileCatalogue.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"

#include <string>

namespace
{
// The wave's picture in the file catalogue, its anchor at its middle.
constexpr int32_t WATER_WAVE_FILE_ID = 10123;
constexpr int32_t WATER_WAVE_TEXTURES_PER_TYPE = 1500;
const CPoint2i WATER_WAVE_PIVOT(-10, -10);
// Two waves closer than this on either axis are one.
constexpr int32_t WAVE_SPACING = 100;
// The billboard floats this far over its wave point.
constexpr double WAVE_LIFT = 3.0;
constexpr int32_t WAVE_DRAW_ORDER = -200;
constexpr float WAVE_DEGREES_TO_RADIANS = 0.017453292f;

bool IsWavePoolId(int32_t nId)
{
    // Effect pools 5, 6 and 7 hold the ids a wave may carry.
    for (int32_t nPool = 5; nPool <= 7; ++nPool)
    {
        const int32_t nFirst = CEffectBillboardPools::FIRST_IDS[static_cast<size_t>(nPool)];
        if (nId >= nFirst && nId <= nFirst + CEffectBillboardPools::EFFECT_POOL_SIZE)
            return true;
    }
    return false;
}

// The wave's billboard type, made once from its picture; false (and a log line) without it.
bool LoadWaterWaveType(C3DScrollScene& scene, int32_t nTypeId)
{
    if (scene.GetBillboardType(nTypeId))
        return true;
    const char* szPath = FILE_GetFileName(WATER_WAVE_FILE_ID);
    CMyImage image;
    if (!szPath || image.LoadBmp(FILE_GetPath(szPath).c_str()) != S_OK)
    {
        LOG_Message(200, "CDDModeBattle3D: the water wave picture cannot be loaded, the water shows no waves\n");
        return false;
    }
    CBillboardType* pType =
        scene.NewBillboardType(nTypeId, nTypeId * WATER_WAVE_TEXTURES_PER_TYPE, BILLBOARD_ONE_TEXTURE);
    if (!pType)
        return false;
    pType->LoadGrid(1, 1, szPath);
    pType->m_ptPivot = WATER_WAVE_PIVOT;
    if (g_pRenderer)
        C3DScene::CreateCellTextures(*pType, *g_pRenderer, &image);
    return true;
}
} // namespace

void CDDModeBattle3D::CreateWaterWaves()
{
    CBattlefield& field = *m_pBattle->GetBattlefield();
    if (field.GetWaterObjects().IsEmpty() || !LoadWaterWaveType(*m_p3DScene, WATER_WAVE_TYPE))
        return;
    int32_t nMade = 0;
    for (CBattlefieldTerrain* pEntry : field.GetWaterObjects())
    {
        const CTerrain* pWater = CTerrain::From(pEntry);
        if (!pWater)
            continue;
        const CWaterWaveList& waves = pWater->m_WaveList1;
        for (int32_t i = 0; i < waves.GetCount(); i += 2)
        {
            const CWaterWave& wave = *waves.GetAt(i);
            const CPoint2i& pt = wave.m_ptPosition;
            CWeatherFadeObjList near;
            field.GetWeatherObjectsInRect(
                CRect2i(pt.x - WAVE_SPACING, pt.y - WAVE_SPACING, pt.x + WAVE_SPACING, pt.y + WAVE_SPACING), &near,
                WEATHER_KIND_WATER_WAVE);
            if (!near.IsEmpty() || m_EffectPools.GetCount(WATER_WAVE_POOL) <= 0)
                continue;
            SWaterWaveFade fade;
            fade.fFacing = wave.m_Facing.GetAngle();
            const int32_t nId = m_EffectPools.Take(WATER_WAVE_POOL);
            if (CreateWaterWave(wave, WATER_WAVE_TYPE, nId, fade))
                ++nMade;
            else
                m_EffectPools.Give(WATER_WAVE_POOL, nId);
        }
    }
    LOG_Message(200, "CDDModeBattle3D: %d water waves\n", nMade);
}

bool CDDModeBattle3D::CreateWaterWave(CWaterWave wave, int32_t nBillboardType, int32_t nId, SWaterWaveFade fade)
{
    if (m_p3DScene->GetBillboardInst(nId) || !IsWavePoolId(nId))
        return false;
    CBillboardInst* pInst = m_p3DScene->NewBillboardInst(nId, nBillboardType, false);
    if (!pInst)
        return false;
    // Laid on the water (turned about x) and along the wave's facing (about z), never toward the
    // camera.
    CMatrix3f turn;
    turn.SetFromEuler(270.0f * WAVE_DEGREES_TO_RADIANS, 0.0f, -wave.m_Facing.GetAngle() * WAVE_DEGREES_TO_RADIANS);
    pInst->m_qRotation.SetFromMatrix(turn);
    pInst->m_nFlags = (pInst->m_nFlags | 1 | 4) & ~2;
    pInst->m_material.m_afColour[0] = 1.0f;
    pInst->m_nLayer = WAVE_DRAW_ORDER;
    const CRect2i& rcField = m_p3DScene->m_rcField;
    pInst->m_vPosition = CVector3f(static_cast<float>(rcField.left + wave.m_ptPosition.x),
                                   static_cast<float>(wave.m_dValueA + WAVE_LIFT),
                                   static_cast<float>(rcField.top + wave.m_ptPosition.y));
    CWaterWaveObj* pWave = m_pBattle->GetBattlefield()->GetWeather().AddWaterWave(
        nId, wave.m_ptPosition, fade.dAlpha, fade.dFadeRate, 3, 0, fade.dGrowth, fade.dSize, fade.dFadeLimit,
        fade.afVelocity, fade.nMode, fade.fFacing, fade.dSpeed);
    if (!pWave)
    {
        m_p3DScene->RemoveBillboardInst(nId, false, true);
        return false;
    }
    pWave->m_dHeight = wave.m_dValueA + WAVE_LIFT;
    return true;
}
