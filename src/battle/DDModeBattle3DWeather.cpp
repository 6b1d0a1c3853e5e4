// Rain and snow on the battle screen: every active drop or flake of the battle's weather is drawn
// where the weather puts it, a streak of rain or a flake of snow, and the inactive ones are hidden.
// The weather moves them inside its own step; drawing only reads it. The options' switch hides them.
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"

#include "battlefield/Battlefield.h"
#include "battlefield/WeatherObj.h"
#include "battlefield/WeatherParams.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/MeshInst.h"
#include "shell/OptionsInfo.h"

void CDDModeBattle3D::UpdateWeatherObjBillboards()
{
    const CWeatherParams& weather = m_pBattle->GetBattlefield()->GetWeather();
    const CRect2i& rcField = m_p3DScene->m_rcField;
    m_nPrecipShown = 0;
    for (int32_t nId : m_PrecipInstIds)
        if (CMeshInst* pInst = m_p3DScene->GetMeshInst(nId))
            pInst->m_bVisible = 0;
    // The options' precipitation switch hides every drop and flake (the weather goes on).
    if (g_pOptionsInfo && !g_pOptionsInfo->m_bPrecipitation)
        return;
    for (int32_t i = 0; i < CWeatherParams::PRECIP_OBJECTS; ++i)
    {
        const CPrecipObj* pDrop = weather.GetPrecipObj(i);
        if (!pDrop || !pDrop->IsActive())
            continue;
        const bool bSnow = pDrop->m_nType == WEATHER_KIND_SNOW;
        const int32_t nInstId = BTTL3D::GetPrecipInstId(i, bSnow);
        CMeshInst* pInst = m_p3DScene->GetMeshInst(nInstId);
        if (!pInst)
        {
            pInst = CreateMeshInst(nInstId - BTTL3D::STRUCTURE_MESH_BASE, nInstId,
                                   bSnow ? "MeshObjSnowFlake.obj" : "MeshObjRainDrop.obj",
                                   bSnow ? "MeshTex_snow.bmp" : "MeshTex_rain.bmp");
            if (!pInst)
                continue;
            m_PrecipInstIds.push_back(nInstId);
        }
        const CPoint2i pt(rcField.left + pDrop->m_ptPosition.x, rcField.top + pDrop->m_ptPosition.y);
        pInst->m_vPosition =
            CVector3f(static_cast<float>(pt.x), m_p3DScene->GetHeightAt(pt) + BTTL3D::GetPrecipLift(pDrop->m_nHeight),
                      static_cast<float>(pt.y));
        pInst->m_bVisible = 1;
        ++m_nPrecipShown;
    }
}
