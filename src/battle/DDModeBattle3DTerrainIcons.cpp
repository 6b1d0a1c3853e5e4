// The battle map's own objects on the field (trees, bushes): each database type's picture made into
// a billboard type once, one billboard per object standing on the ground at its place, and every
// pass the picture's column that the object's state shows. Only looks: the objects are the battle's.
#include "battle/BattleTerrainIcons.h"
#include "battle/DDModeBattle3D.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "battlefield/TerrainRectRecord.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/BillboardInst.h"
#include "engine3d/BillboardType.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/MyImage.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <string>

namespace
{
// The objects the battle map places (not the structures, flags and camps, which are meshes).
const CTerrain* TerrainIconObject(const CBattlefieldTerrain* pEntry)
{
    const CTerrain* pObject = CTerrain::From(pEntry);
    return pObject && pObject->IsMapObject() ? pObject : nullptr;
}
} // namespace

void CDDModeBattle3D::LoadTerrainObjectBillboards(const CTerrain& object)
{
    const int32_t nTypeId = BTTL3D::GetTerrainIconTypeId(object.m_nTypeID);
    if (m_p3DScene->GetBillboardType(nTypeId) || m_FailedSheets.count(nTypeId))
        return;
    const CTerrainRectRecord* pRecord = m_pBattle->GetTerrainObjDB().GetRecord(object.m_nTypeID);
    const std::string path =
        GAME_GetEditionPath(BTTL3D::GetTerrainIconPicture(pRecord ? pRecord->m_szName : "").c_str());
    CMyImage image;
    if (!pRecord || image.LoadBmp(FILE_GetPath(path.c_str()).c_str()) != S_OK)
    {
        // Its objects are not drawn; the battle goes on.
        LOG_Message(200, "CDDModeBattle3D: the terrain object picture %s cannot be loaded\n", path.c_str());
        m_FailedSheets.insert(nTypeId);
        return;
    }
    CBillboardType* pType =
        m_p3DScene->NewBillboardType(nTypeId, nTypeId * BTTL3D::TERRAIN_ICON_TEXTURES_PER_TYPE, BILLBOARD_ONE_TEXTURE);
    if (!pType)
        return;
    pType->LoadGrid(std::max(1, pRecord->m_nValue1), 1, path.c_str());
    const int32_t nCellHeight = pType->m_aFrameRects.empty() ? 0 : pType->m_aFrameRects.front().bottom;
    pType->m_ptPivot = BTTL3D::GetTerrainIconPivot(pRecord->m_ptReference, nCellHeight);
    if (g_pRenderer)
        C3DScene::CreateCellTextures(*pType, *g_pRenderer, &image);
}

void CDDModeBattle3D::CreateTerrainObjBillboards()
{
    const CRect2i& rcField = m_p3DScene->m_rcField;
    for (const CBattlefieldTerrain* pEntry : m_pBattle->GetBattlefield()->GetTerrainObjects())
    {
        const CTerrain* pObject = TerrainIconObject(pEntry);
        if (!pObject)
            continue;
        const int32_t nTypeId = BTTL3D::GetTerrainIconTypeId(pObject->m_nTypeID);
        if (!m_p3DScene->GetBillboardType(nTypeId))
            continue;
        CBillboardInst* pInst = m_p3DScene->NewBillboardInst(
            BTTL3D::GetTerrainIconBillboardId(pObject->m_nID, pObject->m_dwTypeFlags), nTypeId, false);
        if (!pInst)
            continue;
        // The pictures carry their own shading, as the soldiers' sheets do.
        for (int k = 0; k < 4; ++k)
            pInst->m_material.m_afAmbient[k] = pInst->m_material.m_afDiffuse[k] = pInst->m_material.m_afColour[k] =
                1.0f;
        pInst->m_bUseColourFactor = 1;
        const CPoint2i pt = pObject->GetPosition() + rcField.GetTopLeft();
        pInst->m_vPosition = CVector3f(static_cast<float>(pt.x), m_p3DScene->GetHeightAt(pt), static_cast<float>(pt.y));
        ++m_nTerrainIcons;
    }
}

void CDDModeBattle3D::UpdateTerrainObjBillboards()
{
    for (const CBattlefieldTerrain* pEntry : m_pBattle->GetBattlefield()->GetTerrainObjects())
    {
        const CTerrain* pObject = TerrainIconObject(pEntry);
        if (!pObject)
            continue;
        CBillboardInst* pInst =
            m_p3DScene->GetBillboardInst(BTTL3D::GetTerrainIconBillboardId(pObject->m_nID, pObject->m_dwTypeFlags));
        if (pInst && pInst->m_pType)
            pInst->m_nFrameColumn = BTTL3D::GetTerrainIconColumn(pObject->m_nFrame, pInst->m_pType->m_nColumns);
    }
}
