// The battlefield's structures on the battle screen: every wall piece, gate, gate house, tower,
// keep, stair, bridge, ladder, oil pot and camp of the battlefield gets a mesh instance when the
// battle starts, and follows its object every pass: a gate's two leaves swing with its state, a
// fallen structure sinks as a ruin, a carried ladder and an oil pot follow their places. Drawing
// only reads the battle; the gates' swing is the screen's own.
#include "battle/BattleScreenAngles.h"
#include "battle/BattleScreenConstants.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DStructureLooks.h"

#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "engine3d/3DScrollScene.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "foundation/Log.h"
#include "foundation/Quaternion.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"
#include "shell/Game.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <cmath>

namespace
{
// A gate leaf swings this far inward when the gate stands open.
constexpr float GATE_SWING = 85.0f;

// The turn of an instance about the vertical axis to a map facing (clockwise from north).
CQuaternion FacingRotation(float fDegrees)
{
    CQuaternion q;
    q.SetFromAxisAngle(-fDegrees * SCREEN_DEGREES_TO_RADIANS, CVector3f(0.0f, 1.0f, 0.0f));
    return q;
}

// The heading of a state record, or -1 when the object lacks that state.
float StateHeading(const CTerrain& object, int32_t nState)
{
    const CTerrainState* pState = object.GetStateAt(nState);
    return pState ? pState->m_fHeading : -1.0f;
}
} // namespace

const CTerrain* CDDModeBattle3D::GetStructureObject(int32_t nIndex) const
{
    const CBattlefieldTerrainList& objects = m_pBattle->GetBattlefield()->GetTerrainObjects();
    if (nIndex < 0 || nIndex >= objects.GetCount())
        return nullptr;
    return dynamic_cast<const CTerrain*>(objects.GetAt(nIndex));
}

int32_t CDDModeBattle3D::GetMeshTextureId(const std::string& strTexture)
{
    const auto found = m_MeshTextureIDs.find(strTexture);
    if (found != m_MeshTextureIDs.end())
        return found->second;
    const int32_t nId = BTTL3D::GetFreeMeshTextureId(m_MeshTextureIDs);
    const std::string path = std::string(GAME_GetEditionPath(BTTL3D::STRUCTURE_FOLDER)) + strTexture;
    if (g_pRenderer && !g_pRenderer->LoadTexture(FILE_GetPath(path.c_str()).c_str(), nId, 0, nullptr, true))
    {
        LOG_Message(200, "CDDModeBattle3D: the texture %s cannot be loaded, the default one stands in\n", path.c_str());
        const std::string fallback =
            std::string(GAME_GetEditionPath(BTTL3D::STRUCTURE_FOLDER)) + BTTL3D::GetDefaultMeshTexture(strTexture);
        g_pRenderer->LoadTexture(FILE_GetPath(fallback.c_str()).c_str(), nId, 0, nullptr, false);
    }
    m_MeshTextureIDs[strTexture] = nId;
    return nId;
}

CMesh* CDDModeBattle3D::GetStructureMesh(const char* szMesh, int32_t nMeshId)
{
    const std::string path =
        FILE_GetPath((std::string(GAME_GetEditionPath(BTTL3D::STRUCTURE_FOLDER)) + szMesh).c_str());
    if (CMesh* pShared = m_p3DScene->GetMeshByFileName(path.c_str()))
        return pShared;
    if (m_FailedMeshes.count(szMesh))
        return nullptr;
    CMesh* pMesh = m_p3DScene->NewMesh(nMeshId);
    if (!pMesh || !m_p3DScene->AddMeshFile(pMesh, path.c_str(), 0) || pMesh->m_apFrames.empty())
    {
        // The structure still stands in the battle; only its look is missing.
        LOG_Message(200, "CDDModeBattle3D: the structure mesh %s cannot be loaded\n", path.c_str());
        m_p3DScene->RemoveMesh(nMeshId, true);
        m_FailedMeshes.insert(szMesh);
        return nullptr;
    }
    return pMesh;
}

CMeshInst* CDDModeBattle3D::CreateMeshInst(int32_t nIndex, int32_t nInstId, const char* szMesh, const char* szTexture)
{
    const CMesh* pMesh = GetStructureMesh(szMesh, BTTL3D::STRUCTURE_MESH_BASE + nIndex);
    if (!pMesh)
        return nullptr;
    CMeshInst* pInst = m_p3DScene->NewMeshInst(nInstId, pMesh->GetId(), false, false);
    if (!pInst)
        return nullptr;
    CMaterial& material = pInst->m_material;
    material.m_nTextureId = GetMeshTextureId(szTexture);
    for (int k = 0; k < 3; ++k)
    {
        material.m_afAmbient[k] = 0.55f;
        material.m_afEmission[k] = 0.3f;
    }
    pInst->m_savedMaterial = material;
    return pInst;
}

void CDDModeBattle3D::CreateTerrainObjects()
{
    const CBattlefieldTerrainList& objects = m_pBattle->GetBattlefield()->GetTerrainObjects();
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        if (const auto* pObject = dynamic_cast<const CTerrain*>(objects.GetAt(i)))
            CreateTerrainObjMeshInst(i, *pObject);
    UpdateTerrainObjMeshInsts();
    LOG_Message(200, "CDDModeBattle3D: %d structures drawn\n", static_cast<int32_t>(m_StructureViews.size()));
    m_pBattle->GetBattlefield()->InitWaterRect();
    CreateWaterWaves();
}

CMeshInst* CDDModeBattle3D::CreateTerrainObjMeshInst(int32_t nIndex, const CTerrain& object)
{
    const BTTL3D::SStructureLook look = BTTL3D::GetStructureLook(object.m_dwTypeFlags);
    if (look.eLook == BTTL3D::LOOK_NONE)
        return nullptr;
    SStructureView view;
    view.nIndex = nIndex;
    view.look = look;
    const char* szMesh =
        look.eLook == BTTL3D::LOOK_CAMP ? BTTL3D::GetCampMesh(object.GetOrientation().GetDirection(8)) : look.szMesh;
    CMeshInst* pInst = CreateMeshInst(nIndex, BTTL3D::STRUCTURE_INST_BASE + nIndex, szMesh, look.szTexture);
    if (!pInst)
        return nullptr;
    view.nInstId = BTTL3D::STRUCTURE_INST_BASE + nIndex;
    if (look.eLook == BTTL3D::LOOK_GATE)
    {
        // A gate's second leaf is a mesh of its own that swings the other way.
        if (CreateMeshInst(nIndex, BTTL3D::GATE_LEAF_INST_BASE + nIndex, szMesh, look.szTexture))
            view.nSecondInstId = BTTL3D::GATE_LEAF_INST_BASE + nIndex;
        const float fNow = StateHeading(object, object.GetCurrentState());
        view.fGateAngle = BTTL3D::NormaliseAngle(fNow);
    }
    m_StructureViews.push_back(view);
    return pInst;
}

void CDDModeBattle3D::PlaceStructureInst(CMeshInst& inst, const CPoint2i& ptMap, float fFacing, float fDrop)
{
    const CRect2i& rcField = m_p3DScene->m_rcField;
    const CPoint2i ptScene(rcField.left + ptMap.x, rcField.top + ptMap.y);
    inst.m_vPosition = CVector3f(static_cast<float>(ptScene.x), m_p3DScene->GetHeightAt(ptScene) - fDrop,
                                 static_cast<float>(ptScene.y));
    inst.m_qRotation = FacingRotation(fFacing);
}

void CDDModeBattle3D::UpdateGateLeaves(SStructureView& view, const CTerrain& gate)
{
    view.fGateAngle = BTTL3D::TurnGateAngle(view.fGateAngle, StateHeading(gate, gate.GetState()));
    // How far the leaves stand open: the swing from the closed heading, at most a quarter turn.
    float fOpen = std::fabs(BTTL3D::NormaliseAngle(view.fGateAngle - StateHeading(gate, 0) + 180.0f) - 180.0f);
    fOpen = std::min(fOpen, GATE_SWING);
    const float f = gate.GetOrientation().GetAngle();
    const float fRadians = f * SCREEN_DEGREES_TO_RADIANS;
    const CPoint2i along(static_cast<int32_t>(std::lround(std::cos(fRadians) * BTTL3D::GATE_LEAF_HINGE)),
                         static_cast<int32_t>(std::lround(std::sin(fRadians) * BTTL3D::GATE_LEAF_HINGE)));
    const bool bBroken = gate.GetCurrentState() == 4;
    const CPoint2i pos = gate.GetPosition();
    // A gate object of one kind is one leaf standing in its half of the passage: the first kind
    // hangs on the left post, the second on the right one; an object of both kinds is a whole gate.
    const bool bLeft = (gate.m_dwTypeFlags & TERRAIN_GATE_A) != 0;
    const bool bRight = (gate.m_dwTypeFlags & TERRAIN_GATE_B) != 0;
    const CPoint2i half(along.x / 2, along.y / 2);
    const CPoint2i centre = bLeft == bRight ? pos : bLeft ? pos + half : pos - half;
    if (CMeshInst* pLeft = m_p3DScene->GetMeshInst(view.nInstId))
    {
        PlaceStructureInst(*pLeft, CPoint2i(centre.x - along.x, centre.y - along.y), f + fOpen, 0.0f);
        pLeft->m_bVisible = bBroken || !bLeft ? 0 : 1;
    }
    if (CMeshInst* pRight = m_p3DScene->GetMeshInst(view.nSecondInstId))
    {
        PlaceStructureInst(*pRight, CPoint2i(centre.x + along.x, centre.y + along.y), f + 180.0f - fOpen, 0.0f);
        pRight->m_bVisible = bBroken || !bRight ? 0 : 1;
    }
}

void CDDModeBattle3D::UpdateTerrainObjMeshInsts()
{
    const CRect2i world(0, 0, m_pBattle->GetBattlefield()->GetWidth(), m_pBattle->GetBattlefield()->GetHeight());
    for (SStructureView& view : m_StructureViews)
    {
        const CTerrain* pObject = GetStructureObject(view.nIndex);
        CMeshInst* pInst = m_p3DScene->GetMeshInst(view.nInstId);
        if (!pObject || !pInst)
            continue;
        if (view.look.eLook == BTTL3D::LOOK_GATE)
        {
            UpdateGateLeaves(view, *pObject);
            continue;
        }
        const int32_t nState = pObject->GetCurrentState();
        const bool bRuin = nState == 3 || nState == 4;
        const CPoint2i pos = pObject->GetPosition();
        PlaceStructureInst(*pInst, pos, pObject->GetOrientation().GetAngle(), bRuin ? view.look.fRuinDrop : 0.0f);
        // A pot on a wall stands on its top, where the battle set it.
        if (view.look.eLook == BTTL3D::LOOK_OIL_POT && pObject->GetStoredHeight() > 0.0)
            pInst->m_vPosition.y = static_cast<float>(pObject->GetStoredHeight());
        // Carried things off the field are parked out of sight.
        if ((view.look.eLook == BTTL3D::LOOK_LADDER || view.look.eLook == BTTL3D::LOOK_OIL_POT) && !world.Contains(pos))
            pInst->m_vPosition.y = PARKED_HEIGHT;
        // A ruin is darker than the standing stone.
        for (int k = 0; k < 3; ++k)
            pInst->m_material.m_afEmission[k] = bRuin ? 0.12f : 0.3f;
    }
}

float CDDModeBattle3D::GetGateAngle(int32_t nIndex) const
{
    for (const SStructureView& view : m_StructureViews)
        if (view.nIndex == nIndex)
            return view.fGateAngle;
    return -1.0f;
}
